#pragma once

#include "platform/Prompts.h"

#include <QDir>
#include <QObject>

#include <deque>

namespace mca {

// Speaks to the user through Qt's message boxes and file dialog, in front of whichever window is on top.
class CDialogPrompts final : public CPrompts, private QObject
{
public:
    void ShowMessage(const std::string& text, const std::string& caption = kApplicationName) override;
    // Shows one box at a time. A text that is already on display or waiting is not repeated.
    void ShowMessageLater(const std::string& text) override;
    Answer Ask(const std::string& question, const std::string& caption, Buttons buttons) override;
    std::optional<Path> ChooseFile(const CFileRequest& request) override;
    void Beep() override;

private:
    void ScheduleNextMessage();
    void OpenNextMessage();

    std::deque<std::string> m_laterMessages; // the first one is on display, or about to be
    QString m_lastFolder = QDir::currentPath();
};

} // namespace mca
