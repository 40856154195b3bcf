/*
 * Runs a dialog with a drive list and a folder list over one shared state, the drive in l_disk and
 * the path in l_path. setDirectory sets that state and fills both lists. A choice in either list
 * then changes the state, and setupDirList shows the result and has the OK button judged again.
 * The rules picked at the start decide which drives are listed, which file a folder must hold and
 * which event opens a folder. A button closes the dialog and sends the answer to the callback.
 */
#include "common/directory_chooser.h"

#include <utility>

#include "common/dialogs.h"
#include "common/resource_ids.h"
#include "library/vexa3.h"

namespace common {
namespace {

using namespace ids::directory;

constexpr std::string_view kParent = "..";
constexpr int kAnyMedium = kDriveRemovable | kDriveFixed | kDriveCd | kDriveNetwork;

struct Rules {
    int drives;
    std::string_view required;  // a file that the folder must hold, if any
    xEVENTTYPE opensFolder;
};

// A kind whose first `notReady` text is empty, as for fixed drives, fails without a message.
struct DriveKind {
    int type;
    const char* label;
    std::string_view notReady[3];
};

constexpr DriveKind kDriveKinds[] = {
    {kDriveRemovable,
     "%c: (fd)",
     {"No Disk Ready!", "There is no disk in the drive,", "or the drive door is open"}},
    {kDriveFixed, "%c: (hd)", {}},
    {kDriveCd, "%c: (cd)", {"No CD!", "There is no CD in the drive,", "or the drive is open"}},
    {kDriveNetwork,
     "%c: (net)",
     {"Network Error!", "The network drive you selected", "could not be found"}},
};

Rules l_rules{};
std::string l_disk;  // "C:"
// The root is a single backslash, so a size above 1 means that there is a parent folder.
std::string l_path;  // begins and ends with a backslash
// One letter for each row of the drive list, in the same order, so that a row number is an index
// here.
std::string l_letters;
int l_diskpos = 0;
DirectoryCallback l_callback;

Rules rulesFor(bool flag) {
    if (g_sharedDialogs == kInstallerDialogs) {
        return flag ? Rules{kAnyMedium, "", kEventListSelect}
                    : Rules{kDriveFixed, "INSTALL.QKL", kEventListSelect};
    }
    return flag
               ? Rules{kAnyMedium & ~kDriveRemovable, "TERRAIN\\GRASS\\GRASS.TER", kEventListDouble}
               : Rules{kAnyMedium, "", kEventListDouble};
}

const DriveKind* kindOfDrive(char letter) {
    const auto* kind =
        std::ranges::find(kDriveKinds, xGetDriveType({&letter, 1}), &DriveKind::type);
    return kind == std::end(kDriveKinds) ? nullptr : kind;
}

void setupDiskList() {
    xResetListboxData(kDrives);
    l_letters = xGetDrives(l_rules.drives);
    l_diskpos = 0;
    for (int row = 0; row < std::ssize(l_letters); ++row) {
        const DriveKind* kind = kindOfDrive(l_letters[row]);
        xAddListboxData(kDrives, kind ? strf(kind->label, l_letters[row]) : "??");
        if (l_disk.starts_with(l_letters[row])) l_diskpos = row;
    }
    xSetListbox(kDrives, l_diskpos);
    xShowListbox(kDrives, l_diskpos);
}

void setupDirList() {
    const bool belowRoot = l_path.size() > 1;
    xResetListboxData(kFolders);
    if (belowRoot) xAddListboxData_NoUpdate(kFolders, kParent);
    xAddListboxDataList(kFolders, xFileListFolders(l_disk + l_path));
    xSetListbox(kFolders, -1);
    // Sorting from row 1 below the root keeps ".." on top.
    xSortListbox(kFolders, belowRoot ? 1 : 0, -1);
    xSetStrv(kPath, fitPath(l_disk + l_path, kPathWidth));
    xLegalButtons();
}

void chooseDrive(int row) {
    const char letter = l_letters[row];
    // A click on the current drive keeps the folder reached so far, where going on would return to
    // the root.
    if (l_disk.starts_with(letter)) return;
    xSetMouseCursor(kBusyPointer);
    if (xDiskInfo(strf("%c:", letter))) {
        l_disk = strf("%c:", letter);
        l_path = "\\";
        l_diskpos = row;
        setupDirList();
        return;
    }
    // The state still names the old drive here, so the highlight goes back to its row before a
    // message covers the dialog.
    xSetListbox(kDrives, l_diskpos);
    xRefresh();
    if (const DriveKind* kind = kindOfDrive(letter); kind && !kind->notReady[0].empty()) {
        sendMessage(kind->notReady[0], kind->notReady[1], kind->notReady[2]);
    }
}

void openFolder(int row) {
    xSetMouseCursor(kBusyPointer);
    const std::string name = xGetListboxData(kFolders, row);
    if (name == kParent) {
        // Works only below the root, where the ".." row exists. In "\A\B\" the search starts at
        // index 3, skipping the last backslash, finds the one at 2 and leaves "\A\".
        l_path.erase(l_path.rfind('\\', l_path.size() - 2) + 1);
    } else {
        l_path += name + '\\';
    }
    setupDirList();
}

void dirPrePost(int phase) {
    stdPrePost(phase);
    if (phase == kPhaseRevived) xLegalButtons();
}

void dirLegal() {
    const std::string_view required = l_rules.required;
    // The parts join without separators: "C:", "\GAMES\" and "INSTALL.QKL" give
    // "C:\GAMES\INSTALL.QKL".
    allowButton(ids::kOk,
                required.empty() || xFileExists(strf("%s%s%s", l_disk, l_path, required)));
    enableButtons({ids::kCancel});
    xRefresh();
}

int dirEvent(const xEVENT& event) {
    if (event.what == kEventButton) {
        const bool ok = event.message == ids::kOk;
        xCloseDialog();
        // The callback is taken out of l_callback before it runs, so it can open this dialog again
        // without its new callback being cleared. The path is a temporary that ends with the call.
        std::exchange(l_callback, nullptr)(ok, ok ? l_disk + l_path : "");
    } else if (event.what == kEventListSelect && event.message == kDrives) {
        chooseDrive(event.data);
    } else if (event.what == l_rules.opensFolder && event.message == kFolders) {
        openFolder(event.data);
    }
    return 0;
}

}  // namespace

void setDirectory(std::string_view title, bool flag, std::string_view startPath,
                  DirectoryCallback callback) {
    xSetMouseCursor(kBusyPointer);
    const dos::PathParts start = dos::splitPath(upperCase(startPath));
    l_disk = start.drive.empty() ? strf("%c:", xCurrentDrive()) : start.drive;
    // A relative folder is taken from the root: "GAMES\" becomes "\GAMES\".
    l_path = start.folder.starts_with('\\') ? start.folder : '\\' + start.folder;
    l_rules = rulesFor(flag);
    // If the dialog cannot open, the callback given here is never called.
    if (!openDialog(g_sharedDialogs.directory, dirEvent, dirLegal, nullptr, dirPrePost)) return;
    l_callback = std::move(callback);
    xSetStrv(kTitle, title);
    setupDiskList();
    setupDirList();
}

}  // namespace common
