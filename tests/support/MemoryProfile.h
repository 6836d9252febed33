#pragma once

#include "platform/Profile.h"

#include <map>

namespace mca {

class CMemoryProfile final : public CProfile
{
public:
    std::map<std::string, std::string> values; // by "section/key"

    std::optional<std::string> ReadString(const CProfileKey& key) const override
    {
        const auto value = values.find(NameOf(key));
        return value == values.end() ? std::nullopt : std::optional(value->second);
    }
    void WriteString(const CProfileKey& key, const std::string& value) override { values[NameOf(key)] = value; }
    void Exclusively(const std::function<void()>& work) override { work(); }

private:
    static std::string NameOf(const CProfileKey& key) { return std::string(key.section) + '/' + key.name; }
};

} // namespace mca
