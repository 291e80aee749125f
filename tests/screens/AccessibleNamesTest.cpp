/*
 * Walks the screens of a running shell and asks Qt's accessibility layer what a screen reader
 * would be told about them. The free functions collect the controls that show under a widget and
 * list those without a name; the tests apply them to each screen, the settings sheet and the quit
 * confirm. Two tests go beyond names: one looks up controls by screen position, the other listens
 * to the focus events that follow a change of screen. A screen has to be shown before its controls
 * are collected, because hidden ones are left out.
 */
#include "ShellFixture.h"

#include "screens/Home.h"
#include "screens/SettingsSheet.h"
#include "support/HeardEvents.h"
#include "ui/Overlay.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QScrollBar>

namespace tuckery {
namespace {

using AccessibleNamesTest = testing::ShellFixture;

// Gives an empty name for a widget without an accessible interface, so that it counts as nameless
// instead of crashing the test.
QString accessible_name(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The buttons and sliders a player can reach on root as it shows now.
QList<QWidget*> shown_controls(QWidget* root)
{
    QList<QWidget*> found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // A QScrollBar is a QAbstractSlider too, so it has to be taken out by hand or each scroll
        // area would be asked for a name.
        const bool control = qobject_cast<QAbstractButton*>(widget) ||
                             (qobject_cast<QAbstractSlider*>(widget) && !qobject_cast<QScrollBar*>(widget));
        // isVisibleTo(root) looks at the widgets up to root, so root itself need not be on screen.
        if (control && widget->isVisibleTo(root)) {
            found.append(widget);
        }
    }
    return found;
}

// Names the controls of root that have none, by their place in the tree.
QStringList nameless(QWidget* root)
{
    QStringList missing;
    for (QWidget* control : shown_controls(root)) {
        if (accessible_name(control).trimmed().isEmpty()) {
            // The control has no name to report, so the class of its parent tells where to look;
            // two nameless buttons of one parent give two equal entries.
            missing.append(QString::fromLatin1(control->parentWidget()->metaObject()->className()));
        }
    }
    return missing;
}

// What a screen reader finds when it points at a place on the screen: the bus asks the window for
// the object at that point, then that object, and so on down.
QAccessibleInterface* pointed_at(QWidget* window, QPoint global)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(window);
    // Ends at the innermost object, when childAt() gives null. The window must have an interface,
    // since found is used without a test.
    while (QAccessibleInterface* inner = found->childAt(global.x(), global.y())) {
        found = inner;
    }
    return found;
}

TEST_F(AccessibleNamesTest, EveryControlOfEveryScreenHasAName)
{
    Main& shell = start();
    for (const QString& key : shell.screen_keys()) {
        shell.show_screen(key, false);
        // Without this an empty screen would pass the next check, having no control to be
        // nameless.
        EXPECT_FALSE(shown_controls(shell.screen(key)).isEmpty()) << key.toStdString();
        EXPECT_EQ(nameless(shell.screen(key)), QStringList()) << key.toStdString();
    }
}

TEST_F(AccessibleNamesTest, PointingAtAControlFindsTheControlNotItsShadow)
{
    Main& shell = start();
    for (const QString& key : shell.screen_keys()) {
        shell.show_screen(key, false);
        for (QWidget* control : shown_controls(shell.screen(key))) {
            // The centre is taken to global coordinates and back into the shell's, because
            // childAt() of a widget wants its own coordinates while the accessible one wants the
            // screen's.
            const QPoint centre = control->mapToGlobal(control->rect().center());
            QWidget* under = shell.childAt(shell.mapFromGlobal(centre));
            // childAt() gives the innermost widget, which may be a label inside the control; that
            // still counts as the control being in sight.
            if (under != control && !control->isAncestorOf(under)) {
                continue;  // scrolled out of sight: nothing to point at
            }
            QAccessibleInterface* found = pointed_at(&shell, centre);
            EXPECT_EQ(found->object(), control) << key.toStdString() << ": " << accessible_name(control).toStdString();
        }
    }
}

TEST_F(AccessibleNamesTest, AfterEveryScreenChangeTheLastFocusEventNamesTheControlWithTheKeys)
{
    Main& shell = start();
    testing::HeardEvents heard;
    // Judges the events heard since the previous call and clears them at the end, so each screen
    // answers for its own change. A failed ASSERT leaves just this lambda: the loop below goes on
    // to the next screen.
    const auto check = [&](const QString& key) {
        QApplication::processEvents();
        QWidget* focused = shell.focusWidget();
        ASSERT_NE(focused, nullptr) << key.toStdString();
        EXPECT_TRUE(focused->focusPolicy() & Qt::TabFocus) << key.toStdString() << ": a container has the keys";
        EXPECT_FALSE(heard.last_focus().isEmpty()) << key.toStdString();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(focused);
        QAccessibleInterface* inner = face->focusChild();  // the board's focus cell
        // Where the focused widget has a focused child of its own, a reader is told of that child,
        // so its name is the one to compare; otherwise the widget's own.
        EXPECT_EQ(heard.last_focus(), (inner ? inner : face)->text(QAccessible::Name)) << key.toStdString();
        for (const testing::HeardEvents::Heard& event : heard.of(QAccessible::Focus)) {
            for (const QString& screen : shell.screen_keys()) {
                EXPECT_NE(event.object, shell.screen(screen)) << key.toStdString() << " focused the screen " << screen.toStdString();
            }
        }
        heard.clear();
    };
    Q_EMIT shell.home()->play_pressed();
    check(QStringLiteral("game"));
    for (const QString& key : shell.screen_keys()) {
        // current() is read anew on each pass, so a screen that is already up is skipped, there
        // being no change to hear, while the game screen comes round again if another one was
        // shown before its turn.
        if (key != shell.current()) {
            shell.show_screen(key);
            check(key);
        }
    }
}

TEST_F(AccessibleNamesTest, EveryControlOfTheSheetAndTheQuitConfirmHasAName)
{
    Main& shell = start();
    for (const QString& mode : {QStringLiteral("home"), QStringLiteral("game")}) {
        shell.open_settings(mode);
        EXPECT_EQ(nameless(shell.settings_sheet()), QStringList()) << mode.toStdString();
        shell.close_settings();
    }
    shell.show_screen(QStringLiteral("home"), false);
    press_back();
    EXPECT_EQ(nameless(shell.quit_confirm()), QStringList());
}

TEST_F(AccessibleNamesTest, IconButtonsSayWhatTheyDo)
{
    Main& shell = start();
    QStringList names;
    // Takes in buttons that are hidden at the moment, since findChildren() does not ask about
    // visibility; no screen has to be shown for this test.
    for (QWidget* control : shell.findChildren<QAbstractButton*>()) {
        names.append(accessible_name(control));
    }
    for (const QString& expected : {QStringLiteral("Back"), QStringLiteral("Settings")}) {
        EXPECT_TRUE(names.contains(expected)) << expected.toStdString();
    }
}

}  // namespace
}  // namespace tuckery
