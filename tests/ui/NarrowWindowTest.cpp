/*
 * Puts the control bar and the bottom view into one window, takes it from wide to narrow and back,
 * and checks that each control with an id stays inside its parent.
 */
#include "ui/BottomView.h"
#include "ui/HWControlDialogBar.h"
#include "ui/UiFixture.h"

#include <QVBoxLayout>

namespace mca {
namespace {

using Panels = CUiTest;

TEST_F(Panels, FoldInANarrowWindowSoThatEveryControlStaysInside)
{
    QWidget window;
    // An explicit minimum replaces the one the layout would impose, so the window can really
    // shrink to 700.
    window.setMinimumSize(700, 500);
    auto* bar = new CHWControlDialogBar(doc);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(bar);
    layout->addStretch();
    layout->addWidget(new CBottomView(doc));
    const CUser user(window);

    std::vector<int> barHeights;
    for (const int width : {1920, 700, 1920}) {
        window.resize(width, 500);
        QApplication::processEvents();
        QApplication::processEvents(); // folding asks for a second layout pass
        barHeights.push_back(bar->height());
        for (const QWidget* control : window.findChildren<QWidget*>(QRegularExpression("^[0-9]+$"))) {
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()) && !control->size().isEmpty())
                << control->objectName().toStdString() << " at " << width;
        }
    }
    // Folding makes the bar taller, and the last height equals the first, so it unfolds again.
    EXPECT_THAT(barHeights, ElementsAre(barHeights[0], testing::Gt(barHeights[0]), barHeights[0]));
}

} // namespace
} // namespace mca
