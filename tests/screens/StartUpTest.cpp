// The shell's start-up: the first frame is painted with only the lobby and the wallpaper built;
// the other screens and the sheet follow right after it, and sooner if anything needs them, so
// no press or key ever meets a half-built shell.

#include "ShellFixture.h"

#include "screens/Game.h"
#include "screens/Home.h"
#include "screens/SettingsSheet.h"
#include "ui/Overlay.h"

#include <QMouseEvent>
#include <QPointingDevice>

#include <functional>
#include <optional>
#include <string>

namespace tuckery {
namespace {

// Notes at the shell's first paint whether it was fully built by then.
class PaintWatch : public QObject {
public:
    // A filter sees an event before its target does, so the note is taken before the shell handles
    // its paint. It must be installed before show() to catch the first one.
    explicit PaintWatch(Main& shell) : shell_(shell) { shell.installEventFilter(this); }
    bool painted = false;
    bool built_at_first_paint = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            built_at_first_paint = shell_.fully_built();
        }
        // False passes the event on, so watching doesn't stop the shell from painting.
        return false;
    }

private:
    Main& shell_;
};

class StartUp : public testing::ShellFixture {};

TEST_F(StartUp, TheFirstFrameShowsTheLobbyBeforeTheRestIsBuiltAndTheRestFollowsAtOnce)
{
    // This uses make(), because start() would finish the building itself and leave nothing to
    // observe.
    Main& shell = make();
    EXPECT_FALSE(shell.fully_built());
    ASSERT_NE(shell.home(), nullptr);
    PaintWatch watch(shell);
    shell.show();
    // Painting and the rest of the building happen as events are handled. The limit of 100 rounds
    // turns a shell that never completes into a failed check instead of a hang.
    for (int guard = 0; guard < 100 && !shell.fully_built(); ++guard) {
        QApplication::processEvents();
    }
    EXPECT_TRUE(watch.painted);
    EXPECT_FALSE(watch.built_at_first_paint);
    EXPECT_TRUE(shell.fully_built());
    EXPECT_EQ(shell.screen_keys().size(), 6);
    EXPECT_EQ(shell.current(), QStringLiteral("home"));
    EXPECT_TRUE(shell.home()->isVisible());
    EXPECT_FALSE(shell.game()->isVisible());
    EXPECT_EQ(shell.wallpaper_path(), QStringLiteral("assets/backgrounds/cream.png"));
}

struct EarlyInput {
    const char* name;
    std::function<void(QWidget&)> send;
    // Whether the input must leave the shell fully built: true for a press, key or wheel, false
    // where the pointer only enters or moves.
    bool builds;
};

class StartUpInput : public StartUp, public ::testing::WithParamInterface<EarlyInput> {};

TEST_P(StartUpInput, InputBeforeTheRestIsBuiltBuildsItFirstUnlessItOnlyMovesThePointer)
{
    Main& shell = make();
    shell.show();
    // The test handles no events between show() and this call, so a finished build is owed to the
    // input and not to the normal start-up.
    GetParam().send(*shell.home());
    EXPECT_EQ(shell.fully_built(), GetParam().builds);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, StartUpInput,
    ::testing::Values(
        EarlyInput{"Press", [](QWidget& at) { QTest::mousePress(&at, Qt::LeftButton, {}, QPoint(5, 5)); }, true},
        EarlyInput{"Key", [](QWidget& at) { QTest::keyPress(&at, Qt::Key_Tab); }, true},
        EarlyInput{"Wheel",
                   [](QWidget& at) {
                       // An angle of -120 is one notch of an ordinary wheel, turned down.
                       QWheelEvent wheel(QPointF(5, 5), at.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                                         {}, Qt::NoScrollPhase, false);
                       QApplication::sendEvent(&at, &wheel);
                   },
                   true},
        EarlyInput{"PointerEnters",
                   [](QWidget& at) {
                       QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), at.mapToGlobal(QPointF(5, 5)));
                       QApplication::sendEvent(&at, &enter);
                   },
                   false},
        EarlyInput{"PointerMoves", [](QWidget& at) { QTest::mouseMove(&at, QPoint(8, 8)); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every widget's place and size below root.
QList<QRect> layout_of(const QWidget& root)
{
    // Places are relative to root and listed in the order of the widget tree, so two lists are
    // equal only if the same number of widgets sit at the same places with the same sizes. Root's
    // own size is not included.
    QList<QRect> places;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        places.append(QRect(widget->mapTo(&root, QPoint(0, 0)), widget->size()));
    }
    return places;
}

// The layout below root as it stood when root or anything in it was first painted.
class FirstPaintLayout : public QObject {
public:
    // The filter sits on the application because a child may be painted without root getting a
    // paint event of its own.
    explicit FirstPaintLayout(QWidget& root) : root_(root) { qApp->installEventFilter(this); }
    std::optional<QList<QRect>> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // The cast gives null for objects that aren't widgets. Once seen is set, later paints
        // can't replace the first layout.
        if (event->type() == QEvent::Paint && !seen && widget && (widget == &root_ || root_.isAncestorOf(widget))) {
            seen = layout_of(root_);
        }
        return false;
    }

private:
    QWidget& root_;
};

class StartUpPart : public StartUp, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartUpPart, IsLaidOutByTheTimeItFirstPaints)
{
    // The shell is complete and the lobby already painted here, so the watch below concerns only
    // the part about to be opened.
    Main& shell = start();
    const QString key = QString::fromLatin1(GetParam());
    const bool sheet = key == QStringLiteral("sheet");
    QWidget& part = sheet ? *shell.settings_sheet() : *shell.screen(key);
    FirstPaintLayout first(part);
    if (sheet) {
        shell.open_settings(QStringLiteral("home"));
    } else {
        shell.show_screen(key, false);
    }
    // Several rounds give any late layout work the chance to move something, which would then
    // differ from the first paint.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
    ASSERT_TRUE(first.seen.has_value());
    EXPECT_EQ(*first.seen, layout_of(part));
}

// The lobby is left out because start() has already shown it. The name "sheet" is not a screen key
// but picks the settings sheet.
INSTANTIATE_TEST_SUITE_P(Parts, StartUpPart,
                         ::testing::Values("game", "guest_book", "rules", "profile", "streak", "sheet"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // The underscore is dropped from the test's name, so "guest_book"
                             // becomes "guestbook".
                             std::erase(name, '_');
                             return name;
                         });

TEST_F(StartUp, AskingForAnyPartNotYetBuiltBuildsTheRestAtOnce)
{
    Main& shell = make();
    ASSERT_FALSE(shell.fully_built());
    // The call to game() is itself what sets off the building, so the check that the shell is
    // incomplete has to come before it.
    ASSERT_NE(shell.game(), nullptr);
    EXPECT_TRUE(shell.fully_built());
    EXPECT_NE(shell.settings_sheet(), nullptr);
}

TEST_F(StartUp, TheSheetAndTheLayersBuiltBeforeItLieInFrontOfEveryScreen)
{
    Main& shell = make();
    shell.show_screen(QStringLiteral("game"));
    const QObjectList& stack = shell.children();  // back to front
    // Qt paints siblings in the order of this list, so a larger index lies further in front. From
    // the back, the order must be screens, sheet, quit question, save notice.
    const auto place = [&](const QObject* part) { return stack.indexOf(part); };
    for (const QString& key : shell.screen_keys()) {
        EXPECT_LT(place(shell.screen(key)), place(shell.settings_sheet())) << key.toStdString();
    }
    EXPECT_LT(place(shell.settings_sheet()), place(shell.quit_confirm()));
    EXPECT_LT(place(shell.quit_confirm()), place(shell.save_notice()));
}

}  // namespace
}  // namespace tuckery
