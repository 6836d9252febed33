#pragma once

#include "acquisition/PortSelection.h"

#include <QDialog>

class QListWidget;

namespace mca {

// Lists the free ports. It ends with one of them selected and claimed, or cancelled and with none.
class CPortSelectionDlg final : public QDialog
{
public:
    explicit CPortSelectionDlg(CPortSelection& ports, QWidget* parent = nullptr);

    // Finds the free ports anew. The dialog's timer calls it every second.
    void FillPortList();

private:
    void OnBnClickedSelect();

    CPortSelection& m_ports;
    std::vector<int> m_freePorts; // by row
    QListWidget* const m_list;
};

} // namespace mca
