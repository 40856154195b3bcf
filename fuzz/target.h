// A fuzz target: one kind of file, its reader, and the code that goes on to use what was read.
#pragma once

#include <functional>
#include <random>

#include "library/core/program.h"
#include "tests/support/folders.h"

namespace fuzz {

using Seeds = std::vector<Bytes>;
using Pieces = rig::FolderContents;  // files or container members, by name

struct Target {
    const char* name;
    int (*program)(const Arguments&);  // in whose main loop the inputs are tried; null for none
    void (*attempt)(ByteView input);

    // Small files are their own input and have seeds. For large ones an input is a list of
    // `Damage` to the medium's sound pieces, so that a case that finds something stays small.
    Seeds (*seeds)() = nullptr;
    Pieces (*soundPieces)() = nullptr;
};

extern const Target kPcx, kFlic, kXmi, kImploded, kResources;
extern const Target kPackedSet, kPackedScenario, kInstallScript;
extern const Target kScenario, kRandomData, kTerrainInfo, kGeomorphs;

inline const Target* const kTargets[] = {
    &kPcx,         &kFlic,           &kXmi,           &kImploded, &kResources,
    &kPackedSet,   &kPackedScenario, &kInstallScript, &kScenario, &kRandomData,
    &kTerrainInfo, &kGeomorphs};

// Runs `work`, which may call the target, in a fresh installation. Once in a process.
void runInStage(const Target& target, const std::function<void()>& work);

// For a list of damage these differ only in their `Choice`.
Seeds seedsOf(const Target& target);

// --- Damage ---

// Starts the list and seeds the choice of what is done with the damaged pieces.
using Choice = UInt16;

// `length` bytes follow, to be written at the offset. Without any the piece is cut off there.
struct Damage {
    Text<13> piece;
    UInt16 offset;
    std::uint8_t length = 0;
};

Pieces damaged(Pieces pieces, ByteView input);

// --- For the targets ---

// Ends the process as a finding.
void expect(bool holds, const char* promise);

class Chooser {
public:
    explicit Chooser(ByteView input) : engine_(recordAt<Choice>(input).value_or(0) + 1) {
        engine_.discard(2);
    }
    explicit Chooser(unsigned seed) : engine_(seed) {}

    int below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
    auto& among(auto& items) { return items[below(std::size(items))]; }

private:
    std::minstd_rand engine_;
};

// The root of C:.
const std::filesystem::path& gameFolder();

// By its path below the medium's game folder.
std::filesystem::path onMedium(std::string_view path);
Bytes mediumFile(std::string_view path);

// A program that only starts the library.
int bareLibrary(const Arguments& arguments);

// Clicks, drags and types on so many items of the top view, or until no dialog is left. Then
// closes all dialogs.
void useView(Chooser& chooser, int steps);

}  // namespace fuzz
