// The resources of the graphics modules, and the values that their fields take.
#pragma once

#include "platform/base/colour.h"
#include "platform/base/fields.h"

// A bitmap of this name has memory but no file.
constexpr std::string_view kNoPictureName = "None";

struct xBITMAP {
    Int16 id;
    Text<20> name;              // without extension, optionally with a folder
    std::uint8_t resident = 0;  // 0: takes turns in the shared bitmap page
    std::uint8_t pathKind = 0;
    Int16 width, height;
    std::uint8_t farMem = 0;  // a resident bitmap lies in far memory, not in a block
    std::uint8_t loaded = 0;
    Int16 block;
    Int16 shareId;
    UInt32 address;  // the real address is kept beside the record
};
static_assert(sizeof(xBITMAP) == 38);

// For each colour, the one that shows it in shadow.
using DarkerTable = std::array<std::uint8_t, kPaletteSize>;

struct xPALETTE {
    Int16 id;
    Palette rgb{};
    DarkerTable darker{};
};
static_assert(sizeof(xPALETTE) == 1026);

enum TextAlign : int { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };

// Bits of a text's effects.
constexpr int kPlainText = 0;
constexpr int kShadowBelow = 1;
constexpr int kShadowAbove = 2;
constexpr int kBold = 4;
constexpr int kEmbossed = 0x20;
