/*
 * Moves values between a dialog's line edits and the program. Typed text is parsed, then checked,
 * and the caller's value is set only at the end; a field that fails ends in Refuse, whose false
 * can be returned straight on. Values to be shown become text and go through ShowText.
 */
#include "desktop/DataExchange.h"

#include "platform/Text.h"

#include <QRegularExpressionValidator>

namespace mca {
namespace {

void RestrictTyping(QLineEdit& field, const QString& pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    // The field owns the validator as its parent. It uses one at a time, so a later restriction
    // replaces an earlier one.
    field.setValidator(new QRegularExpressionValidator(expression, &field));
}

} // namespace

bool CDataExchange::Take(QLineEdit& field, int& value, int min, int max) const
{
    // Parsed in 64 bits, so that 3000000000 is answered with the allowed range and not called no
    // integer. The range check also keeps the cast below exact.
    const std::optional<qint64> typed = ParseInteger(field);
    if (!typed)
        return Refuse(field, "Please enter an integer.");
    if (*typed < min || *typed > max)
        return RefuseRange(field, min, max);
    value = static_cast<int>(*typed);
    return true;
}

bool CDataExchange::Take(QLineEdit& field, double& value) const
{
    const std::string text = field.text().trimmed().toStdString();
    std::string_view rest = text;
    const std::optional<double> typed = TakeDouble(rest);
    // The number must use up the whole text, so 12abc is refused.
    if (!typed || !rest.empty())
        return Refuse(field, "Please enter a number.");
    value = *typed;
    return true;
}

bool CDataExchange::CheckLength(QLineEdit& field, int maxCharacters) const
{
    // Counts code points, not UTF-16 units, so an emoji stored as a surrogate pair is one
    // character.
    return field.text().toUcs4().size() <= maxCharacters ||
           Refuse(field, Format("Please enter no more than %d characters.", maxCharacters));
}

bool CDataExchange::Refuse(QLineEdit& field, const std::string& message) const
{
    m_prompts.ShowMessage(message);
    FocusField(field);
    return false;
}

bool CDataExchange::RefuseRange(QLineEdit& field, int min, int max) const
{
    return Refuse(field, Format("Please enter an integer between %d and %d.", min, max));
}

std::optional<qint64> ParseInteger(const QLineEdit& field)
{
    bool parsed = false;
    const qint64 value = field.text().toLongLong(&parsed);
    return parsed ? std::optional(value) : std::nullopt;
}

void ShowText(QLineEdit& field, const std::string& text)
{
    if (field.text().toStdString() != text)
        field.setText(QString::fromStdString(text));
}

void ShowValue(QLineEdit& field, int value)
{
    ShowText(field, std::to_string(value));
}

void ShowValue(QLineEdit& field, double value)
{
    // Fifteen digits show 0.1 as 0.1, where seventeen would give 0.10000000000000001.
    ShowText(field, Format("%.15g", value));
}

void FocusField(QLineEdit& field)
{
    field.setFocus();
    field.selectAll();
}

void AllowDigitsOnly(QLineEdit& field)
{
    RestrictTyping(field, "[0-9]*");
}

void LimitTyping(QLineEdit& field, int maxCharacters)
{
    RestrictTyping(field, QString(".{0,%1}").arg(maxCharacters));
}

} // namespace mca
