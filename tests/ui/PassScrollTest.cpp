// Pointer modes and scroll pass-through: a drag that starts on a button scrolls the list that
// holds it while a tap still clicks, with real mouse and touch input through the window.

#include "ui/UI.h"

#include "ui/DragScroll.h"
#include "ui/KitButton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tuckery {
namespace {

using Mode = UI::PointerMode;

// Stands in for the board: it takes its presses for itself.
class Pad : public QWidget {
protected:
    // A plain QWidget ignores a press, which then travels up to its parents; accepting it ends the
    // journey here, so the list around the pad does not see it.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

TEST(PassScrollInput, PutsEveryWidgetUnderTheRootIntoPassMode)
{
    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    auto* row = new QWidget;
    auto* row_layout = new QHBoxLayout(row);
    QWidget* label = UI::label("Music");
    auto* toggle = new QCheckBox;
    QWidget* icon = UI::icon("assets/icons/leaf.svg", 18);
    QWidget* spacer = UI::spacer();
    KitButton* button = UI::button("How to play");
    row_layout->addWidget(label);
    row_layout->addWidget(toggle);
    row_layout->addWidget(icon);
    layout->addWidget(row);
    layout->addWidget(spacer);
    layout->addWidget(button);
    // The icon starts out in Ignore mode, so the loop below also shows that a mode set earlier is
    // replaced and not just the default.
    ASSERT_EQ(UI::pointer_mode(icon), Mode::Ignore);

    UI::pass_scroll_input(&root);
    for (QWidget* widget : std::vector<QWidget*>{&root, row, label, toggle, icon, spacer, button}) {
        EXPECT_EQ(UI::pointer_mode(widget), Mode::Pass) << widget->metaObject()->className();
    }
}

TEST(PassScrollInput, LeavesASkippedWidgetAndEverythingInsideItAsTheyWere)
{
    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    auto* board = new Pad;
    auto* cell = new QWidget(board);
    // Ignore differs both from the default Stop and from Pass, so finding it unchanged afterwards
    // proves that the walk did not go inside the board.
    UI::set_pointer_mode(cell, Mode::Ignore);
    QWidget* after = UI::label("Reset");
    layout->addWidget(board);
    layout->addWidget(after);

    UI::pass_scroll_input(&root, {board});
    EXPECT_EQ(UI::pointer_mode(board), Mode::Stop);
    EXPECT_EQ(UI::pointer_mode(cell), Mode::Ignore);
    EXPECT_EQ(UI::pointer_mode(after), Mode::Pass);
}

// Skipping the root spares only the root itself, while skipping a widget further down, as in the
// test above, spares its whole branch.
TEST(PassScrollInput, ASkippedRootKeepsItsModeButItsChildrenPass)
{
    QWidget root;
    auto* child = new QWidget(&root);
    UI::pass_scroll_input(&root, {&root});
    EXPECT_EQ(UI::pointer_mode(&root), Mode::Stop);
    EXPECT_EQ(UI::pointer_mode(child), Mode::Pass);
}

TEST(PointerMode, SwitchesBetweenStopPassAndIgnore)
{
    QWidget widget;
    EXPECT_EQ(UI::pointer_mode(&widget), Mode::Stop);
    UI::set_pointer_mode(&widget, Mode::Ignore);
    EXPECT_TRUE(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
    UI::set_pointer_mode(&widget, Mode::Pass);
    // Ignore mode sets this Qt attribute, so leaving the mode has to clear it; otherwise presses
    // would still fall through the widget.
    EXPECT_FALSE(widget.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(UI::pointer_mode(&widget), Mode::Pass);
    UI::set_pointer_mode(&widget, Mode::Stop);
    EXPECT_EQ(UI::pointer_mode(&widget), Mode::Stop);
}

// A 200 × 200 list of twenty buttons and a board, in pass mode with the board skipped.
class ScrolledList : public ::testing::Test {
protected:
    ScrolledList()
    {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        for (int i = 0; i < 20; ++i) {
            buttons_.push_back(UI::button(QStringLiteral("Row %1").arg(i)));
            layout->addWidget(buttons_.back());
        }
        board_ = new Pad;
        // An empty widget gives the layout no size of its own, so the minimum height makes sure
        // there is something to press.
        board_->setMinimumHeight(120);
        layout->insertWidget(2, board_);
        toggle_ = new QCheckBox(QStringLiteral("Music"));
        toggle_->setMinimumHeight(40);
        // The board went in at index 2, between rows 1 and 2, and this insert at index 1 pushes it
        // down by one. The list therefore begins with row 0, the check box, row 1, the board and
        // row 2, all near the top where the tests press.
        layout->insertWidget(1, toggle_);
        area_.setWidget(content);
        area_.setWidgetResizable(true);
        area_.resize(200, 200);
        // Called when all the children are in place, with the board left in Stop mode so that it
        // keeps its own presses.
        UI::pass_scroll_input(content, {board_});
        area_.show();
        // Lets the pending layout and show events run, so that the positions taken by centre_of
        // are the final ones.
        QApplication::processEvents();
    }

    // Null until the area has been shown. Input sent here goes through Qt's own search for the
    // widget under the pointer, which input sent straight to a widget would bypass.
    QWindow* window() { return area_.windowHandle(); }
    // The area is the top-level widget, so its coordinates are also those of the window. The
    // result holds only for the present scroll position.
    QPoint centre_of(QWidget* widget) { return widget->mapTo(&area_, widget->rect().center()); }
    int scrolled() { return area_.verticalScrollBar()->value(); }

    // Press at from, move in steps by by, release there.
    void mouse_drag(QPoint from, QPoint by)
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            // For a drag of -60 the steps stand at -15, -30, -45 and -60, so the last move already
            // reaches the release point and the release adds no distance.
            QTest::mouseMove(window(), from + by * step / 4);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, {}, from + by);
    }

    QScrollArea area_;
    // In row order, so buttons_[1] is "Row 1" even though it sits at index 2 of the layout, after
    // the check box.
    std::vector<KitButton*> buttons_;
    Pad* board_ = nullptr;
    QCheckBox* toggle_ = nullptr;
};

TEST_F(ScrolledList, ADragThatStartsOnAButtonScrollsTheListAndDoesNotClick)
{
    KitButton* button = buttons_[0];
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy started(DragScroll::of(&area_), &DragScroll::drag_started);
    QSignalSpy finished(DragScroll::of(&area_), &DragScroll::drag_finished);

    mouse_drag(centre_of(button), QPoint(0, -60));
    // The list moves by the full 60, including the stretch covered before the drag was recognised,
    // so the content stays under the pointer.
    EXPECT_EQ(scrolled(), 60);
    EXPECT_EQ(clicked.count(), 0);
    // The press had already reached the button, so the scroll has to let it up again or it would
    // stay down after the drag.
    EXPECT_FALSE(button->isDown());
    // Four moves make up the drag, yet it is announced once at its start and once at its end.
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(ScrolledList, ADragThatStartsOnASwitchScrollsAndLeavesItAsItWas)
{
    // A check box takes presses on its box and text only, at its left.
    const auto box_of = [this] { return toggle_->mapTo(&area_, QPoint(8, toggle_->height() / 2)); };
    mouse_drag(box_of(), QPoint(0, -40));
    EXPECT_EQ(scrolled(), 40);
    EXPECT_FALSE(toggle_->isChecked());
    // The position is worked out anew because the box has moved up by 40 since the drag. This
    // click also shows that the drag left the check box working.
    QTest::mouseClick(window(), Qt::LeftButton, {}, box_of());
    EXPECT_TRUE(toggle_->isChecked());
}

TEST_F(ScrolledList, ATapStillClicksTheButton)
{
    KitButton* button = buttons_[0];
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre_of(button));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrolledList, ATapThatWobblesLessThanTheDragStartStillClicks)
{
    KitButton* button = buttons_[1];
    QSignalSpy clicked(button, &QPushButton::clicked);
    // Ends two short of the distance at which a drag begins, so the press remains a tap although
    // the pointer moved.
    mouse_drag(centre_of(button), QPoint(0, -DragScroll::DRAG_START + 2));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrolledList, AFingerDragScrollsTooAndDoesNotClick)
{
    std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    KitButton* button = buttons_[0];
    QSignalSpy clicked(button, &QPushButton::clicked);
    const QPoint from = centre_of(button);
    // The temporary object sends its event when it is destroyed at the end of the statement, so
    // each of these statements delivers one separate touch event.
    QTest::touchEvent(window(), finger.get()).press(0, from);
    for (int step = 1; step <= 4; ++step) {
        QTest::touchEvent(window(), finger.get()).move(0, from - QPoint(0, 15 * step));
    }
    QTest::touchEvent(window(), finger.get()).release(0, from - QPoint(0, 60));
    EXPECT_EQ(scrolled(), 60);
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(ScrolledList, AFingerTapClicks)
{
    std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    KitButton* button = buttons_[1];
    QSignalSpy clicked(button, &QPushButton::clicked);
    const QPoint at = centre_of(button);
    QTest::touchEvent(window(), finger.get()).press(0, at);
    // No mouse event is sent in this test, so the click has to come from the touch alone.
    QTest::touchEvent(window(), finger.get()).release(0, at);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrolledList, ADragOnASkippedBoardDoesNotScroll)
{
    mouse_drag(centre_of(board_), QPoint(0, -60));
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ScrolledList, ADragBackToWhereItStartedStillDoesNotClick)
{
    KitButton* button = buttons_[0];
    QSignalSpy clicked(button, &QPushButton::clicked);
    const QPoint from = centre_of(button);
    QTest::mousePress(window(), Qt::LeftButton, {}, from);
    QTest::mouseMove(window(), from - QPoint(0, 40));
    // The first move of 40 starts a drag and this one scrolls the list back to 0. The release is
    // over the button again, but a press that has become a drag stays one and must not click.
    QTest::mouseMove(window(), from);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, from);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(scrolled(), 0);
}

}  // namespace
}  // namespace tuckery
