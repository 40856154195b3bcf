// The pictures of the current set's work copy: out to a sheet, back in, and those that are
// composed.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/geometry.h"

namespace terrain {

// A place in one of the set's bitmaps.
struct Patch {
    int bitmap;
    Rect area;
};
Patch tilePatch(int tile);
Patch roadPatch(int piece);

// Drops the pictures, so that their next use reads them from the work folder.
void unloadSetPictures();

// The city set that the work copy names, else the game's own.
std::string defaultCitySet();

// The typed path with the extension .PCX and its name cut to eight characters, as DOS cuts it, so
// that a long name finds the file that it made.
std::string pcxPath(std::string_view typed);

// Whether a file is a PCX picture of that size. If not, the user has been told why.
bool checkPicture(std::string_view file, int width, int height);
void reportNotPcx();

// Whether every tile and road strip of the work copy can be read. If not, the user has been told
// under that title that the set is damaged.
bool loadStrips(std::string_view failureTitle);

// Both take over the screen for some seconds and report their failures. An import that fails leaves
// the work copy as it was.
void exportTerrainGraphics(std::string_view file);
void importTerrainGraphics(std::string_view file);

// Composes the city tiles and the towers in memory. Cells without a picture show plain land.
void setupCity(std::string_view citySet);

// Saves the tile and road strips into the work folder.
[[nodiscard]] bool writeOutTerrain();

}  // namespace terrain
