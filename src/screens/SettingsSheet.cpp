#include "screens/SettingsSheet.h"

namespace tuckery {

SettingsSheet::SettingsSheet(QWidget* parent) : QWidget(parent) { hide(); }

void SettingsSheet::open_sheet(const QString&)
{
    show();
    raise();
}

void SettingsSheet::_hide_confirm() {}

}  // namespace tuckery
