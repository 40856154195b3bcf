// PCX files of 256 colours. The results are 0 or an error number, and a call that fails has
// changed no pixel and no file.
#pragma once

#include <string_view>

#include "platform/kit/formats.h"
#include "platform/kit/surface.h"

// Flags for showing a picture. Without any it appears at the graphics position and brings its own
// palette.
constexpr int kShowKeepPalette = 1;
constexpr int kShowInDialog = 2;  // where its header says, from the current dialog's origin

// The Trans forms leave the screen as it is under colour 0.
int xShowPCX(std::string_view path, int flags);
int xShowTransPCX(std::string_view path, int flags);

// The same for a member of a container that the graphics kit has open.
int xShowLibPCX(int container, std::string_view member, int flags);
int xShowTransLibPCX(int container, std::string_view member, int flags);

// Write a rectangle, by inclusive screen or bitmap corners, with the palette in force.
int xMakePCX(std::string_view path, int x1, int y1, int x2, int y2);
int xMakePCXBM(int id, std::string_view path, int x1, int y1, int x2, int y2);

int xGetPCXHeader(std::string_view path, xPCXHEADER& header);

// Loads a picture of up to 64 KB into the shared bitmap page and maps it. The surface is empty on
// failure, and good until the next mapping.
Surface xLoadPCX(std::string_view path);
