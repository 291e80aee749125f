#pragma once
// The game as the app builds it, for screen tests: a save service in a fresh folder, a clock the
// test sets, one-shot waits held for the test to fire, and the real shell at a phone's size.

#include "core/Clock.h"
#include "save/SaveGame.h"
#include "screens/Main.h"
#include "support/TempDir.h"
#include "ui/KitButton.h"
#include "ui/OneShot.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tuckery::testing {

class ShellFixture : public ::testing::Test {
protected:
    static constexpr QSize WINDOW = {390, 844};

    ShellFixture() : scoped_clock(clock)
    {
        clock.date = {2026, 12, 30, 3};
        clock.seconds_of_day = 10 * 3600;
        clock.unix = 1798624800;  // 2026-12-30 10:00 UTC
        OneShot::hold(true);
    }
    ~ShellFixture() override
    {
        shell.reset();
        save.reset();
        OneShot::fire_all();
        OneShot::hold(false);
    }

    // Loads the save (a file may be written into folder first) and makes the shell as the app
    // does, not yet shown and no event handled. The music stays off unless asked for: a stream
    // still opening makes every stop wait for it.
    Main& make(bool with_music = false)
    {
        save = std::make_unique<SaveGame>(data_dir);
        if (!with_music) {
            save->set_setting("music", false);
        }
        shell = std::make_unique<Main>();
        shell->resize(WINDOW);
        return *shell;
    }

    // The shell made, shown and whole.
    Main& start(bool with_music = false)
    {
        make(with_music);
        shell->show();
        QApplication::processEvents();
        shell->finish_start_up();  // as the app does right after its first frame
        return *shell;
    }

public:
    // A real left click in the middle of a widget; public, for the cases of a parameterized test.
    static void click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

protected:
    // The visible kit button of root whose text is text, or null.
    static KitButton* button(QWidget* root, const QString& text)
    {
        for (KitButton* candidate : root->findChildren<KitButton*>()) {
            if (candidate->text() == text && candidate->isVisibleTo(root)) {
                return candidate;
            }
        }
        return nullptr;
    }

    void press_back() { QTest::keyClick(shell.get(), Qt::Key_Escape); }

    TempDir folder;
    // Where the save service keeps its file: the folder, unless a test points it elsewhere.
    std::filesystem::path data_dir = folder.path();
    ManualClock clock;
    ScopedClock scoped_clock;
    std::unique_ptr<SaveGame> save;
    std::unique_ptr<Main> shell;
};

}  // namespace tuckery::testing
