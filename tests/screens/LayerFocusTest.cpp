// While a layer is up the keyboard stays inside it, as the pointer does under its scrim: Tab
// goes round it, and focus sent under it comes back. Every layer of the game, the win overlay
// again after a visit to the Guest Book too.

#include "ShellFixture.h"

#include "collections/Guests.h"
#include "core/Rules.h"
#include "screens/DifficultyPicker.h"
#include "screens/ElidedButton.h"
#include "screens/Game.h"
#include "screens/GuestBook.h"
#include "screens/Home.h"
#include "screens/Profile.h"
#include "screens/SettingsSheet.h"
#include "screens/WallpaperPicker.h"
#include "ui/BoardWidget.h"
#include "ui/Overlay.h"
#include "ui/UI.h"

#include <QAbstractButton>

#include <functional>
#include <ostream>

namespace tuckery {
namespace {

using testing::ShellFixture;

QWidget* named(QWidget* root, const QString& name);

// Hints until the room is solved, then the win overlay's wait is over.
void solve_room(Main& shell)
{
    Q_EMIT shell.home()->play_pressed();
    Game& game = *shell.game();
    for (int guard = 0; guard <= 8 && !game.win_shown(); ++guard) {
        ShellFixture::click(named(&game, QStringLiteral("Hint")));
    }
    OneShot::fire_all();
}

struct LayerCase {
    const char* name;
    // Opens the layer as a player would and returns it.
    std::function<QWidget*(Main& shell)> open;
};

void PrintTo(const LayerCase& c, std::ostream* out) { *out << c.name; }

class LayerFocusTest : public ShellFixture, public ::testing::WithParamInterface<LayerCase> {};

bool inside(const QWidget* layer, const QWidget* widget) { return widget && layer->isAncestorOf(widget); }

// The kit button of root with this accessible name.
QWidget* named(QWidget* root, const QString& name)
{
    for (QAbstractButton* candidate : root->findChildren<QAbstractButton*>()) {
        if (candidate->accessibleName() == name || candidate->text() == name) {
            return candidate;
        }
    }
    ADD_FAILURE() << "no button " << name.toStdString();
    return nullptr;
}

TEST_P(LayerFocusTest, TheKeysStayInsideTheLayerAndComeBackWhenSentUnderIt)
{
    Main& shell = start();
    QWidget* layer = GetParam().open(shell);
    QApplication::processEvents();
    ASSERT_TRUE(layer->isVisible());
    ASSERT_TRUE(inside(layer, shell.focusWidget())) << "the keys went in when it opened";

    const QList<QWidget*> stops = UI::tab_stops(layer);
    for (qsizetype step = 0; step <= stops.size(); ++step) {
        QTest::keyClick(shell.focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(inside(layer, shell.focusWidget())) << "Tab " << step;
    }
    for (qsizetype step = 0; step <= stops.size(); ++step) {
        QTest::keyClick(shell.focusWidget(), Qt::Key_Backtab);
        EXPECT_TRUE(inside(layer, shell.focusWidget())) << "Shift+Tab " << step;
    }

    // The screen under the layer asks for the keys: they are back in the layer before the next key.
    UI::tab_stops(shell.screen(shell.current())).first()->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(inside(layer, shell.focusWidget()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayer, LayerFocusTest,
    ::testing::Values(
        LayerCase{"QuitConfirm",
                  [](Main& shell) -> QWidget* {
                      QTest::keyClick(&shell, Qt::Key_Escape);
                      return shell.quit_confirm();
                  }},
        LayerCase{"HotelEventDialog",
                  [](Main& shell) -> QWidget* {
                      ShellFixture::click(shell.home()->event_button());
                      return shell.home()->event_dialog();
                  }},
        LayerCase{"GuestDetail",
                  [](Main& shell) -> QWidget* {
                      shell.show_screen(QStringLiteral("guest_book"));
                      shell.guest_book()->_open_detail(Guests::by_id("oats"));
                      return shell.guest_book()->detail_layer();
                  }},
        LayerCase{"RenameDialog",
                  [](Main& shell) -> QWidget* {
                      shell.show_screen(QStringLiteral("profile"));
                      ShellFixture::click(named(shell.profile(), QStringLiteral("Edit")));
                      return shell.profile()->rename_layer();
                  }},
        LayerCase{"DifficultyPicker",
                  [](Main& shell) -> QWidget* {
                      shell.open_settings(QStringLiteral("home"));
                      shell.settings_sheet()->difficulty_picker()->pick();
                      return shell.settings_sheet()->difficulty_picker();
                  }},
        LayerCase{"WallpaperPicker",
                  [](Main& shell) -> QWidget* {
                      shell.open_settings(QStringLiteral("home"));
                      shell.settings_sheet()->wallpaper_picker()->pick();
                      return shell.settings_sheet()->wallpaper_picker();
                  }},
        LayerCase{"ResetConfirm",
                  [](Main& shell) -> QWidget* {
                      shell.open_settings(QStringLiteral("home"));
                      ShellFixture::click(named(shell.settings_sheet(), QStringLiteral("Reset progress")));
                      return shell.settings_sheet()->confirm_layer();
                  }},
        LayerCase{"WinOverlay",
                  [](Main& shell) -> QWidget* {
                      solve_room(shell);
                      return shell.game()->overlay();
                  }},
        LayerCase{"WinOverlayAfterTheGuestBook",
                  [](Main& shell) -> QWidget* {
                      solve_room(shell);
                      ShellFixture::click(named(shell.game()->overlay(), QStringLiteral("Guest Book")));
                      QTest::keyClick(&shell, Qt::Key_Escape);  // back to the game
                      return shell.game()->overlay();
                  }}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

using WinOverlayFocus = ShellFixture;

TEST_F(WinOverlayFocus, AfterTheGuestBookTheKeysChangeNothingUnderTheVeil)
{
    Main& shell = start();
    solve_room(shell);
    click(named(shell.game()->overlay(), QStringLiteral("Guest Book")));
    press_back();
    ASSERT_TRUE(shell.game()->overlay()->is_open());
    const Grid solved = shell.game()->board_widget()->board().cells();
    // What would move or clear the board's focus cell, or undo; Space and Return are the
    // overlay's buttons' own.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Delete, Qt::Key_Backspace}) {
        QTest::keyClick(shell.focusWidget(), key);
    }
    QTest::keyClick(shell.focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shell.game()->board_widget()->board().cells(), solved);
    EXPECT_TRUE(shell.game()->overlay()->is_open());
}

}  // namespace
}  // namespace tuckery
