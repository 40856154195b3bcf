/*
 * Small helpers shared by the installer's dialogs: handlers for a single closing button, the busy
 * pointer, and a drive check.
 */
#include "installer/dialogs/dialog.h"

namespace installer {

void closeOnlyLegal() { common::enableButtons({ids::kOk}); }

int closeOnlyEvent(const xEVENT& event) {
    if (common::answersOnlyButton(event)) xCloseDialog();
    return 0;
}

void showBusy() {
    xSetMouseCursor(common::kBusyPointer);
    host::presentIfDue();
}

bool isOnCD(std::string_view path) { return xGetDriveType(path) == kDriveCd; }

}  // namespace installer
