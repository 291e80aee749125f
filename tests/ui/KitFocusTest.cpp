// The kit's focus ring: drawn on a button that has focus only while the keyboard is in use.

#include "ui/KeyboardFocus.h"
#include "ui/KitButton.h"
#include "ui/Slider.h"
#include "ui/Switch.h"
#include "ui/UI.h"

#include "Pixels.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace tuckery {
namespace {

using testing::near;

// A window with two buttons side by side, shown and active, as on a screen.
class KitFocusTest : public ::testing::Test {
protected:
    KitFocusTest()
    {
        window_.resize(400, 100);
        first_->setParent(&window_);
        second_->setParent(&window_);
        first_->setGeometry(20, 20, 160, 54);
        second_->setGeometry(220, 20, 160, 54);
        window_.show();
        window_.activateWindow();
        QApplication::processEvents();  // the activation arrives as an event
    }
    // The next test starts as a pointer player would.
    ~KitFocusTest() override { QTest::mouseClick(&window_, Qt::LeftButton, {}, {5, 5}); }

    // A point inside the ring's dark band, on the left edge halfway down.
    static bool ring_on(KitButton* button)
    {
        return near(tuckery::testing::render(*button).pixelColor(1, 27), Palette::INK);
    }

    QWidget window_;
    KitButton* first_ = UI::button("Play", true);
    KitButton* second_ = UI::button("Back");
};

TEST_F(KitFocusTest, AClickedButtonShowsNoRing)
{
    QTest::mouseClick(first_, Qt::LeftButton);
    ASSERT_TRUE(first_->hasFocus());
    EXPECT_FALSE(KeyboardFocus::shows_on(first_));
    EXPECT_FALSE(ring_on(first_));
}

struct RingCase {
    std::string name;
    std::function<void(KitButton* first, KitButton* second)> reach;  // brings focus to the second button
};

void PrintTo(const RingCase& c, std::ostream* out) { *out << c.name; }

class KitFocusRingTest : public KitFocusTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(KitFocusRingTest, AButtonReachedByTheKeysShowsTheRing)
{
    GetParam().reach(first_, second_);
    ASSERT_TRUE(second_->hasFocus());
    EXPECT_TRUE(KeyboardFocus::shows_on(second_));
    EXPECT_TRUE(ring_on(second_));
    EXPECT_FALSE(ring_on(first_));
    // Its light edge inside the dark band.
    EXPECT_TRUE(near(tuckery::testing::render(*second_).pixelColor(3, 27), Palette::WHITE));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, KitFocusRingTest,
    ::testing::Values(RingCase{"tab", [](KitButton* first, KitButton*) {
                                   QTest::mouseClick(first, Qt::LeftButton);
                                   QTest::keyClick(first, Qt::Key_Tab);
                               }},
                      RingCase{"focus placed by a screen after a key", [](KitButton* first, KitButton* second) {
                                   first->setFocus();
                                   QTest::keyClick(first, Qt::Key_Escape);
                                   second->setFocus(Qt::OtherFocusReason);
                               }}));

TEST_F(KitFocusTest, APointerPressTakesTheRingAwayAndAKeyBringsItBack)
{
    second_->setFocus();
    QTest::keyClick(second_, Qt::Key_A);
    ASSERT_TRUE(ring_on(second_));

    QTest::mousePress(&window_, Qt::LeftButton, {}, {5, 5});
    EXPECT_FALSE(ring_on(second_));
    EXPECT_TRUE(second_->hasFocus());  // focus stays where it was; only its drawing goes

    QTest::keyClick(second_, Qt::Key_Shift);  // a modifier alone is no sign of the keyboard
    EXPECT_FALSE(ring_on(second_));
    QTest::keyClick(second_, Qt::Key_A);
    EXPECT_TRUE(ring_on(second_));
}

// A switch and a slider draw their own focus; like the buttons, only for the keyboard.
struct ControlCase {
    std::string name;
    std::function<QWidget*()> make;
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class ControlFocusTest : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ControlFocusTest, ShowsItsFocusOnlyOnceAKeyWasUsed)
{
    QWidget window;
    QWidget* control = GetParam().make();
    control->setParent(&window);
    control->setGeometry(20, 20, 200, 40);
    window.resize(240, 80);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    const QImage unfocused = tuckery::testing::render(*control);

    QTest::mouseClick(&window, Qt::LeftButton, {}, {2, 2});  // the player uses the pointer
    control->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(control->hasFocus());
    EXPECT_EQ(tuckery::testing::render(*control), unfocused);

    QTest::keyClick(control, Qt::Key_A);  // a key the control itself ignores
    EXPECT_NE(tuckery::testing::render(*control), unfocused);

    QTest::mouseClick(&window, Qt::LeftButton, {}, {2, 2});  // the next test starts without the ring
}

INSTANTIATE_TEST_SUITE_P(Kinds, ControlFocusTest,
                         ::testing::Values(ControlCase{"switch", [] { return static_cast<QWidget*>(new Switch); }},
                                           ControlCase{"slider", [] {
                                                           auto* slider = new Slider;
                                                           slider->setRange(0, 10);
                                                           slider->setValue(5);
                                                           return static_cast<QWidget*>(slider);
                                                       }}));

// The desktop convention: Return and Enter press the focused button as Space does, once a press.
struct PressKey {
    const char* name;
    Qt::Key key;
};

class ButtonKeys : public ::testing::TestWithParam<PressKey> {};

TEST_P(ButtonKeys, PressTheFocusedButtonOrSwitchOnce)
{
    QWidget window;
    KitButton* button = UI::button("Play", true);
    auto* toggle = new Switch;
    for (QWidget* control : {static_cast<QWidget*>(button), static_cast<QWidget*>(toggle)}) {
        control->setParent(&window);
    }
    button->setGeometry(10, 10, 120, 54);
    toggle->setGeometry(140, 20, 60, 30);
    window.resize(220, 80);
    window.show();
    window.activateWindow();
    QApplication::processEvents();

    int clicks = 0;
    QObject::connect(button, &KitButton::clicked, [&clicks] { ++clicks; });
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, GetParam().key);
    EXPECT_EQ(clicks, 1);

    toggle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(toggle, GetParam().key);
    EXPECT_TRUE(toggle->isChecked());
    QTest::mouseClick(&window, Qt::LeftButton, {}, {2, 2});  // the next test starts without the ring
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeys,
                         ::testing::Values(PressKey{"Space", Qt::Key_Space}, PressKey{"Return", Qt::Key_Return},
                                           PressKey{"Enter", Qt::Key_Enter}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuckery
