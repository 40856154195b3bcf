// What the library does for every blit, block and file.
#include <benchmark/benchmark.h>

#include "content/toolkit/container.h"
#include "library/vexa3.h"
#include "tests/support/folders.h"

namespace {

// An empty game folder that is the current one.
struct GameFolder {
    // `folder` is constructed before this body runs, so its path exists when it is mounted. Names
    // without a drive then lead into it.
    GameFolder() { dos::mount("", folder.path().string()); }
    rig::TemporaryFolder folder;
};

void switchLargeBlocks(benchmark::State& state) {
    emmInit();
    const xBlock blocks[] = {xBlock(kMaxBlockSize), xBlock(kMaxBlockSize)};
    int turn = 0;
    // The index runs 1, 0, 1, 0, so each pass locks the block that the pass before did not.
    for (auto _ : state) benchmark::DoNotOptimize(blocks[turn ^= 1].lock());
}
BENCHMARK(switchLargeBlocks);

void findPreloadedResource(benchmark::State& state) {
    constexpr int kBitmaps = 500;
    const GameFolder game;
    content::ResourceTable table;
    // Blank records of the right size are enough, as the bitmaps are looked up but not drawn.
    for (int id = 0; id < kBitmaps; ++id) table[kResBitmap][id] = Bytes(sizeof(xBITMAP));
    xFileSave("RESOURCE.FGI", content::resourceContainer(table));
    xSetResourceFile("RESOURCE.FGI");
    if (xInitResources() != kNoError) state.SkipWithError("no resources");
    int id = 0;
    // The ids run 1, 2 and so on to 499, then 0, so the lookups go round the whole table instead
    // of repeating one id.
    for (auto _ : state) benchmark::DoNotOptimize(xGetResource(kResBitmap, ++id % kBitmaps));
    xCloseResources();
}
BENCHMARK(findPreloadedResource);

void readLastOfAHundredLines(benchmark::State& state) {
    const GameFolder game;
    std::string text;
    for (int line = 0; line < 100; ++line) text += std::string(60, 'x') + '\n';
    xFileSaveText("LINES.TEX", text);
    // Lines count from 0, so 99 is the last. Before it lie 99 lines of 61 bytes, or 6039 bytes.
    for (auto _ : state) benchmark::DoNotOptimize(xTextFile("LINES.TEX", 99));
}
BENCHMARK(readLastOfAHundredLines);

void saveTenFilesTogether(benchmark::State& state) {
    const GameFolder game;
    const Bytes data(35000);
    for (auto _ : state) {
        // A new transaction for each pass spans ten saves, 350,000 bytes in all, and is committed
        // once.
        xFileTransaction transaction;
        for (int i = 0; i < 10; ++i) xFileSave(strf("FILE%d.DAT", i), data);
        if (!transaction.commit()) state.SkipWithError("not saved");
    }
}
BENCHMARK(saveTenFilesTogether)->UseRealTime();

}  // namespace
