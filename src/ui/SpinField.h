#pragma once

#include <QAbstractSpinBox>

namespace mca {

// A field for a number from 0 up, with arrows. Only the arrows stop at the limit: a QSpinBox would silently swallow
// a typed number that should be refused aloud.
class CSpinField final : public QAbstractSpinBox
{
public:
    CSpinField(int fieldId, int largest);

    QLineEdit& Field() const { return *lineEdit(); }

    void stepBy(int steps) override;
    QSize sizeHint() const override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    const int m_nLargest;
};

} // namespace mca
