// The librarian unpacking a set of many small files, as some users' shield and city sets are, and
// beside it a common archiver unpacking the same files, followed by one flush of its disk.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "installer/files/packed_files.h"
#include "library/vexa3.h"
#include "tests/support/folders.h"

namespace {

using installer::ItemKind;
using installer::OBJREC;

namespace fs = std::filesystem;

// A game folder with the army set BIG of `files` entries packed in BIG.ARZ, and a second game
// folder OTHER to unpack it into.
struct ManyEntries {
    explicit ManyEntries(int files) {
        dos::mount("", folder.path().string());
        fs::create_directories(folder.path() / "OTHER/ARMY");
        const fs::path set = folder.path() / "ARMY/BIG";
        fs::create_directories(set);
        rig::writeHostFile(set / "BIG.ARM", textBytes("Big"));
        for (int i = 0; i < files; ++i) {
            rig::writeHostFile(set / strf("F%05d.DAT", i), textBytes(strf("entry %d of many", i)));
        }
        xInitZip();
        const OBJREC item{.Name = "Big", .Directory = "BIG", .path = "C:\\ARMY\\BIG"};
        packed = !installer::packSet(ItemKind::Army, item, "C:\\", true).failed();
    }
    ~ManyEntries() { xCloseZip(); }

    rig::TemporaryFolder folder;
    bool packed = false;
};

void unpackManyEntries(benchmark::State& state) {
    ManyEntries game(static_cast<int>(state.range(0)));
    if (!game.packed) state.SkipWithError("not packed");
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(game.folder.path() / "OTHER/ARMY/BIG");
        state.ResumeTiming();
        if (installer::unpackSet(ItemKind::Army, "BIG.ARZ", "C:\\OTHER\\").failed()) {
            state.SkipWithError("not unpacked");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = static_cast<double>(fs::file_size(game.folder.path() / "BIG.ARZ"));
}
BENCHMARK(unpackManyEntries)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

double childSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The same entries, zipped, then unzipped and flushed to the disk as the librarian flushes them.
void unzipManyEntries(benchmark::State& state) {
    if (std::system("command -v zip >/dev/null && command -v unzip >/dev/null") != 0) {
        state.SkipWithError("zip and unzip are not installed");
        return;
    }
    const ManyEntries game(static_cast<int>(state.range(0)));
    const fs::path archive = game.folder.path() / "BIG.ZIP";
    const fs::path target = game.folder.path() / "OTHER/ARMY/BIG";
    if (std::system(strf("cd '%s' && zip -q -r '%s' .", (game.folder.path() / "ARMY/BIG").string(),
                         archive.string())
                        .c_str()) != 0) {
        state.SkipWithError("not zipped");
    }
    const std::string unzip = strf("unzip -q '%s' -d '%s' && sync -f '%s'", archive.string(),
                                   target.string(), target.string());
    double processor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        const double before = childSeconds();
        state.ResumeTiming();
        if (std::system(unzip.c_str()) != 0) state.SkipWithError("not unzipped");
        state.PauseTiming();
        processor += childSeconds() - before;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["processor"] = benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = static_cast<double>(fs::file_size(archive));
}
BENCHMARK(unzipManyEntries)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
