/*
 * Turns the window's place into one line of profile text and back, and decides where the window
 * opens. ReadWindowPlacement hands over whatever four coordinates the text holds, without judging
 * them. PlaceWindow does that, against the screens present now, and falls back to a centred window
 * when the stored one is of no use.
 */
#include "app/WindowPlacement.h"

#include "desktop/QtConversions.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace mca {
namespace {

constexpr unsigned kRestoreToMaximised = 2;
constexpr unsigned kShowNormal = 1;
constexpr unsigned kShowMaximised = 3;
constexpr int kNoPosition = -1;

constexpr QSize kPreferredSize(1400, 880);
constexpr QMargins kRoomForDecoration(16, 40, 16, 16);
constexpr int kMaxCoordinate = 32767;
constexpr int kGripSize = 40;

bool IsPlausible(const CRect& rect)
{
    const auto inRange = [](int value) { return -kMaxCoordinate <= value && value <= kMaxCoordinate; };
    // The range is checked before the widths are taken, so the subtraction cannot overflow: it
    // gives 32767 + 32767 = 65534 at most.
    return std::ranges::all_of(std::array{rect.left, rect.top, rect.right, rect.bottom}, inRange) && rect.Width() > 0 &&
           rect.Height() > 0;
}

// A window is moved by its top edge.
bool CanBeGrabbed(const QRect& window, const QRect& screen)
{
    const QRect grip = screen & QRect(window.topLeft(), QSize(window.width(), kGripSize));
    return grip.width() >= kGripSize;
}

QRect CentredOn(const QRect& screen)
{
    const QRect room = screen - kRoomForDecoration;
    // The minimum is applied last and wins over a small screen. On 800 x 600 the room is 768 x
    // 544, and the window fills it; with no screen at all it gets 700 x 500.
    QRect window({}, kPreferredSize.boundedTo(room.size()).expandedTo(kMinimumFrameSize));
    window.moveCenter(room.center());
    return window;
}

} // namespace

std::optional<CRect> ReadWindowPlacement(const CProfile& profile)
{
    const std::string stored = profile.ReadString(kWindowPosKey).value_or("");
    std::string_view text = stored;
    std::array<int, 10> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            if (!text.starts_with(','))
                return std::nullopt;
            text.remove_prefix(1);
        }
        const std::optional<int> number = TakeInt(text);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    // The normal rectangle is the last four numbers. Text after the tenth is not looked at.
    return CRect{numbers[6], numbers[7], numbers[8], numbers[9]};
}

void WriteWindowPlacement(CProfile& profile, const CRect& normal, bool maximised)
{
    profile.WriteString(kWindowPosKey,
                        Format("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", maximised ? kRestoreToMaximised : 0,
                               maximised ? kShowMaximised : kShowNormal, kNoPosition, kNoPosition, kNoPosition,
                               kNoPosition, normal.left, normal.top, normal.right, normal.bottom));
}

QRect PlaceWindow(const std::optional<CRect>& stored, const QList<QRect>& screens)
{
    if (stored && IsPlausible(*stored)) {
        QRect desktop;
        for (const QRect& screen : screens)
            desktop |= screen;
        QRect window = ToQRect(*stored);
        // Limited by the box around all screens, so a window from a larger desktop shrinks but
        // keeps its top left corner.
        window.setSize(window.size().boundedTo(desktop.size()).expandedTo(kMinimumFrameSize));
        if (std::ranges::any_of(screens, [&](const QRect& screen) { return CanBeGrabbed(window, screen); }))
            return window;
    }
    return CentredOn(screens.value(0));
}

} // namespace mca
