// Every fuzz target on its seeds and on the cases that once found something.

#include <gtest/gtest.h>

#include "fuzz/target.h"

namespace {

using Replay = testing::TestWithParam<const fuzz::Target*>;

TEST_P(Replay, SeedsAndFormerFindingsDoNoHarm) {
    const fuzz::Target& target = *GetParam();
    fuzz::runInStage(target, [&] {
        for (const Bytes& seed : fuzz::seedsOf(target)) target.attempt(seed);
        for (const auto& [name, input] :
             rig::contentsOf(std::filesystem::path(QK_FUZZ_CASES) / target.name)) {
            std::fprintf(stderr, "%s\n", name.c_str());
            target.attempt(input);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(fuzz::kTargets),
                         [](const auto& target) { return target.param->name; });

}  // namespace
