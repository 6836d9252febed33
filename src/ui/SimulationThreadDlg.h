#pragma once

#include <QDialog>

namespace mca {

class CListCtrl;
class CMCADoc;
class CSpectrumSimulator;

// Lists the document's simulators and controls them. They run on when it closes.
class CSimulationThreadDlg final : public QDialog
{
public:
    explicit CSimulationThreadDlg(CMCADoc& doc, QWidget* parent = nullptr);

private:
    void OnAdd();
    void OnPurge();
    void ControlSelected(void (CSpectrumSimulator::*operation)());
    void OnItemChanged();
    void RefreshList();

    CMCADoc& m_doc;
    CListCtrl* const m_list;
    QPushButton* m_restart;
    QPushButton* m_stop;
};

} // namespace mca
