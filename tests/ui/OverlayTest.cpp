/*
 * Checks a layer that covers its parent window: how it follows the window's size, closes on a
 * press, paints, holds the keyboard focus and fades in. The fixture shows a window with one button
 * beneath the layer and two inside it. It turns reduced motion on, so a test of the fade switches
 * that setting off before it opens the overlay. Frames are pushed by hand through the shared
 * FrameClock, and the last case fires held OneShot waits by hand, so no test waits for real time.
 */
#include "ui/Overlay.h"

#include "save/SaveGame.h"
#include "support/TempDir.h"
#include "ui/FrameClock.h"
#include "ui/OneShot.h"
#include "ui/Panel.h"
#include "ui/UI.h"

#include "Pixels.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsEffect>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tuckery {
namespace {

using tuckery::testing::TempDir;

// A parent window with a button underneath, and an overlay over it with two buttons.
class OverlayTest : public ::testing::Test {
protected:
    OverlayTest()
    {
        // With motion reduced, open() adds no graphics effect and leaves the frame clock stopped,
        // so the other checks see the finished state at once.
        save.set_setting("reduce_motion", true);
        below = new QPushButton(QStringLiteral("Below"), &window);
        below->setGeometry(10, 10, 80, 30);
        overlay = new Overlay(&window);
        first = new QPushButton(QStringLiteral("First"));
        second = new QPushButton(QStringLiteral("Second"));
        overlay->content()->addWidget(first);
        overlay->content()->addWidget(second);
        window.resize(360, 640);
        window.show();
        below->setFocus();
    }

    TempDir folder;
    // Declared after folder, whose path it is built from; members are destroyed in reverse, so the
    // save goes before its directory.
    SaveGame save{folder.path()};
    QWidget window;
    QPushButton* below = nullptr;
    Overlay* overlay = nullptr;
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
};

TEST_F(OverlayTest, OpensOverTheWholeParentAndFollowsItsSize)
{
    overlay->open();
    EXPECT_TRUE(overlay->is_open());
    EXPECT_EQ(overlay->geometry(), window.rect());
    window.resize(400, 500);
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 400, 500));
    // QRect::center() works in whole pixels and would land half a pixel off, so the panel's centre
    // is taken as a QRectF.
    EXPECT_EQ(QRectF(overlay->panel()->geometry()).center(), QPointF(200, 250));
}

TEST_F(OverlayTest, APressOnTheScrimClosesItButNotOneOnThePanel)
{
    QSignalSpy dismissed(overlay, &Overlay::dismissed);
    overlay->open();
    // The click is sent to the overlay itself, so the overlay has to tell from the position that
    // the panel was hit.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->panel()->geometry().center());
    EXPECT_TRUE(overlay->is_open());
    QTest::mouseClick(overlay, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_TRUE(overlay->is_open());
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(overlay->is_open());
    EXPECT_EQ(dismissed.count(), 1);
}

TEST_F(OverlayTest, AScrimThatDoesNotCloseStillStopsPresses)
{
    auto* held = new Overlay(&window, Overlay::Look{.closes_on_scrim = false});
    QSignalSpy pressed(below, &QPushButton::pressed);
    held->open();
    QTest::mouseClick(held, Qt::LeftButton, {}, below->geometry().center());
    EXPECT_TRUE(held->is_open());
    EXPECT_EQ(pressed.count(), 0);
}

TEST_F(OverlayTest, PaintsItsScrimOverTheParent)
{
    overlay->open();
    const QImage image = testing::render(*overlay);
    EXPECT_TRUE(testing::near(image.pixelColor(2, 2), Overlay::SCRIM));
}

TEST_F(OverlayTest, TakesTheFocusKeepsTabInsideAndGivesItBack)
{
    overlay->open();
    EXPECT_EQ(window.focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), second);
    // The second button is the last one inside, so Tab has to wrap round to the first and not go
    // on to the button below.
    QTest::keyClick(second, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Backtab);
    EXPECT_EQ(window.focusWidget(), second);
    overlay->close();
    EXPECT_EQ(window.focusWidget(), below);
}

TEST_F(OverlayTest, FadesInOnTheFrameClockThenCostsNothing)
{
    save.set_setting("reduce_motion", false);
    overlay->open();
    ASSERT_NE(overlay->graphicsEffect(), nullptr);
    EXPECT_TRUE(FrameClock::instance().running());
    // The clock counts in seconds and FADE_MS in milliseconds; the extra 0.01 carries this single
    // frame past the end of the fade.
    FrameClock::instance().tick(Overlay::FADE_MS / 1000.0 + 0.01);
    EXPECT_EQ(overlay->graphicsEffect(), nullptr);
    EXPECT_FALSE(FrameClock::instance().running());
}

TEST_F(OverlayTest, TakenDownMidFadeItLeavesNoFrameCallback)
{
    save.set_setting("reduce_motion", false);
    overlay->open();
    // Deleting a child takes it off its parent's list, so the window does not delete it a second
    // time.
    delete overlay;
    EXPECT_FALSE(FrameClock::instance().running());
    FrameClock::instance().tick(0.016);  // would reach the deleted layer
}

TEST_F(OverlayTest, ReducedMotionShowsItAtOnce)
{
    overlay->open();
    EXPECT_EQ(overlay->graphicsEffect(), nullptr);
    EXPECT_FALSE(FrameClock::instance().running());
}

TEST(OneShotTest, HeldWaitsRunInOrderWhenFiredAndSkipAContextThatIsGone)
{
    OneShot::hold(true);
    std::vector<int> ran;
    auto gone = std::make_unique<QObject>();
    QObject kept;
    OneShot::after(&kept, 450, [&ran] { ran.push_back(1); });
    OneShot::after(gone.get(), 10, [&ran] { ran.push_back(2); });
    OneShot::after(&kept, 10, [&ran] { ran.push_back(3); });
    EXPECT_EQ(OneShot::pending(), 3);
    gone.reset();
    OneShot::fire_all();
    // The hold is shared by the whole process, so it is released for whatever test runs next.
    OneShot::hold(false);
    // The waits run in the order they were asked for and not by length: 1 waits 450 and still
    // comes before 3, which waits 10.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(OneShot::pending(), 0);
}

}  // namespace
}  // namespace tuckery
