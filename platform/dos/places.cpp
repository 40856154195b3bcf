// The mounted drives, and the way from a DOS path to the host's.
#include "platform/dos/places.h"

#include <dirent.h>
#include <sys/stat.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/dos/interrupts.h"
#include "platform/dos/journal.h"
#include "platform/dos/machine.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

constexpr int kDriveC = 2;
constexpr std::string_view kSeparators = "\\/";

constexpr std::pair<std::string_view, DriveKind> kKindNames[] = {
    {"removable", DriveKind::Removable},
    {"fixed", DriveKind::Fixed},
    {"ram", DriveKind::Ram},
    {"cd", DriveKind::Cd},
    {"network", DriveKind::Network},
    {"subst", DriveKind::Subst},
};

struct Drive {
    DriveKind kind;
    std::string root;  // without links
};

// The current folder is kept twice, and both forms must name the same folder: currentNames as DOS
// shows it, currentHost as the host spells it.
struct Mounts {
    std::array<std::optional<Drive>, kDriveCount> drives;
    int currentDrive = kDriveC;
    Names currentNames;  // below the drive's root, in upper case
    std::string currentHost;
};

std::optional<Mounts> l_mounts;

// Mounts on the first question. When that fails, the answer is a table without drives, so locate
// finds nothing, and the next call tries again.
const Mounts& mounts() {
    static const Mounts none;
    if (!l_mounts) mountFromEnvironment();
    return l_mounts ? *l_mounts : none;
}

const Drive* driveAt(int drive) {
    if (drive < 0 || drive >= kDriveCount || !mounts().drives[drive]) return nullptr;
    return &*mounts().drives[drive];
}

// The pieces between the separators, without the empty ones.
Names split(std::string_view text, std::string_view separators) {
    Names pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(separators), text.size());
        if (end > 0) pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

bool hasDriveLetter(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

int driveNumber(std::string_view path) { return upperCase(path.substr(0, 1))[0] - 'A'; }

bool holds(std::string_view folder, std::string_view host) {
    // The slash that joined adds keeps /games from holding /games2, while the root / stays as it
    // is.
    return host == folder || host.starts_with(joined(folder, ""));
}

// The drive with the deepest root that holds the host path; among equals, `preferred`.
std::optional<int> innermostDrive(const Mounts& all, std::string_view host,
                                  std::optional<int> preferred = {}) {
    std::optional<int> best = preferred;
    for (int number = 0; number < kDriveCount; ++number) {
        const std::optional<Drive>& drive = all.drives[number];
        if (!drive || !holds(drive->root, host)) continue;
        // Only a strictly deeper root wins, so `preferred`, or else the lowest drive number, keeps
        // its place among equals.
        if (!best || drive->root.size() > all.drives[*best]->root.size()) best = number;
    }
    return best;
}

std::string withoutLinks(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path real = fs::weakly_canonical(absolute, error);
    std::string host = error ? absolute.lexically_normal() : real;
    if (host.size() > 1 && host.back() == '/') host.pop_back();
    return host;
}

std::optional<std::string> addDrive(Mounts& all, std::string_view text) {
    const std::size_t equals = text.find('=');
    const int number = driveNumber(text);
    if (!hasDriveLetter(text) || number < 0 || number >= kDriveCount || equals == text.npos ||
        equals + 1 == text.size()) {
        return strf("\"%s\" is not of the form D:kind=folder", text);
    }
    if (all.drives[number]) return strf("drive %c: is given twice", 'A' + number);

    // The checks above put the equals sign at 2 or later, so the length cannot wrap: in
    // D:cd=/mnt/disc it stands at 4, which leaves cd.
    const std::string_view kindName = text.substr(2, equals - 2);
    for (const auto& [name, kind] : kKindNames) {
        if (!equalNoCase(name, kindName)) continue;
        const fs::path folder = fs::path(all.currentHost) / text.substr(equals + 1);
        all.drives[number] = Drive{kind, withoutLinks(folder)};
        return std::nullopt;
    }
    return strf("\"%s\" is none of removable, fixed, ram, cd, network and subst", kindName);
}

bool isReady(const Drive& drive) { return nodeAt(drive.root) == Node::Folder; }

// Raises the critical error again as long as the folder is missing and the handler answers with a
// retry. The drive must be mounted.
bool becomesReady(int number) {
    while (!isReady(*driveAt(number))) {
        if (interrupt(kCriticalErrorVector, {.ax = number}).ax != kRetryError) return false;
    }
    return true;
}

// Walks a path that has no drive letter, starting from `names`.
bool walk(Names& names, std::string_view path) {
    // The length is given so that the zero character counts as forbidden too. A colon is wrong
    // here because the drive letter has been taken off.
    constexpr std::string_view kForbidden("*?:\0", 4);
    if (path.find_first_of(kForbidden) != path.npos) return false;
    if (path.find_first_of(kSeparators) == 0) names.clear();
    for (std::string& name : split(upperCase(path), kSeparators)) {
        if (name == "..") {
            if (!names.empty()) names.pop_back();
        } else if (name != ".") {
            // Final dots and spaces do not count, so README. becomes README; a name of nothing
            // else, such as three dots, is refused.
            name.erase(name.find_last_not_of(". ") + 1);
            if (name.empty()) return false;
            names.push_back(std::move(name));
        }
    }
    return true;
}

// The host's spelling of a name in a folder. A link must lead to something inside the drive, and is
// followed unless it ends the path, where deleting or replacing is meant for the link itself.
std::optional<std::string> step(int drive, const std::string& folder, const std::string& name,
                                bool last) {
    std::string host = joined(folder, name);
    struct stat status {};
    // Names arrive in upper case, so a file spelt that way is found at once, without a search of
    // the folder.
    if (lstat(host.c_str(), &status) != 0) {
        const std::optional<std::string> found = nameInAnyCase(folder, name);
        // A missing name is an answer only at the end of the path, where a file may yet be made; a
        // missing folder on the way fails.
        if (!found) return last ? std::optional(host) : std::nullopt;
        host = joined(folder, *found);
        if (lstat(host.c_str(), &status) != 0) return std::nullopt;
    }
    if (!S_ISLNK(status.st_mode)) return host;
    const std::optional<std::string> target = followInside(drive, host);
    // A link that leads out of the drive or to nothing is refused even as the last name.
    return target && last ? host : target;
}

}  // namespace

// --- Mounting ---

std::optional<std::string> mount(std::string_view drives, std::string_view current) {
    // Built apart and moved into place at the end, so a list with a mistake leaves the earlier
    // mounts as they were.
    Mounts all;
    all.currentHost = withoutLinks(current);
    for (const std::string& text : split(drives, ";")) {
        if (auto problem = addDrive(all, text)) return problem;
    }
    if (const std::optional<int> drive = innermostDrive(all, all.currentHost)) {
        all.currentDrive = *drive;
        const std::string below = all.currentHost.substr(all.drives[*drive]->root.size());
        all.currentNames = split(upperCase(below), "/");
    } else if (all.drives[kDriveC]) {
        return "drive C: is taken, and no drive holds the current folder";
    } else {
        all.drives[kDriveC] = Drive{DriveKind::Fixed, all.currentHost};
    }
    l_mounts = std::move(all);
    // A write past a file size limit fails as one to a full disk does, and is reported.
    std::signal(SIGXFSZ, SIG_IGN);
    // Comes after the table is set: a question about drives during recovery is answered from it
    // and does not mount again.
    journal::recover(l_mounts->currentHost);
    return std::nullopt;
}

std::optional<std::string> mountFromEnvironment() {
    if (l_mounts) return std::nullopt;
    const char* drives = std::getenv("QK_DRIVES");
    const std::optional<std::string> problem = mount(drives ? drives : "", ".");
    return problem ? "QK_DRIVES: " + *problem : problem;
}

std::string currentFolder() {
    std::string folder = strf("%c:", 'A' + mounts().currentDrive);
    for (const std::string& name : mounts().currentNames) folder += '\\' + name;
    return mounts().currentNames.empty() ? folder + '\\' : folder;
}

std::string currentHostFolder() { return mounts().currentHost; }

// The current folder comes before any drive, with a dot as its anchor. With /games/qk current,
// /games/qk/save/a becomes .:save/a; a file x in the root of D becomes D:x, unless D is a CD
// drive, which gives nothing.
std::optional<std::string> anchoredPath(const std::string& host) {
    const Mounts& all = mounts();
    const std::optional<int> drive = innermostDrive(all, host);
    std::string root = all.currentHost;
    char anchor = '.';
    if (!holds(root, host)) {
        if (!drive || !anchorFolder(static_cast<char>('A' + *drive))) return std::nullopt;
        root = all.drives[*drive]->root;
        anchor = static_cast<char>('A' + *drive);
    }
    const std::size_t start = root.size() + (root.ends_with('/') ? 0 : 1);
    // When the host path is the root itself, start may lie one past its end, and substr would
    // throw without the limit.
    const std::string below = host.substr(std::min(host.size(), start));
    return strf("%c:%s", anchor, below);
}

std::optional<std::string> anchorFolder(char anchor) {
    const Drive* drive = driveAt(anchor - 'A');
    if (!drive || drive->kind == DriveKind::Cd) return std::nullopt;
    return drive->root;
}

std::optional<DriveKind> driveKind(int drive) {
    const Drive* mounted = driveAt(drive);
    return mounted ? std::optional(mounted->kind) : std::nullopt;
}

std::optional<DiskSpace> diskSpace(int drive) {
    const Drive* mounted = driveAt(drive);
    if (!mounted || !isReady(*mounted)) return std::nullopt;
    std::error_code error;
    const fs::space_info space = fs::space(mounted->root, error);
    if (error) return std::nullopt;
    // A CD never has free space. The total is raised to the free figure, since a probe value may
    // exceed what the host disk holds.
    const std::uint64_t free =
        mounted->kind == DriveKind::Cd ? 0 : probes().freeDiskBytes.value_or(space.available);
    return DiskSpace{free, std::max<std::uint64_t>(space.capacity, free)};
}

// --- Paths ---

std::optional<Place> locate(std::string_view path) {
    if (path.empty()) return std::nullopt;
    const Mounts& all = mounts();
    const int drive = hasDriveLetter(path) ? driveNumber(path) : all.currentDrive;
    if (!driveAt(drive) || !becomesReady(drive)) return std::nullopt;

    // Only one drive has a current folder, so a path such as D:A on another drive starts at that
    // drive's root.
    const Names& current = drive == all.currentDrive ? all.currentNames : Names();
    Names names = current;
    if (!walk(names, path.substr(hasDriveLetter(path) ? 2 : 0))) return std::nullopt;

    // The current folder is known by its host name, whatever else differs from it only in case.
    const bool belowCurrent =
        !current.empty() && std::ranges::mismatch(current, names).in1 == current.end();
    std::optional<std::string> host = belowCurrent ? all.currentHost : driveAt(drive)->root;
    // With GAMES\QK current, GAMES\QK\DATA begins at index 2 from currentHost, and just DATA is
    // looked up on the host.
    for (std::size_t i = belowCurrent ? current.size() : 0; i < names.size(); ++i) {
        host = step(drive, *host, names[i], i + 1 == names.size());
        if (!host) return std::nullopt;
    }
    return Place{*host, drive, names.empty()};
}

std::optional<Place> locateForChange(std::string_view path) {
    const std::optional<Place> place = locate(path);
    if (!place || place->isRoot || driveKind(place->drive) == DriveKind::Cd) return std::nullopt;
    // A CD may be mounted inside another drive's folder: with C at /games and a CD at /games/disc,
    // C:\DISC\A belongs to the CD and is refused. Passing the place's own drive keeps the result
    // from being empty.
    const int owner = *innermostDrive(mounts(), place->host, place->drive);
    return driveKind(owner) == DriveKind::Cd ? std::nullopt : place;
}

// Resolves the whole chain of links before the test, so a target that does not exist fails as one
// outside the root does.
std::optional<std::string> followInside(int drive, const std::string& host) {
    std::error_code error;
    const std::string real = fs::canonical(host, error);
    if (error || !holds(driveAt(drive)->root, real)) return std::nullopt;
    return real;
}

// The four parts joined give the path again: C:\GAMES\QK.EXE falls into C:, \GAMES\, QK and .EXE.
// The last dot parts the extension.
PathParts splitPath(std::string_view path) {
    PathParts parts;
    if (hasDriveLetter(path)) parts.drive = path.substr(0, 2);
    path.remove_prefix(parts.drive.size());
    parts.folder = path.substr(0, path.find_last_of(kSeparators) + 1);
    path.remove_prefix(parts.folder.size());
    parts.name = path == "." || path == ".." ? path : path.substr(0, path.rfind('.'));
    parts.extension = path.substr(parts.name.size());
    return parts;
}

bool isPlainName(std::string_view name) {
    constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&'()-@^_`{}~";
    constexpr std::size_t kLongestName = 8;
    return !name.empty() && name.size() <= kLongestName &&
           upperCase(name).find_first_not_of(kAllowed) == name.npos;
}

bool isPlainFileName(std::string_view name) {
    constexpr std::size_t kLongestExtension = 3;
    const std::size_t dot = name.find('.');
    if (dot == name.npos) return isPlainName(name);
    // Everything after the first dot counts, so A.B.C fails on its second dot, while README.
    // passes with an empty extension.
    const std::string_view extension = name.substr(dot + 1);
    return isPlainName(name.substr(0, dot)) && extension.size() <= kLongestExtension &&
           (extension.empty() || isPlainName(extension));
}

bool isSamePlace(std::string_view a, std::string_view b) {
    const std::optional<Place> first = locate(a);
    const std::optional<Place> second = locate(b);
    std::error_code error;
    // Compares the files themselves, so two spellings, links or drives can name one place; a file
    // that does not exist is never the same as anything.
    return first && second && fs::equivalent(first->host, second->host, error);
}

// --- The host's files ---

Node nodeAt(const std::string& host) {
    struct stat status {};
    // stat follows links, so a link to a folder counts as a folder and a broken one as missing.
    if (stat(host.c_str(), &status) != 0) return Node::Missing;
    if (S_ISDIR(status.st_mode)) return Node::Folder;
    return S_ISREG(status.st_mode) ? Node::File : Node::Other;
}

Names namesIn(const std::string& host) {
    Names names;
    const auto close = [](DIR* folder) { closedir(folder); };
    // unique_ptr does not call its deleter for null, so a folder that cannot be opened gives an
    // empty list and no closedir.
    const std::unique_ptr<DIR, decltype(close)> folder(opendir(host.c_str()));
    if (!folder) return names;
    while (const dirent* entry = readdir(folder.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

std::string joined(std::string_view folder, std::string_view name) {
    std::string host(folder);
    if (!host.ends_with('/')) host += '/';
    return host.append(name);
}

std::string parentOf(std::string_view host) {
    // The lower limit of 1 keeps the slash, so the parent of /games is / and not empty. Expects an
    // absolute path.
    return std::string(host.substr(0, std::max<std::size_t>(host.rfind('/'), 1)));
}

}  // namespace dos
