/*
 * Builds the default scenario and writes all its files to the medium. makeScenario loads the word
 * table and hands it with seeded dice to buildRealm, which fills gScenario and returns the sign
 * texts apart. The write functions then only read that state, so they must run after it. The
 * terrain files that they need are loaded through madeEarlier from the mounted medium.
 */
#include "content/scenario/valdren.h"

#include "common/sets.h"
#include "common/terrain_info.h"
#include "content/scenario/chart.h"
#include "content/scenario/geography.h"
#include "content/scenario/roads.h"
#include "content/scenario/settlers.h"
#include "content/sets/armies/army_set.h"
#include "content/sets/templates.h"
#include "content/sets/terrain/overview.h"
#include "content/toolkit/require.h"
#include "library/files/file.h"
#include "scenario_builder/model/overview.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/model/storage.h"

namespace content {
namespace {

using namespace builder;

constexpr std::string_view kName = "Valdren";
// The same seed gives the same realm only while the rolls come in the same order: one roll more or
// less in an early step changes everything rolled after it.
constexpr int kSeed = 7;

constexpr SCENINFO kDescription{
    "The Empty Throne",
    {"The Bane has slain the last", "king of Valdren. From the ice", "to the isles, eight peoples",
     "take up arms, and the crown", "waits for the boldest."}};

// Stops the build when the file is missing. The path is relative to the game folder, so the medium
// must be mounted first.
Bytes madeEarlier(std::string_view path) {
    const std::optional<Bytes> file = xFileLoad(path);
    require(file.has_value(), "the scenario needs %s", path);
    return *file;
}

std::string pathOf(std::string_view file) {
    return strf("%s%s\\%s", common::kScenarioFolder, kName, file);
}

// Builds the realm in `gScenario` and gives the messages of its signposts.
SignTable buildRealm(const Generator& generator) {
    startNewScenario();
    gArmies = armyRecords();
    countWeakerArmies();
    shapeLand(generator.dice);
    foundCities();
    // The roads start at the gates and so need the cities. joinGates has to wait until settleLand
    // has smoothed the land, as smoothing would not keep a road that leads into a city; ports,
    // ruins and signs follow because they need the finished roads and set their own tiles.
    layRoads();
    settleLand(generator.dice);
    joinGates();
    addPorts();
    addRuins();
    SignTable signs = addSigns();
    adornLand();
    nameSites(generator);
    randomSignTexts(generator, signs, Sites::Unnamed);
    placeView(kOpeningView.x, kOpeningView.y);
    settleAfterReading();
    return signs;
}

void writeRealm(const Medium& medium, const SignTable& signs) {
    const auto write = [&](std::string_view extension, ByteView data) {
        // The realm's name serves as both folder and file name, as in Valdren\Valdren.scn.
        medium.write(pathOf(kName).append(extension), data);
    };
    write(".scn", bytesOf(gScenario.scn));
    write(".map", bytesOf(gScenario.map));
    write(".rd", bytesOf(gScenario.roads));
    // Only the used slots are written, in slot order, so each text stays with its city.
    write(".cty", textBytes(formatSiteTexts({gScenario.cityTexts, usedCities().size()})));
    write(".spc", textBytes(formatSiteTexts({gScenario.ruinTexts, usedRuins().size()})));
    write(".itm", textBytes(formatItems(standardItems())));
    write(".sgn", formatSigns(signs));
}

void writeRecords(const Medium& medium) {
    using common::SetKind;
    common::SCENARIO_INFO info = newScenarioInfo(kName);
    info.longname = kDescription.title.view();
    countIntoInfo(info);
    medium.write(pathOf(common::kScenarioRecordFile), bytesOf(info));
    medium.write(pathOf("sceninfo.dat"), bytesOf(kDescription));
    for (const SetKind kind : {SetKind::Terrain, SetKind::Army, SetKind::City, SetKind::Shield}) {
        const std::string path = pathOf(common::layoutOf(kind).nameFile);
        // The terrain set is named by its own folder, while the other three kinds bear the
        // scenario's name.
        const std::string_view set = kind == SetKind::Terrain ? lands().front().folder : kName;
        require(common::writeNameFile(path, set), "cannot write %s", path);
    }
}

void writeStrategicMap(const Medium& medium) {
    const Land& land = lands().front();
    const Bytes info = madeEarlier(strf("terrain\\%s\\terrinfo.dat", land.folder));
    const Bytes colours = colourOverview(overviewTables(), common::parseTerrInfo(bytesText(info)));
    const Canvas whole = backdrop(land);
    for (int i = 0; i < kBandCount; ++i) {
        const OverviewBand& band = kOverviewBands[i];
        // Each band is cut from the backdrop before plotting, so `whole` stays clean for the next
        // one.
        Canvas picture = whole.cropped({0, band.top, kOverviewWidth, band.height});
        plotBand(colours, band, picture.surface());
        medium.writePicture(pathOf(strf("strat%d.pcx", i)), picture);
    }
}

}  // namespace

void makeScenario(const Medium& medium) {
    medium.mountAsGameFolder();
    const RANDOMFILE words = recordAt<RANDOMFILE>(madeEarlier("data\\random.dat")).value();
    Chance chance(kSeed);
    // Rolls `count` dice and adds them to `add`: (2, 6, 3) gives 5 to 15. With no sides nothing is
    // rolled and `add` comes back unchanged.
    const Dice dice = [&chance](int count, int sides, int add) {
        for (int roll = 0; roll < count && sides > 0; ++roll) add += chance.between(1, sides);
        return add;
    };
    writeRealm(medium, buildRealm({words, dice}));
    writeRecords(medium);
    writeStrategicMap(medium);
    medium.writePicture(pathOf("scenario.pcx"), realmChart());
}

}  // namespace content
