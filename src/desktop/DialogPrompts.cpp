/*
 * Puts messages, questions and file choices to the user with Qt's dialogs. ShowMessage, Ask and
 * ChooseFile run a nested event loop and return when the dialog closes. ShowMessageLater returns
 * at once: it queues the text, and a zero timer opens the box when control is back in the event
 * loop. A text stays in the queue until its box is destroyed, which schedules the next, so a queue
 * that is not empty has a box open or on its way.
 */
#include "desktop/DialogPrompts.h"

#include "desktop/QtConversions.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

namespace mca {
namespace {

// Not the active window: there is none while the user works in another program.
QWidget* FrontWindow()
{
    // A modal dialog blocks the windows behind it, so a new box has to belong to that dialog.
    if (QWidget* dialog = QApplication::activeModalWidget())
        return dialog;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    // The box then opens without a parent.
    return nullptr;
}

void Fill(QMessageBox& box, QMessageBox::Icon icon, const std::string& text, const std::string& caption)
{
    box.setIcon(icon);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setTextFormat(Qt::PlainText); // a file's name may look like markup
    box.setText(QString::fromStdString(text));
}

// The dialog shows the description, and hides the pattern that follows it.
QStringList NameFiltersOf(const std::vector<CFileFilter>& filters)
{
    QStringList names;
    // The extension brings its own dot: "Text" and ".txt" give "Text (*.txt)".
    for (const CFileFilter& filter : filters)
        names << QString::fromStdString(filter.description + " (*" + filter.extension + ")");
    return names.isEmpty() ? QStringList("All Files (*)") : names;
}

void StartAt(QFileDialog& dialog, const QFileInfo& suggestion)
{
    if (suggestion.isDir()) {
        dialog.setDirectory(suggestion.filePath());
        return;
    }
    // A relative name, or one whose folder is gone, leaves the dialog in the folder it was given
    // before and only fills in the name.
    if (suggestion.isAbsolute() && suggestion.dir().exists())
        dialog.setDirectory(suggestion.dir());
    dialog.selectFile(suggestion.fileName());
}

} // namespace

void CDialogPrompts::ShowMessage(const std::string& text, const std::string& caption)
{
    QMessageBox box(FrontWindow());
    Fill(box, QMessageBox::Warning, text, caption);
    box.exec();
}

void CDialogPrompts::ShowMessageLater(const std::string& text)
{
    // The text on display is still in the queue, so it counts as a repeat until its box is gone.
    if (std::ranges::count(m_laterMessages, text) != 0)
        return;
    m_laterMessages.push_back(text);
    // If others are ahead, the end of their box sees to the next one. A second timer would open
    // two boxes at once.
    if (m_laterMessages.size() == 1)
        ScheduleNextMessage();
}

void CDialogPrompts::ScheduleNextMessage()
{
    QTimer::singleShot(0, this, [this] { OpenNextMessage(); });
}

// The box gets no event loop of its own, so nothing waits for it.
void CDialogPrompts::OpenNextMessage()
{
    auto* box = new QMessageBox(FrontWindow());
    Fill(*box, QMessageBox::Warning, m_laterMessages.front(), kApplicationName);
    connect(box, &QDialog::finished, box, &QObject::deleteLater);
    // The queue moves on when the box is destroyed, not when it finishes, because a box can also
    // go down with its parent window without being closed.
    connect(box, &QObject::destroyed, this, [this] {
        m_laterMessages.pop_front();
        if (!m_laterMessages.empty())
            ScheduleNextMessage();
    });
    // Has to be set before the box is shown, as a change to a visible window has no effect.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

Answer CDialogPrompts::Ask(const std::string& question, const std::string& caption, Buttons buttons)
{
    const bool canCancel = buttons == Buttons::YesNoCancel;
    QMessageBox box(FrontWindow());
    Fill(box, QMessageBox::Question, question, caption);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No |
                           (canCancel ? QMessageBox::Cancel : QMessageBox::NoButton));
    box.setDefaultButton(QMessageBox::Yes);

    const int button = box.exec();
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    // Closing the box without a choice gives Cancel where that is offered, else No.
    return button == QMessageBox::No || !canCancel ? Answer::No : Answer::Cancel;
}

std::optional<Path> CDialogPrompts::ChooseFile(const CFileRequest& request)
{
    const bool saving = request.purpose == CFileRequest::Purpose::Save;
    QFileDialog dialog(FrontWindow(), saving ? "Save As" : "Open");
    // A desktop's own dialog may ask about overwriting before the extension is on the name.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFiltersOf(request.filters));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // Set before the suggestion is looked at, which may name a better folder.
    dialog.setDirectory(m_lastFolder);
    if (!request.suggestion.empty())
        StartAt(dialog, QFileInfo(ToQString(request.suggestion)));

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFileInfo file(dialog.selectedFiles().value(0));
    m_lastFolder = file.path();
    return ToPath(file.filePath());
}

void CDialogPrompts::Beep()
{
    QApplication::beep();
}

} // namespace mca
