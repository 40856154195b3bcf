// The block manager: hands out blocks of one to four pages from one pool of expanded memory, and
// maps them into the page frame. Every failure prints one line on the console.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ems/ems.h"

// A block's id; 0 is no block.
using xMHANDLE = int;

extern int g_emmVersion;
extern std::uint8_t* g_emmAddress;  // the page frame
extern std::uint8_t* g_physPageAddr[ems::kFramePages];

// Whether there is a driver, and how much it has not handed out yet.
bool emmAvailable(int* kbFree = nullptr);

// Of the pool.
int emmKbFree();
int emmKbTotal();

// Before `emmInit`: the most pages that the pool may take, at most 1000. Returns `pages`.
int emmSetPages(int pages);

// A second `emmInit` does nothing. `emmClose` ends all blocks.
bool emmInit();
bool emmClose();

// The number is the size in KB.
xMHANDLE emmAlloc16();
xMHANDLE emmAlloc32();
xMHANDLE emmAlloc48();
xMHANDLE emmAlloc64();

// Both refuse an id that is not in use, except 0, for which they have nothing to do.
// Frame pages beyond the mapped block keep what they held.
bool emmFree(xMHANDLE id);
bool emmMap(xMHANDLE id);

// A block's size in bytes; 0 for an id that is not in use.
int emmBlockSize(xMHANDLE id);

// Shares the frame between two blocks of together at most four pages. The other two then map the
// first and the second, and give its address or null.
bool emmMap2(xMHANDLE first, xMHANDLE second);
std::uint8_t* emmMapTop(xMHANDLE id);
std::uint8_t* emmMapBottom(xMHANDLE id);

// Saves and restores what the frame holds, three deep.
void emmPush();
void emmPop();

void emmReportError(std::string_view module, int code);
