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
    explicit CNumberField(const QString& sample)
    {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setMinimumWidth(TextWidth(*this, sample) + kFieldPadding);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {minimumWidth(), QLineEdit::sizeHint().height()}; }
};

} // namespace

QPushButton* MakeButton(int id, const QString& text)
{
    auto* button = MakeControl<QPushButton>(id, text);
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

} // namespace mca
