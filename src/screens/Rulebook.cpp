#include "screens/Rulebook.h"

namespace tuckery {

Rulebook::Rulebook(QWidget* parent) : QWidget(parent) {}

}  // namespace tuckery
