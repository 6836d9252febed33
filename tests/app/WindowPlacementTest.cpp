/*
 * Stores a text in a memory profile, reads it back as a placement and checks the rectangle that
 * PlaceWindow chooses for two screens.
 */
#include "app/WindowPlacement.h"

#include "support/MemoryProfile.h"

#include <gtest/gtest.h>

namespace mca {
namespace {

// The second screen lies to the left of the primary one, so negative x values are valid.
const QList<QRect> kScreens = {{0, 0, 1366, 768}, {-1920, 0, 1920, 1080}};

QRect PlaceFrom(const char* text)
{
    CMemoryProfile profile;
    profile.WriteString(kWindowPosKey, text);
    return PlaceWindow(ReadWindowPlacement(profile), kScreens);
}

TEST(WindowPlacement, AStoredRectangleIsKeptOnAnyScreenButNotBelowTheMinimumSize)
{
    // Right minus left is -800 + 1800 = 1000. The second rectangle, 10 by 10, grows to 700 by 500
    // at its old corner.
    EXPECT_EQ(PlaceFrom("2,3,-1,-1,0,0,-1800,50,-800,650"), QRect(-1800, 50, 1000, 600));
    EXPECT_EQ(PlaceFrom("0,1,-1,-1,-1,-1,10,30,20,40"), QRect(10, 30, 700, 500));
}

TEST(WindowPlacement, WithoutAUsableRectangleTheWindowIsCentredOnThePrimaryScreen)
{
    const QRect centred = PlaceWindow(std::nullopt, kScreens);
    EXPECT_TRUE(kScreens[0].contains(centred, true));
    EXPECT_EQ(centred.center().x(), kScreens[0].center().x());

    // In order: empty, a number short, not a number, right of both screens, above them, inverted,
    // and a width that overflows int.
    for (const char* text : {"", "0,1,-1,-1,-1,-1,10,30,900", "0,1,-1,x,-1,-1,10,30,900,600",
                             "0,1,-1,-1,-1,-1,2000,30,2900,600", "0,1,-1,-1,-1,-1,10,-400,900,600",
                             "0,1,-1,-1,-1,-1,900,600,10,30", "0,1,0,0,0,0,-2147483648,0,2147483647,600"})
        EXPECT_EQ(PlaceFrom(text), centred) << text;
}

} // namespace
} // namespace mca
