/*
 * Lets callers put text on a clipboard without knowing its implementation.
 */
#pragma once

#include <string>

namespace mca {

class CClipboard
{
public:
    virtual ~CClipboard() = default;

    virtual void SetText(const std::string& text) = 0;
};

} // namespace mca
