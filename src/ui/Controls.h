#pragma once

#include "ui/ControlIds.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The parts that panels and dialogs are made of. Each belongs to the widget whose layout it is put into.

namespace mca {

template <typename Control, typename... Arguments>
Control* MakeControl(int id, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QString::number(id));
    return control;
}

// It never becomes its dialog's default button.
QPushButton* MakeButton(int id, const QString& text);
// For text that may come from a file, and must not be taken for markup.
QLabel* MakePlainLabel(int id, const QString& text = {});
// Right-aligned, and at least as wide as the sample.
QLineEdit* MakeNumberField(int id, const QString& sample);
// The same, taking digits only.
QLineEdit* MakeDigitsField(int id, const QString& sample);
// Gives the field the look of a read-out. Its text can still be selected and copied.
void MakeReadOnly(QLineEdit& field);
// OK calls the dialog's accept, and Cancel its reject.
QDialogButtonBox* MakeOkCancel(QDialog& dialog);
QPushButton& OkButtonOf(const QDialog& dialog);

// The widgets side by side. A null stands for space that stretches.
QHBoxLayout* MakeRow(std::initializer_list<QWidget*> widgets);

int TextWidth(const QWidget& widget, const QString& text);

// The largest text, in pixels, at which the panels fit the smallest window.
inline constexpr int kPanelFontSize = 12;
// Keeps the desktop's font for the widget and its children, but no larger than this.
void LimitFontSize(QWidget& widget, int pixels);

} // namespace mca
