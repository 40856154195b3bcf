// Screens, dialogs, menus, views and their items, as they lie in resources and in memory.
// Item coordinates are relative to the dialog's origin, and corners are inclusive.
#pragma once

#include "platform/base/fields.h"

// The phases that a PrePost callback is told of; a layer's `flags` says which it wants.
enum Phase : int {
    // Each phase is a bit of its own, so that a layer's flags can combine them: 1 + 2 + 4 + 8 + 16
    // gives kAllPhases, 31.
    kPhaseBeforeDraw = 1,
    kPhaseOpened = 2,
    kPhaseClosing = 4,
    kPhaseClosed = 8,
    kPhaseRevived = 16,
};
constexpr int kAllPhases = 31;

constexpr int kMaxBackgroundBitmaps = 5;
// A screen has kMaxBackgroundBitmaps band ids, so its bands reach 5 * 100 = 500 rows at most.
constexpr int kScreenBandHeight = 100;
constexpr int kFrameCellSize = 40;  // of a tiled dialog's 3 x 3 cells

struct xDIALOG {
    Int16 id, x, y, w, h;
    Int16 numbitmaps;
    Int16 bitmapid[kMaxBackgroundBitmaps];
    Int16 viewid;
    std::uint8_t tiled = 0, transparent = 0, flags = 0, update = 0;
    // Both x values come before both y values, unlike the corner order x1, y1, x2, y2 of the items
    // below.
    Int16 update_x1, update_x2, update_y1, update_y2;
};
// The sizes are checked because the records are laid out as in resources: here sixteen two-byte
// fields and four single bytes make 36. Adding, removing or widening a member changes the layout
// of stored data.
static_assert(sizeof(xDIALOG) == 36);

struct xSCREEN {
    Int16 id;
    Int16 bandid[kMaxBackgroundBitmaps];
    Int16 menuid, viewid;
    std::uint8_t flags = 0;
    std::uint8_t rest[9]{};
};
static_assert(sizeof(xSCREEN) == 26);

struct xCURSOR {
    Int16 id;
    UInt16 mask[32];
    Int16 hotX, hotY;
    Int16 next;  // of an animation, 0 for none
};
static_assert(sizeof(xCURSOR) == 72);

struct xIMAGECELL {
    Int16 id, bitmap, x, y, w, h;
    std::uint8_t transparent = 0;
    std::uint8_t unused[2]{};
    // For a track cell with this set, a scroll bar erases its thumb through the Draw callback
    // instead of copying from the bitmap.
    std::uint8_t userDrawn = 0;
};
static_assert(sizeof(xIMAGECELL) == 16);

constexpr int kMaxMenuTitles = 10;
constexpr int kMaxMenuItems = 10;

struct xMENU {
    Int16 id, font;
    Int16 textColour, hiTextColour, backColour, hiBackColour, grayColour;
    Int16 numtitles;
    Text<24> titles[kMaxMenuTitles];
    Int16 titleid[kMaxMenuTitles];
    std::uint8_t titleon[kMaxMenuTitles]{};
    // Counts the items in use of each title, so no entry may exceed kMaxMenuItems.
    std::uint8_t numitems[kMaxMenuTitles]{};
    Text<24> items[kMaxMenuTitles][kMaxMenuItems];  // "label" or "label - key text"
    Int16 code[kMaxMenuTitles][kMaxMenuItems];      // 0 makes a separator
    std::uint8_t itemon[kMaxMenuTitles][kMaxMenuItems]{};
    std::uint8_t key[kMaxMenuTitles][kMaxMenuItems]{};
};
static_assert(sizeof(xMENU) == 3096);

// A bitmap button's pictures for the states 0 to 3 lie below each other.
enum ButtonState : int {
    // Lies outside the picture range 0 to 3, as does kButtonChosen, so neither can serve directly
    // as a picture's row.
    kButtonHidden = -1,
    kButtonUp = 0,
    kButtonDown = 1,
    kButtonDisabled = 2,
    kButtonHighlighted = 3,
    kButtonChosen = 10,  // shown down, and takes no click
};

// These three split one byte without overlap: 0xC3 holds 3 in the low six bits with both upper
// flags set.
constexpr int kToggleGroupMask = 0x3F;
constexpr int kToggleRadio = 0x40;
constexpr int kToggleChecked = 0x80;

struct xBUTTON {
    Int16 id, x, y, w, h;
    Int16 srcx, srcy;
    Int16 state;
    Int16 bitmap;
    std::uint8_t transparent = 0, dirty = 0;
    Int16 shortcut;
    Text<10> label;  // empty for a bitmap button
    std::uint8_t toggle = 0;
};
// An odd size is possible only while no member needs alignment, so Int16 and Text must stay
// byte-aligned for the records to keep their form.
static_assert(sizeof(xBUTTON) == 33);

struct xPAD {
    Int16 id, x, y, w, h;
    std::uint8_t dirty = 0, userdrawn = 0;
    // 0 means that the pad has no picture; it then draws only if userdrawn is set.
    Int16 cell;
    Int16 disabled;
};
static_assert(sizeof(xPAD) == 16);

enum PrimKind : int { kPrimLine = 1, kPrimOutline = 2, kPrimFilled = 3, kPrimBevel = 4 };

struct xPRIM {
    Int16 id, kind;
    Int16 x1, y1, x2, y2;
    Int16 colour, colour2;
    std::uint8_t dirty = 0;
};
static_assert(sizeof(xPRIM) == 17);

using ItemText = Text<60>;

struct xSTRC {
    Int16 id, x, y;
    std::uint8_t align = 0, dirty = 0;
    Int16 x1, y1, x2, y2;  // the drawn extent
    Int16 font, colour, shadowColour, thirdColour, effects;
    ItemText text;
};
static_assert(sizeof(xSTRC) == 86);
using xSTRV = xSTRC;

struct xSTRE {
    Int16 id;
    Int16 x1, y1, x2, y2;
    Int16 font, colour, shadowColour, thirdColour, effects;
    ItemText text;
    std::uint8_t dirty = 0, active = 0;
    Int16 cursor, maxChars;
    Int16 fillColour, frameColour, cursorColourA, cursorColourB;
    std::uint8_t enabled = 0;
};
static_assert(sizeof(xSTRE) == 95);

struct xIMAGE {
    Int16 id, cell, x, y;
    Int16 lastX1, lastY1, lastX2, lastY2;
    Int16 below, above;
    std::uint8_t dirty = 0, alwaysErase = 0;
};
static_assert(sizeof(xIMAGE) == 22);

constexpr int kMaxAnimFrames = 10;

struct xANIM {
    Int16 id;
    std::uint8_t loops = 0, loopCount = 0, tickSum = 0, frames = 0;
    Int16 cells[kMaxAnimFrames];
    std::uint8_t delays[kMaxAnimFrames]{};
    std::uint8_t alwaysErase = 0, dirty = 0;
    Int16 frame;
    Int16 lastX1, lastY1, lastX2, lastY2;
    Int16 x, y;
    std::uint8_t running = 0, suspended = 0;
};
static_assert(sizeof(xANIM) == 54);

// Bits of a scroll bar's flags.
constexpr int kScrollsListbox = 1;
// The key flags combine freely: 2 + 8 = 10 takes the left, right and page keys but neither up and
// down nor Home and End.
constexpr int kTakesLeftRight = 2;
constexpr int kTakesUpDown = 4;
constexpr int kTakesPageKeys = 8;
constexpr int kTakesHomeEnd = 16;

// Place, cells, colours and flags are input. The arrow rectangles, range, value, page and
// has-flags are overwritten when the bar is laid out, so what a resource holds there has no
// effect.
struct xSBAR {
    Int16 id, horizontal, x, y, w, h;
    Int16 arrow1Cell, arrow1DownCell, arrow1OffCell;
    Int16 arrow2Cell, arrow2DownCell, arrow2OffCell;
    Int16 trackCell, thumbCell;
    Int16 trackColour, thumbColour, trackFrameColour;
    // Replaced by the size of the thumb cell if there is one. Without a cell, a width of at least
    // 1 gives a plain coloured thumb.
    Int16 thumbW, thumbH;
    // The page is a single byte, which limits a page step to 255.
    std::uint8_t hasArrow1 = 0, hasArrow2 = 0, hasThumb = 0, page = 0;
    Int16 arrow1X, arrow1Y, arrow1W, arrow1H;
    Int16 arrow2X, arrow2Y, arrow2W, arrow2H;
    // The limits apply to the thumb's upper left corner, and the maximum already leaves room for
    // the thumb itself.
    Int16 thumbMinX, thumbMaxX, thumbX;
    Int16 thumbMinY, thumbMaxY, thumbY;
    Int16 min, max, value;
    Int16 trackW, trackH;
    // Where the thumb was last painted, which is the place to erase once thumbX or thumbY has
    // changed.
    Int16 drawnThumbX, drawnThumbY;
    std::uint8_t dirty = 0;
    Int16 flags;
    std::uint8_t disabled = 0;
    std::uint8_t unused = 0;
};
static_assert(sizeof(xSBAR) == 89);

struct xLBOX {
    Int16 id, x, y, w, h;
    Int16 backColour, selColour;
    Int16 rows, textX, textY, rowHeight;
    Int16 font, colour, shadowColour, thirdColour;
    Int16 selTextColour, selShadowColour, selThirdColour;
    Int16 effects;
    Int16 sbarId;
    std::uint8_t dirty = 0, selDirty = 0;
    Int16 top, last, selected, visible, count, drawnSel;
    Int16 firstBlock, width, perBlock;
};
static_assert(sizeof(xLBOX) == 60);

struct xVIEW {
    Int16 id;
    // The counts follow the order of the arrays below, and none may exceed the length of its
    // array.
    Int16 numbuttons, numpads, numstrc, numstrv, numimages;
    Int16 numstre, numprims, numanims, numsbars, numlboxes;
    xBUTTON buttons[64];
    xPAD pads[32];
    xSTRC strc[30];
    xSTRV strv[50];
    xIMAGE images[60];
    xSTRE stre[10];
    xPRIM prims[30];
    xANIM anims[10];
    xSBAR sbars[24];
    xLBOX lboxes[2];
    std::uint8_t dirty = 0;
};
// The arrays have fixed lengths and are stored whole, used or not. Raising one limit, or resizing
// one item record, changes this total and moves each array after it.
static_assert(sizeof(xVIEW) == 15103);
