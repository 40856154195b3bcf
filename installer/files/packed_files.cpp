/*
 * Packs an item's folders into one file and unpacks such a file into a game folder. Packing lists
 * the source folders, fills in a header and passes both to `packIt`, which writes one section
 * after another. Unpacking checks the header, turns it into a list of `Section`s and passes that
 * to `unpackIt`, which must read them in the order in which they were written. No offsets are
 * stored: the position in the open archive is the state that the reading functions share, so even
 * an unwanted section has to be read past. What is unpacked lasts only if the transaction around
 * it commits.
 */
#include "installer/files/packed_files.h"

#include <algorithm>
#include <functional>

#include "library/files/file.h"
#include "library/files/zip.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"

namespace installer {
namespace {

// Where a header keeps what it says of one kind of set. Pointers to members let one loop serve all
// four kinds, though their fields lie apart.
struct SetFields {
    std::uint8_t PACKSCNHDR::*included;
    Text<10> PACKSCNHDR::*name;
    Int16 PACKSCNHDR::*files;
};

// The rows follow the order of `SetKind`, by which `PerSet` is indexed.
constexpr PerSet<SetFields> kSetFields{{{
    {&PACKSCNHDR::IncludeArmy, &PACKSCNHDR::ArmyName, &PACKSCNHDR::ArmyFiles},
    {&PACKSCNHDR::IncludeCity, &PACKSCNHDR::CityName, &PACKSCNHDR::CityFiles},
    {&PACKSCNHDR::IncludeShield, &PACKSCNHDR::ShieldName, &PACKSCNHDR::ShieldFiles},
    {&PACKSCNHDR::IncludeTerrain, &PACKSCNHDR::TerrainName, &PACKSCNHDR::TerrainFiles},
}}};

// A compressed set has neither a count nor an end mark. The file that marks its folder stands in
// for one: it is packed last, and a set without it is taken to be cut short.
bool isMarker(std::string_view name) {
    // Dropping the star turns "*.ARM" into ".ARM", which "knight.arm" then matches in capitals.
    // The marker of any kind of set will do, not just that of the set at hand.
    return std::ranges::any_of(kSetKinds, [name](SetKind kind) {
        return upperCase(name).ends_with(namesOf(itemKindOf(kind)).marker.substr(1));
    });
}

// --- Writing ---

struct SourceFolder {
    std::string path;  // with a trailing backslash
    std::vector<std::string> files;

    // `path` is declared before `files` and so is ready when the listing needs it. The folder is
    // listed once, which keeps the count in a header equal to the number of files packed.
    explicit SourceFolder(std::string_view folder)
        : path(strf("%s\\", folder)), files(xFileList(path + "*.*")) {}

    int count() const { return static_cast<int>(files.size()); }
};

Problem packCompressed(const xFile& archive, std::string_view folder, std::string_view name) {
    xZipPrefix(folder);
    const int result = xZipFile2File(name, archive.handle());
    if (result == kZipDone) return Problem::None;
    // Failing to write is the archive's trouble; any other failure is put down to the source file.
    return result == kZipNotWritten ? Problem::NotPacked : Problem::NotRead;
}

Problem packPlain(const xFile& archive, std::string_view folder, std::string_view name) {
    // The whole file is loaded first because its length goes in front of its bytes. A file that
    // cannot be read therefore leaves no record behind.
    const std::optional<Bytes> bytes = xFileLoad(strf("%s%s", folder, name));
    if (!bytes) return Problem::NotRead;
    const FILEHDR record{0, name, static_cast<int>(bytes->size())};
    const bool written = archive.write(bytesOf(record)) && archive.write(*bytes);
    return written ? Problem::None : Problem::NotPacked;
}

Outcome packDir(const xFile& archive, const SourceFolder& folder, bool compress) {
    for (const std::string& name : folder.files) {
        const Problem problem = (compress ? packCompressed : packPlain)(archive, folder.path, name);
        if (problem != Problem::None) return {problem, folder.path + name};
    }
    if (!compress && !archive.write(bytesOf(FILEHDR{.Last = 1}))) return {Problem::NotPacked};
    return {};
}

Outcome packIt(const std::string& file, ByteView header, const std::vector<SourceFolder>& folders,
               bool compress) {
    // All folders are checked before the archive is created, so an empty one does not cost an
    // existing packed file of the same name.
    for (const SourceFolder& folder : folders) {
        if (folder.files.empty()) return {Problem::NotRead, folder.path};
    }
    xFile archive(file, kOpenCreate);
    if (!archive) return {Problem::NotCreated, file};
    if (!archive.write(header)) return {Problem::NotPacked};
    for (const SourceFolder& folder : folders) {
        if (Outcome outcome = packDir(archive, folder, compress); outcome.failed()) return outcome;
    }
    // Closing by hand makes a failure to close part of the outcome, which a destructor could not
    // report.
    return {archive.close() ? Problem::None : Problem::NotPacked};
}

PACKHDR headerFor(ItemKind kind, const OBJREC& item, bool compress) {
    return {static_cast<int>(kind), compress, item.Name, upperCase(item.Directory)};
}

// --- Reading ---

struct Section {
    // Has no trailing backslash, unlike `SourceFolder::path`; the functions below add it where
    // they need it.
    std::string folder;
    // When empty it equals no number, so the loop in `unpackDir` runs on to the end of the
    // section.
    std::optional<int> files;  // a packed set does not say
    bool wanted = true;
};

// What came of reading one entry. `File` also stands for an entry that was passed over, so that
// unwanted sections are counted like the others.
enum class Step { File, End, Damaged, NotWritten };

// Seeking by 0 from here tells the position without moving it: at 400 in a file of 1000 bytes, 600
// are left.
int bytesLeft(const xFile& archive) {
    return xFileLength(archive.handle()) - xFileSeek(archive.handle(), 0, kFromHere);
}

Step unpackCompressed(const xFile& archive, const Section& section) {
    xZipPrefix(section.folder + '\\');
    switch ((section.wanted ? xUnzipFile2File : xUnzipSkipFile)(archive.handle())) {
        case kZipDone: return Step::File;
        // Whether the entries have run out too early is left to `unpackDir`, which knows the
        // count.
        case kZipNoEntry: return Step::End;
        case kZipNotRead:  // the packed file could not be read, which is no fault of the entry
        case kZipNotWritten: return Step::NotWritten;
        default: return Step::Damaged;
    }
}

Step unpackPlain(const xFile& archive, const Section& section) {
    FILEHDR record;
    if (!archive.read(writableBytesOf(record))) return Step::Damaged;
    // The closing record has nothing but its mark filled in, so it must be recognised before name
    // and length are checked.
    if (record.Last == 1) return Step::End;
    // The name becomes part of a path, so it must not lead out of the section's folder. The length
    // is held against what is left: a record that claims 5000 bytes with 300 to come is damaged,
    // and is found out before anything is written.
    if (record.Last != 0 || !dos::isPlainFileName(record.Name) || record.Length < 0 ||
        record.Length > bytesLeft(archive)) {
        return Step::Damaged;
    }
    if (!section.wanted) {
        // Leaves the position at the next record, just as unpacking the file would.
        xFileSeek(archive.handle(), record.Length, kFromHere);
        return Step::File;
    }
    const std::string target = strf("%s\\%s", section.folder, record.Name);
    return xFileHandle2File(archive.handle(), target, record.Length) ? Step::File
                                                                     : Step::NotWritten;
}

void tell(const Progress& progress, const xFile& archive) {
    // Wide, because the product outgrows 32 bits: 30,000,000 bytes read times 100 is
    // 3,000,000,000. An empty `progress` is allowed, and a length of 0 must not become a divisor.
    constexpr std::int64_t kWhole = 100;
    const std::int64_t length = xFileLength(archive.handle());
    if (progress && length > 0) {
        progress(static_cast<int>((length - bytesLeft(archive)) * kWhole / length));
    }
}

// Counts the section's files in `files`.
Problem unpackDir(const xFile& archive, const Section& section, bool compressed,
                  const Progress& progress, int& files) {
    xFileMakeDir(section.folder);
    // Compressed sections have no end mark, so one that is followed by another ends by its count.
    for (files = 0; !compressed || files != section.files; ++files) {
        const Step step = (compressed ? unpackCompressed : unpackPlain)(archive, section);
        if (step == Step::Damaged) return Problem::Damaged;
        if (step == Step::NotWritten) return Problem::NotUnpacked;
        tell(progress, archive);
        if (step == Step::End) break;
    }
    // A header that promises 12 files for a section that ends after 11 is damaged. Without a
    // count, `files` is compared with itself and passes.
    return files == section.files.value_or(files) ? Problem::None : Problem::Damaged;
}

bool holdsMarker(const xFile& archive) {
    // Expects the archive at its first entry. The position is put back below, since unpacking
    // starts from the same place.
    const int start = xFileSeek(archive.handle(), 0, kFromHere);
    bool found = false;
    do {
        // Looking at the name leaves the entry unread, so it still has to be skipped to reach the
        // next. A skip that fails, at the end or at a damaged entry, ends the search.
        found = isMarker(xUnzipNextName(archive.handle()));
    } while (!found && xUnzipSkipFile(archive.handle()) == kZipDone);
    xFileSeek(archive.handle(), start, kFromStart);
    return found;
}

// The kind's folder must be there already, and the item's folder must be there or be made, and take
// files. A folder made here goes again with a transaction that fails.
Outcome checkFolder(const Section& section) {
    if (!section.wanted) return {};
    // Keeps the backslash: "C:\QK\ARMY\VALDREN" gives "C:\QK\ARMY\", and the dot added below names
    // that folder itself.
    const std::string kind = section.folder.substr(0, section.folder.rfind('\\') + 1);
    if (!dos::isFolder(kind + '.')) return {Problem::NoFolder, kind};
    const std::string folder = section.folder + '\\';
    // Making a folder that exists may fail, which matters only if it is not there either.
    if (!xFileMakeDir(section.folder) && !dos::isFolder(folder + '.')) {
        return {Problem::NotWritable, kind};
    }
    // Creating a file is the test of whether the folder takes files. The object is a temporary,
    // gone by the end of the line.
    const bool writable = static_cast<bool>(xFile(folder + "QKPROBE.$$$", kOpenCreate));
    return writable ? Outcome{} : Outcome{Problem::NotWritable, folder};
}

// The first section is the item's own, which is never empty.
Outcome unpackIt(const xFile& archive, const std::vector<Section>& sections, bool compressed,
                 const Progress& progress) {
    // Opened before the folders are checked, as that may already make some. Each return before the
    // commit leaves it uncommitted.
    xFileTransaction transaction;
    // A loop of its own, so that a folder missing for the last section is found before the first
    // file is unpacked.
    for (const Section& section : sections) {
        if (Outcome outcome = checkFolder(section); outcome.failed()) return outcome;
    }
    for (const Section& section : sections) {
        int files = 0;
        const Problem problem = unpackDir(archive, section, compressed, progress, files);
        if (problem != Problem::None) return {problem};
        // The address tells the first section from the rest. A later one may be empty if its count
        // agrees.
        if (files == 0 && &section == &sections.front()) return {Problem::Damaged};
    }
    // Bytes after the last section mean that header and contents do not fit together, so even
    // files that unpacked well are given up.
    if (bytesLeft(archive) != 0) return {Problem::Damaged};
    return {transaction.commit() ? Problem::None : Problem::NotUnpacked};
}

// A name that fills its field is too long to be plain.
bool isSound(const PACKHDR& header) {
    return (header.Compressed == 0 || header.Compressed == 1) && dos::isPlainName(header.Directory);
}

bool isSound(const PACKSCNHDR& header) {
    const auto isSoundName = [](const std::string& name) {
        return name.empty() || dos::isPlainName(name);
    };
    // The conversion selects the overload for the common part; without it this function would call
    // itself without end. An empty set name is sound, because a scenario need not name every set.
    return isSound(PACKHDR(header)) && std::ranges::all_of(setNamesOf(header).values, isSoundName);
}

// On success the archive stands just behind the header, at byte 36 for a set or 96 for a scenario,
// where the first section begins. Callers go on reading from there.
template <Record Header>
Outcome readHeader(const xFile& archive, std::string_view file, Header& header) {
    if (!archive) return {Problem::NotRead, std::string(file)};
    const bool sound = archive.read(writableBytesOf(header)) && isSound(header);
    return {sound ? Problem::None : Problem::Damaged};
}

}  // namespace

std::string packedFileName(ItemKind kind, const OBJREC& item) {
    return strf("%s%s", upperCase(item.Directory), namesOf(kind).packedExtension);
}

Outcome packSet(ItemKind kind, const OBJREC& set, std::string_view dest, bool compress) {
    SourceFolder folder(set.path);
    // The order is otherwise kept: A.PIC, B.ARM, C.PIC becomes A.PIC, C.PIC, B.ARM. `holdsMarker`
    // relies on this to notice a compressed set that was cut short.
    std::ranges::stable_partition(folder.files, std::not_fn(isMarker));
    return packIt(strf("%s%s", dest, packedFileName(kind, set)),
                  bytesOf(headerFor(kind, set, compress)), {folder}, compress);
}

Outcome packScenario(const OBJREC& scenario, std::string_view source, std::string_view dest,
                     bool compress, const SetChoice& included) {
    // A scenario whose record cannot be read is still packed, with counts of 0.
    const ScenarioFacts facts = scenarioFacts(scenario, source).value_or(ScenarioFacts{});
    const SetNames names = findNames(scenario, source);
    std::vector<SourceFolder> folders{SourceFolder(scenario.path)};

    PACKSCNHDR header{headerFor(ItemKind::Scenario, scenario, compress)};
    header.NumCities = facts.cities;
    header.NumRuins = facts.ruins;
    header.NumSides = facts.sides;
    header.ScenarioFiles = folders.front().count();
    for (const SetKind kind : kSetKinds) {
        const SetFields& fields = kSetFields[kind];
        // Choice and name must both be in place before `hasSection` reads them. The name is stored
        // even for a set that is left out, so the header still tells which one the scenario uses.
        header.*fields.included = included[kind];
        header.*fields.name = names[kind];
        if (!hasSection(header, kind)) continue;
        // Folders are added in the order of `kSetKinds`, and `unpackScenario` builds its sections
        // in that same order.
        header.*fields.files =
            folders.emplace_back(itemFolder(source, itemKindOf(kind), names[kind])).count();
    }
    return packIt(strf("%s%s", dest, packedFileName(ItemKind::Scenario, scenario)), bytesOf(header),
                  folders, compress);
}

Outcome readScenarioHeader(std::string_view file, PACKSCNHDR& header) {
    return readHeader(xFile(file), file, header);
}

SetNames setNamesOf(const PACKSCNHDR& header) {
    SetNames names;
    for (const SetKind kind : kSetKinds) names[kind] = (header.*kSetFields[kind].name).str();
    return names;
}

// Packing and unpacking both ask here which sections the file has. If they disagreed, one set's
// files would be read as another's.
bool hasSection(const PACKSCNHDR& header, SetKind kind) {
    const SetFields& fields = kSetFields[kind];
    return header.*fields.included == 1 && !(header.*fields.name).empty();
}

SetChoice unpackableSets(const PACKSCNHDR& header, std::string_view dest) {
    SetChoice sets;
    for (const SetKind kind : kSetKinds) {
        const ItemKind item = itemKindOf(kind);
        const std::string name = (header.*kSetFields[kind].name).str();
        // `hasSection` comes first, so an empty name, which would stand for the kind's own folder,
        // is not looked up.
        sets[kind] = hasSection(header, kind) &&
                     !refuseLocked(item, name, itemFolder(dest, item, name)).failed();
    }
    return sets;
}

Outcome unpackSet(ItemKind kind, std::string_view file, std::string_view dest,
                  const Progress& progress) {
    const xFile archive(file);
    PACKHDR header;
    if (Outcome outcome = readHeader(archive, file, header); outcome.failed()) return outcome;
    const std::string folder = itemFolder(dest, kind, header.Directory);
    if (Outcome locked = refuseLocked(kind, header.Directory, folder); locked.failed()) {
        return locked;
    }
    const bool compressed = header.Compressed == 1;
    // Checked before anything is written. A plain set needs no marker, as its closing record shows
    // where it ends.
    if (compressed && !holdsMarker(archive)) return {Problem::Damaged};
    // A single section, without a count and wanted by default.
    return unpackIt(archive, {{folder}}, compressed, progress);
}

Outcome unpackScenario(std::string_view file, std::string_view dest, const SetChoice& wanted,
                       const Progress& progress) {
    const xFile archive(file);
    PACKSCNHDR header;
    if (Outcome outcome = readHeader(archive, file, header); outcome.failed()) return outcome;

    const std::string folder = itemFolder(dest, ItemKind::Scenario, header.Directory);
    if (Outcome locked = refuseLocked(ItemKind::Scenario, header.Directory, folder);
        locked.failed()) {
        return locked;
    }
    std::vector<Section> sections{{folder, int{header.ScenarioFiles}}};
    const SetChoice allowed = unpackableSets(header, dest);
    for (const SetKind kind : kSetKinds) {
        if (!hasSection(header, kind)) continue;
        const SetFields& fields = kSetFields[kind];
        // A set that is unwanted or locked still gets its section. With the army declined and the
        // city wanted, the army's files are read past by their count, and the city's then begin
        // where they should.
        sections.push_back({itemFolder(dest, itemKindOf(kind), header.*fields.name),
                            int{header.*fields.files}, wanted[kind] && allowed[kind]});
    }
    return unpackIt(archive, sections, header.Compressed == 1, progress);
}

}  // namespace installer
