// Packed sets, packed scenarios and install scripts.

#include "fuzz/target.h"
#include "installer/files/installation.h"
#include "installer/files/packed_files.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"

namespace fuzz {
namespace {

using namespace installer;
namespace fs = std::filesystem;

constexpr std::string_view kInput = "INPUT.BIN";
constexpr std::string_view kGame = "C:\\GAME\\";
constexpr std::string_view kSource = "C:\\SOURCE\\";
constexpr SetChoice kAllSets{{true, true, true, true}};

// A drive small enough to be compared whole: the input, and a game folder and a source that each
// have one item of every kind.
fs::path freshDrive(ByteView input) {
    const fs::path drive = gameFolder() / "DRIVE";
    // What an earlier input left here would otherwise be in the first snapshot and hide the same
    // change when it is made again.
    fs::remove_all(drive);
    for (const char* folder : {"GAME", "SOURCE"}) {
        for (int kind = 0; kind < kItemKindCount; ++kind) {
            const fs::path item = drive / folder / namesOf(ItemKind(kind)).folder / "OLD";
            // The text differs between the two folders, "GAME GAME" against "SOURCE SOURCE", so an
            // item copied from the source over one in the game folder alters the file.
            rig::writeHostFile(item / "OLD.DAT", textBytes(strf("%s %s", folder, folder)));
        }
    }
    rig::writeHostFile(drive / kInput, input);
    dos::mount("C:fixed=" + drive.string(), (drive / "GAME").string());
    return drive;
}

// What has changed on the drive while `work` ran.
std::vector<std::string> changesBy(ByteView input, const std::function<void()>& work) {
    const fs::path drive = freshDrive(input);
    // Taken after the drive is filled, so the input and the OLD items do not count as changes.
    const rig::FolderContents before = rig::contentsOf(drive);
    work();
    return rig::differences(before, rig::contentsOf(drive));
}

Seeds packedSeeds(ItemKind kind) {
    const fs::path drive = freshDrive({});
    for (const char* file : {"ARMYNAME.DAT", "CITYNAME.DAT", "SHLDNAME.DAT", "TERRNAME.DAT"}) {
        // sizeof counts the closing zero, so each of these files holds four bytes.
        rig::writeHostFile(drive / "SOURCE/SCENARIO/OLD" / file, textBytes({"OLD", sizeof "OLD"}));
    }
    const OBJREC item{.Name = "Old", .Directory = "OLD", .path = itemFolder(kSource, kind, "OLD")};
    Seeds seeds;
    // The file without compression is packed first, and the seed made further down relies on
    // finding it at the front.
    for (const bool compress : {false, true}) {
        const Outcome outcome = kind == ItemKind::Scenario
                                    ? packScenario(item, kSource, kGame, compress, kAllSets)
                                    : packSet(kind, item, kGame, compress);
        expect(!outcome.failed(), "the seeds are packed");
        seeds.push_back(rig::readHostFile(drive / "GAME" / packedFileName(kind, item)));
    }
    Bytes& escaping = seeds.emplace_back(seeds.front());
    // Joined to C:\GAME\ARMY this directory would lead back to C:\, outside the game folder. Its
    // field is overwritten whole and in place, so the rest of the file keeps its position.
    const decltype(PACKHDR::Directory) outside = "..\\..";
    std::ranges::copy(bytesOf(outside), escaping.begin() + offsetof(PACKHDR, Directory));
    return seeds;
}

void attemptPackedSet(ByteView input) {
    Outcome outcome;
    const auto changes = changesBy(
        input, [&] { outcome = unpackSet(ItemKind::Army, strf("C:\\%s", kInput), kGame); });
    expect(!outcome.failed() || changes.empty(), "a refused file changes nothing");
    for (const std::string& path : changes) {
        // GAME/ARMY/NEW/A.DAT has three slashes. A file straight in ARMY has two and one in a
        // nested folder has four, so both break the promise.
        expect(path.starts_with("GAME/ARMY/") && std::ranges::count(path, '/') == 3,
               "a set stays in a folder of its own");
    }
}

void attemptPackedScenario(ByteView input) {
    const std::string file = strf("C:\\%s", kInput);
    Outcome outcome;
    const auto changes = changesBy(input, [&] {
        // The facts are read inside the compared stretch, so these calls too must leave the drive
        // alone when the file is refused.
        scenarioFacts({.Packed = true, .path = file}, kGame);
        // The second flag stands for the cities; the check on GAME/CITY below depends on it being
        // false.
        outcome = unpackScenario(file, kGame, {{true, false, true, true}});
        for (const OBJREC& item : listItems(ItemKind::Scenario, kGame)) scenarioFacts(item, kGame);
    });
    expect(!outcome.failed() || changes.empty(), "a refused file changes nothing");
    for (const std::string& path : changes) {
        expect(path.starts_with("GAME/") && std::ranges::count(path, '/') == 3,
               "each item stays in a folder of its own");
        expect(!path.starts_with("GAME/CITY/") || path.ends_with('/'),
               "a set that is not wanted gets its folder, but no file");
    }
}

Seeds scriptSeeds() {
    // The OLD names refer to the items that freshDrive puts into the source, so the steps have
    // something to copy; NEW is a directory that does not exist yet.
    constexpr std::string_view kSmall =
        "[Section] 7\r\nSmall - 1 MB\r\nA little\r\n[Directories] 1\r\nNEW\r\n[Files] 1\r\n"
        "ARMY\\OLD\\OLD.DAT\r\n[Scenario] 1\r\nOLD\r\n[Army] 1\r\nOLD\r\n[City] 1\r\nOLD\r\n"
        "[Shield] 1\r\nOLD\r\n[Terrain] 1\r\nOLD\r\n";
    return {mediumFile(kScriptNames[0]), Bytes(kSmall.begin(), kSmall.end())};
}

void attemptScript(ByteView input) {
    const std::string file = strf("C:\\%s", kInput);
    const auto changes = changesBy(input, [&] {
        readScriptSummary(file);
        const Script script = readScript(file).value();
        for (int done = 0; const ScriptStep& step : script.steps) {
            installStep(step, kSource, [](std::string_view) {});
            // Counted up first, so the argument runs from 1 to the number of steps and is never 0.
            const int percent = script.percentAfter(++done);
            expect(percent >= 0 && percent <= 100, "progress is a percentage");
        }
    });
    for (const std::string& path : changes) {
        expect(path.starts_with("GAME/"), "a script writes only into the game folder");
    }
}

}  // namespace

// The kind packed here has to be the one that attemptPackedSet unpacks.
const Target kPackedSet{"packed_set", bareLibrary, attemptPackedSet,
                        [] { return packedSeeds(ItemKind::Army); }};
const Target kPackedScenario{"packed_scenario", bareLibrary, attemptPackedScenario,
                             [] { return packedSeeds(ItemKind::Scenario); }};
const Target kInstallScript{"install_script", bareLibrary, attemptScript, scriptSeeds};

}  // namespace fuzz
