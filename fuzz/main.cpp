// libFuzzer on one target: fuzzer TARGET [libFuzzer's options] CORPUS, or FILE to try one case.
// Without arguments it lists the targets.

#include "fuzz/target.h"
#include "platform/base/text.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*attempt)(const std::uint8_t* data, std::size_t size));
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

using namespace fuzz;

const Target* l_target = nullptr;
Pieces l_pieces;

// Large pieces are hit more often, but not so that the small ones are forgotten.
const Pieces::value_type& anyPiece(Chooser& chooser) {
    constexpr int kSmall = 2000;
    constexpr int kLarge = 12000;
    for (;;) {
        const auto& piece = *std::next(l_pieces.begin(), chooser.below(l_pieces.size()));
        if (chooser.below(kLarge) < kSmall + std::ssize(piece.second)) return piece;
    }
}

// Near a byte that is not zero, since most of a table is unused, and often in the piece's head.
int livelyOffset(const Bytes& bytes, Chooser& chooser) {
    constexpr std::size_t kHead = 160;
    constexpr int kTries = 100;
    constexpr int kNear = 8;
    const std::size_t end = chooser.below(8) == 0 ? std::min(bytes.size(), kHead) : bytes.size();
    int offset = 0;
    for (int tries = 0; tries < kTries; ++tries) {
        offset = chooser.below(end);
        if (bytes[offset] != 0) break;
    }
    return std::max(offset + kNear / 2 - chooser.below(kNear), 0);
}

void addDamage(Bytes& input, Chooser& chooser) {
    constexpr int kValues[] = {0, 1, 0x7F, 0x80, 0xFF, '%', '9', '~', '|', '-'};
    const auto& [name, bytes] = anyPiece(chooser);
    const int length = chooser.below(10) == 0 ? chooser.below(120) : 1 + chooser.below(2);
    const int value = chooser.below(3) == 0 ? chooser.below(256) : chooser.among(kValues);
    append(input, bytesOf(Damage{name, livelyOffset(bytes, chooser), std::uint8_t(length)}));
    input.insert(input.end(), length, value);
}

int attempt(const std::uint8_t* data, std::size_t size) {
    l_target->attempt({data, size});
    return 0;
}

void writeSeeds(const std::filesystem::path& corpus) {
    for (int n = 0; const Bytes& seed : seedsOf(*l_target)) {
        rig::writeHostFile(corpus / strf("seed-%d", n++), seed);
    }
}

}  // namespace

// Blind changes to a list of damage would seldom name a piece or hit a field.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    constexpr int kMostAtOnce = 12;
    Chooser chooser(seed);
    if (l_pieces.empty() || chooser.below(5) == 0) return LLVMFuzzerMutate(data, size, room);
    Bytes input;
    append(input, bytesOf(Choice(chooser.below(0x10000))));
    for (int n = chooser.below(kMostAtOnce); n >= 0; --n) addDamage(input, chooser);
    // Lists that only grew would get ever slower, and end in a file that is always refused.
    if (size > sizeof(Choice) && chooser.below(2) == 0) {
        append(input, ByteView(data, size).subspan(sizeof(Choice)));
    }
    input.resize(std::min(input.size(), room));
    std::ranges::copy(input, data);
    return input.size();
}

int main(int argc, char** argv) {
    for (const Target* target : kTargets) {
        if (argc == 1) std::puts(target->name);
        if (argc > 2 && target->name == std::string_view(argv[1])) l_target = target;
    }
    if (!l_target) return argc == 1 ? kExitSuccess : kExitFailure;
    if (l_target->soundPieces) l_pieces = l_target->soundPieces();
    runInStage(*l_target, [&] {
        if (std::filesystem::is_directory(argv[argc - 1])) writeSeeds(argv[argc - 1]);
        argv[1] = argv[0];
        LLVMFuzzerRunDriver(&--argc, &++argv, attempt);
    });
}
