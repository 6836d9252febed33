#pragma once

#include "acquisition/PortSelection.h"

#include <QDialog>

namespace mca {

// Lists the free ports. It ends with one of them selected and claimed, or cancelled and with none.
class CPortSelectionDlg final : public QDialog
{
public:
    explicit CPortSelectionDlg(CPortSelection& ports, QWidget* parent = nullptr);
};

} // namespace mca
