// The records that the graphics kit reads from files and resources.
#pragma once

#include "platform/base/fields.h"

// The start of a PCX file.
struct xPCXHEADER {
    std::uint8_t manufacturer = 0, version = 0, encoding = 0, bits_per_pixel = 0;
    Int16 xmin, ymin, xmax, ymax, hres, vres;
    std::uint8_t palette[48]{};
    std::uint8_t reserved = 0, colour_planes = 0;
    Int16 bytes_per_line, palette_type;
    std::uint8_t filler[58]{};
};
static_assert(sizeof(xPCXHEADER) == 128);

// Stands before the data of each member of a container (.FGI).
struct MemberHeader {
    Text<16> name;  // upper case
    Int32 length;
    std::uint8_t unused[108]{};
};
static_assert(sizeof(MemberHeader) == 128);

// The start of a font resource. The glyph bitmap follows: `rows` rows of `bytesPerRow` bytes, one
// bit a pixel with the highest bit leftmost, all glyphs side by side.
struct FontHeader {
    Int16 id;
    std::uint8_t unused1[32]{};
    std::uint8_t height = 0;
    std::uint8_t width[256]{};
    std::uint8_t advance[256]{};
    std::uint8_t left[256]{};
    std::uint8_t unused2[18]{};
    UInt16 bitPosition[256];
    std::uint8_t unused3[2]{};
    Int16 rows;
    Int16 bytesPerRow;
    std::uint8_t unused4[2]{};
    Int16 spacing;
    Int16 spaceWidth;
};
static_assert(sizeof(FontHeader) == 1345);
