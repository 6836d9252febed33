#pragma once

#include <QListWidget>

namespace mca {

// Lets the user pick one of the allowed colours.
class CColorListCtrl final : public QListWidget
{
public:
    explicit CColorListCtrl(int selected);

    // The colour chosen last, also while no row is selected.
    int GetSelected() const { return m_nSelected; }

private:
    int m_nSelected;
};

} // namespace mca
