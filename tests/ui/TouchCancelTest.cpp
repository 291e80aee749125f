// A touch the system cancels (an incoming call, an edge swipe) does nothing: not on the board,
// not on a button, not on a switch. Qt sends the widgets a mouse release for it all the same.

#include "core/Board.h"
#include "ui/BoardWidget.h"
#include "ui/Switch.h"
#include "ui/UI.h"

#include "BoardRoom.h"

#include <QApplication>
#include <QLayout>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace tuckery {
namespace {

// The two predicates are asked after the touch has been delivered. They hold plain pointers to
// widgets that the window's layout has taken in, so they are valid only while the window lives.
struct Target {
    QWidget* widget;
    QPoint at;                       // where the finger lands, in the widget
    std::function<bool()> acted;     // whether the widget did what a tap does
    std::function<bool()> released;  // whether it shows no press any more
};

struct TouchCase {
    const char* name;
    std::function<Target(QWidget* window)> make;
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const TouchCase& c, std::ostream* out) { *out << c.name; }

class TouchCancel : public ::testing::TestWithParam<TouchCase> {
protected:
    void SetUp() override
    {
        window_.resize(640, 640);
        // Gives the window the layout that the make functions add their widget to, so it must come
        // before make is called.
        UI::column(&window_);
        target_ = GetParam().make(&window_);
        window_.show();
        // The tests send touches to the native window, which exists only once the widget has been
        // shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        QApplication::processEvents();
    }

    // Touches are sent in window coordinates, while each target gives its point in the widget's
    // own.
    QPoint in_window(QPoint at) const { return target_.widget->mapTo(&window_, at); }

    QWidget window_;
    Target target_;
    std::unique_ptr<QPointingDevice> finger_{QTest::createTouchDevice()};
};

TEST_P(TouchCancel, ATouchTheSystemCancelsDoesNothing)
{
    QWindow* window = window_.windowHandle();
    // The temporary touch sequence sends its events when it is destroyed at the end of this
    // statement, so the press has arrived before the cancel is sent.
    QTest::touchEvent(window, finger_.get()).press(0, in_window(target_.at));
    QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(window, finger_.get());
    QApplication::processEvents();
    EXPECT_FALSE(target_.acted());
    EXPECT_TRUE(target_.released());
}

TEST_P(TouchCancel, ATapStillActs)
{
    QWindow* window = window_.windowHandle();
    // Press and release are two sequences, each sent at its own semicolon, so the widget sees a
    // finger go down and then lift.
    QTest::touchEvent(window, finger_.get()).press(0, in_window(target_.at));
    QTest::touchEvent(window, finger_.get()).release(0, in_window(target_.at));
    QApplication::processEvents();
    EXPECT_TRUE(target_.acted());
    EXPECT_TRUE(target_.released());
}

INSTANTIATE_TEST_SUITE_P(
    KitAndBoard, TouchCancel,
    ::testing::Values(
        TouchCase{"Board",
                  [](QWidget* window) {
                      auto* board = new BoardWidget;
                      board->board().set_level(testing::test_room());  // hold mode: a tap marks at once
                      window->layout()->addWidget(board);
                      board->setFixedSize(640, 640);
                      return Target{board, testing::centre(testing::A),
                                    [board] { return board->board().cell(testing::A) != Board::EMPTY; },
                                    [board] { return board->board().press_cell().is_none(); }};
                  }},
        TouchCase{"Button",
                  [](QWidget* window) {
                      KitButton* button = UI::button(QStringLiteral("Check in"));
                      window->layout()->addWidget(button);
                      // The spy becomes a child of the button: it lives as long as the lambda
                      // below may be asked, and is freed with the button.
                      auto* clicks = new QSignalSpy(button, &QAbstractButton::clicked);
                      clicks->setParent(button);
                      return Target{button, QPoint(20, 20), [clicks] { return !clicks->isEmpty(); },
                                    [button] { return !button->isDown(); }};
                  }},
        TouchCase{"Switch",
                  [](QWidget* window) {
                      auto* toggle = new Switch;
                      window->layout()->addWidget(toggle);
                      // Relies on a new switch being off, so that being checked means the tap
                      // flipped it.
                      return Target{toggle, QPoint(10, 10), [toggle] { return toggle->isChecked(); },
                                    [toggle] { return !toggle->isDown(); }};
                  }}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuckery
