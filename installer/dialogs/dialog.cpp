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

std::string fitText(std::string text, int width) {
    std::string shown = text;
    while (!text.empty() && xStringLengthId(shown, common::kTextFont) > width) {
        text.pop_back();
        shown = text + "...";
    }
    return shown;
}

}  // namespace installer
