// The compressor on every file of the medium. Rates are in bytes of plain data.

#include <benchmark/benchmark.h>

#include "tests/support/folders.h"
#include "tests/support/streams.h"

namespace {

// The same index in `plain` and `packed` means the same file. The sizes are the sums over each
// list.
struct Corpus {
    std::vector<Bytes> plain;
    std::vector<Bytes> packed;
    std::int64_t plainSize = 0;
    std::int64_t packedSize = 0;
};

const Corpus& corpus() {
    // Built on the first call and kept for the whole run. The benchmarks call corpus() for an
    // argument of convertAll, so the packing is over before timing starts.
    static const Corpus files = [] {
        Corpus all;
        for (const auto& [path, bytes] : rig::contentsOf(rig::mediumFolder())) {
            // A path that ends in a slash is a folder and has no data to pack.
            if (path.ends_with('/')) continue;
            all.plain.push_back(bytes);
            all.packed.push_back(rig::convert(compression::implode, bytes).bytes);
            all.plainSize += std::ssize(bytes);
            all.packedSize += std::ssize(all.packed.back());
        }
        return all;
    }();
    return files;
}

template <class Operation>
void convertAll(benchmark::State& state, Operation operation, const std::vector<Bytes>& inputs) {
    while (state.KeepRunning()) {
        for (const Bytes& input : inputs) benchmark::DoNotOptimize(rig::convert(operation, input));
    }
    // Both directions count plain bytes, so the rate of explode is for what it produces, not for
    // what it reads, and the two rates can be compared.
    state.SetBytesProcessed(state.iterations() * corpus().plainSize);
    state.counters["plain"] = static_cast<double>(corpus().plainSize);
    state.counters["packed"] = static_cast<double>(corpus().packedSize);
}

void implode(benchmark::State& state) { convertAll(state, compression::implode, corpus().plain); }
void explode(benchmark::State& state) { convertAll(state, compression::explode, corpus().packed); }

BENCHMARK(implode)->Unit(benchmark::kMillisecond);
BENCHMARK(explode)->Unit(benchmark::kMillisecond);

}  // namespace
