/*
 * Chooses the terrain, army, city and shield sets for the current scenario and points the picture
 * slots at their files. `loadScenarioSets` binds the terrain first, because the terrain set's
 * folder may name the other three. The change flags and the names of the loaded sets decide
 * whether a set is bound again, since binding discards unwritten changes. `gArmies` follows the
 * bound army set through `loadArmyData` and is written by `saveArmyData`.
 */
#include "scenario_builder/files/sets.h"

#include <cstdio>

#include "common/terrain_info.h"
#include "library/graphics/bitmaps.h"
#include "platform/base/text.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/files/path_kinds.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/ids/bitmaps.h"
#include "scenario_builder/model/scenario.h"

namespace builder {
namespace {

using namespace common;
using namespace ids::bitmap;

// Indexed by `terrainType`, so the order matters.
constexpr std::string_view kBuiltInTerrains[] = {"grass", "iceworld", "mudflats"};

// The sets that the picture slots name.
std::string gLoadedTerrainSetName;
std::string gLoadedArmySetName;

std::string terrainFile(std::string_view name) { return strf("%s\\%s", gTerrainSetName, name); }

std::string namedTerrainSet() {
    const std::string_view nameFile = layoutOf(SetKind::Terrain).nameFile;
    // A scenario in the game folder never takes the terrain of its namesake on the CD.
    std::string named =
        readNameFile(isScenarioInstalled() ? scenarioPath(nameFile) : scenarioSourcePath(nameFile));
    if (!named.empty()) return named;
    const std::size_t type = gScenario.scn.terrainType;
    // A type of 1 gives "iceworld". Anything past the table gives "grass", as would a negative
    // number, which turns into a huge unsigned one.
    return std::string(kBuiltInTerrains[type < std::size(kBuiltInTerrains) ? type : 0]);
}

// The set that the scenario or else its terrain set names, if it is usable.
std::string namedSet(SetKind kind, std::string_view otherwise) {
    const std::string_view nameFile = layoutOf(kind).nameFile;
    std::string path = scenarioSourcePath(nameFile);
    // The terrain set is asked only when the scenario has no name file at all. If the scenario
    // names an unusable set, the result is the default and not the terrain set's choice.
    // `gTerrainSetName` must already be bound, as `terrainFile` builds on it.
    if (!xFileExists(path)) path = kindFilePath(kPathTerrain, terrainFile(nameFile));
    const std::string name = readNameFile(path);
    return isSetUsable(kind, name) ? name : std::string(otherwise);
}

void bindScenarioTerrain() {
    gTerrainSetName = namedTerrainSet();
    // The slots already name this set's files, so they are left as they are.
    if (gTerrainSetName == gLoadedTerrainSetName) return;
    if (!isSetUsable(SetKind::Terrain, gTerrainSetName)) gTerrainSetName = kBuiltInTerrains[0];
    // Remembers the set after the fallback, so the name matches what the slots really hold.
    gLoadedTerrainSetName = gTerrainSetName;
    for (int strip = 0; strip < kTileStrips; ++strip) {
        // Strip 3 of "Grass" is named "Grass\scen03", without an extension.
        xSetBmapName(kFirstTileStrip + strip, terrainFile(strf("scen%02d", strip)));
    }
    for (int strip = 0; strip < kRoadStrips; ++strip) {
        xSetBmapName(kFirstRoadStrip + strip, terrainFile(strf("road%d", strip)));
    }
}

void bindScenarioArmies() {
    const std::string name = setNameOf(namedSet(SetKind::Army, kDefaultSet));
    // `namedSet` hands back the default without testing it, so the result is tested here. When
    // even that fails, the army set bound before stays.
    if (!isSetUsable(SetKind::Army, name)) {
        constexpr const char* kComplaint = "Oh, dear. Can't find an army set to use.\n";
        std::fputs(kComplaint, stdout);
        std::fflush(stdout);
        messageBox(firstLineOf(kComplaint));
    } else if (!equalNoCase(name, gLoadedArmySetName) || !equalNoCase(name, gArmySetName)) {
        // Reached only when the name differs from the loaded or the bound set. Binding the same
        // set again would throw away unwritten records and pictures.
        bindArmySet(name);
    }
}

void bindScenarioCities() {
    const std::string name = setNameOf(namedSet(SetKind::City, kDefaultSet));
    // Unlike armies, a city set is bound again even under the same name, unless it has unwritten
    // pictures.
    if (!gCityPicturesChanged || !equalNoCase(name, gCitySetName)) bindCitySet(name);
    // The ground under the cities may be another terrain set's now.
    gCityTilesSetName.clear();
}

}  // namespace

std::string gTerrainSetName = "Grass";
std::string gArmySetName(kDefaultSet);
std::string gCitySetName(kDefaultSet);
std::string gShieldSetName(kDefaultSet);
bool gArmyDataChanged = false;
bool gArmyPicturesChanged = false;
bool gCityPicturesChanged = false;
std::string gChooserSetName;
std::string gCityTilesSetName;

const std::string& boundSetName(SetKind kind) {
    // The order must follow the values of `SetKind`: army, city, shield, terrain. `pathKindOf` and
    // the proofs in `isSetUsable` are indexed in the same way, so a new kind needs an entry in all
    // three.
    const std::string* const names[] = {&gArmySetName, &gCitySetName, &gShieldSetName,
                                        &gTerrainSetName};
    return *names[static_cast<int>(kind)];
}

PathKind pathKindOf(SetKind kind) {
    constexpr PathKind kKinds[] = {kPathArmy, kPathCity, kPathShield, kPathTerrain};
    return kKinds[static_cast<int>(kind)];
}

std::string setNameOf(std::string_view folder) { return capitalised(lowerCase(folder)); }

bool isSetUsable(SetKind kind, std::string_view set) {
    // One proof for each kind: the army's own file, the first city sheet, the shield picture and
    // the first tile strip.
    const std::string proofs[] = {fileOfSet(set, layoutOf(SetKind::Army).extension),
                                  fileOfSet(set, "0.pcx"), fileOfSet(set, "s.pcx"),
                                  strf("%s\\scen00.pcx", set)};
    // Tested first, so a name that is not plain is never looked up on disk.
    return dos::isPlainName(set) &&
           kindFileExists(pathKindOf(kind), proofs[static_cast<int>(kind)]);
}

void loadScenarioSets() {
    // Has to come first: `namedSet` looks in this terrain's folder when the scenario has no name
    // file for the other kinds.
    bindScenarioTerrain();
    bindScenarioArmies();
    gShieldSetName = namedSet(SetKind::Shield, lowerCase(kDefaultSet));
    xSetBmapName(kShields, fileOfSet(gShieldSetName, "s"));
    bindScenarioCities();
}

void bindArmySet(std::string_view name) {
    // `name` may be a view of `gArmySetName` itself, as when `writeSet` binds the same set again.
    // The temporary string is made before either name is assigned, which keeps the view good for
    // as long as it is needed.
    gArmySetName = gLoadedArmySetName = std::string(name);
    for (int sheet = 0; sheet < kArmySheetCount; ++sheet) {
        xSetBmapName(kFirstArmySheet + sheet, fileOfSet(gArmySetName, armySheetEnding(sheet)));
    }
    // Must precede `loadArmyData`, which returns at once while `gArmyDataChanged` is set and would
    // leave the former set's records in place.
    gArmyDataChanged = gArmyPicturesChanged = false;
    loadArmyData();
}

void bindCitySet(std::string_view name) {
    gCitySetName = std::string(name);
    for (int sheet = 0; sheet < kCitySheetCount; ++sheet) {
        xSetBmapName(kFirstCitySheet + sheet, fileOfSet(gCitySetName, std::to_string(sheet)));
    }
    gCityPicturesChanged = false;
    // Has the city tiles composed again, even when the set's name is the same, since its pictures
    // may differ.
    gCityTilesSetName.clear();
}

void loadArmyData() {
    if (gArmyDataChanged) return;
    const Bytes file =
        loadKindFile(kPathArmy, fileOfSet(gArmySetName, kArmyRecordsEnding)).value_or(Bytes());
    for (int slot = 0; slot < kArmyTypeCount; ++slot) {
        ARMYREC& army = gArmies[slot];
        // A missing file reads as empty, so every slot becomes blank. In a file with ten whole
        // records, slots 0 to 9 are read and slot 10 onwards get a blank record whose type is the
        // slot number.
        army = recordAt<ARMYREC>(file, slot * sizeof(ARMYREC)).value_or(ARMYREC{.type = slot});
        // Keeps each type between 0 and `kArmyTypeCount` - 1: a type of -1 in slot 7 becomes 7.
        if (army.type < 0 || army.type >= kArmyTypeCount) army.type = slot;
        if (!army.name.terminated()) army.name = army.name.str();
    }
}

bool saveArmyData(std::string_view set) {
    // Opened for creation, so it lands in the game folder even when the set was read from the CD.
    const xFHANDLE file = openKindFile(kPathArmy, fileOfSet(set, kArmyRecordsEnding), kOpenCreate);
    if (file < 0) return false;
    xFileWrite(file, bytesOf(gArmies));
    return xFileClose(file);
}

std::string armySheetEnding(int sheet) {
    return kFirstArmySheet + sheet == kExtraArmySheet ? "s" : std::to_string(sheet);
}

std::string longSetName(SetKind kind, std::string_view set, std::size_t maxLength) {
    const Bytes file =
        loadKindFile(pathKindOf(kind), fileOfSet(set, layoutOf(kind).extension)).value_or(Bytes());
    // The file is cut to `maxLength` before its first line is taken, so the limit holds even
    // without a line break.
    return std::string(firstLineOf(bytesText(file).substr(0, maxLength)));
}

TerrainText terrainInfoText(int tileClass) {
    const std::optional<Bytes> file = loadKindFile(kPathTerrain, terrainFile(kTerrainInfoFile));
    // The class is used as an index below, so anything outside road to marsh has to leave here.
    if (!file || tileClass < kClassRoad || tileClass > kClassMarsh) return {};
    const TERRINFO info = parseTerrInfo(bytesText(*file));
    return {info.Name[tileClass].str(), info.Description[tileClass].str()};
}

bool terrainInfoFlag() {
    const std::optional<Bytes> file = loadKindFile(kPathTerrain, terrainFile(kTerrainInfoFile));
    // Only a file that starts with "0" gives false. An empty one gives true, like a missing one.
    return !file || !bytesText(*file).starts_with('0');
}

}  // namespace builder
