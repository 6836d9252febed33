#pragma once

#include "document/Manipulation.h"
#include "platform/Services.h"

#include <QDialog>

namespace mca {

class AddPhaSpectrumDlg final : public QDialog
{
public:
    explicit AddPhaSpectrumDlg(const CServices& services, QWidget* parent = nullptr);

    // After OK.
    const CManipulation& GetManipulation() const;
};

} // namespace mca
