/*
 * Puts UTF-8 text on the system clipboard through Qt, which needs a QGuiApplication to exist.
 */
#pragma once

#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace mca {

class CSystemClipboard final : public CClipboard
{
public:
    void SetText(const std::string& text) override
    {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
};

} // namespace mca
