// What the builder and the two editors load: a scenario folder, RANDOM.DAT, TERRINFO.DAT and
// GEOMORPH.DAT.

#include <memory>

#include "common/catalogues.h"
#include "common/terrain_info.h"
#include "fuzz/target.h"
#include "geomorph_editor/entry_editor.h"
#include "geomorph_editor/geomorph_editor.h"
#include "geomorph_editor/geomorphs.h"
#include "library/vexa3.h"
#include "scenario_builder/builder.h"
#include "scenario_builder/dialogs/commands.h"
#include "scenario_builder/dialogs/map_commands.h"
#include "scenario_builder/dialogs/random_commands.h"
#include "scenario_builder/dialogs/report_command.h"
#include "scenario_builder/dialogs/sign_editor.h"
#include "scenario_builder/dialogs/site_editors.h"
#include "scenario_builder/dialogs/square_info.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/model/overview.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/view/main_screen.h"
#include "scenario_builder/view/map_view.h"
#include "terrain_editor/dialogs.h"
#include "terrain_editor/set_operations.h"
#include "terrain_editor/terrain_editor.h"

namespace fuzz {
namespace {

using namespace builder;

constexpr std::string_view kScenarioName = "VALDREN";
constexpr std::string_view kScenarioPath = "SCENARIO/VALDREN";
constexpr std::string_view kRandomFile = "RANDOM.DAT";
// How many steps of use an open dialog gets.
constexpr int kSteps = 6;

// What loading a scenario reads outside its folder.
const std::map<std::string, std::string_view> kOtherFolders{
    {"VALDREN.DAT", "ARMY/VALDREN"}, {"VALDREN.ARM", "ARMY/VALDREN"}, {"MAPCOL.DAT", "DATA"}};

// The example scenario, unlocked and with hero names of its own. The strategic pictures are only
// ever written.
Pieces scenarioFiles() {
    // The files of several folders end up in one map under their bare names, so no two may share a
    // name. attemptScenario uses kOtherFolders again to put each back where it belongs.
    Pieces files = rig::contentsOf(onMedium(kScenarioPath));
    std::erase_if(files, [](const auto& file) { return file.first.starts_with("STRAT"); });
    files["USER.DAT"] = mediumFile("DATA/USER.DAT");
    files["HERONAM0.DAT"] = mediumFile("DATA/HERONAM0.DAT");
    for (const auto& [name, folder] : kOtherFolders) {
        files[name] = mediumFile(strf("%s/%s", folder, name));
    }
    return files;
}

void generateAll(const Generator& generator) {
    randomizeCities(generator, Sites::All);
    randomizeRuins(generator, Sites::All);
    // Without a readable sign file the signs are collected from no bytes at all, and the texts are
    // still made.
    SignTable signs = collectSigns(readSignFile().value_or(Bytes()));
    randomSignTexts(generator, signs, Sites::All);
}

// Mostly that of a city or a ruin, since those have the most to show.
Point anySquare(Chooser& chooser) {
    // One square from anywhere on the map comes first, so the list is never empty, even if the
    // scenario has no cities or ruins. With 30 cities and 9 ruins, 39 of the 40 entries are sites.
    std::vector<Point> squares{{chooser.below(kMapWidth), chooser.below(kMapHeight)}};
    for (const CITYREC& city : usedCities()) squares.push_back({city.x, city.y});
    for (const RUINREC& ruin : usedRuins()) squares.push_back({ruin.x, ruin.y});
    return chooser.among(squares);
}

void useScenario(Chooser& chooser) {
    // EditArmySet stands twice to be picked more often, as the menu does among the uses below.
    static constexpr Command kCommands[] = {
        Command::Capitals,    Command::Sides,    Command::Properties,  Command::Items,
        Command::HeroNames,   Command::Monsters, Command::Sketch,      Command::Load,
        Command::Description, Command::Fill,     Command::EditArmySet, Command::EditArmySet,
        Command::UseArmySet};
    const auto [x, y] = anySquare(chooser);
    const Point at{x, y};
    // The last use relies on both functions giving true when they fail: it loads only what has
    // been saved, and expects both to succeed.
    const std::function<void()> uses[] = {
        [&] { menuCommand(chooser.among(kCommands)); },
        [&] { menuCommand(chooser.among(kCommands)); },
        [&] { menuCommand(chooser.among(kCommands)); },
        [&] { initCityEdit(at.x, at.y); },
        [&] { initRuinEdit(at.x, at.y); },
        [&] { editSigns(at.x, at.y); },
        [&] { showSquareInfo(at.x, at.y); },
        [] { withGenerator(generateAll); },
        smoothWholeMap,
        writeScenarioReport,
        [] { expect(!writeScenario() && !readScenario(kScenarioName), "what is saved loads"); }};
    setViewCentre(x, y);
    chooser.among(uses)();
    // Some uses leave a dialog open and others finish at once; only an open one is given further
    // steps.
    if (g_dialogLevel > 0) useView(chooser, kSteps);
}

void attemptScenario(ByteView input) {
    // Read from the medium once and kept, as each attempt damages a fresh set made from it.
    static const Pieces sound = scenarioFiles();
    // Clears the folder, so that no file of an earlier attempt is left among the new ones. The
    // files in the other folders are simply written over.
    std::filesystem::remove_all(gameFolder() / kScenarioPath);
    for (const auto& [name, bytes] : damaged(sound, input)) {
        const auto folder = kOtherFolders.contains(name) ? kOtherFolders.at(name) : kScenarioPath;
        rig::writeHostFile(gameFolder() / folder / name, bytes);
    }
    common::remakeScenarioData();
    // Taken after remakeScenarioData and just before the load, so that any difference found below
    // comes from the load itself.
    const auto before = std::make_unique<Scenario>(gScenario);
    // True means that the scenario was refused. That is a fair answer to damaged files, provided
    // that the scenario in memory is the same byte for byte.
    if (readScenario(kScenarioName)) {
        return expect(std::ranges::equal(bytesOf(*before), bytesOf(gScenario)),
                      "a refused scenario changes nothing");
    }
    refreshMainScreen(false, true, true);
    Chooser chooser(input);
    // Both rounds draw from one chooser and work on the same scenario, so the second meets
    // whatever the first has changed.
    useScenario(chooser);
    useScenario(chooser);
}

Pieces randomFile() { return {{std::string(kRandomFile), mediumFile("DATA/RANDOM.DAT")}}; }

void attemptRandomData(ByteView input) {
    static const Pieces sound = randomFile();
    // The generators need cities to work on. The scenario stays in memory between attempts, so it
    // is loaded only when there are none.
    if (usedCities().empty()) expect(!readScenario(kScenarioName), "the example scenario loads");
    // There is only one file in these pieces, so the first entry is the damaged RANDOM.DAT.
    rig::writeHostFile(gameFolder() / "DATA" / kRandomFile, damaged(sound, input).begin()->second);
    withGenerator(generateAll);
    // Names made from damaged word lists must still leave room for the terminator in each city's
    // record.
    for (const CITYREC& city : usedCities()) expect(city.name.terminated(), "a name fits");
}

Seeds terrainInfoSeeds() {
    Seeds seeds;
    for (const char* set : {"GRASS", "MUDFLATS", "ICEWORLD"}) {
        seeds.push_back(mediumFile(strf("TERRAIN/%s/TERRINFO.DAT", set)));
    }
    return seeds;
}

void colourExampleMap(const common::TERRINFO& info) {
    // Fills a record straight from its file. Here read gives true when it succeeds, the reverse of
    // readScenario.
    const auto load = [](std::string_view path, auto& record) {
        expect(xFile(path).read(writableBytesOf(record)), "the example scenario loads");
    };
    MAPCOL tables;
    load("DATA\\MAPCOL.DAT", tables);
    load("SCENARIO\\VALDREN\\VALDREN.SCN", gScenario.scn);
    load("SCENARIO\\VALDREN\\VALDREN.MAP", gScenario.map);
    colourOverview(tables, info);
}

void attemptTerrainInfo(ByteView input) {
    // The input can be any text, so it is not compared with what is written. Instead it goes
    // through once to reach the written form, and that form must survive another round unchanged.
    const common::TERRINFO info = common::parseTerrInfo(bytesText(input));
    const std::string written = common::formatTerrInfo(info);
    expect(common::formatTerrInfo(common::parseTerrInfo(written)) == written,
           "what is written reads back");

    terrain::doLoadTerrain("GRASS");
    rig::writeHostFile(gameFolder() / "QKTDATA/TERRINFO.DAT", input);
    // The input is itself the file here, so the choices come from its length alone. Adding 1 keeps
    // the number above zero for an empty input.
    Chooser chooser(static_cast<unsigned>(input.size() + 1));
    const std::function<void()> uses[] = {terrain::initNames, terrain::initSettings,
                                          terrain::initStrat, [&] { colourExampleMap(info); }};
    // The editor's dialogs get the input from the file written above, while colourExampleMap takes
    // the `info` parsed at the start.
    chooser.among(uses)();
    if (g_dialogLevel > 0) useView(chooser, kSteps);
}

Pieces geomorphFile() {
    return {{std::string(geomorph::kLibraryFile), mediumFile("TERRAIN/GRASS/GEOMORPH.DAT")}};
}

void attemptGeomorphs(ByteView input) {
    using namespace geomorph;
    static const Pieces sound = geomorphFile();
    std::optional<GEO> geo = parseGeomorphs(damaged(sound, input).begin()->second);
    // A damaged library may be refused, and then there is nothing to edit.
    if (!geo) return;
    Chooser chooser(input);
    constexpr void (*kEditors[])() = {initVert, initHoriz, initBlock};
    // The library has to be in place before an editor opens on it.
    getGeomorphs() = *geo;
    chooser.among(kEditors)();
    useView(chooser, 2 * kSteps);
    // Runs on the library as the editing steps left it, so the check below covers the edits and
    // the defaults together.
    defaultGeomorphs(getGeomorphs(), false);
    expect(parseGeomorphs(bytesOf(getGeomorphs())).has_value(), "an edited library loads again");
}

}  // namespace

// Three of the targets give sound files, and their input decides how these are damaged.
// terrain_info gives seeds instead, because its input is the whole file.
const Target kScenario{"scenario", builder::run, attemptScenario, nullptr, scenarioFiles};
const Target kRandomData{"random_data", builder::run, attemptRandomData, nullptr, randomFile};
const Target kTerrainInfo{"terrain_info", terrain::run, attemptTerrainInfo, terrainInfoSeeds};
const Target kGeomorphs{"geomorphs", geomorph::run, attemptGeomorphs, nullptr, geomorphFile};

}  // namespace fuzz
