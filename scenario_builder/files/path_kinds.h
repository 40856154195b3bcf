// Path kinds: the folder in which a file of some kind lies, in the game folder or else on the CD.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "library/files/file.h"

namespace builder {

enum PathKind : int {
    kPathAsGiven,
    kPathTerrain,
    kPathArmy,
    kPathCity,
    kPathShield,
    kPathChooserArmy,
    kPathScenario,
    kPathPictures,
    kPathData,
    kPathTerrainPictures,
    kPathDatabase,
};

// Sets `gHasCDRom` and `gCDRomDrive`.
void findGameCD();

// The kind's folder, with its backslash: the CD's when only that holds the file or its picture.
std::string kindPathnameFn(int kind, std::string_view name);

// The path from which a file is read.
std::string kindFilePath(int kind, std::string_view name);

// A file is always created in the game folder.
xFHANDLE openKindFile(int kind, std::string_view name, int mode);
bool kindFileExists(int kind, std::string_view name);
std::optional<Bytes> loadKindFile(int kind, std::string_view name);

// Whether it was copied. A missing source leaves the target alone and dooms no transaction.
bool copyKindFile(int kind, std::string_view name, std::string_view target);

}  // namespace builder
