/*
 * Reads, writes and founds scenarios, whose contents are in `gScenario` and whose names and
 * catalogue record are in `gScenarioInfo`. Reading fills a separate `Scenario` and replaces the
 * global one only once every file has passed. Writing puts all files into one transaction, which
 * `commit` ends. Since `gScenarioInfo` steers every path, it has to be set before the sets are
 * bound or files are written, and `makeScenarioFiles` puts it back when it fails.
 */
#include "scenario_builder/files/scenario_files.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "common/catalogues.h"
#include "library/graphics/pcx.h"
#include "platform/base/text.h"
#include "scenario_builder/files/path_kinds.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/bitmaps.h"
#include "scenario_builder/model/overview.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/model/storage.h"
#include "scenario_builder/view/overview_display.h"

namespace builder {
namespace {

using namespace common;

// The side files that are named after their scenario. Others write them; we only carry them over.
constexpr std::string_view kNamedSideFiles[] = {".itm", ".sgn"};

// Only as many text slots are written as there are sites in use.
std::span<SiteTexts> usedCityTexts() { return std::span(gScenario.cityTexts, usedCities().size()); }
std::span<SiteTexts> usedRuinTexts() { return std::span(gScenario.ruinTexts, usedRuins().size()); }

template <Record T>
bool readRecord(int kind, std::string_view name, T& record) {
    return xFile(kindFilePath(kind, name)).read(writableBytesOf(record));
}

// Unlike `xFileExists`, true also of a file that cannot be opened.
bool isPresent(std::string_view path) { return !xFileList(path).empty(); }

// A scenario may lack its texts. But if they are there and stay unread, a save would wipe them.
bool readSiteTexts(std::string_view name, std::span<SiteTexts> slots) {
    const std::string path = kindFilePath(kPathScenario, name);
    const auto file = xFileLoad(path);
    if (file) parseSiteTexts(bytesText(*file), slots);
    // An absent file leaves the slots as they were and still counts as success. Only a file that
    // is present and unread gives false, which makes `readScenario` give up.
    return file || !isPresent(path);
}

// Needs an open transaction around it, because the result of the save is dropped here.
void write(std::string_view extension, ByteView data) {
    xFileSave(scenarioPath(scenarioFileName(extension)), data);
}

void writeStrategicMap(xFileTransaction& transaction) {
    // The pictures are taken from the band bitmaps, so these are brought up to date first.
    rebuildOverviewColours();
    for (int band = 0; band < kBandCount; ++band) {
        const std::string path = scenarioPath(strf("strat%d.pcx", band));
        // The corners are inclusive, hence the width and height less one. An error code is handed
        // to the transaction explicitly, which also names the band that stopped the save.
        const int error = xMakePCXBM(ids::bitmap::kFirstBand + band, path, 0, 0, kOverviewWidth - 1,
                                     kOverviewBands[band].height - 1);
        if (error != 0) transaction.fail(path);
    }
}

void writeScenarioRecord() {
    // Without its marker, a scenario could never be saved again.
    const std::string marker = scenarioPath(kUnlockedMarker);
    if (!copyKindFile(kPathData, kUnlockedMarker, marker)) xFileSave(marker, textBytes("1"));
    // Comes before the record is saved, so that the counts on disk match the scenario just
    // written.
    countIntoInfo(gScenarioInfo);
    xFileSaveRecord(scenarioPath(kScenarioRecordFile), gScenarioInfo);
    remakeScenarioData();
}

// The transaction notes every failure, so no single write is checked.
FailedFile finishWriting(xFileTransaction& transaction) {
    nameStandards();
    countWeakerArmies();
    write(".map", bytesOf(gScenario.map));
    write(".rd", bytesOf(gScenario.roads));
    write(".cty", textBytes(formatSiteTexts(usedCityTexts())));
    write(".spc", textBytes(formatSiteTexts(usedRuinTexts())));
    xFileDelete(scenarioPath("ai.dat"));
    writeStrategicMap(transaction);
    write(".scn", bytesOf(gScenario.scn));
    writeScenarioRecord();
    return commit(transaction);
}

// Each is written once. The old scenario may be a namesake on the CD, and a template already in
// the new folder would hide its file.
void copySideFiles(std::optional<std::string_view> old, xFileTransaction& transaction) {
    // True only when the old scenario's file was copied, so false tells the caller to use a
    // template if it has one. A file that is present but could not be copied also fails the
    // transaction, so a template never quietly replaces it. Without an old scenario this is false
    // for every file.
    const auto inherit = [&](std::string_view from, std::string_view to) {
        if (!old) return false;
        const std::string name = strf("%s\\%s", *old, from);
        if (copyKindFile(kPathScenario, name, scenarioPath(to))) return true;
        if (isPresent(kindFilePath(kPathScenario, name))) transaction.fail(scenarioPath(to));
        return false;
    };
    for (std::string_view extension : kNamedSideFiles) {
        const std::string file = scenarioFileName(extension);
        // The file is renamed on the way: when "Isles" is copied as "Atoll", Isles.itm becomes
        // Atoll.itm. `scenarioFileName` already gives the new name here, because the caller has
        // exchanged `gScenarioInfo` before. With nothing to inherit, newscen.itm is copied to
        // Atoll.itm instead.
        if (inherit(strf("%s%s", old.value_or(""), extension), file)) continue;
        copyKindFile(kPathData, strf("newscen%s", extension), scenarioPath(file));
    }
    const auto copy = [&](std::string_view file) { return inherit(file, file); };
    if (!copy(kScenarioPicture)) {
        copyKindFile(kPathData, kScenarioPicture, scenarioPath(kScenarioPicture));
    }
    copy("sceninfo.dat");
    // These name files decide which sets the copy gets, so they must be in place before
    // `loadScenarioSets` runs for the new scenario.
    for (SetKind kind : {SetKind::Terrain, SetKind::Army, SetKind::City, SetKind::Shield}) {
        copy(layoutOf(kind).nameFile);
    }
    for (int side = 0; side < kSideCount; ++side) copy(strf("heronam%d.dat", side));
}

}  // namespace

SCENARIO_INFO gScenarioInfo;

std::string scenarioFileName(std::string_view extension) {
    return gScenarioInfo.shortname.str().append(extension);
}

std::string scenarioPath(std::string_view file) {
    if (gScenarioInfo.dirname.empty()) return {};
    // `kScenarioFolder` brings its own backslash, so only the one after the scenario's folder is
    // added.
    return strf("%s%s\\%s", kScenarioFolder, gScenarioInfo.dirname, file);
}

std::string scenarioSourcePath(std::string_view file) {
    if (gScenarioInfo.dirname.empty()) return {};
    return kindFilePath(kPathScenario, strf("%s\\%s", gScenarioInfo.dirname, file));
}

bool scenarioExists() { return xFileExists(scenarioSourcePath(scenarioFileName(".scn"))); }
bool isScenarioInstalled() { return xFileExists(scenarioPath(scenarioFileName(".scn"))); }
bool isScenarioLocked() { return !xFileExists(scenarioPath(kUnlockedMarker)); }

bool isScenarioNameTaken(std::string_view name) {
    // Looks for the file without opening it, so one that cannot be opened still keeps its name
    // taken.
    return isPresent(std::string(kScenarioFolder) + fileOfSet(name, ".scn"));
}

std::optional<SCENARIO_INFO> findScenarioInfo(std::string_view name) {
    // The local catalogue is searched first, so its record wins over a namesake in the other
    // listing.
    for (Listing listing : {Listing::Local, usableListing()}) {
        for (const SCENARIO_INFO& info : readScenarioCatalogue(listing)) {
            if (equalNoCase(info.shortname, name)) return info;
        }
    }
    return std::nullopt;
}

bool blankScenario() {
    constexpr std::string_view kTemplate = "newscen.scn";
    // Read into a local record first, so that a bad template leaves `gScenario` untouched.
    SCNFILE blank;
    if (!readRecord(kPathData, kTemplate, blank)) {
        std::printf("The scenario template %s is missing or damaged.\n",
                    kindFilePath(kPathData, kTemplate).c_str());
        return false;
    }
    // Goes in before the sets are loaded, because `terrainType` of this record picks the terrain
    // when no name file does.
    gScenario.scn = blank;
    blankMap();
    loadScenarioSets();
    loadArmyData();
    return true;
}

FailedFile writeScenarioFile(std::string_view file, ByteView data) {
    return xFileSave(scenarioPath(file), data) ? FailedFile() : scenarioPath(file);
}

bool hasScenarioFile(std::string_view file) {
    const std::string path = scenarioPath(file);
    return !path.empty() && isPresent(path);
}

std::optional<Bytes> readScenarioFile(std::string_view file, std::string_view standIn) {
    if (hasScenarioFile(file)) return xFileLoad(scenarioPath(file));
    const std::string source = scenarioSourcePath(file);
    if (xFileExists(source)) return xFileLoad(source);
    return standIn.empty() ? Bytes() : loadKindFile(kPathData, standIn).value_or(Bytes());
}

FailedFile commit(dos::Transaction& transaction) {
    return transaction.commit() ? FailedFile() : transaction.failedPath();
}

FailedFile readScenario(std::string_view name) {
    // All files go into this fresh scenario, so a failure at any of them returns with `gScenario`
    // and `gScenarioInfo` as they were.
    const auto next = std::make_unique<Scenario>();
    const auto read = [&](std::string_view extension, auto& record) {
        return readRecord(kPathScenario, fileOfSet(name, extension), record);
    };
    const auto failed = [&](const char* extension) {
        // For "Isles" and ".map" this gives "ISLES.MAP".
        return upperCase(strf("%s%s", name, extension));
    };
    // The checks run from left to right: the name is tested before it becomes part of a path, and
    // the record before its `cityCount` and `ruinCount` serve as span lengths below.
    if (!dos::isPlainName(name) || !read(".scn", next->scn) || !hasPossibleSites(next->scn)) {
        return failed(".scn");
    }
    if (!read(".map", next->map)) return failed(".map");
    if (!read(".rd", next->roads)) return failed(".rd");
    const auto readTexts = [&](std::string_view extension, SiteTexts* slots, int count) {
        return readSiteTexts(fileOfSet(name, extension), std::span(slots, count));
    };
    if (!readTexts(".cty", next->cityTexts, next->scn.cityCount)) return failed(".cty");
    if (!readTexts(".spc", next->ruinTexts, next->scn.ruinCount)) return failed(".spc");

    gScenario = *next;
    // A scenario that no catalogue lists still opens, with a new record made from its name.
    gScenarioInfo = findScenarioInfo(name).value_or(newScenarioInfo(name));
    // Whatever its record says, this is the folder that it came from.
    for (Text<8>* field : {&gScenarioInfo.shortname, &gScenarioInfo.dirname}) {
        // A field that differs only in case is left alone, so the record's own spelling survives.
        if (!equalNoCase(*field, name)) field->fill(name);
    }
    settleAfterReading();
    // Needs `gScenarioInfo` and `gScenario.scn` to be the new ones, as the name files are found
    // through the first and the fallback terrain through the second.
    loadScenarioSets();
    // `loadScenarioSets` leaves an army set alone that is already bound, so its records are read
    // again here, unless they have unwritten changes.
    loadArmyData();
    rebuildOverviewColours();
    return std::nullopt;
}

FailedFile writeScenario() {
    xFileTransaction transaction;
    return finishWriting(transaction);
}

FailedFile makeScenarioFiles(std::string_view name, bool inherit) {
    // From here on `scenarioPath` leads to the new folder. The old record is kept both as the
    // source of the side files and for the way back.
    const SCENARIO_INFO old = std::exchange(gScenarioInfo, newScenarioInfo(name));
    FailedFile failure;
    {
        // The inner block ends the transaction's life before the sets are loaded again after a
        // failure.
        xFileTransaction transaction;
        // The folder name is passed without its final backslash, and the parent is made before the
        // scenario's own folder.
        xFileMakeDir(kScenarioFolder.substr(0, kScenarioFolder.size() - 1));
        xFileMakeDir(strf("%s%s", kScenarioFolder, name));
        copySideFiles(inherit ? std::optional(old.dirname.view()) : std::nullopt, transaction);
        // Runs between copying and writing: the name files just copied choose the sets.
        loadScenarioSets();
        failure = finishWriting(transaction);
    }
    if (failure) {
        // The record is restored first, because `loadScenarioSets` finds the old scenario's name
        // files through it.
        gScenarioInfo = old;
        loadScenarioSets();
    }
    return failure;
}

}  // namespace builder
