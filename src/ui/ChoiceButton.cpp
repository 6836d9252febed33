/*
 * Draws a checkable tool button that mixes the highlight colour into its face while it is down.
 * Its width is reserved for the widest text registered through ReserveText(), with the
 * constructor's text as the first, so later calls to setText() need not move the neighbours.
 */
#include "ui/ChoiceButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <cmath>

namespace mca {
namespace {

constexpr int kPadding = 16;
constexpr int kLeastWidth = 56;

// Share 0 gives the colour itself and 1 the tint: a component of 0.2 with a tint of 0.6 and share
// 0.4 becomes 0.36. Alpha is not carried over, so the result is opaque.
QColor Tinted(const QColor& color, const QColor& tint, float share)
{
    return QColor::fromRgbF(std::lerp(color.redF(), tint.redF(), share),
                            std::lerp(color.greenF(), tint.greenF(), share),
                            std::lerp(color.blueF(), tint.blueF(), share));
}

} // namespace

CChoiceButton::CChoiceButton(const QString& text)
{
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    ReserveText(text);
}

void CChoiceButton::ReserveText(const QString& text)
{
    m_texts.append(text);
}

QSize CChoiceButton::sizeHint() const
{
    int width = 0;
    // Measured with mnemonics in mind, so an ampersand that marks a shortcut adds no width.
    for (const QString& text : m_texts)
        width = std::max(width, fontMetrics().size(Qt::TextShowMnemonic, text).width());
    return {width + kPadding, QToolButton::sizeHint().height()};
}

QSize CChoiceButton::minimumSizeHint() const
{
    // Caps the width only: a hint of 90 is cut to 56, while one of 40 stays 40. The height is left
    // as it is.
    return sizeHint().boundedTo({kLeastWidth, QWIDGETSIZE_MAX});
}

void CChoiceButton::paintEvent(QPaintEvent*)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (isChecked()) {
        // The active group is named explicitly, because a disabled button would otherwise get the
        // greyed highlight.
        const QColor tint = palette().color(QPalette::Active, QPalette::Highlight);
        option.palette.setColor(QPalette::Button, Tinted(palette().button().color(), tint, isEnabled() ? 0.4f : 0.2f));
    }
    // Starts from the active text colour and moves it 40 percent towards the face, so the text
    // looks muted but remains legible on the tint.
    if (isChecked() && !isEnabled())
        option.palette.setColor(QPalette::ButtonText, Tinted(palette().color(QPalette::Active, QPalette::ButtonText),
                                                             palette().button().color(), 0.4f));
    QStylePainter(this).drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace mca
