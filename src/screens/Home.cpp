#include "screens/Home.h"

namespace tuckery {

Home::Home(QWidget* parent) : QWidget(parent) {}

void Home::refresh() {}

}  // namespace tuckery
