/*
 * Builds the fields, buttons, labels and rows that panels and dialogs share. MakeControl stores a
 * control's id as its object name, and OkButtonOf later finds the OK button by that name. Some
 * functions build on others: a digits field is a number field with a filter, and a number field is
 * a QLineEdit with its own width.
 */
#include "ui/Controls.h"

#include "desktop/DataExchange.h"

namespace mca {
namespace {

// A field's frame, its inner margins and the text cursor.
constexpr int kFieldPadding = 10;

// Asks for no more room than its sample needs, where a plain field asks for seventeen characters.
class CNumberField final : public QLineEdit
{
public:
    explicit CNumberField(QString sample) : m_sample(std::move(sample))
    {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Minimum makes the hinted width a lower bound: a layout may widen the field but not
        // squeeze the sample.
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        // A run disables the settings just when the user wants to read them.
        QPalette legible;
        legible.setColor(QPalette::Disabled, QPalette::Text,
                         legible.color(QPalette::Active, QPalette::PlaceholderText));
        setPalette(legible);
    }

    QSize sizeHint() const override
    {
        return {TextWidth(*this, m_sample) + kFieldPadding, QLineEdit::sizeHint().height()};
    }

private:
    const QString m_sample;
};

} // namespace

QPushButton* MakeButton(int id, const QString& text)
{
    auto* button = MakeControl<QPushButton>(id, text);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter could then press
    // it.
    button->setAutoDefault(false);
    return button;
}

QLabel* MakePlainLabel(int id, const QString& text)
{
    auto* label = MakeControl<QLabel>(id, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* MakeNumberField(int id, const QString& sample)
{
    return MakeControl<CNumberField>(id, sample);
}

QLineEdit* MakeDigitsField(int id, const QString& sample)
{
    QLineEdit* field = MakeNumberField(id, sample);
    AllowDigitsOnly(*field);
    return field;
}

void MakeReadOnly(QLineEdit& field)
{
    field.setReadOnly(true);
    // Keeps the field out of the tab order, while a click can still start a selection.
    field.setFocusPolicy(Qt::ClickFocus);
    QPalette palette;
    palette.setColor(QPalette::Base, palette.color(QPalette::AlternateBase));
    field.setPalette(palette);
}

QDialogButtonBox* MakeOkCancel(QDialog& dialog)
{
    auto* box = new QDialogButtonBox;
    box->addButton(MakeControl<QPushButton>(IDOK, "OK"), QDialogButtonBox::AcceptRole);
    box->addButton(MakeControl<QPushButton>(IDCANCEL, "Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}

QPushButton& OkButtonOf(const QDialog& dialog)
{
    // Needs a dialog that already holds the box from MakeOkCancel: with no such child, findChild
    // gives null.
    return *dialog.findChild<QPushButton*>(QString::number(IDOK));
}

QHBoxLayout* MakeRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget)
            row->addWidget(widget);
        else
            row->addStretch();
    }
    return row;
}

int TextWidth(const QWidget& widget, const QString& text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

void LimitFontSize(QWidget& widget, int pixels)
{
    QFont font;
    // A font set in points has no pixel size of its own, so QFontInfo supplies the real one. With
    // a limit of 12, a 16-pixel font shrinks to 12 and an 11-pixel one stays.
    font.setPixelSize(std::min(QFontInfo(font).pixelSize(), pixels));
    widget.setFont(font);
}

} // namespace mca
