/*
 * Builds a single row of icon, version text and OK button, whose click closes the dialog.
 */
#include "ui/AboutDlg.h"

#include "platform/Prompts.h"
#include "ui/Controls.h"

#include <QApplication>

namespace mca {
namespace {

constexpr QSize kIconSize(48, 48);

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString("About %1").arg(kApplicationName));
    auto* icon = new QLabel;
    // The pixel ratio of the screen is passed along so that the icon stays sharp on high-density
    // displays.
    icon->setPixmap(QApplication::windowIcon().pixmap(kIconSize, devicePixelRatio()));
    auto* version = new QLabel(QString("%1 Version %2").arg(kApplicationName, QApplication::applicationVersion()));
    auto* ok = MakeControl<QPushButton>(IDOK, "OK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    QHBoxLayout* row = MakeRow({icon, version, ok});
    row->setContentsMargins(18, 18, 18, 18);
    row->setSpacing(18);
    // Ties the dialog to the size its contents ask for, so the user cannot resize it.
    row->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(row);
}

} // namespace mca
