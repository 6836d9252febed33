#pragma once

#include "platform/Prompts.h"

#include <ostream>

namespace mca {

// For work that nobody watches: messages go to a stream, and every question is declined without being asked.
class CConsolePrompts final : public CPrompts
{
public:
    explicit CConsolePrompts(std::ostream& stream) : m_stream(stream) {}

    void ShowMessage(const std::string& text, const std::string&) override { ShowMessageLater(text); }
    void ShowMessageLater(const std::string& text) override { m_stream << "mca: " << text << std::endl; }
    Answer Ask(const std::string&, const std::string&, Buttons buttons) override
    {
        return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
    std::optional<Path> ChooseFile(const CFileRequest&) override { return std::nullopt; }
    void Beep() override {}

private:
    std::ostream& m_stream;
};

} // namespace mca
