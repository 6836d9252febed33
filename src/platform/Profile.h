#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>

namespace mca {

// Where a setting lies, and what it reads as when it is missing or is not a number.
struct CProfileKey
{
    const char* section;
    const char* name;
    int fallback = 0;
};

// The user's settings, shared by all instances of the program. A failed write is not reported.
class CProfile
{
public:
    virtual ~CProfile() = default;

    virtual std::optional<std::string> ReadString(const CProfileKey& key) const = 0;
    virtual void WriteString(const CProfileKey& key, const std::string& value) = 0;

    // Runs `work` while no other instance is inside its own call. It reads their latest values, and what it writes
    // reaches them before the call returns.
    virtual void Exclusively(const std::function<void()>& work) = 0;

    int ReadInt(const CProfileKey& key) const
    {
        const std::string text = ReadString(key).value_or("");
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : key.fallback;
    }

    bool ReadFlag(const CProfileKey& key) const { return ReadInt(key) != 0; }
    void WriteInt(const CProfileKey& key, int value) { WriteString(key, std::to_string(value)); }
};

} // namespace mca
