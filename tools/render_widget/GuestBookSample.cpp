#include "Samples.h"

#include "collections/Guests.h"
#include "save/SaveGame.h"
#include "screens/GuestBook.h"
#include "screens/Main.h"
#include "ui/FrameClock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdio>

namespace tuckery::render {
namespace {

// Solves rooms 1 to rooms, brings one guest back visits times and dresses Crumb in gold.
void check_in(SaveGame& save, int rooms, const char* regular, int visits)
{
    for (int room = 1; room <= rooms; ++room) {
        char id[16];
        std::snprintf(id, sizeof id, "room-%02d", room);
        save.complete_room(id, room);
    }
    for (int i = save.guest_visits(regular); i < visits; ++i) {
        save.record_guest_visit(regular);
    }
    save.select_frame("gold");
}

}  // namespace

void guest_book_moment(QWidget* shell, const std::string& moment)
{
    auto* main = qobject_cast<Main*>(shell);
    SaveGame* save = SaveGame::instance();
    if (!main || !save) {
        return;
    }
    GuestBook* book = main->guest_book();
    if (moment == "guests") {
        check_in(*save, 12, "pepper", 4);
    } else if (moment == "scrolled") {
        check_in(*save, 12, "pepper", 4);
        book->scroll()->verticalScrollBar()->setValue(book->scroll()->verticalScrollBar()->maximum());
    } else if (moment == "detail-0") {
        book->_open_detail(Guests::by_id("miso"));
    } else if (moment == "detail-7") {
        check_in(*save, 3, "marlow", 7);
        book->_open_detail(Guests::by_id("marlow"));
    } else if (moment == "keys") {
        // A key press makes focus show; then the focus goes to the fifth card.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(book, &key);
        book->window()->activateWindow();
        book->cards().value(4)->setFocus(Qt::TabFocusReason);
    } else if (moment == "detail-locked") {
        book->_open_detail(Guests::by_id("kip"));
    }
    // The layer fades in on the frame clock; a still picture shows the end of the fade.
    FrameClock::instance().tick(1.0);
    QApplication::processEvents();
}

}  // namespace tuckery::render
