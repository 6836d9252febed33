#pragma once

#include "document/MCADoc.h"
#include "plot/Marker.h"
#include "print/MCAPrintView.h"

namespace mca {

enum class ViewTimer { Tick = 100, ScrollRight = 101, ScrollLeft = 102, PortStamp = 222 };

// The upper pane: the plot with its cursor, scroll bars and zoom buttons. Its tick is the heartbeat of the program.
class CMCAView final : public CMCAPrintView
{
public:
    // Binds the zoom commands in the document's command map, and keeps the document's port claim alive.
    CMCAView(CMCADoc& doc, QWidget* parent);

    // Starts the tick. The document knows its frame by then.
    void OnInitialUpdate();
    void OnTimer(ViewTimer timer);
    void OnUpdate(CView* sender, int hint, const CHintObject& object) override;

    const CMarker& GetCursor() const;
    void ResetCursor();
    void RescaleCursor(double ratio);

    bool IsAutoVerZoom() const;
    // Switches vertical autozoom on, in the profile too, and runs it from its lowest step.
    void RestartAutoZoom();

    // Begins as in the profile. The setter keeps the flag and the "F" button; the frame hides the panel.
    bool IsFullscreen() const;
    void SetFullscreen(bool on);

    void ShowDeadTimeWarning(bool show);
};

} // namespace mca
