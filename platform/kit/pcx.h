// PCX pictures of 256 colours, to and from memory.
#pragma once

#include <optional>

#include "platform/base/colour.h"
#include "platform/kit/formats.h"
#include "platform/kit/surface.h"

struct PcxPicture {
    int width = 0;
    int height = 0;
    Bytes pixels;
    std::optional<Palette> palette;  // a file may end without one

    Surface surface() { return {pixels.data(), width, height}; }
};

// The header of a run-length coded picture of 8 bits in one plane; nothing for any other file.
std::optional<xPCXHEADER> decodePcxHeader(ByteView file);

// Nothing when the header is refused or the pixels or the palette are cut short.
std::optional<PcxPicture> decodePcx(ByteView file);

// The file for the part `area` of rows that are `rowWidth` pixels long. The area must lie inside.
Bytes encodePcx(const std::uint8_t* pixels, int rowWidth, Rect area, const Palette& palette);
