/*
 * Holds the table of everything that can be drawn by name, plus the small helpers that look up a
 * button and name a sample. A row pairs a factory with an optional step for after the widget is
 * shown. Stage calls the factory once its save is set up, shows the widget, then runs the step and
 * lets the layouts settle. Clicks, scrolling and focus therefore belong in the step, while
 * progress in the save can be written by the factory before the shell is built.
 */
#include "Samples.h"
#include "SheetSample.h"

#include "screens/DifficultyPicker.h"
#include "screens/SettingsSheet.h"
#include "screens/WallpaperPicker.h"
#include "ui/KitButton.h"
#include "ui/MiniDiagram.h"
#include "ui/RatPortrait.h"

#include <cctype>
#include <ostream>

// Add a widget here with one line: {"name", "what it shows", [] { return new Widget(...); }},

namespace tuckery::render {

// The functions below are declared by hand and must keep the same parameters as their definitions.
// A parameter list changed on one side only still compiles and fails at link time.
QWidget* game_sample(const std::string& moment);  // GameSample.cpp
void game_sample_settle(QWidget* shell);          // GameSample.cpp
void rulebook_tutorial(QWidget* shell, const std::string& moment);  // RulebookSample.cpp
QWidget* home_progress_sample();                                      // HomeSample.cpp
void home_open_event(QWidget* shell);                                 // HomeSample.cpp
void home_cycle_to_long_line(QWidget* shell);                         // HomeSample.cpp
// The moment is matched as plain text. A misspelt one raises no error: the book just stays as it
// opened, with the frame clock moved on.
void guest_book_moment(QWidget* shell, const std::string& moment);  // GuestBookSample.cpp

// Only "fresh" and "midweek" are told apart by name here; any other moment gets the progress save.
// The screen name is passed on to shell_sample.
QWidget* profile_sample(const char* screen, const std::string& moment);  // ProfileSample.cpp
void profile_after(QWidget* shell, const std::string& step);            // ProfileSample.cpp

// The table is built on the first call and kept until the program ends, so references to its rows
// stay valid. Building it creates no widget, because the factories are only stored. Each call of
// make gives a new widget, and the caller has to take ownership of it.
const std::vector<Sample>& samples()
{
    // Fields go in the order name, about, make, after_show. The first two are both strings, so
    // swapping them still compiles. A row without a fourth field gets an empty function, which
    // Stage tests before calling. Lambdas bind the arguments of the factories and steps that take
    // them. One factory can serve several rows: "board-mid" and "board-keys" build the same board,
    // and only the second then plays keys on it. "sheet-game" and "sheet-restart" start on the
    // lobby because open_sheet_sample itself switches the shell to the game screen.
    static const std::vector<Sample> all = {
        {"kit", "headings, body text, buttons, icons, panels and frames", kit_sample},
        {"kit-keys", "the kit after a Tab: a button's focus ring", kit_sample, kit_keys},
        {"diagram-row", "rule diagram: one per floor", [] { return new MiniDiagram(QStringLiteral("row")); }},
        {"diagram-col", "rule diagram: one per corridor", [] { return new MiniDiagram(QStringLiteral("col")); }},
        {"diagram-region", "rule diagram: one per room", [] { return new MiniDiagram(QStringLiteral("region")); }},
        {"diagram-touch", "rule diagram: no touching", [] { return new MiniDiagram(QStringLiteral("touch")); }},
        {"portrait", "Crumb drawn in shapes, bobbing", [] { return new RatPortrait; }},
        {"board", "the board in room 1, fresh", [] { return board_sample("fresh"); }},
        {"board-mid", "the board in mid-game: guests, a clash, crosses", [] { return board_sample("mid"); }},
        {"board-solved", "the board with room 1 solved", [] { return board_sample("solved"); }},
        {"board-hint", "the board after an explained hint: the tiles of its reason ringed", [] { return board_sample("hint"); }},
        {"board-hint-plain", "the same without room patterns", [] { return board_sample("hint-plain"); }},
        {"board-keys", "the board played from the keys: the focus ring", [] { return board_sample("mid"); }, board_keys},
        {"home", "the lobby on a fresh save", [] { return shell_sample("home"); }},
        {"home-progress", "the lobby mid-campaign: a streak, a framed guest avatar, an event gift ready", home_progress_sample},
        {"home-event", "the lobby's hotel-event dialog with its gift ready", home_progress_sample, home_open_event},
        {"home-cycling", "the lobby cycling on a guest with a long story line", [] { return shell_sample("home"); },
         home_cycle_to_long_line},
        {"game", "the game screen, fresh", [] { return shell_sample("game"); }},
        {"game-fresh", "the game screen in room 1, fresh", [] { return game_sample("fresh"); }, game_sample_settle},
        {"game-mid", "the game screen mid-game: guests, a clash, crosses", [] { return game_sample("mid"); }, game_sample_settle},
        {"game-hint", "the game screen after one explained hint: its reason and ringed tiles", [] { return game_sample("hint-1"); },
         game_sample_settle},
        {"game-hint-3", "the game screen after three explained hints", [] { return game_sample("hint-3"); }, game_sample_settle},
        {"game-keys", "the game screen mid-game, played from the keys: the board's focus ring", [] { return game_sample("mid"); },
         [](QWidget* w) { game_sample_settle(w); board_keys(w); }},
        {"game-win", "the win overlay of a campaign room", [] { return game_sample("campaign"); }, game_sample_settle},
        {"game-win-daily", "the win overlay of the daily room", [] { return game_sample("daily"); }, game_sample_settle},
        {"game-win-free", "the win overlay of a free-play room", [] { return game_sample("free"); }, game_sample_settle},
        {"guest-book", "the Guest Book", [] { return shell_sample("guest_book"); }},
        {"guest-book-guests", "the Guest Book after twelve rooms, Crumb in gold", [] { return shell_sample("guest_book"); },
         [](QWidget* shell) { guest_book_moment(shell, "guests"); }},
        {"guest-book-scrolled", "the Guest Book after twelve rooms, scrolled to the end", [] { return shell_sample("guest_book"); },
         [](QWidget* shell) { guest_book_moment(shell, "scrolled"); }},
        {"guest-book-detail-0", "a resident's detail card at 0 visits", [] { return shell_sample("guest_book"); },
         [](QWidget* shell) { guest_book_moment(shell, "detail-0"); }},
        {"guest-book-detail-7", "a guest's detail card at 7 visits", [] { return shell_sample("guest_book"); },
         [](QWidget* shell) { guest_book_moment(shell, "detail-7"); }},
        {"guest-book-keys", "the Guest Book played from the keys: a card's focus ring", [] { return shell_sample("guest_book"); },
         [](QWidget* shell) { guest_book_moment(shell, "keys"); }},
        {"guest-book-detail-locked", "the detail card of a guest still to check in", [] { return shell_sample("guest_book"); },
         [](QWidget* shell) { guest_book_moment(shell, "detail-locked"); }},
        {"rules", "the rulebook, top", [] { return shell_sample("rules"); }},
        {"rules-tutorial", "the rulebook at its tiny room, mid-play", [] { return shell_sample("rules"); },
         [](QWidget* shell) { rulebook_tutorial(shell, "mid"); }},
        {"rules-solved", "the rulebook at its tiny room, solved", [] { return shell_sample("rules"); },
         [](QWidget* shell) { rulebook_tutorial(shell, "solved"); }},
        {"profile", "the profile", [] { return shell_sample("profile"); }},
        {"streak", "the streak screen", [] { return shell_sample("streak"); }},
        {"profile-fresh", "the profile of a fresh save", [] { return profile_sample("profile", "fresh"); }},
        {"profile-frames", "the profile with progress, at the Frame tab", [] { return profile_sample("profile", "progress"); },
         [](QWidget* shell) { profile_after(shell, "frame"); }},
        {"profile-avatars", "the profile of a fresh save at its avatar grid", [] { return profile_sample("profile", "fresh"); },
         [](QWidget* shell) { profile_after(shell, "avatars"); }},
        {"profile-progress", "the profile with progress, top", [] { return profile_sample("profile", "progress"); }},
        {"profile-rename", "the profile's rename dialog", [] { return profile_sample("profile", "progress"); },
         [](QWidget* shell) { profile_after(shell, "rename"); }},
        {"streak-fresh", "the streak screen of a fresh save", [] { return profile_sample("streak", "fresh"); }},
        {"streak-midweek", "the streak screen mid-week with times, the gift to claim", [] { return profile_sample("streak", "midweek"); }},
        {"sheet-home", "the settings sheet over the lobby", [] { return shell_sample("home"); }, [](QWidget* w) { open_sheet_sample(w, "home"); }},
        {"sheet-home-end", "the settings sheet scrolled to its last rows", [] { return shell_sample("home"); }, [](QWidget* w) { open_sheet_sample(w, "home", {}, true); }},
        {"sheet-game", "the settings sheet over the game screen", [] { return shell_sample("home"); }, [](QWidget* w) { open_sheet_sample(w, "game"); }},
        {"sheet-difficulty", "the settings sheet's difficulty picker", [] { return shell_sample("home"); }, [](QWidget* w) { open_sheet_sample(w, "home", [](SettingsSheet& s) { s.difficulty_picker()->pick(); }); }},
        {"sheet-wallpaper", "the settings sheet's wallpaper picker", [] { return shell_sample("home"); }, [](QWidget* w) { open_sheet_sample(w, "home", [](SettingsSheet& s) { s.wallpaper_picker()->pick(); }); }},
        {"sheet-reset", "the settings sheet's reset confirm", [] { return shell_sample("home"); }, [](QWidget* w) { open_sheet_sample(w, "home", [](SettingsSheet& s) { press(s, "›"); }, true); }},
        {"sheet-restart", "the settings sheet's restart confirm", [] { return shell_sample("home"); }, [](QWidget* w) { open_sheet_sample(w, "game", [](SettingsSheet& s) { press(s, "Restart"); }); }},
        {"sheet-rising", "the settings sheet a third of the way through its rise", [] { return shell_sample("home"); }, rising_sheet_sample},
    };
    return all;
}

// Searches all levels below root, not just its direct children. The text must match exactly, so
// callers pass it already translated, as press and profile_after do. When several buttons read the
// same, the first one in findChildren order wins; "sheet-reset" depends on this if more than one
// "›" is visible. The button still belongs to its parent, so the pointer lasts only as long as the
// widget does.
KitButton* button_of(QWidget* root, const QString& text)
{
    for (KitButton* button : root->findChildren<KitButton*>()) {
        // isVisibleTo ignores whether root itself is shown, so the search also works before root
        // appears. A button inside a hidden page below root is still passed over.
        if (button->text() == text && button->isVisibleTo(root)) {
            return button;
        }
    }
    return nullptr;
}

// Found through the namespace of Sample, which is why it has to stay in tuckery::render beside the
// type.
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.name; }

// Works on a copy, so the sample keeps its own name: "board-hint-plain" gives "board_hint_plain".
// Names that differ only in punctuation, such as "a-b" and "a_b", would come out the same, so new
// rows need names that differ in more than that.
std::string test_name(const Sample& sample)
{
    std::string name = sample.name;
    for (char& c : name) {
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char can hold for bytes outside ASCII.
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

}  // namespace tuckery::render
