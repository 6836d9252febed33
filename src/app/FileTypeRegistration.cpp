/*
 * Installs or removes three files below a data folder: an icon, a MIME package and a desktop entry
 * that holds the program's quoted path. Registering writes only what differs and rebuilds the
 * desktop's caches only after a change, so repeating it is cheap. Removal rebuilds them each time.
 */
#include "app/FileTypeRegistration.h"

#include "app/Icons.h"
#include "desktop/QtConversions.h"
#include "platform/Text.h"

#include <QFile>
#include <QProcess>

namespace mca {
namespace {

constexpr const char* kDesktopEntryFile = "applications/mca.desktop";
constexpr const char* kMimePackageFile = "mime/packages/mca.xml";
constexpr const char* kIconFile = "icons/hicolor/scalable/apps/mca.svg";
constexpr int kRefreshTimeoutMs = 5000;

// A format string: each %s takes the quoted program, and "%%f" comes out as "%f", for which the
// desktop puts the file.
constexpr const char* kDesktopEntry = R"([Desktop Entry]
Type=Application
Name=MCA
GenericName=Multichannel analyser
Comment=Acquire and analyse pulse-height spectra
Icon=mca
Exec=%s %%f
Terminal=false
Categories=Science;Physics;
MimeType=application/x-mca-document;
Actions=Print;

[Desktop Action Print]
Name=Print
Exec=%s -p %%f
)";

constexpr const char* kMimePackage = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-mca-document">
    <comment>MCA Document</comment>
    <icon name="mca"/>
    <glob pattern="*.mcd"/>
  </mime-type>
</mime-info>
)";

// An Exec line is unescaped twice: as a string of the desktop entry, and then as a command line.
std::string QuoteForExec(const Path& program)
{
    // The backslash comes first in both passes, or it would double those that the other escapes
    // insert. The first pass turns "a$b" into "a\$b", the second into "a\\$b". A percent sign is
    // doubled because an Exec line uses it for field codes.
    std::string text = program.string();
    for (const char special : {'\\', '"', '`', '$'})
        text = ReplaceAll(text, special, std::string{'\\', special});

    constexpr std::pair<char, const char*> kEscapes[] = {
        {'\\', "\\\\"}, {'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}, {'%', "%%"}};
    for (const auto& [character, escape] : kEscapes)
        text = ReplaceAll(text, character, escape);
    return '"' + text + '"';
}

// Empty when the file cannot be read.
std::string ContentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

bool WriteIfDifferent(const Path& path, const std::string& contents)
{
    // A file that is missing or unreadable counts as empty, so it differs from contents that are
    // not.
    if (ContentsOf(ToQString(path)) == contents)
        return false;
    // The error is not examined here; without the folder, the write that follows fails.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
    WriteFileAtomically(path, contents);
    return true;
}

// A system that lacks the tool has no such cache either.
void RefreshCache(const char* tool, const Path& folder)
{
    QProcess process;
    process.start(tool, {ToQString(folder)});
    // The wait is limited so that a hanging tool cannot block the program for good. QProcess kills
    // a tool that is still running when it is destroyed.
    process.waitForFinished(kRefreshTimeoutMs);
}

void RefreshCaches(const Path& dataFolder)
{
    RefreshCache("update-mime-database", dataFolder / "mime");
    RefreshCache("update-desktop-database", dataFolder / "applications");
}

} // namespace

void RegisterFileType(const Path& dataFolder, const Path& program)
{
    const std::string command = QuoteForExec(program);
    bool changed = WriteIfDifferent(dataFolder / kIconFile, ContentsOf(IconPath(kProgramIcon)));
    // Uses |= and not ||, which would skip the remaining files once one had changed.
    changed |= WriteIfDifferent(dataFolder / kMimePackageFile, kMimePackage);
    changed |=
        WriteIfDifferent(dataFolder / kDesktopEntryFile, Format(kDesktopEntry, command.c_str(), command.c_str()));
    if (changed)
        RefreshCaches(dataFolder);
}

void UnregisterFileType(const Path& dataFolder)
{
    for (const char* file : {kDesktopEntryFile, kMimePackageFile, kIconFile})
        RemoveFileQuietly(dataFolder / file);
    RefreshCaches(dataFolder);
}

} // namespace mca
