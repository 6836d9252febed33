#pragma once

#include <QGridLayout>
#include <QWidget>

#include <vector>

namespace mca {

// Shows its cells side by side while they fit, and folds them into a grid when it is narrower. It never holds its
// window wide.
class CFoldingRow : public QWidget
{
public:
    explicit CFoldingRow(QWidget* parent = nullptr);

    // Spare width is shared among the cells that stretch, or stays at the right end.
    void AddCell(QWidget* widget, int foldedRow, int foldedColumn, bool stretches = false);
    void SetSpacing(int horizontal, int vertical);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct CCell
    {
        QWidget* widget;
        int foldedRow;
        int foldedColumn;
        bool stretches;
    };

    int UnfoldedWidth() const;
    void Arrange();

    QGridLayout* const m_grid = new QGridLayout(this);
    std::vector<CCell> m_cells;
    bool m_bFolded = false;
};

} // namespace mca
