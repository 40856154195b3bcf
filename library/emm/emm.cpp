/*
 * Takes one pool of pages from the driver under a single handle and deals it out as blocks.
 * allocate marks pages in l_pageUsed and lists them in a slot, whose index is the block's id.
 * Mapping puts a slot's pages into the frame and notes in l_mapPage what lies where; emmPush saves
 * that note and emmPop maps from it again. Blocks can be had only between emmInit and emmClose.
 */
#include "library/emm/emm.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "library/emm/driver_calls.h"
#include "platform/base/text.h"

int g_emmVersion = 0;
std::uint8_t* g_emmAddress = nullptr;
std::uint8_t* g_physPageAddr[ems::kFramePages]{};

namespace {

using ems::kFramePages;

constexpr int kMaxPages = 1000;
constexpr int kSlots = 500;
constexpr int kMaxPushes = 3;
constexpr int kKbPerPage = ems::kPageSize / 1024;
constexpr int kVersionWithMultipleMap = 40;

constexpr int kNotInitialized = 165;
constexpr int kSlotsFull = 166;
constexpr int kNoDriver = 167;
constexpr int kNoPagesLeft = 168;
constexpr int kTooManyPages = 169;

constexpr std::pair<int, std::string_view> kErrorTexts[] = {
    {128, "EMM Driver Software Error"},
    {129, "EMM Driver Hardware Error"},
    {131, "Bad Handle"},
    {132, "Undefined Function Code"},
    {133, "All EMM Handles In Use"},
    {134, "Restore Map Pending"},
    {135, "Not Enough Expanded Memory"},
    {136, "Out Of Expanded Memory"},
    {137, "Attempt To Allocate 0 Pages"},
    {138, "Logical Page Out Of Rang"},
    {139, "Physical Page Out Of Range"},
    {143, "Undefined Subfunction Code"},
    {165, "Library Not Initialized"},
    {166, "Handle Array Is Full"},
    {167, "EMM Not Available"},
    {168, "No Pages Left"},
    {169, "Too Many Pages To Map"},
    {208, "No Disk Space For Swap File"},
    {209, "Cannot Open Swap File"},
};

// The first `pages` entries of `page` are pool page numbers in the block's order; the rest mean
// nothing.
struct EMMSLOT {
    int pages = 0;  // 0 while the slot is free
    std::array<int, kFramePages> page{};
};

// The pool's page in each frame page.
using MappingRecord = std::array<std::optional<int>, kFramePages>;

bool l_emmReady = false;
int l_emmHandle = 0;
int l_emmPageLimit = kMaxPages;
int l_emmPages = 0;
std::array<bool, kMaxPages> l_pageUsed{};
// Slot 0 is never dealt out, since id 0 means no block; that leaves 499 blocks.
std::array<EMMSLOT, kSlots> l_slot{};
MappingRecord l_mapPage;
int l_bottomBase = 0;
int l_pushDepth = 0;
std::array<MappingRecord, kMaxPushes> l_pushPage;

// Returns false so that a check can report and fail in one expression.
bool fail(std::string_view module, int code) {
    emmReportError(module, code);
    return false;
}

bool isReady(std::string_view module) { return l_emmReady || fail(module, kNotInitialized); }

// Gives 0 for an id out of range, a free slot and a closed library alike, so one test for more
// than 0 covers them all.
int pagesOf(xMHANDLE id) { return l_emmReady && id > 0 && id < kSlots ? l_slot[id].pages : 0; }

bool isInUse(std::string_view module, xMHANDLE id) {
    return isReady(module) && (pagesOf(id) > 0 || fail(module, ems::kBadHandle));
}

int freePages() {
    // Entries from l_emmPages on belong to no real page and must not be counted.
    return static_cast<int>(std::count(l_pageUsed.begin(), l_pageUsed.begin() + l_emmPages, false));
}

xMHANDLE allocate(std::string_view module, int pages) {
    if (!isReady(module)) return 0;
    const auto slot = std::ranges::find(l_slot.begin() + 1, l_slot.end(), 0, &EMMSLOT::pages);
    if (slot == l_slot.end() || freePages() < pages) {
        emmReportError(module, slot == l_slot.end() ? kSlotsFull : kNoPagesLeft);
        return 0;
    }
    // Enough pages are known to be free, so the search stays inside the pool. It takes the lowest
    // ones, which need not adjoin: with 0 and 2 in use, a block of two gets 1 and 3. slot->pages
    // counts along and ends at the block's size.
    for (int page = 0; slot->pages < pages; ++page) {
        if (l_pageUsed[page]) continue;
        l_pageUsed[page] = true;
        slot->page[slot->pages++] = page;
    }
    return static_cast<xMHANDLE>(slot - l_slot.begin());
}

// A page lives in one frame page at a time, so a pop must not also put it where it was before.
void record(int page, int physical) {
    std::ranges::replace(l_mapPage, std::optional(page), std::optional<int>());
    l_mapPage[physical] = page;
}

// `base` is the frame page for the block's first page. After a failure the pages mapped so far
// stay in the frame, and the record agrees with them.
std::uint8_t* mapPageByPage(std::string_view module, xMHANDLE id, int base) {
    if (!isInUse(module, id)) return nullptr;
    const EMMSLOT& slot = l_slot[id];
    for (int i = 0; i < slot.pages; ++i) {
        if (!mtEMap(l_emmHandle, slot.page[i], base + i)) {
            emmReportError(module, _eecode);
            return nullptr;
        }
        record(slot.page[i], base + i);
    }
    return g_physPageAddr[base];
}

}  // namespace

bool emmAvailable(int* kbFree) {
    // Sets the version that emmMap later goes by, so emmInit must come through here.
    g_emmVersion = mtEVersion();
    if (g_emmVersion == 0) return false;
    if (kbFree) *kbFree = mtENumPages() * kKbPerPage;
    return true;
}

int emmKbFree() { return freePages() * kKbPerPage; }

int emmKbTotal() { return l_emmPages * kKbPerPage; }

int emmSetPages(int pages) {
    l_emmPageLimit = std::clamp(pages, 0, kMaxPages);
    return pages;
}

bool emmInit() {
    if (l_emmReady) return true;
    l_slot = {};
    l_pageUsed = {};
    l_mapPage = {};
    l_pushDepth = 0;
    if (!emmAvailable()) return fail("emmInit", kNoDriver);

    l_emmPages = std::min(mtENumPages(), l_emmPageLimit);
    if (!mtEAlloc(l_emmHandle, l_emmPages)) return fail("emmInit", _eecode);
    // A later emmInit after emmClose therefore asks for no more pages than this one got.
    l_emmPageLimit = l_emmPages;

    g_emmAddress = mtEPageFrameAddr();
    for (int i = 0; i < kFramePages; ++i) g_physPageAddr[i] = mtEPhysPtr(i);
    // Set last: after a failure above, the library still counts as not initialized and emmClose
    // has nothing to free.
    l_emmReady = true;
    return true;
}

bool emmClose() {
    if (!l_emmReady) return true;
    // Cleared before the driver is asked, so that every id is dead even if the release fails.
    l_emmReady = false;
    return mtEFree(l_emmHandle) || fail("emmClose", _eecode);
}

xMHANDLE emmAlloc16() { return allocate("emmAlloc16", 1); }
xMHANDLE emmAlloc32() { return allocate("emmAlloc32", 2); }
xMHANDLE emmAlloc48() { return allocate("emmAlloc48", 3); }
xMHANDLE emmAlloc64() { return allocate("emmAlloc64", 4); }

bool emmFree(xMHANDLE id) {
    // Id 0 still has to find the library initialized here, whereas emmMap lets it pass without
    // that check.
    if (id == 0) return isReady("emmFree");
    if (!isInUse("emmFree", id)) return false;
    for (int i = 0; i < l_slot[id].pages; ++i) l_pageUsed[l_slot[id].page[i]] = false;
    l_slot[id] = {};
    return true;
}

bool emmMap(xMHANDLE id) {
    if (id == 0) return true;
    const int pages = pagesOf(id);
    // An id that is not in use has 0 pages and so also goes this way, where mapPageByPage reports
    // it. Drivers before 4.0 get one call per page.
    if (pages < 2 || g_emmVersion < kVersionWithMultipleMap) {
        return mapPageByPage("emmMap", id, 0) != nullptr;
    }
    std::array<ems::Mapping, kFramePages> pairs;
    for (int i = 0; i < pages; ++i) {
        // A block of pool pages 5 and 9 gives the pairs {5, 0} and {9, 1}.
        pairs[i] = {l_slot[id].page[i], i};
        record(l_slot[id].page[i], i);
    }
    return mtEMapM(l_emmHandle, std::span(pairs).first(pages)) || fail("emmMap", _eecode);
}

int emmBlockSize(xMHANDLE id) { return pagesOf(id) * ems::kPageSize; }

bool emmMap2(xMHANDLE first, xMHANDLE second) {
    if (!isInUse("emmMap2", first) || !isInUse("emmMap2", second)) return false;
    if (pagesOf(first) + pagesOf(second) > kFramePages) return fail("emmMap2", kTooManyPages);
    // Nothing is mapped yet; only the place of the second block is fixed. After a first block of
    // three pages, it starts at frame page 3.
    l_bottomBase = pagesOf(first);
    return true;
}

std::uint8_t* emmMapTop(xMHANDLE id) { return mapPageByPage("emmMapTop", id, 0); }

// Relies on the last emmMap2 that succeeded, so another pair needs its own call first.
std::uint8_t* emmMapBottom(xMHANDLE id) { return mapPageByPage("emmMapBottom", id, l_bottomBase); }

void emmPush() {
    // Saves page numbers only; the bytes stay in the pool, and changes made to them in between
    // remain.
    if (l_pushDepth < kMaxPushes) l_pushPage[l_pushDepth++] = l_mapPage;
}

void emmPop() {
    if (l_pushDepth == 0) return;
    l_mapPage = l_pushPage[--l_pushDepth];
    for (int physical = 0; physical < kFramePages; ++physical) {
        // Frame pages with no entry at the push are not touched and go on showing what they hold.
        if (l_mapPage[physical]) mtEMap(l_emmHandle, *l_mapPage[physical], physical);
    }
}

void emmReportError(std::string_view module, int code) {
    std::string_view text = "Unknown Error";
    for (const auto& [known, knownText] : kErrorTexts) {
        if (known == code) text = knownText;
    }
    std::fputs(strf("MODULE:(%s)  EMM ERROR: %s\n", module, text).c_str(), stdout);
}
