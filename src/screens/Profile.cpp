#include "screens/Profile.h"

namespace tuckery {

Profile::Profile(QWidget* parent) : QWidget(parent) {}

}  // namespace tuckery
