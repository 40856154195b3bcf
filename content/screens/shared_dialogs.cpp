/*
 * Adds the theme, two pointers and the standard dialogs to a program's resources.
 * addSharedResources reads the dialog ids from the given set and calls one builder for each dialog
 * present, all in the same skin. A builder opens a Form, adds controls under the ids in
 * common::ids and finishes it, so programs can differ in dialog ids while the control ids stay the
 * same.
 */
#include "content/screens/shared_dialogs.h"

#include "content/theme/form.h"
#include "content/theme/pointers.h"

namespace content {
namespace {

namespace ids = common::ids;
using ids::kCancel;
using ids::kOk;

// This dialog has no buttons, just its lines and a hint beneath them, whose words are not set
// here.
void addMessage(Resources& resources, int id, const Skin& skin) {
    using namespace ids::message;
    Form form(resources, {.id = id, .width = 400, .height = 116, .skin = skin});
    form.titleAndLines(kLines);
    form.text(kHint, {kMargin, 90, 360, kLineHeight}, Style::Small, kAlignCentre);
    form.finish();
}

void addYesNo(Resources& resources, int id, const Skin& skin) {
    Form form(resources, {.id = id, .width = 380, .height = 156, .skin = skin});
    form.titleAndLines(ids::question::kLines);
    form.answers({{kOk, "Yes", kKeyEnter}, {kCancel, "No", kKeyEscape}}, kAlignCentre);
    form.finish();
}

// Uses the same line and answer ids as the yes-or-no dialog, and is 28 pixels taller to make room
// for the field.
void addString(Resources& resources, int id, const Skin& skin) {
    using namespace ids::question;
    Form form(resources, {.id = id, .width = 380, .height = 184, .skin = skin});
    form.titleAndLines(kLines);
    form.field(kField, {kMargin, 108}, 340, ItemText::kMaxLength);
    form.answers({{kOk, "OK", kKeyEnter}, {kCancel, "Cancel", kKeyEscape}}, kAlignCentre);
    form.finish();
}

// The flag changes nothing but the hint above the folders. How many clicks open a folder is
// decided by the code that runs the dialog, so the two have to agree.
void addDirectory(Resources& resources, int id, const Skin& skin, bool opensOnOneClick) {
    using namespace ids::directory;
    constexpr int kRows = 9;
    Form form(resources, {.id = id, .width = 372, .height = 300, .skin = skin});
    form.title(kTitle);
    // The path is set in by 5 pixels at both ends of its well: the text starts 5 after the well
    // and is 10 narrower.
    form.well({kMargin + 1, kBodyTop, kPathWidth + 10, 20});
    form.text(kPath, {kMargin + 6, kBodyTop, kPathWidth, 20}, Style::Value);

    form.label({kMargin, 76, 100, 14}, "Drives");
    form.list(kDrives, {kMargin, 94}, 100, kRows, false);
    form.label({132, 76, 60, 14}, "Folders");
    // Ends at 192 + 160 = 352, flush with the right edge of the folder list, 132 + 220.
    form.label({192, 77, 160, 14}, opensOnOneClick ? "Click to open" : "Double-click to open",
               Style::Small, kAlignRight);
    form.list(kFolders, {132, 94}, 220, kRows);

    form.okCancel(kOk, kCancel);
    form.finish();
}

}  // namespace

void addSharedResources(Resources& resources, const common::SharedDialogs& dialogs,
                        const Skin& skin) {
    addTheme(resources);
    addPointer(resources, common::kHandPointer, PointerShape::Hand);
    addPointer(resources, common::kBusyPointer, PointerShape::Busy);

    // The message dialog is added without a test, so its id must be a real one. For the other
    // three, an id of 0 means that the program does without them.
    addMessage(resources, dialogs.message, skin);
    if (dialogs.yesNo != 0) addYesNo(resources, dialogs.yesNo, skin);
    if (dialogs.string != 0) addString(resources, dialogs.string, skin);
    if (dialogs.directory != 0) {
        // The whole set is compared, so the hint for one click appears just for a set equal to the
        // installer's.
        addDirectory(resources, dialogs.directory, skin, dialogs == common::kInstallerDialogs);
    }
}

}  // namespace content
