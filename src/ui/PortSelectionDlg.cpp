#include "ui/PortSelectionDlg.h"

#include "ui/Controls.h"

#include <QListWidget>
#include <QTimer>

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
    connect(this, &QDialog::finished, timer, &QTimer::stop);
    timer->start(kRefreshIntervalMs);
    FillPortList();
}

void CPortSelectionDlg::FillPortList()
{
    m_freePorts = m_ports.UpdateFreePorts();
    const int rows = static_cast<int>(m_freePorts.size());

    // Qt would select the neighbour of a current row that goes.
    if (m_list->currentRow() >= rows)
        m_list->selectionModel()->clearCurrentIndex();
    while (m_list->count() > rows)
        delete m_list->item(rows);
    while (m_list->count() < rows)
        m_list->addItem(QString());
    for (int row = 0; row < rows; ++row)
        m_list->item(row)->setText(QString("Port%1").arg(m_freePorts[row]));
}

void CPortSelectionDlg::OnBnClickedSelect()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    if (m_ports.Select(m_freePorts[std::ranges::min(selected, {}, &QModelIndex::row).row()])) {
        accept();
    } else {
        // Another instance was faster.
        m_list->clearSelection();
        FillPortList();
    }
}

} // namespace mca
