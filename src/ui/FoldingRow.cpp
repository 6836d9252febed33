/*
 * Lays out the same cells in one of two ways, chosen by comparing the width at hand with the sum
 * of the cells' size hints. resizeEvent makes the choice and Arrange carries it out. AddCell also
 * calls Arrange, so a new cell takes its place at once.
 */
#include "ui/FoldingRow.h"

namespace mca {

CFoldingRow::CFoldingRow(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_grid->setContentsMargins({});
    // Otherwise the grid would impose its own minimum width, and the widget could not get narrow
    // enough to fold.
    m_grid->setSizeConstraint(QLayout::SetNoConstraint);
}

void CFoldingRow::AddCell(QWidget* widget, int foldedRow, int foldedColumn, bool stretches)
{
    m_cells.push_back({widget, foldedRow, foldedColumn, stretches});
    Arrange();
}

void CFoldingRow::SetSpacing(int horizontal, int vertical)
{
    m_grid->setHorizontalSpacing(horizontal);
    m_grid->setVerticalSpacing(vertical);
}

void CFoldingRow::resizeEvent(QResizeEvent*)
{
    const bool folded = contentsRect().width() < UnfoldedWidth();
    if (std::exchange(m_bFolded, folded) != folded)
        Arrange();
}

int CFoldingRow::UnfoldedWidth() const
{
    const int spacing = m_grid->horizontalSpacing();
    // Starts one gap below zero, as n cells have n - 1 gaps: widths 100, 80 and 60 with a spacing
    // of 14 need 268.
    int width = -spacing;
    for (const CCell& cell : m_cells)
        width += spacing + cell.widget->sizeHint().width();
    return width;
}

void CFoldingRow::Arrange()
{
    const int cells = static_cast<int>(m_cells.size());
    // The cells all leave the grid before one is placed, because the two layouts use the same
    // positions for different cells.
    for (int i = 0; i < cells; ++i) {
        m_grid->removeWidget(m_cells[i].widget);
        m_grid->setColumnStretch(i, 0);
    }
    for (int i = 0; i < cells; ++i) {
        const CCell& cell = m_cells[i];
        const int column = m_bFolded ? cell.foldedColumn : i;
        m_grid->addWidget(cell.widget, m_bFolded ? cell.foldedRow : 0, column);
        m_grid->setColumnStretch(column, cell.stretches);
    }
    // With no stretching cell, the empty column after the last cell takes the spare width.
    m_grid->setColumnStretch(cells, std::ranges::none_of(m_cells, &CCell::stretches));
}

} // namespace mca
