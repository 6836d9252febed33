/*
 * Shows the free ports, refreshes them on a timer and claims the one that the user picks. Row n of
 * the list stands for m_freePorts[n], so FillPortList changes both together and OnBnClickedSelect
 * can turn a row into a port. The dialog is accepted only if the claim succeeds; otherwise it
 * stays open with a fresh list.
 */
#include "ui/PortSelectionDlg.h"

#include "ui/Controls.h"

#include <QListWidget>
#include <QTimer>

#include <algorithm>

namespace mca {
namespace {

constexpr int kRefreshIntervalMs = 1000;

} // namespace

CPortSelectionDlg::CPortSelectionDlg(CPortSelection& ports, QWidget* parent)
    : QDialog(parent), m_ports(ports), m_list(MakeControl<QListWidget>(IDC_PORT_LIST))
{
    setWindowTitle("Select device");
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSpacing(1);
    auto* select = MakeControl<QPushButton>(IDOK, "Select");
    connect(select, &QPushButton::clicked, this, &CPortSelectionDlg::OnBnClickedSelect);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(MakeRow({nullptr, select}));
    select->setDefault(true);
    select->setFocus(); // with the focus, the first row would look selected

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CPortSelectionDlg::FillPortList);
    // A finished dialog may live on, and must not go on looking for ports.
    connect(this, &QDialog::finished, timer, &QTimer::stop);
    timer->start(kRefreshIntervalMs);
    // The timer first fires after a full interval, so the list is filled once by hand.
    FillPortList();
}

// A row stands for its port: across a refresh the selection stays with the port, and goes when the port goes.
void CPortSelectionDlg::FillPortList()
{
    // The selection is noted as port numbers before m_freePorts is replaced, because the row
    // numbers mean nothing afterwards.
    std::vector<int> selectedPorts;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
        selectedPorts.push_back(m_freePorts[index.row()]);
    const int currentRow = m_list->currentRow();
    const int currentPort = currentRow >= 0 ? m_freePorts[currentRow] : CPortSelection::kNoPort;

    // Qt would select the neighbour of a current row that goes.
    m_list->selectionModel()->clearCurrentIndex();
    m_list->clearSelection();

    m_freePorts = m_ports.UpdateFreePorts();
    const int rows = static_cast<int>(m_freePorts.size());
    // Rows are reused and only their number is adjusted. If ports 3, 5 and 7 become 5 and 7 while
    // 5 is selected, the last row goes, row 0 is renamed to Port5 and the selection moves there
    // from row 1.
    while (m_list->count() > rows)
        delete m_list->item(rows);
    while (m_list->count() < rows)
        m_list->addItem(QString());
    for (int row = 0; row < rows; ++row) {
        QListWidgetItem* item = m_list->item(row);
        item->setText(QString("Port%1").arg(m_freePorts[row]));
        item->setSelected(std::ranges::find(selectedPorts, m_freePorts[row]) != selectedPorts.end());
        // NoUpdate moves the current row without touching the selection just restored.
        if (m_freePorts[row] == currentPort)
            m_list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    }
}

void CPortSelectionDlg::OnBnClickedSelect()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // Several rows can be selected, and Qt promises no order for them, so the topmost is taken.
    if (m_ports.Select(m_freePorts[std::ranges::min(selected, {}, &QModelIndex::row).row()])) {
        accept();
    } else {
        // Another instance was faster.
        m_list->clearSelection();
        FillPortList();
    }
}

} // namespace mca
