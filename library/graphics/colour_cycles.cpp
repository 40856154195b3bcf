/*
 * Animates palette entries from a fixed table of cycles that the add calls fill, a slot either
 * running a list of colours through one entry or rotating a stretch of entries. xUpdateColorCycle
 * has to be called again and again: it steps the cycles whose delay has passed and asks for the
 * next wake-up. l_cycling gates that work, so suspending keeps the table and restarting resumes
 * it.
 */
#include <cstdint>
#include <cstdlib>

#include "library/core/events.h"
#include "library/graphics/palette.h"
#include "platform/kit/kit.h"

namespace {

constexpr int kListCycle = 1;
constexpr int kLongestList = 16;

struct xCOLORCYCLE {
    bool active = false;
    int step = 0;
    int count = 0;
    int delay = 0;
    int first = 0;
    // kListCycle for a list, otherwise the signed length of a rotation.
    int kind = 0;
    int last = 0;
    std::array<Rgb, kLongestList> colours{};
};

std::array<xCOLORCYCLE, 8> l_cycles;
bool l_cycling = false;

// A new cycle is dropped silently when all eight slots are active. Adding one also resumes
// suspended cycling.
void add(const xCOLORCYCLE& cycle) {
    const auto slot = std::ranges::find(l_cycles, false, &xCOLORCYCLE::active);
    if (slot == l_cycles.end()) return;
    *slot = cycle;
    l_cycling = true;
}

void stepList(xCOLORCYCLE& cycle) {
    if (cycle.count == 0) return;
    xSetRGB(cycle.first, cycle.colours[cycle.step]);
    cycle.step = (cycle.step + 1) % cycle.count;
}

void rotateRange(const xCOLORCYCLE& cycle) {
    // Clips the range at the palette's end: first 250 with kind 10 rotates 6 of 256 entries.
    const int count = std::min(std::abs(cycle.kind), kPaletteSize - cycle.first);
    if (cycle.first < 0 || count < 2) return;
    std::vector<Rgb> range(count);
    xGetPalettePortion(cycle.first, range);
    std::ranges::rotate(range, cycle.kind > 0 ? range.begin() + 1 : range.end() - 1);
    xSetPalettePortion(cycle.first, range);
}

}  // namespace

void xAddSingleColorCycle(int index, int delay, std::span<const Rgb> colours) {
    xCOLORCYCLE cycle{.active = true, .delay = delay, .first = index, .kind = kListCycle};
    cycle.count = std::min(static_cast<int>(colours.size()), kLongestList);
    std::copy_n(colours.begin(), cycle.count, cycle.colours.begin());
    add(cycle);
}

void xAddGroupColorCycle(int first, int kind, int delay) {
    add({.active = true, .delay = delay, .first = first, .kind = kind});
}

void xStopColorCycle(int index) {
    for (xCOLORCYCLE& cycle : l_cycles) {
        if (cycle.first == index) cycle.active = false;
    }
    if (std::ranges::none_of(l_cycles, &xCOLORCYCLE::active)) l_cycling = false;
}

void xStopAllColorCycle() {
    l_cycles = {};
    l_cycling = false;
}

void xSuspendAllColorCycle() { l_cycling = false; }
void xRestartAllColorCycle() { l_cycling = true; }

void xUpdateColorCycle() {
    if (!l_cycling) return;
    const int clock = fg_getclock();
    for (xCOLORCYCLE& cycle : l_cycles) {
        if (!cycle.active) continue;
        // A clock behind last counts as due too, so a clock that starts over cannot stall a cycle.
        // The 64-bit sum cannot overflow for a large delay.
        if (clock < cycle.last || clock > std::int64_t{cycle.last} + cycle.delay) {
            cycle.kind == kListCycle ? stepList(cycle) : rotateRange(cycle);
            cycle.last = clock;
        }
        xWakeWithin((std::int64_t{cycle.last} + cycle.delay + 1) * host::kTick - host::now());
    }
}
