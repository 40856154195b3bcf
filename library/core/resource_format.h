// The layout of a resource container. Each member's data is a `xRESLEAD` and then its payload.
#pragma once

#include "platform/base/fields.h"

enum ResourceType : int {
    kResBitmap = 2,
    kResCursor = 4,
    kResDialog = 6,
    kResFont = 7,
    kResImageCell = 8,
    kResMenu = 9,
    kResPalette = 10,
    kResScreen = 12,
    kResView = 16,
    kResEffect = 17,
    kResMusic = 18,
    kResTextFile = 21,
    kResBitmapSet1 = 24,
    kResBitmapSet2 = 25,
    kResBitmapSet3 = 26,
};

constexpr std::string_view kResourceDirectoryName = "RESOURCE.DAT";
constexpr int kMaxResourceTypes = 22;
constexpr int kMaxResourcePayload = 0xFFFF;

// Views and menus have a member each; the resources of every other type share members.
constexpr bool isSingleMemberType(int type) { return type == kResView || type == kResMenu; }

struct xRESLEAD {
    Int16 type;
    std::uint8_t unused[6]{};
    Int32 size;
};
static_assert(sizeof(xRESLEAD) == 12);

// Starts the directory and every group; `count` entries follow. A group uses only the count.
struct xRESHEAD {
    Int32 largestMember;
    Int16 count;
    std::int8_t typeCount = 0;
    std::uint8_t unused = 0;
    Int16 types[kMaxResourceTypes];
    Int16 firstEntry[kMaxResourceTypes];
};
static_assert(sizeof(xRESHEAD) == 96);

// In the directory `offset` leads to a `xRESMEMBER`; in a group, to the resource.
struct xRESENTRY {
    Int16 unused1;
    Int16 id;
    UInt16 offset;
    Int16 unused2;
    Int32 size;
};
static_assert(sizeof(xRESENTRY) == 12);

// Where the resource starts in the payload of a member that holds only one.
constexpr int kSingleResourceOffset = sizeof(xRESHEAD) + sizeof(xRESENTRY);

constexpr int kPreload = 1;
constexpr int kPreloadIntoEms = 2;

struct xRESMEMBER {
    Text<80> name;
    std::uint8_t loaded = 0;
    std::uint8_t far = 0;
    std::uint8_t unused = 0;
    std::uint8_t flags = 0;
    Int32 size;
    Int16 block;
    UInt32 address;
};
static_assert(sizeof(xRESMEMBER) == 94);

// Resource type 21: a .TEX file.
struct xTEXTREF {
    Text<22> name;
    Int16 pathKind;
};
static_assert(sizeof(xTEXTREF) == 24);
