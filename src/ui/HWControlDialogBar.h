#pragma once

#include "spectrum/HWControlParams.h"

#include <QWidget>

namespace mca {

class CMCADoc;

// The strip on which the user chooses the acquisition mode and its presets. It wraps its groups onto further rows in
// a narrow window, so it belongs in a layout that asks for its height for a width.
class CHWControlDialogBar final : public QWidget
{
public:
    explicit CHWControlDialogBar(CMCADoc& doc, QWidget* parent = nullptr);
    // Stores the acquisition fields in the profile.
    ~CHWControlDialogBar() override;

    void SetParams(const CHWControlParams& params);
    // Copies the acquisition fields, refused or not, and returns whether all were accepted.
    bool GetParams(CHWControlParams& params);
    // A choice has been made since the last GetParams.
    bool IsModified() const;
    void EnableControls(bool on);
};

} // namespace mca
