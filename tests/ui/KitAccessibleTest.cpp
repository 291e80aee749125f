// The kit as a screen reader meets it: what only decorates stays out of its way, and a status
// line tells each message once.

#include "support/HeardEvents.h"
#include "ui/BoxShadow.h"
#include "ui/DecorAccessible.h"
#include "ui/StatusLine.h"
#include "ui/UI.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tuckery {
namespace {

// One widget and whether readers should pass over it. The widget returned need not be the one
// added: the shadow case adds a button and returns the painter made for it.
struct DecorCase {
    const char* what;
    std::function<QWidget*(QWidget* page)> make;  // the widget asked about, made on page
    bool decorates;
};

void PrintTo(const DecorCase& c, std::ostream* out) { *out << c.what; }

class Decor : public ::testing::TestWithParam<DecorCase> {};

TEST_P(Decor, IsHiddenFromReadersOnlyWhenItOnlyDecorates)
{
    QWidget page;
    // Gives the page the layout that added() relies on; without it page->layout() would be null.
    UI::column(&page);
    QWidget* widget = GetParam().make(&page);
    page.resize(200, 200);
    // Qt reports a widget that is not showing as invisible, so the page must show first or the
    // cases that expect a readable widget would fail.
    page.show();

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(face, nullptr);
    // Both answers must agree: a decoration reports itself invisible and has an empty rectangle,
    // and other widgets have neither.
    EXPECT_EQ(face->state().invisible, GetParam().decorates);
    EXPECT_EQ(face->rect().isEmpty(), GetParam().decorates);
}

QWidget* added(QWidget* page, QWidget* widget)
{
    page->layout()->addWidget(widget);
    return widget;
}

INSTANTIATE_TEST_SUITE_P(
    KitWidgets, Decor,
    ::testing::Values(
        DecorCase{"a button's shadow",
                  [](QWidget* page) {
                      QWidget* button = added(page, UI::button(QStringLiteral("Play")));
                      return BoxShadow::painter_of(button);
                  },
                  true},
        DecorCase{"an icon", [](QWidget* page) { return added(page, UI::icon(QStringLiteral("assets/icons/settings.svg"))); },
                  true},
        DecorCase{"a spacer", [](QWidget* page) { return added(page, UI::spacer()); }, true},
        DecorCase{"a named picture",
                  [](QWidget* page) {
                      QWidget* star = added(page, UI::icon(QStringLiteral("assets/icons/star.svg")));
                      // The name alone makes the difference: the same kind of widget without one
                      // is expected to be hidden in the icon case above.
                      star->setAccessibleName(QStringLiteral("Gold star"));
                      return star;
                  },
                  false},
        DecorCase{"a label that lets the pointer through",
                  [](QWidget* page) {
                      QWidget* label = added(page, UI::label(QStringLiteral("Sweet dreams")));
                      // Icons and spacers ignore the pointer too, so this case shows that ignoring
                      // it is not enough to count as decoration.
                      UI::set_pointer_mode(label, UI::PointerMode::Ignore);
                      return label;
                  },
                  false},
        DecorCase{"a button", [](QWidget* page) { return added(page, UI::button(QStringLiteral("Play"))); }, false}),
    [](const ::testing::TestParamInfo<DecorCase>& info) {
        // GoogleTest allows no spaces or apostrophes in names, so they are dropped: "a button's
        // shadow" becomes "abuttonsshadow". Two cases must not differ in such characters alone.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char may hold.
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            }
        }
        return name;
    });

// Qt keeps the interface it first made for a widget, often as the widget shows: a decoration
// that is named, or comes to hold a control, after that still reaches readers.
TEST(DecorThatChanges, ReachesReadersOnceNamedOrHoldingAControlAfterItShows)
{
    QWidget page;
    UI::column(&page);
    QWidget* star = added(&page, UI::icon(QStringLiteral("assets/icons/star.svg")));
    QWidget* holder = added(&page, UI::spacer());
    page.resize(200, 200);
    page.show();
    // The interfaces are fetched before the change and asked again after it, so their state has to
    // be worked out at each question, not stored when they are made.
    QAccessibleInterface* star_face = QAccessible::queryAccessibleInterface(star);
    QAccessibleInterface* holder_face = QAccessible::queryAccessibleInterface(holder);
    ASSERT_TRUE(star_face->state().invisible);
    ASSERT_TRUE(holder_face->state().invisible);

    star->setAccessibleName(QStringLiteral("Gold star"));
    KitButton* inside = UI::button(QStringLiteral("Play"));
    inside->setParent(holder);
    // setParent hides a widget, and the page is already showing, so the button needs its own show
    // to count as a visible control.
    inside->show();

    EXPECT_FALSE(star_face->state().invisible);
    EXPECT_FALSE(star_face->rect().isEmpty());
    EXPECT_FALSE(holder_face->state().invisible);
    ASSERT_EQ(holder_face->childCount(), 1);
    EXPECT_EQ(holder_face->child(0)->object(), inside);
}

TEST(StatusLineAnnouncements, ReadersHearTheMessageAnEventEndsOnOnceAndAReadoutNever)
{
    StatusLine status(QStringLiteral("Tap a guest."));
    StatusLine clock(QStringLiteral("00:00"), StatusLine::Kind::Readout);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&status)->role(), QAccessible::StatusBar);
    // Starts listening after both lines are built, so their first texts are not among the events
    // heard.
    testing::HeardEvents heard;

    status.say(QStringLiteral("Tap a guest."), Palette::MUTED);  // the same again: nothing new
    // Announcements wait for the event loop, so events are processed before each look at what was
    // heard.
    QApplication::processEvents();
    EXPECT_TRUE(heard.said(&status).isEmpty());

    status.say(QStringLiteral("First."), Palette::MUTED);
    // Both messages come before events are processed, so "First." is replaced unheard and just
    // "Second." is announced.
    status.say(QStringLiteral("Second."), Palette::RED);
    clock.setText(QStringLiteral("00:01"));
    QApplication::processEvents();
    EXPECT_EQ(heard.said(&status), QStringList{QStringLiteral("Second.")});
    EXPECT_TRUE(heard.all_about(&clock).isEmpty());
    // The readout raises no event, yet a reader that asks for its name still gets the current
    // text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&clock)->text(QAccessible::Name), QStringLiteral("00:01"));
}

}  // namespace
}  // namespace tuckery
