#pragma once

#include "platform/DC.h"

#include <QTreeWidget>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mca {

struct CListColumn
{
    const char* title;
    int width; // as made; a column grows for its title and its contents
    HAlign alignment = HAlign::Left;
};

// A table in which one whole row can be selected, or none.
class CListCtrl : public QTreeWidget
{
public:
    explicit CListCtrl(std::span<const CListColumn> columns);

    int CountRows() const { return topLevelItemCount(); }
    std::optional<int> SelectedRow() const;
    // Leaves no row selected.
    void RemoveRow(int row);

    // One text for each column. The row after the last is appended.
    void SetRow(int row, const std::vector<std::string>& texts, const QIcon& icon = {});
    // Widens the columns whose title or contents do not fit.
    void FitColumns();
    // Gives every column room for its title and contents, and shares what the list has left toward the widths that
    // the columns were made with or that the user dragged them to, so that all of them are seen whole wherever the
    // list is wide enough for that.
    void FitColumnsToWidth();

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<int> m_madeWidths; // or those that the user gave them
    bool m_bFitting = false;
};

} // namespace mca
