// Which drives there are, of what kind, and whether they are ready.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bits of a mask, and the answers of `xGetDriveType`.
enum DriveKind : int {
    kDriveRemovable = 1,
    kDriveFixed = 2,
    kDriveRam = 4,
    kDriveCd = 8,
    kDriveNetwork = 16,
    kDriveSubst = 32,
};

// The letters of the drives whose kind is in the mask, in order.
std::string GetDriveInfo(int mask);

// The same, and with `kDriveCd` also the first drive of the CD extensions.
std::string xGetDrives(int mask);

// The kind of the drive whose letter starts the path; 0 when there is none.
int xGetDriveType(std::string_view path);

// The letter of the current drive, and the current folder as "C:\" or "C:\GAMES\QK".
char xCurrentDrive();
std::string xCurrentFolder();

// Both figures stop at the largest int.
struct xDISKINFO {
    int freeBytes = 0;
    int totalBytes = 0;
};

// Nothing when the drive whose letter starts the path is missing or not ready.
std::optional<xDISKINFO> xDiskInfo(std::string_view path);

// Drives are numbered from 0 for A.
struct xCDINFO {
    bool present = false;
    int versionMajor = 0;
    int versionMinor = 0;
    int firstDrive = 0;
    int driveCount = 0;
    int drive = -1;
    int tracks = 0;
    bool discReady = false;
};

// Whether the CD extensions are present and, unless `drive` is negative, its disc is ready.
bool xGetCDInfo(int drive, xCDINFO& info);
