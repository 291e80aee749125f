#include "screens/Streak.h"

namespace tuckery {

Streak::Streak(QWidget* parent) : QWidget(parent) {}

}  // namespace tuckery
