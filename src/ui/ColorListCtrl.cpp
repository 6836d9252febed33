/*
 * Fills the list with one row per allowed colour and remembers the row selected last, starting
 * from the given one.
 */
#include "ui/ColorListCtrl.h"

#include "ui/ROIImages.h"

namespace mca {

CColorListCtrl::CColorListCtrl(int selected) : m_nSelected(selected)
{
    const CROIImages images;
    for (int index = 0; index < CAllowedColors::kCount; ++index)
        addItem(new QListWidgetItem(images.At(index), CAllowedColors::At(index).m_strName));
    setCurrentRow(selected);
    setSpacing(1);
    setSizeAdjustPolicy(AdjustToContents);
    // Tall enough for the rows with the spacing around them and the frame.
    setMinimumHeight(count() * (sizeHintForRow(0) + 2 * spacing()) + 2 * (frameWidth() + spacing()));

    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!selectedItems().isEmpty())
            m_nSelected = row(selectedItems().first());
    });
}

} // namespace mca
