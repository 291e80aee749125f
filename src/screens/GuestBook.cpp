#include "screens/GuestBook.h"

namespace tuckery {

GuestBook::GuestBook(QWidget* parent) : QWidget(parent) {}

void GuestBook::refresh() {}

bool GuestBook::_try_close_detail() { return false; }

}  // namespace tuckery
