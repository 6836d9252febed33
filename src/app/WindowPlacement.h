#pragma once

#include "platform/Geometry.h"
#include "platform/Profile.h"

#include <QList>
#include <QRect>

namespace mca {

inline constexpr CProfileKey kWindowPosKey{"Window Placement", "WindowPos"};
inline constexpr QSize kMinimumFrameSize(700, 500);

// The stored normal rectangle, or nothing when the text is not ten numbers. The program never starts maximised, so
// the other numbers are of no use.
std::optional<CRect> ReadWindowPlacement(const CProfile& profile);
void WriteWindowPlacement(CProfile& profile, const CRect& normal, bool maximised);

// Where the window opens: as stored if the user can get hold of it there, else centred on the first screen.
QRect PlaceWindow(const std::optional<CRect>& stored, const QList<QRect>& screens);

} // namespace mca
