/*
 * Describes drives by joining what DOS says with what the CD extensions say. kindOf turns the DOS
 * kind into a mask bit, and GetDriveInfo reports just that. xGetDrives and xGetDriveType also
 * count the extensions' first drive as a CD drive, whatever DOS calls it. Paths are reduced to a
 * drive number, from 0 for A, before anything is asked.
 */
#include "library/files/drives.h"

#include <climits>

#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/dos/machine.h"

namespace {

constexpr int kFloppyDrives = 2;

// The path must not be empty and must start with a letter: c:\x gives 'C' - 'A' = 2.
int driveOf(std::string_view path) { return upperCase(path)[0] - 'A'; }

char letterOf(int drive) { return static_cast<char>('A' + drive); }

int kindOf(int drive) {
    const std::optional<dos::DriveKind> kind = dos::driveKind(drive);
    if (!kind) return 0;
    switch (*kind) {
        case dos::DriveKind::Removable: return kDriveRemovable;
        case dos::DriveKind::Fixed: return kDriveFixed;
        case dos::DriveKind::Ram: return kDriveRam;
        // Only the CD extensions can tell a CD drive from any other remote one.
        case dos::DriveKind::Cd:
            return dos::cdExtensions().driveCount > 0 ? kDriveCd : kDriveNetwork;
        case dos::DriveKind::Network: return kDriveNetwork;
        case dos::DriveKind::Subst: return kDriveSubst;
    }
    return 0;
}

std::optional<int> firstCdDrive() {
    xCDINFO info;
    // A negative drive asks for the extensions alone, so no disc is needed.
    return xGetCDInfo(-1, info) ? std::optional(info.firstDrive) : std::nullopt;
}

int saturated(std::uint64_t bytes) {
    // A drive of 4 GB is reported as 2147483647 bytes instead of wrapping round.
    return static_cast<int>(std::min<std::uint64_t>(bytes, INT_MAX));
}

}  // namespace

std::string GetDriveInfo(int mask) {
    std::string letters;
    for (int drive = 0; drive < dos::kDriveCount; ++drive) {
        if ((kindOf(drive) & mask) != 0) letters += letterOf(drive);
    }
    return letters;
}

std::string xGetDrives(int mask) {
    std::string letters = GetDriveInfo(mask);
    const std::optional<int> cd = firstCdDrive();
    if ((mask & kDriveCd) != 0 && cd && letters.find(letterOf(*cd)) == letters.npos) {
        // Put at the end, not in order: C and E with CD drive D give CED.
        letters += letterOf(*cd);
    }
    return letters;
}

int xGetDriveType(std::string_view path) {
    // Without CD extensions the left side is empty and equals no number, so kindOf decides.
    return firstCdDrive() == driveOf(path) ? kDriveCd : kindOf(driveOf(path));
}

char xCurrentDrive() { return xCurrentFolder().front(); }

std::string xCurrentFolder() { return dos::currentFolder(); }

std::optional<xDISKINFO> xDiskInfo(std::string_view path) {
    const int drive = driveOf(path);
    const int kind = xGetDriveType(path);
    // A removable drive after the floppies may be a CD drive, but not without the CD extensions.
    const bool takesDiscs =
        kind == kDriveCd || (kind == kDriveRemovable && drive >= kFloppyDrives && firstCdDrive());
    // The disc is checked before the space is asked for. A and B, numbers 0 and 1, skip this
    // check, and so does every removable drive when there are no extensions.
    if (xCDINFO info; takesDiscs && !xGetCDInfo(drive, info)) return std::nullopt;

    const std::optional<dos::DiskSpace> space = dos::diskSpace(drive);
    if (!space) return std::nullopt;
    return xDISKINFO{saturated(space->free), saturated(space->total)};
}

bool xGetCDInfo(int drive, xCDINFO& info) {
    const dos::CdExtensions extensions = dos::cdExtensions();
    // Replaces the whole record, so no disc data from an earlier call survives, and the versions
    // and drives are filled in even when the answer is false.
    info = {.present = extensions.driveCount > 0,
            .versionMajor = extensions.versionMajor,
            .versionMinor = extensions.versionMinor,
            .firstDrive = extensions.firstDrive,
            .driveCount = extensions.driveCount,
            .drive = drive};
    if (!info.present || drive < 0) return info.present;

    if (const std::optional<dos::Disc> disc = dos::queryDisc(drive)) {
        info.discReady = true;
        // Both ends count: tracks 1 to 12 make 12.
        info.tracks = disc->highestTrack - disc->lowestTrack + 1;
    }
    return info.discReady;
}
