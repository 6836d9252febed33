#pragma once

#include "platform/Prompts.h"
#include "spectrum/HWControlProfile.h"

#include <QDialog>

namespace mca {

class CHWSetupDlg final : public QDialog
{
public:
    CHWSetupDlg(CPrompts& prompts, const CHardwareSetup& setup, bool editable, bool documentModified,
                QWidget* parent = nullptr);

    // After OK.
    CHardwareSetup GetSetup() const;
};

} // namespace mca
