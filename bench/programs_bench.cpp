// The four tools as whole programs, on a display of their own. The time is until each is ready.

#include <benchmark/benchmark.h>

#include <fstream>
#include <thread>

#include "platform/base/text.h"
#include "tests/desktop/desktop.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// How long the watched pixel must keep its colour before the program counts as ready.
constexpr auto kStill = 400ms;
constexpr auto kRest = 5s;

// Adds up the first number in each thread's schedstat, its time on a processor in nanoseconds. A
// file that cannot be read adds 0.
Seconds processorTime(const rig::Process& process) {
    double nanoseconds = 0;
    for (const auto& task :
         std::filesystem::directory_iterator(strf("/proc/%d/task", process.id()))) {
        double used = 0;
        std::ifstream(task.path() / "schedstat") >> used;
        nanoseconds += used;
    }
    return Seconds(nanoseconds / 1e9);
}

double peakMegabytes(const rig::Process& process) {
    std::ifstream status(strf("/proc/%d/status", process.id()));
    double kilobytes = 0;
    // Skips word by word to the label of the peak resident size; the number after it is in
    // kilobytes. 20480 gives 20. Without the label the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

void wholeProgram(benchmark::State& state, const char* binary) {
    const rig::TemporaryFolder game;
    rig::installInto(game.path());
    // Adds to a running sum, which kAvgIterations divides by the number of passes: 300, 310 and
    // 320 are reported as 310.
    const auto add = [&](const char* name, double value) {
        state.counters[name] = {state.counters[name] + value, benchmark::Counter::kAvgIterations};
    };

    while (state.KeepRunning()) {
        // Large enough for the window to open at twice its size.
        rig::Desktop desktop(1400, 1050);
        const auto begun = Clock::now();
        const rig::Process& program = desktop.start(
            {binary}, game.path(), {"QK_DRIVES=D:cd=" + rig::mediumFolder().string()});
        add("window_ms", Seconds(Clock::now() - begun) / 1ms);

        const Rect window = desktop.windowArea();
        // One pixel stands for the whole window: eight pixels in from the left edge, at half
        // height.
        const Point ground{window.x + 8, window.centre().y};
        std::uint32_t colour = 0;
        // A colour of 0 counts as nothing painted yet.
        rig::eventually([&] { return (colour = desktop.colourAt(ground)) != 0; });
        auto changed = Clock::now();
        add("first_pixels_ms", Seconds(changed - begun) / 1ms);
        rig::eventually([&] {
            // The exchange stores the new colour and returns the old one. Any difference restarts
            // the wait for stillness.
            const std::uint32_t before = std::exchange(colour, desktop.colourAt(ground));
            if (colour != before) changed = Clock::now();
            return Clock::now() - changed > kStill;
        });
        // Counts up to the last change and leaves out the still period that proves it. If the
        // colour last changes after 900 ms, the loop ends at about 1300 ms but 900 ms is reported.
        state.SetIterationTime(Seconds(changed - begun).count());

        const Seconds busy = processorTime(program);
        std::this_thread::sleep_for(kRest);
        // Processor time used during the rest, as a share of one processor: 0.05 s in 5 s is 1
        // percent. Several busy threads can exceed 100.
        add("rest_percent", (processorTime(program) - busy) / kRest * 100);
        add("peak_MB", peakMegabytes(program));
    }
}

void thrice(benchmark::internal::Benchmark* benchmark) {
    // Manual time makes the benchmark use the value from SetIterationTime. The count is fixed
    // because each pass includes the long rest.
    benchmark->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(wholeProgram, builder, QK_BUILDER)->Apply(thrice);
BENCHMARK_CAPTURE(wholeProgram, terrain, QK_TERRAIN_EDITOR)->Apply(thrice);
BENCHMARK_CAPTURE(wholeProgram, geomorph, QK_GEOMORPH_EDITOR)->Apply(thrice);
BENCHMARK_CAPTURE(wholeProgram, install, QK_INSTALLER)->Apply(thrice);

}  // namespace
