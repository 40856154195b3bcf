// What the machine answers about its hardware and its drives. Drives are numbered from 0 for A.
#pragma once

#include <cstdint>
#include <optional>

namespace dos {

struct CdExtensions {
    int driveCount = 0;
    int firstDrive = 0;
    int versionMajor = 0;
    int versionMinor = 0;
};

// A window is no chipset in particular, so it answers as the common interface does.
constexpr int kVesaChipset = 1;

// The host's own answer where it has one, else a plain figure. Tests may change all of them.
struct Probes {
    int processorFamily = 5;
    int coprocessor = 3;
    int divisionTicks = 239;      // periods of the interval timer that 800 divisions take
    int freeMemory = 512 * 1024;  // conventional memory, in bytes
    int chipset = kVesaChipset;
    int videoKilobytes = 1024;
    bool mouseDriver = true;
    int soundCardPort = 0x220;                   // 0 without a card
    int soundCardInterrupt = 5;                  // 0 when it cannot be told
    std::optional<std::uint64_t> freeDiskBytes;  // in place of what every drive really has
    std::optional<CdExtensions> cdExtensions;    // in place of what the mounts amount to
};
Probes& probes();

constexpr int kDriveCount = 26;

enum class DriveKind { Removable, Fixed, Ram, Cd, Network, Subst };

// Nothing when the drive is not mounted.
std::optional<DriveKind> driveKind(int drive);

struct DiskSpace {
    std::uint64_t free = 0;
    std::uint64_t total = 0;
};

// Nothing when the drive is not mounted or its host folder is missing: it has no disk in it.
std::optional<DiskSpace> diskSpace(int drive);

// All zero without a CD drive.
CdExtensions cdExtensions();

struct Disc {
    int lowestTrack = 0;
    int highestTrack = 0;
};

// Nothing unless the drive is a CD or removable drive with a disc in it.
std::optional<Disc> queryDisc(int drive);

}  // namespace dos
