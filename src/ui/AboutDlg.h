#pragma once

#include <QDialog>

namespace mca {

// Shows the application's icon, name and version.
class CAboutDlg final : public QDialog
{
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace mca
