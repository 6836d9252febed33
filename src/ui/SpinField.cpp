#include "ui/SpinField.h"

#include "desktop/DataExchange.h"
#include "ui/Controls.h"

namespace mca {

CSpinField::CSpinField(int fieldId, int largest) : m_nLargest(largest)
{
    setLineEdit(MakeDigitsField(fieldId, "00000"));
}

void CSpinField::stepBy(int steps)
{
    const qint64 value = SaturateToInt(ParseInteger(Field()).value_or(0));
    ShowValue(Field(), std::clamp(SaturateToInt(value + steps), 0, m_nLargest));
}

QSize CSpinField::sizeHint() const
{
    return QAbstractSpinBox::sizeHint() + QSize(Field().sizeHint().width(), 0);
}

} // namespace mca
