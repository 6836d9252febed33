/*
 * A flat table on top of a tree widget, whose columns remember the width they should have and are
 * fitted to what they show. The constructor stores a wanted width for each column, and a later
 * resize overwrites it through the header's signal. FitColumns only widens, and since m_bFitting
 * is then false, its results count as wanted widths too. FitColumnsToWidth sets m_bFitting while
 * it works, so its squeezed widths are not remembered and the wanted ones come back when there is
 * room.
 */
#include "ui/ListCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <cstdint>

namespace mca {
namespace {

// Besides the visible rows; there may be thousands.
constexpr int kRowsMeasured = 50;
// Enough for any count. A long name is cut short.
constexpr int kWidestContents = 160;

} // namespace

CListCtrl::CListCtrl(std::span<const CListColumn> columns)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setColumnCount(static_cast<int>(columns.size()));
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setResizeContentsPrecision(kRowsMeasured);

    for (int i = 0; i < columnCount(); ++i) {
        const Qt::Alignment side = columns[i].alignment == HAlign::Left ? Qt::AlignLeft : Qt::AlignRight;
        headerItem()->setText(i, columns[i].title);
        headerItem()->setTextAlignment(i, side | Qt::AlignVCenter);
        // The signal is connected only after this loop, since its handler would write to an entry
        // of m_madeWidths that does not exist yet.
        setColumnWidth(i, columns[i].width);
        m_madeWidths.push_back(columns[i].width);
    }
    // A column that the user has widened keeps that width as long as there is room for it.
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_bFitting)
            m_madeWidths[column] = width;
    });
}

std::optional<int> CListCtrl::SelectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? std::nullopt : std::optional(selected.first().row());
}

void CListCtrl::RemoveRow(int row)
{
    // Qt would select the neighbour of a current row that goes.
    selectionModel()->clear();
    // Deleting an item also takes it out of the tree, so the rows below move up by one.
    delete topLevelItem(row);
}

void CListCtrl::SetRow(int row, const std::vector<std::string>& texts, const QIcon& icon)
{
    // An item made with the list as its parent goes to the end, whatever the row number. There
    // must be at least as many texts as columns, as the loop does not check.
    QTreeWidgetItem* item = row < CountRows() ? topLevelItem(row) : new QTreeWidgetItem(this);
    item->setIcon(0, icon);
    for (int column = 0; column < columnCount(); ++column) {
        item->setText(column, QString::fromStdString(texts[column]));
        item->setData(column, Qt::TextAlignmentRole, headerItem()->data(column, Qt::TextAlignmentRole));
    }
}

void CListCtrl::FitColumns()
{
    for (int column = 0; column < columnCount(); ++column) {
        // Only the contents are capped; the title gets its full width.
        const int contents = std::min(sizeHintForColumn(column), kWidestContents);
        setColumnWidth(column, std::max({columnWidth(column), header()->sectionSizeHint(column), contents}));
    }
}

void CListCtrl::FitColumnsToWidth()
{
    std::vector<int> least;
    int leastTotal = 0;
    int wantedTotal = 0;
    for (int column = 0; column < columnCount(); ++column) {
        const int contents = std::min(sizeHintForColumn(column), kWidestContents);
        least.push_back(std::max(header()->sectionSizeHint(column), contents));
        leastTotal += least.back();
        wantedTotal += std::max(least.back(), m_madeWidths[column]);
    }

    // A vertical scroll bar comes with more rows, so its room is kept free.
    const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    // With least widths 50 and 80, wanted widths 80 and 120 and a room of 165, the spare is 35 of
    // the 70 that are missing. The columns get 50 + 15 and 80 + 20, which fills the 165. Below a
    // room of 130 the spare is 0 and each column keeps its least width.
    const std::int64_t spare = std::clamp(room - leastTotal, 0, wantedTotal - leastTotal);
    const QScopedValueRollback fitting(m_bFitting, true);
    for (int column = 0; column < columnCount(); ++column) {
        const int wanted = std::max(least[column], m_madeWidths[column]);
        // Division rounds down, so the shares never add up to more than the spare. When no column
        // wants more than its least, the divisor would be 0.
        const std::int64_t share =
            wantedTotal == leastTotal ? 0 : (wanted - least[column]) * spare / (wantedTotal - leastTotal);
        setColumnWidth(column, least[column] + static_cast<int>(share));
    }
}

QSize CListCtrl::sizeHint() const
{
    // The width at which all columns show without horizontal scrolling, even beside a vertical
    // scroll bar.
    const int width = header()->length() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {width, QTreeWidget::sizeHint().height()};
}

void CListCtrl::mousePressEvent(QMouseEvent* event)
{
    // A press beside the rows is the way to get back to no selection.
    if (!indexAt(event->pos()).isValid())
        clearSelection();
    QTreeWidget::mousePressEvent(event);
}

} // namespace mca
