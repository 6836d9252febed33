#pragma once

#include "spectrum/MeasInfo.h"
#include "ui/FoldingRow.h"

class QLineEdit;

namespace mca {

// The times, counts and rates of the measurement.
class CStatusRow final : public CFoldingRow
{
public:
    CStatusRow();

    void ShowMeasInfo(const CMeasInfo& info);

private:
    std::vector<QLineEdit*> m_fields;
};

} // namespace mca
