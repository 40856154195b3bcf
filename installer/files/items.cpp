/*
 * Turns folders and packed files on disk into `OBJREC` records, and copies, deletes or describes
 * what those stand for. An unpacked item is recognised by a marker file in its folder, which also
 * supplies its long name; a packed one is recognised by its extension. The sets of a scenario come
 * from name files in its folder or from its packed header, and `withDefaultSets` then fills the
 * gaps from the terrain set. No results are kept between calls, so each call reads the disk again.
 */
#include "installer/files/items.h"

#include <tuple>

#include "common/records.h"
#include "installer/files/packed_files.h"
#include "library/files/file.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"

namespace installer {
namespace {

using common::SCENARIO_INFO;

// In bytes. The name in a packed scenario's header has room for 22, and `scenarioFacts` cuts it to
// this length as well.
constexpr int kLongestName = 19;
constexpr std::string_view kDefaultTerrain = "Grass";

// The rows follow the order of `ItemKind`, whose value is the index in `namesOf`.
constexpr KindNames kKindNames[kItemKindCount] = {
    {"SCENARIO", "SCENARIO.DAT", ".SCZ", "VALDREN"},
    {"ARMY", "*.ARM", ".ARZ", "VALDREN"},
    {"CITY", "*.CIT", ".CIZ", "VALDREN"},
    {"SHIELD", "*.SHI", ".SHZ", "VALDREN"},
    {"TERRAIN", "*.TER", ".TEZ", "GRASS"},
};

// Both a scenario's record and a set's marker begin with the name.
std::optional<std::string> readLongName(std::string_view marker) {
    const xFile file(marker);
    Text<kLongestName> name;
    // A negative result alone counts as a failure, so a marker shorter than the field still gives
    // its name.
    if (xFileRead(file.handle(), writableBytesOf(name)) < 0) return std::nullopt;
    return std::string(common::firstLineOf(name));
}

std::vector<OBJREC> findUnpacked(ItemKind kind, std::string_view gameFolder) {
    const std::string kindFolder = itemFolder(gameFolder, kind, "");
    std::vector<OBJREC> items;
    // The search takes no handle: the library holds its state, and `xFileBelowPath` tells the
    // folder of the latest match. Another search of this sort must not start inside the loop.
    for (auto marker = xFileFindFirstBelow(kindFolder, namesOf(kind).marker); marker;
         marker = xFileFindNextBelow()) {
        std::string folder = xFileBelowPath();
        const std::optional<std::string> name = readLongName(folder + *marker);
        // A stray marker must not make an item of the folder that holds all the others.
        if (!name || folder == kindFolder) continue;
        // For a marker in "C:\QK\ARMY\VALDREN\" the backslash is dropped, `Directory` becomes
        // "VALDREN" and `path` "C:\QK\ARMY\VALDREN".
        folder.pop_back();
        items.push_back({false, *name, folder.substr(folder.rfind('\\') + 1), folder});
    }
    return items;
}

// False orders before true, which puts the unpacked items first. Names compare by character code,
// so a capital comes before any small letter.
bool cmpObjrec(const OBJREC& a, const OBJREC& b) {
    return std::tie(a.Packed, a.Name) < std::tie(b.Packed, b.Name);
}

std::string lookForName(std::string_view folder, SetKind kind) {
    return common::readNameFile(strf("%s\\%s", folder, common::layoutOf(kind).nameFile));
}

Outcome copyDir(std::string_view from, std::string_view kindFolder, std::string_view directory) {
    // Opened before the folder is made, so that this belongs to the transaction too. The results
    // of the two calls are not looked at; the commit decides the outcome.
    xFileTransaction transaction;
    xFileMakeDir(kindFolder);
    xFileCopyAll(from, strf("%s%s", kindFolder, directory));
    if (transaction.commit()) return {};
    return {Problem::NotCopied, transaction.failedPath()};
}

}  // namespace

const KindNames& namesOf(ItemKind kind) { return kKindNames[static_cast<int>(kind)]; }

std::string itemFolder(std::string_view gameFolder, ItemKind kind, std::string_view directory) {
    return strf("%s%s\\%s", gameFolder, namesOf(kind).folder, directory);
}

std::vector<OBJREC> listItems(ItemKind kind, std::string_view gameFolder) {
    std::vector<OBJREC> items = findUnpacked(kind, gameFolder);
    for (const auto& file : xFileList(strf("%s*%s", gameFolder, namesOf(kind).packedExtension))) {
        items.push_back({true, lowerCase(file), "", strf("%s%s", gameFolder, file)});
    }
    // The cut comes before the sort, so it drops what was found last, beginning with the packed
    // files, and not what is last by name.
    if (std::ssize(items) > kMaxListedItems) items.resize(kMaxListedItems);
    std::ranges::stable_sort(items, cmpObjrec);
    return items;
}

bool isLocked(ItemKind kind, std::string_view directory) {
    return equalNoCase(directory, namesOf(kind).locked);
}

Outcome copyItem(ItemKind kind, const OBJREC& item, std::string_view gameFolder) {
    if (!item.Packed) return copyDir(item.path, itemFolder(gameFolder, kind, ""), item.Directory);
    // A packed item's `Name` is its file name, and so serves as the name of the target.
    if (xFileCopy(item.path, strf("%s%s", gameFolder, item.Name))) return {};
    return {Problem::NotCopied, item.path};
}

Outcome refuseLocked(ItemKind kind, std::string_view directory, const std::string& folder) {
    // There, as the librarian would list it; an empty folder is not.
    const bool there = !xFileList(strf("%s\\%s", folder, namesOf(kind).marker)).empty();
    if (!isLocked(kind, directory) || !there) return {};
    return {Problem::Locked, folder};
}

Outcome deleteItem(ItemKind kind, const OBJREC& item) {
    // A packed item has an empty `Directory`, which matches no locked name, so this stops only
    // unpacked items.
    if (Outcome locked = refuseLocked(kind, item.Directory, item.path); locked.failed()) {
        return locked;
    }
    const bool gone = item.Packed
                          ? xFileDelete(item.path)
                          : common::deleteItemFolder(item.path) == common::FolderDeletion::Whole;
    return gone ? Outcome{} : Outcome{Problem::NotDeleted, item.path};
}

SetNames withDefaultSets(SetNames names, std::string_view gameFolder) {
    // The terrain must be settled first, because its folder is where the other names are looked
    // up. A scenario that names only an army keeps that army, gets "Grass" as its terrain, and
    // takes its city and shield from the name files in TERRAIN\Grass. A name can still be empty
    // afterwards, if the terrain set has none to give.
    std::string& terrain = names[SetKind::Terrain];
    if (terrain.empty()) terrain = kDefaultTerrain;
    const std::string terrainFolder = itemFolder(gameFolder, ItemKind::Terrain, terrain);
    for (const SetKind kind : kSetKinds) {
        if (names[kind].empty()) names[kind] = lookForName(terrainFolder, kind);
    }
    return names;
}

SetNames findNames(const OBJREC& scenario, std::string_view gameFolder) {
    SetNames names;
    for (const SetKind kind : kSetKinds) names[kind] = lookForName(scenario.path, kind);
    return withDefaultSets(names, gameFolder);
}

std::optional<ScenarioFacts> scenarioFacts(const OBJREC& scenario, std::string_view gameFolder) {
    if (scenario.Packed) {
        PACKSCNHDR header;
        if (readScenarioHeader(scenario.path, header).failed()) return std::nullopt;
        return ScenarioFacts{std::string(header.Name.view().substr(0, kLongestName)),
                             header.NumSides, header.NumCities, header.NumRuins,
                             withDefaultSets(setNamesOf(header), gameFolder)};
    }
    const auto record =
        xFileLoadRecord<SCENARIO_INFO>(strf("%s\\%s", scenario.path, common::kScenarioRecordFile));
    if (!record) return std::nullopt;
    return ScenarioFacts{scenario.Name, record->numSides, record->numCities, record->numRuins,
                         findNames(scenario, gameFolder)};
}

std::string setTitle(SetKind kind, std::string_view directory, std::string_view gameFolder) {
    const ItemKind item = itemKindOf(kind);
    // The name comes from a scenario's files, which must not lead outside the game folder.
    if (!dos::isPlainName(directory)) return upperCase(directory);
    const std::string folder = itemFolder(gameFolder, item, directory);
    for (const std::string& marker : xFileList(strf("%s\\%s", folder, namesOf(item).marker))) {
        const std::optional<std::string> name = readLongName(strf("%s\\%s", folder, marker));
        // The first marker with a name that is not empty wins; the others are not read.
        if (name && !name->empty()) return *name;
    }
    return upperCase(directory);
}

std::vector<std::string> scenariosUsing(SetKind kind, std::string_view directory,
                                        std::string_view gameFolder) {
    std::vector<std::string> names;
    for (const OBJREC& scenario : findUnpacked(ItemKind::Scenario, gameFolder)) {
        // Defaults count as use: a scenario that names no terrain is listed for "Grass". The
        // comparison ignores case, since the name files and the folder may differ in it.
        if (equalNoCase(findNames(scenario, gameFolder)[kind], directory)) {
            names.push_back(scenario.Name);
        }
    }
    return names;
}

}  // namespace installer
