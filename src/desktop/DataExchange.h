#pragma once

#include "platform/Prompts.h"
#include "platform/Saturate.h"

#include <QLineEdit>

#include <optional>
#include <string>

namespace mca {

// Takes values out of a dialog's fields. Each operation returns whether the field was accepted. One that is not
// gets a message and the focus, and its value stays as it was.
class CDataExchange
{
public:
    explicit CDataExchange(CPrompts& prompts) : m_prompts(prompts) {}

    bool Take(QLineEdit& field, int& value, int min = kMinInt, int max = kMaxInt) const;
    bool Take(QLineEdit& field, double& value) const;
    bool CheckLength(QLineEdit& field, int maxCharacters) const;

    // These two always give false.
    bool Refuse(QLineEdit& field, const std::string& message) const;
    bool RefuseRange(QLineEdit& field, int min, int max) const;

private:
    CPrompts& m_prompts;
};

// Nothing when the field holds anything but one integer.
std::optional<qint64> ParseInteger(const QLineEdit& field);

// A field that already reads so keeps its selection.
void ShowText(QLineEdit& field, const std::string& text);
void ShowValue(QLineEdit& field, int value);
void ShowValue(QLineEdit& field, double value);
// Gives the field the focus, with its whole text selected.
void FocusField(QLineEdit& field);

// These two restrict typing only. What the program puts into the field stays whole, and can be refused aloud.
void AllowDigitsOnly(QLineEdit& field);
void LimitTyping(QLineEdit& field, int maxCharacters);

} // namespace mca
