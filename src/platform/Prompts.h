#pragma once

#include "platform/Files.h"

#include <optional>
#include <string>
#include <vector>

namespace mca {

inline constexpr const char* kApplicationName = "MCA";

enum class Buttons { YesNo, YesNoCancel };
enum class Answer { Yes, No, Cancel };

struct CFileFilter
{
    std::string description; // "MCA Files (*.mcd)"
    std::string extension;   // ".mcd", matched in either case; empty for all files
};

struct CFileRequest
{
    enum class Purpose { Open, Save };

    Purpose purpose = Purpose::Open;
    std::vector<CFileFilter> filters{}; // none lists all files
    std::string defaultExtension{};     // with its dot; goes on a name typed without an extension
    Path suggestion{};                  // the file or folder to start at, if any
};

// How the program speaks to the user. Only the user-interface thread may call it.
class CPrompts
{
public:
    virtual ~CPrompts() = default;

    // Returns when the user has read it.
    virtual void ShowMessage(const std::string& text, const std::string& caption = kApplicationName) = 0;
    // Returns at once. For what is found out in a timer tick or a focus change, which must not be held up.
    virtual void ShowMessageLater(const std::string& text) = 0;
    virtual Answer Ask(const std::string& question, const std::string& caption, Buttons buttons) = 0;
    // Saving asks before it overwrites. Cancel gives nothing.
    virtual std::optional<Path> ChooseFile(const CFileRequest& request) = 0;
    virtual void Beep() = 0;

    bool Confirm(const std::string& question, const std::string& caption)
    {
        return Ask(question, caption, Buttons::YesNo) == Answer::Yes;
    }
};

} // namespace mca
