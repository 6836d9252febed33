#pragma once

#include <QDialog>

namespace mca {

class CMCADoc;

class CSimulationThreadDlg final : public QDialog
{
public:
    explicit CSimulationThreadDlg(CMCADoc& doc, QWidget* parent = nullptr);
};

} // namespace mca
