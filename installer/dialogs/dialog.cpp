#include "installer/dialogs/dialog.h"

namespace installer {

void closeOnlyLegal() { common::enableButtons({ids::kOk}); }

int closeOnlyEvent(const xEVENT& event) {
    if (event.what == kEventButton) xCloseDialog();
    return 0;
}

void showBusy() {
    xSetMouseCursor(common::kBusyPointer);
    host::presentIfDue();
}

bool isOnCD(std::string_view path) { return xGetDriveType(path) == kDriveCd; }

}  // namespace installer
