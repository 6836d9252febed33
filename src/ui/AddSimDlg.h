#pragma once

#include "desktop/DataExchange.h"

#include <QDialog>

namespace mca {

// Asks for the values of a new simulator.
class CAddSimDlg final : public QDialog
{
public:
    CAddSimDlg(CPrompts& prompts, QWidget* parent);

    // Read them after OK.
    int m_nMiddle = 20;
    int m_nSpeed = 6000;
    int m_nWidth = 10;
    int m_nDuration = 10;

    void accept() override;

private:
    const CDataExchange m_exchange;
    QLineEdit* m_middle;
    QLineEdit* m_width;
    QLineEdit* m_speed;
    QLineEdit* m_duration;
};

} // namespace mca
