#include "ui/SimulationThreadDlg.h"

#include "document/MCADoc.h"
#include "platform/Text.h"
#include "ui/AddSimDlg.h"
#include "ui/Controls.h"
#include "ui/ListCtrl.h"

namespace mca {
namespace {

constexpr CListColumn kColumns[] = {{"Handle", 80},       {"Middle", 80},         {"Width", 80},
                                    {"Speed (/min)", 80}, {"Duration (sec)", 80}, {"Time left (sec)", 80}};
constexpr int kListHeight = 300;

std::vector<std::string> TextsOf(const CSpectrumSimulator& simulator)
{
    return {Format("%08X", simulator.GetHandle()), std::to_string(simulator.m_nMiddle),
            std::to_string(simulator.m_nWidth),    std::to_string(simulator.m_nSpeed),
            std::to_string(simulator.m_nDuration), std::to_string(simulator.GetSecondsLeft())};
}

} // namespace

CSimulationThreadDlg::CSimulationThreadDlg(CMCADoc& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_list(MakeControl<CListCtrl>(IDC_SIM_LIST, kColumns))
{
    setWindowTitle("Simulation Threads");
    m_list->setMinimumHeight(kListHeight);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CSimulationThreadDlg::OnItemChanged);

    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](int id, const char* text, auto handler) {
        QPushButton* button = MakeButton(id, text);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
        return button;
    };
    addButton(IDC_SIM_ADD, "Add", [this] { OnAdd(); });
    m_restart = addButton(IDC_SIM_RESTART, "Restart", [this] { ControlSelected(&CSpectrumSimulator::Restart); });
    m_stop = addButton(IDC_SIM_STOP, "Stop", [this] { ControlSelected(&CSpectrumSimulator::Stop); });
    addButton(IDC_SIM_PURGE, "Purge", [this] { OnPurge(); });
    addButton(IDC_SIM_REFRESH, "Refresh", [this] { RefreshList(); });
    buttons->addStretch();
    addButton(IDOK, "OK", [this] { accept(); });
    addButton(IDCANCEL, "Cancel", [this] { reject(); });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    OkButtonOf(*this).setDefault(true);
    OkButtonOf(*this).setFocus();

    RefreshList();
    OnItemChanged();
}

void CSimulationThreadDlg::OnAdd()
{
    CAddSimDlg dialog(m_doc.Services().prompts, this);
    if (dialog.exec() == Accepted) {
        m_doc.AddSimulator(dialog.m_nMiddle, dialog.m_nWidth, dialog.m_nSpeed, dialog.m_nDuration);
        RefreshList();
    }
}

void CSimulationThreadDlg::OnPurge()
{
    std::erase_if(m_doc.m_simulators, [](const auto& simulator) { return !simulator->IsRunning(); });
    m_list->clear();
    RefreshList();
}

void CSimulationThreadDlg::ControlSelected(void (CSpectrumSimulator::*operation)())
{
    if (const std::optional<int> row = m_list->SelectedRow())
        std::invoke(operation, m_doc.m_simulators[*row]);
    RefreshList();
}

void CSimulationThreadDlg::OnItemChanged()
{
    const bool selected = m_list->SelectedRow().has_value();
    m_restart->setEnabled(selected);
    m_stop->setEnabled(selected);
}

void CSimulationThreadDlg::RefreshList()
{
    for (int row = 0; row < std::ssize(m_doc.m_simulators); ++row)
        m_list->SetRow(row, TextsOf(*m_doc.m_simulators[row]));
    m_list->FitColumns();
}

} // namespace mca
