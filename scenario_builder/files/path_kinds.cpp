/*
 * Turns a path kind and a file name into a path, choosing between the game folder and the game CD.
 * Reads go through `kindFilePath`, which prefers the game folder, while creation goes straight to
 * `writingFolder`. The choice rests on `gHasCDRom`, so `findGameCD` has to run before a lookup can
 * reach a CD.
 */
#include "scenario_builder/files/path_kinds.h"

#include "common/sets.h"
#include "library/files/drives.h"
#include "scenario_builder/files/sets.h"

namespace builder {
namespace {

using namespace common;

std::string_view writingFolder(int kind) {
    switch (kind) {
        case kPathAsGiven: return "";
        case kPathArmy: return layoutOf(SetKind::Army).folder;
        case kPathCity: return layoutOf(SetKind::City).folder;
        case kPathShield: return layoutOf(SetKind::Shield).folder;
        case kPathScenario: return kScenarioFolder;
        case kPathPictures: return "picts\\";
        case kPathData: return "data\\";
        case kPathDatabase: return "udb\\";
        default: return layoutOf(SetKind::Terrain).folder;
    }
}

// Differs from the writing folder where a set name is empty: a city file is then taken by its bare
// name and a shield file from the terrain folder. The chooser's kind leads to the army folder only
// while `gChooserSetName` is filled, otherwise to the terrain folder.
std::string_view readingFolder(int kind) {
    if (kind == kPathCity && gCitySetName.empty()) return "";
    if (kind == kPathShield && gShieldSetName.empty()) return writingFolder(kPathTerrain);
    if (kind == kPathChooserArmy && !gChooserSetName.empty()) return writingFolder(kPathArmy);
    return writingFolder(kind);
}

// Picture names often come without an extension, so "Valdren0" also counts as held when
// "Valdren0.pcx" is there.
bool holds(const std::string& folder, std::string_view name) {
    const std::string path = folder + std::string(name);
    return xFileExists(path) || xFileExists(path + ".pcx");
}

}  // namespace

void findGameCD() {
    gHasCDRom = false;
    for (char letter : xGetDrives(kDriveCd)) {
        // Stays at the last drive tried when none has the marker, so `gHasCDRom` tells whether the
        // letter means anything.
        gCDRomDrive = letter;
        const std::string marker = pathOnCD("multip.exe");
        // A drive may answer only when asked again.
        gHasCDRom = (xDiskInfo(marker) || xDiskInfo(marker)) && xFileExists(marker);
        if (gHasCDRom) return;
    }
}

std::string kindPathnameFn(int kind, std::string_view name) {
    const std::string local(readingFolder(kind));
    // The game folder wins when both have the file, and also when neither has it.
    const bool onlyOnCD = gHasCDRom && !holds(local, name) && holds(pathOnCD(local), name);
    return onlyOnCD ? pathOnCD(local) : local;
}

std::string kindFilePath(int kind, std::string_view name) {
    return (kind == kPathAsGiven ? "" : kindPathnameFn(kind, name)).append(name);
}

xFHANDLE openKindFile(int kind, std::string_view name, int mode) {
    // The reading lookup could lead to the CD for a file that only it holds, so creation bypasses
    // it.
    if (mode == kOpenCreate) return xFileOpen(std::string(writingFolder(kind)).append(name), mode);
    return xFileOpen(kindFilePath(kind, name), mode);
}

bool kindFileExists(int kind, std::string_view name) {
    return xFileExists(kindFilePath(kind, name));
}

std::optional<Bytes> loadKindFile(int kind, std::string_view name) {
    return xFileLoad(kindFilePath(kind, name));
}

bool copyKindFile(int kind, std::string_view name, std::string_view target) {
    const std::string source = kindFilePath(kind, name);
    return xFileExists(source) && xFileCopy(source, target);
}

}  // namespace builder
