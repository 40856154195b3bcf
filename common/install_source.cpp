/*
 * Looks for a marker file in the roots of the CD drives, then, if asked, in those of removable
 * drives and at last below the roots of fixed ones. The first hit ends the search.
 */
#include "common/install_source.h"

#include "library/files/drives.h"
#include "library/files/file.h"
#include "platform/base/text.h"

namespace common {
namespace {

constexpr std::string_view kMarker = "QKLD.DAT";

std::string rootOf(char drive) { return strf("%c:\\", drive); }

// Needs a folder that starts with its drive letter and ends in a backslash: "D:\" gives 'D' and
// "D:\VIRURIZI\".
InstallSource sourceAt(const std::string& folder) { return {folder[0], folder + "VIRURIZI\\"}; }

std::optional<InstallSource> findInRoot(std::string_view drives) {
    for (const char drive : drives) {
        if (xFileExists(rootOf(drive).append(kMarker))) return sourceAt(rootOf(drive));
    }
    return std::nullopt;
}

}  // namespace

InstallSource whichDiskHasQKL(SourceSearch search) {
    if (const auto source = findInRoot(xGetDrives(kDriveCd))) return *source;
    if (search == SourceSearch::CdOnly) return {0, xCurrentFolder()};

    std::string removable = xGetDrives(kDriveRemovable);
    std::erase_if(removable, [](char drive) { return drive == 'A' || drive == 'B'; });
    if (const auto source = findInRoot(removable)) return *source;

    for (const char drive : xGetDrives(kDriveFixed)) {
        if (xFileFindFirstBelow(rootOf(drive), kMarker)) return sourceAt(xFileBelowPath());
    }
    return {0, currentFolderPrefix()};
}

std::string currentFolderPrefix() {
    const std::string folder = xCurrentFolder();
    // A root such as "C:\" has its backslash already.
    return folder.ends_with('\\') ? folder : folder + '\\';
}

}  // namespace common
