/*
 * Rebuilds and reads the lists of installed sets and scenarios. findFiles turns folders into
 * records through a callback and sorts them; writeLists then stores the local list and the merged
 * one in a single transaction. A list is a file of bare records end to end, with no header or
 * count. Both inputs of a merge must be in the order of sortKey, because merged walks them side by
 * side. The templates serve both kinds of record, and the overloads of sortKey pick the name that
 * counts.
 */
#include "common/catalogues.h"

#include "common/quick_sort.h"
#include "library/files/file.h"
#include "platform/base/text.h"

namespace common {
namespace {

constexpr char kEndOfFileMark = 0x1A;

// Upper case makes the order ignore case, so "Bane" on the CD and "BANE" in the local list are one
// name to merged.
std::string sortKey(const SET_INFO& set) { return upperCase(set.longname); }
std::string sortKey(const SCENARIO_INFO& scenario) { return upperCase(scenario.listname); }

template <class Entry>
void sortByName(std::vector<Entry>& list) {
    // The keys are made once, not at each comparison. Every swap must move the key with its entry,
    // since `compare` looks at the keys alone.
    std::vector<std::string> keys;
    for (const Entry& entry : list) keys.push_back(sortKey(entry));
    const auto swap = [&](int a, int b) {
        std::swap(list[a], list[b]);
        std::swap(keys[a], keys[b]);
    };
    const auto compare = [&](int a, int b) {
        // string::compare may return any negative or positive number, so it is cut to -1, 0 or 1
        // before the cast.
        return static_cast<CompareResults>(std::clamp(keys[a].compare(keys[b]), -1, 1));
    };
    // The bounds are inclusive. An empty list gives 0 and -1, a range with nothing in it.
    QuickSort(0, static_cast<int>(list.size()) - 1, swap, compare);
}

// Fills the start of a record or field from a file, which may be shorter.
template <Record T>
bool readInto(T& record, std::string_view path) {
    const xFile file(path);
    if (file) xFileRead(file.handle(), writableBytesOf(record));
    // Tells whether the file could be opened, not how much of the record it filled.
    return static_cast<bool>(file);
}

template <class Entry>
std::vector<Entry> readList(std::string_view path) {
    const Bytes file = xFileLoad(path).value_or(Bytes());
    std::vector<Entry> list;
    // The number of records read so far gives the next offset: after three it is 3 *
    // sizeof(Entry). The list ends where recordAt finds no record.
    while (const auto entry = recordAt<Entry>(file, list.size() * sizeof(Entry))) {
        list.push_back(*entry);
    }
    return list;
}

template <class Entry>
void writeList(std::string_view path, const std::vector<Entry>& list) {
    Bytes file;
    for (const Entry& entry : list) append(file, bytesOf(entry));
    // An empty list removes the file, so an older list does not stay behind, and readList takes
    // the missing file as empty.
    if (file.empty()) {
        xFileDelete(path);
    } else {
        xFileSave(path, file);
    }
}

// `read` gives the record of a folder, or nothing for one that is not to be listed.
template <class Entry, class Read>
std::vector<Entry> findFiles(std::string_view folder, std::size_t limit, Read read) {
    std::vector<Entry> list;
    for (const std::string& name : xFileListFolders(folder)) {
        // The limit counts records, not folders: one for which `read` gives nothing does not use
        // up a place.
        if (list.size() == limit) break;
        if (const std::optional<Entry> entry = read(name)) list.push_back(*entry);
    }
    sortByName(list);
    return list;
}

// With Alpha and Delta on the CD and Delta and Echo in the local list, the result is Alpha, the
// local Delta, Echo. On equal names both iterators advance, which drops the CD's record.
template <class Entry>
std::vector<Entry> merged(const std::vector<Entry>& onCD, const std::vector<Entry>& local) {
    std::vector<Entry> all;
    auto a = onCD.begin();
    auto b = local.begin();
    while (a != onCD.end() || b != local.end()) {
        // A list that has run out counts as the later one, so the rest of the other is copied.
        // These tests also keep an end iterator from being dereferenced.
        const int order = a == onCD.end()    ? 1
                          : b == local.end() ? -1
                                             : sortKey(*a).compare(sortKey(*b));
        all.push_back(order < 0 ? *a : *b);
        if (order <= 0) ++a;
        if (order >= 0) ++b;
    }
    return all;
}

// The two lists of a catalogue are replaced together.
template <class Entry>
void writeLists(std::string_view catalogue, const std::vector<Entry>& local, bool mergedWithoutCD) {
    xFileTransaction transaction;
    const std::string localPath = listPath(catalogue, Listing::Local);
    writeList(localPath, local);
    // Stays empty for sets without a CD, and writeList then deletes the merged file.
    std::vector<Entry> all;
    if (gHasCDRom) {
        // The CD's list is merged as it was stored, without sorting it again, so it must already
        // be in order.
        all = merged(readList<Entry>(pathOnCD(localPath)), local);
    } else if (mergedWithoutCD) {
        all = local;
    }
    writeList(listPath(catalogue, Listing::Merged), all);
    static_cast<void>(transaction.commit());
}

std::optional<SET_INFO> readSet(SetKind kind, std::string_view folder) {
    SET_INFO set{.filename = lowerCase(folder)};
    const std::string path = longNamePath(kind, folder);
    if (!readInto(set.longname, path)) {
        // No file means that the folder holds no set. A file that exists but cannot be opened
        // still gives an entry, under the name of its folder.
        if (!xFileExists(path)) return std::nullopt;
        set.longname = set.filename.view();
    }
    char& second = set.longname.chars[1];
    // A city's name of one character may be followed by the mark: "A" and 0x1A become plain "A".
    if (kind == SetKind::City && second == kEndOfFileMark) second = '\0';
    return set;
}

std::optional<SCENARIO_INFO> readScenario(std::string_view folder) {
    SCENARIO_INFO scenario;
    const std::string path = strf("%s%s\\%s", kScenarioFolder, folder, kScenarioRecordFile);
    return readInto(scenario, path) ? std::optional(scenario) : std::nullopt;
}

}  // namespace

void remakeSetList(SetKind kind) {
    const SetLayout& layout = layoutOf(kind);
    const auto read = [kind](std::string_view folder) { return readSet(kind, folder); };
    writeLists(layout.catalogue, findFiles<SET_INFO>(layout.folder, kMaxListedSets, read), false);
}

void remakeScenarioData() {
    writeLists(kScenarioCatalogue,
               findFiles<SCENARIO_INFO>(kScenarioFolder, kMaxListedScenarios, readScenario), true);
}

void remakeCatalogues() {
    remakeScenarioData();
    remakeArmySetList();
    remakeCitySetList();
    remakeShieldSetList();
    remakeTerrainList();
}

std::string listPath(std::string_view catalogue, Listing listing) {
    return strf("data\\%s.%s", catalogue, listing == Listing::Local ? "dat" : "all");
}

std::vector<SET_INFO> readSetCatalogue(SetKind kind, Listing listing) {
    return readList<SET_INFO>(listPath(layoutOf(kind).catalogue, listing));
}

std::vector<SCENARIO_INFO> readScenarioCatalogue(Listing listing) {
    return readList<SCENARIO_INFO>(listPath(kScenarioCatalogue, listing));
}

}  // namespace common
