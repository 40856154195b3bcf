/*
 * Reports the processor, graphics, memory and drawing speed of the machine, and rolls dice.
 * Processor figures are worked out anew from the DOS probes at each call, while the SVGA chipset
 * and the graphics speed are kept here and read 0 until `xDetectSVGA` and `xInitPcGraphicsSpeed`
 * have run.
 */
#include "library/core/machine.h"

#include <cstdint>
#include <cstdlib>
#include <random>

#include "library/emm/emm.h"
#include "platform/base/text.h"
#include "platform/dos/machine.h"
#include "platform/kit/kit.h"

namespace {

struct Processor {
    const char* name;
    float cycleNanoseconds;  // at the reference clock
    float divisionCycles;
    float referenceMhz;
};

// By processor type.
constexpr Processor kProcessors[] = {
    {"8086/%u", 200, 144, 5},  {"186/%u", 125, 22, 8},        {"286/%u", 83.333336f, 22, 12},
    {"386/%u", 62.5f, 22, 16}, {"486/%u", 30.30303f, 24, 33}, {"Pentium-%u", 15.151515f, 25, 66},
};
constexpr int kType386 = 3;

constexpr int kUsualClocks[] = {16, 20, 25, 33, 40, 50, 60, 66, 75, 90, 100, 110, 120};
constexpr int kClockTolerance = 2;

bool l_forceVesa = false;
int l_svgaChipset = 0;
int l_graphicsSpeed = 0;
std::mt19937 l_random;

const Processor* knownProcessor(int type) {
    return type >= 0 && type < std::ssize(kProcessors) ? &kProcessors[type] : nullptr;
}

// Scales the reference clock by how much faster the timed divisions ran than they would at that
// clock. A 486 at 33 MHz needs 30.30303 * 24 * 800 / 838.0965, about 694 ticks; a measured 347 is
// twice as fast, about 66 MHz. Zero ticks count as one, which avoids a division by zero.
int clockRate(const Processor& processor, int ticks) {
    constexpr float kDivisions = 800;
    constexpr float kTickNanoseconds = 838.0965f;
    const float referenceTicks =
        processor.cycleNanoseconds * processor.divisionCycles * kDivisions / kTickNanoseconds;
    const float rate =
        referenceTicks / static_cast<float>(std::max(ticks, 1)) * processor.referenceMhz;
    const int rounded = static_cast<int>((rate + 0.5f) * 100) / 100;
    for (const int usual : kUsualClocks) {
        // The first match in rising order wins, so 18, as near to 16 as to 20, becomes 16.
        if (std::abs(usual - rounded) <= kClockTolerance) return usual;
    }
    return rounded;
}

// Both ends occur, so a roll can come out one too high; the total is clamped for that.
double nextFraction() {
    constexpr std::uint32_t kLargest = 32767;
    return static_cast<double>(l_random() & kLargest) / kLargest;
}

}  // namespace

xCPUINFO xDetectCPU() {
    const dos::Probes& probes = dos::probes();
    const Processor* processor = knownProcessor(probes.processorFamily);
    return {probes.processorFamily, probes.coprocessor,
            processor ? clockRate(*processor, probes.divisionTicks) : 0};
}

int xDetect386() {
    const int type = xDetectCPU().type;
    return type >= kType386 ? type : 0;
}

std::string xNameCPU() {
    const xCPUINFO cpu = xDetectCPU();
    const Processor* processor = knownProcessor(cpu.type);
    return processor ? strf(processor->name, cpu.mhz) : "Unknown";
}

int xDetectVGA() { return fg_detvga(); }

void xForceVESA() { l_forceVesa = true; }

bool xInitSVGA() { return xDetectSVGA() != 0; }

int xDetectSVGA() {
    // Once a chipset is found the answer stays, and `xForceVESA` comes too late. A 0 is not kept:
    // the next call tries again.
    if (l_svgaChipset == 0) l_svgaChipset = fg_svgainit(l_forceVesa ? kVesaMethod : kAnyMethod);
    return l_svgaChipset;
}

int xDetectSVGAMemory() { return l_svgaChipset != 0 ? fg_memory() : 0; }

void xInitPcGraphicsSpeed() {
    constexpr int kTicks = 9;
    constexpr int kPairsPerRound = 8;
    constexpr Point kFarPixel{400, 400};

    // The test does not wait for a tick to begin: it reaches its ceiling long before it is over,
    // and the window would stay black meanwhile.
    fg_setcolor(0);
    const int start = fg_getclock();
    l_graphicsSpeed = 0;
    for (int rounds = 1; l_graphicsSpeed < kMaxSpeed; ++rounds) {
        for (int pair = 0; pair < kPairsPerRound; ++pair) {
            fg_point(0, 0);
            fg_point(kFarPixel.x, kFarPixel.y);
        }
        // Whole hundreds only: 3 rounds make 96 / 100 = 0, and 4 make 128 / 100 = 1. A round adds
        // at most 1, so the figure stops at `kMaxSpeed` exactly.
        l_graphicsSpeed = rounds * kPairsPerRound * 4 / 100;
        const std::int64_t passed = std::int64_t{fg_getclock()} - start;
        // A negative difference means that the clock was set back during the test, which would
        // otherwise go on far too long.
        if (passed < 0 || passed >= kTicks) break;
    }
}

int xPcGraphicsSpeed() { return l_graphicsSpeed; }

int xDetectMemory() { return fg_memavail(); }

bool xDetectEMS(int* kbFree) { return emmAvailable(kbFree); }

// Until this is called the generator has its default seed and gives the same rolls in every run.
void xInitDice() { l_random.seed(host::randomSeed()); }

int xDice(int count, int sides, int add) { return xRollDice(count, sides, add, nextFraction); }

int xRollDice(int count, int sides, int add, double (*fraction)()) {
    if (sides == 0) return add;
    int sum = 0;
    for (int roll = 0; roll < count; ++roll) sum += static_cast<int>(fraction() * sides + 1);
    // A fraction of 1 makes a six-sided roll 7. Three of them sum to 21, which is cut to 18, and
    // `add` comes on top only after that.
    return add + (sum < count ? count : std::min(sum, count * sides));
}
