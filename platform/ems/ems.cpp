// Mapping copies pages in and out of the frame, which is far quicker than remapping host memory.
#include "platform/ems/ems.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace ems {
namespace {

constexpr int kMaxHandle = 254;
constexpr int kVersionWithEmptyHandles = 0x40;

// Empty until the page first leaves the frame. While it is mapped, the frame has its content.
using Page = std::vector<std::uint8_t>;

Driver l_driver;
// The pages of a handle are never added to or removed while it lives, and map nodes stay put, so
// pointers to them in l_mapped hold until release.
std::map<int, std::vector<Page>> l_handles;
alignas(64) std::uint8_t l_frame[kFramePages][kPageSize];
std::array<Page*, kFramePages> l_mapped{};

// Saves the content of the frame page to its owner before letting go of it. A frame page with no
// owner is left as it is.
void unmap(int physical) {
    if (Page* page = l_mapped[physical])
        page->assign(l_frame[physical], std::end(l_frame[physical]));
    l_mapped[physical] = nullptr;
}

void unmap(const Page& page) {
    for (int physical = 0; physical < kFramePages; ++physical) {
        if (l_mapped[physical] == &page) unmap(physical);
    }
}

}  // namespace

Driver& driver() { return l_driver; }

std::uint8_t* frame() { return reinterpret_cast<std::uint8_t*>(&l_frame); }

int unallocatedPages() {
    int left = l_driver.pages;
    for (const auto& [handle, pages] : l_handles) left -= static_cast<int>(pages.size());
    return left;
}

Status allocate(int pages, int& handle) {
    // More than the driver has in total is told apart from more than is free just now. A negative
    // count gets the first answer.
    if (pages < 0 || pages > l_driver.pages) return kNotEnoughMemory;
    if (pages > unallocatedPages()) return kOutOfMemory;
    if (pages == 0 && l_driver.version < kVersionWithEmptyHandles) return kZeroPages;
    for (int candidate = 1; candidate <= kMaxHandle; ++candidate) {
        // Takes the lowest free number, as try_emplace does nothing for one in use. The new pages
        // are all empty and take no storage for content yet.
        if (!l_handles.try_emplace(candidate, pages).second) continue;
        handle = candidate;
        return kDone;
    }
    return kNoHandleLeft;
}

Status release(int handle) {
    const auto entry = l_handles.extract(handle);
    if (!entry) return kBadHandle;
    // The extracted node still holds the pages at their old addresses, so they can be found in the
    // frame. Skipping this would leave l_mapped pointing at destroyed pages.
    for (const Page& page : entry.mapped()) unmap(page);
    return kDone;
}

Status map(int handle, Mapping mapping) {
    const auto [logical, physical] = mapping;
    const auto owner = l_handles.find(handle);
    if (owner == l_handles.end()) return kBadHandle;
    if (logical < 0 || logical >= std::ssize(owner->second)) return kBadLogicalPage;
    if (physical < 0 || physical >= kFramePages) return kBadPhysicalPage;

    Page& page = owner->second[logical];
    if (l_mapped[physical] == &page) return kDone;
    // Both must be done before the copy. The first saves the page that is being replaced; the
    // second brings this page up to date if it is mapped elsewhere, as its own copy is stale until
    // then.
    unmap(physical);
    unmap(page);
    // A page never saved reads as zeros, not as what the last page left in the frame.
    if (page.empty()) std::ranges::fill(l_frame[physical], 0);
    std::ranges::copy(page, l_frame[physical]);
    l_mapped[physical] = &page;
    return kDone;
}

Status mapMultiple(int handle, std::span<const Mapping> mappings) {
    for (const Mapping mapping : mappings) {
        // Stops at the first failure; the mappings made before it stay.
        if (const Status status = map(handle, mapping); status != kDone) return status;
    }
    return kDone;
}

}  // namespace ems
