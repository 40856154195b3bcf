#include "platform/dos/journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <utility>

#include "platform/base/text.h"
#include "platform/dos/places.h"

namespace dos::journal {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view kWorkPrefix = ".qk-work-";
constexpr char kTemporaryFolder = 'T';
constexpr char kMadeFolder = 'M';
constexpr char kDrive = 'V';
constexpr char kPlanStart = 'J';
constexpr char kPlanEnd = 'E';
// Far more than the plan of the largest commit needs, and little enough to read at once.
constexpr off_t kLargestWorkFile = 64 << 20;

// All three as long as each other, so that one write in place turns a commit into another.
constexpr std::string_view kCommitting = "commit";
constexpr std::string_view kUndoing = "revert";
constexpr std::string_view kFinished = "finish";
static_assert(kUndoing.size() == kCommitting.size() && kFinished.size() == kCommitting.size());

// --- Descriptors and names ---

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        reset();
        descriptor_ = std::exchange(other.descriptor_, -1);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }
    void reset() {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_ = -1;
};

Descriptor openFolderAt(int folder, const std::string& name) {
    return Descriptor(
        ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

Descriptor openHostFolder(const std::string& host) {
    return Descriptor(::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// A link counts as something else than a file or a folder: it is never followed.
Node nodeIn(int folder, const std::string& name) {
    struct stat status {};
    if (name.empty() || fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return Node::Missing;
    }
    if (S_ISDIR(status.st_mode)) return Node::Folder;
    return S_ISREG(status.st_mode) ? Node::File : Node::Other;
}

bool moveIn(int folder, const std::string& from, const std::string& to) {
    return renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

bool unlinkIn(int folder, const std::string& name) {
    return unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT;
}

Names namesAt(int folder) {
    Names names;
    const int copy = ::dup(folder);
    if (copy < 0) return names;
    const auto close = [](DIR* open) { closedir(open); };
    const std::unique_ptr<DIR, decltype(close)> listing(fdopendir(copy));
    if (!listing) {
        ::close(copy);
        return names;
    }
    // The copy shares its position with the original, which may have been read before.
    rewinddir(listing.get());
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

// Removes the names in a folder that begin with `prefix`, and the folders among them that hold no
// more than temporary names.
void removeNamesAt(int folder, std::string_view prefix) {
    for (const std::string& name : namesAt(folder)) {
        if (!name.starts_with(prefix) || unlinkIn(folder, name)) continue;
        if (nodeIn(folder, name) != Node::Folder) continue;
        const Descriptor inside = openFolderAt(folder, name);
        if (inside.valid()) removeNamesAt(inside.get(), kTemporaryPrefix);
        unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}

bool sweepAt(int parent, const std::string& name) {
    const Descriptor folder = openFolderAt(parent, name);
    if (!folder.valid()) return errno == ENOENT;
    removeNamesAt(folder.get(), kTemporaryPrefix);
    return unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
}

bool syncDescriptor(int descriptor) {
    // Some file systems cannot flush a folder, and need not.
    return fsync(descriptor) == 0 || errno == EINVAL;
}

bool writeAll(int descriptor, std::string_view data, off_t at) {
    while (!data.empty()) {
        const ssize_t count = pwrite(descriptor, data.data(), data.size(), at);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        data.remove_prefix(count);
        at += count;
    }
    return true;
}

std::string field(char kind, std::string_view text) {
    std::string record(1, kind);
    return record.append(text).append(1, '\0');
}

// Held while a process makes its file and while the game folder is recovered, so that recovery
// never meets a file that is made but not locked yet. A folder that cannot be locked goes without.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : folder_(openHostFolder(folder)) {
        while (folder_.valid() && flock(folder_.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
    }

private:
    Descriptor folder_;
};

// --- Places as the journal keeps them ---

// An anchor ("." for the game folder, or a drive letter) and a colon, then the names below it.
struct Spot {
    char anchor = '.';
    Names names;
};

bool isSafeName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && !name.starts_with(".qk-") &&
           name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

std::optional<Spot> spotOf(std::string_view text) {
    if (text.size() < 2 || text[1] != ':') return std::nullopt;
    Spot spot{text[0], {}};
    if (spot.anchor != '.' && (spot.anchor < 'A' || spot.anchor > 'Z')) return std::nullopt;
    text.remove_prefix(2);
    for (std::size_t start = 0; !text.empty();) {
        const std::size_t end = text.find('/', start);
        const std::string_view name = text.substr(start, end - start);
        if (!isSafeName(name)) return std::nullopt;
        spot.names.emplace_back(name);
        if (end == text.npos) break;
        start = end + 1;
    }
    return spot;
}

// What tells the root of a drive from another folder that its letter may stand for later: its
// device, its node, and when it was made, where the file system keeps that.
std::optional<std::string> identityOf(const std::string& root) {
    struct statx status {};
    if (statx(AT_FDCWD, root.c_str(), 0, STATX_INO | STATX_BTIME, &status) != 0) {
        return std::nullopt;
    }
    const bool born = (status.stx_mask & STATX_BTIME) != 0;
    std::string identity;
    for (const unsigned long long number :
         {static_cast<unsigned long long>(status.stx_dev_major),
          static_cast<unsigned long long>(status.stx_dev_minor),
          static_cast<unsigned long long>(status.stx_ino),
          static_cast<unsigned long long>(born ? status.stx_btime.tv_sec : 0),
          static_cast<unsigned long long>(born ? status.stx_btime.tv_nsec : 0)}) {
        identity += std::to_string(number) + '.';
    }
    identity.pop_back();
    return identity;
}

std::string childOf(const std::string& folder, const std::string& name) {
    return folder + (folder.ends_with(':') ? "" : "/") + name;
}

// The folder that holds a place, and the place's name in it.
std::pair<std::string, std::string> split(const std::string& place) {
    const std::size_t cut = place.find_last_of("/:");
    return {place.substr(0, place[cut] == ':' ? cut + 1 : cut), place.substr(cut + 1)};
}

// The folders of a commit, opened one name at a time without following a link, and kept open
// while it is carried out. A folder that is missing is tried again when it is asked for anew.
class Folders {
public:
    explicit Folders(std::string gameFolder) : gameFolder_(std::move(gameFolder)) {}

    // -1 when it is missing, or cannot be reached without a link.
    int at(const std::string& text) {
        if (const auto found = open_.find(text); found != open_.end()) return found->second.get();
        bool sound = false;
        Descriptor folder = walk(text, sound);
        if (!folder.valid()) return -1;
        return open_.emplace(text, std::move(folder)).first->second.get();
    }

    // Whether a folder is there or missing at most, and not reached through a link.
    bool isSound(const std::string& text) {
        bool sound = false;
        walk(text, sound);
        return sound;
    }

    void forget(const std::string& text) { open_.erase(text); }

private:
    Descriptor walk(const std::string& text, bool& sound) const {
        const std::optional<Spot> spot = spotOf(text);
        const std::optional<std::string> root =
            !spot || spot->anchor == '.' ? std::optional(gameFolder_) : anchorFolder(spot->anchor);
        if (!spot || !root) return {};
        Descriptor folder = openHostFolder(*root);
        for (const std::string& name : spot->names) {
            if (!folder.valid()) break;
            folder = openFolderAt(folder.get(), name);
        }
        sound = folder.valid() || errno == ENOENT;
        return folder;
    }

    std::string gameFolder_;
    std::map<std::string, Descriptor> open_;
};

// --- Plans ---

struct PlanStep {
    Step::Kind kind;
    std::string folder;  // as the journal keeps it
    std::string name;
    std::string from;
    std::string backup;
};

struct Plan {
    std::string mode{kCommitting};
    std::vector<PlanStep> steps;
};

bool isPutting(const PlanStep& step) { return step.kind == Step::Kind::Put; }
bool isHiding(const PlanStep& step) { return step.kind == Step::Kind::Unhide; }

std::string planRecords(const Plan& plan) {
    std::string records = field(kPlanStart, plan.mode);
    for (const PlanStep& step : plan.steps) {
        records += field(static_cast<char>(step.kind), step.folder);
        for (const std::string* text : {&step.name, &step.from, &step.backup}) {
            records.append(*text).append(1, '\0');
        }
    }
    return records + field(kPlanEnd, "");
}

// The folders whose names a plan changes.
Names foldersOf(const Plan& plan) {
    std::set<std::string> folders;
    for (const PlanStep& step : plan.steps) {
        folders.insert(step.folder);
        if (isHiding(step)) folders.insert(childOf(step.folder, step.name));
    }
    return {folders.begin(), folders.end()};
}

// What stands at the place goes to its backup, unless it has gone already.
bool setAside(int folder, const PlanStep& step, Node expected) {
    const Node old = nodeIn(folder, step.name);
    if (old == Node::Missing || step.backup.empty() ||
        nodeIn(folder, step.backup) != Node::Missing) {
        return true;
    }
    if (old != expected) return false;
    // With a second link the file is not missing for even a moment.
    const bool linked =
        isPutting(step) && linkat(folder, step.name.c_str(), folder, step.backup.c_str(), 0) == 0;
    return linked || moveIn(folder, step.name, step.backup);
}

// A new folder is filled under its hidden name, so that it shows all its files or none.
bool unhide(Folders& folders, const PlanStep& step, const Plan& plan) {
    const int parent = folders.at(step.folder);
    if (parent < 0) return false;
    if (nodeIn(parent, step.name) == Node::Folder && nodeIn(parent, step.from) == Node::Missing &&
        !moveIn(parent, step.name, step.from)) {
        return false;
    }
    if (nodeIn(parent, step.from) != Node::Folder || nodeIn(parent, step.name) != Node::Missing) {
        return nodeIn(parent, step.name) == Node::Folder;
    }
    const Descriptor hidden = openFolderAt(parent, step.from);
    const std::string inside = childOf(step.folder, step.name);
    for (const PlanStep& put : plan.steps | std::views::filter(isPutting)) {
        if (hidden.valid() && put.folder == inside &&
            nodeIn(hidden.get(), put.from) == Node::File &&
            nodeIn(hidden.get(), put.name) == Node::Missing) {
            moveIn(hidden.get(), put.from, put.name);
        }
    }
    return moveIn(parent, step.from, step.name);
}

// Each step is taken as the commit takes it, where it has not been taken yet.
bool takeForward(Folders& folders, const PlanStep& step, const Plan& plan) {
    if (isHiding(step)) return unhide(folders, step, plan);
    const int folder = folders.at(step.folder);
    if (folder < 0) return !isPutting(step);
    switch (step.kind) {
        case Step::Kind::Put:
            return nodeIn(folder, step.from) != Node::File ||
                   (setAside(folder, step, Node::File) && moveIn(folder, step.from, step.name));
        case Step::Kind::Delete: return setAside(folder, step, Node::File);
        case Step::Kind::RemoveFolder: return setAside(folder, step, Node::Folder);
        case Step::Kind::Unhide: break;
    }
    return false;
}

// What a change displaced goes back to its place. Renaming one link of a file over another leaves
// both.
bool takeBack(Folders& folders, const PlanStep& step) {
    const int folder = folders.at(step.folder);
    if (folder < 0) return true;
    if (nodeIn(folder, step.backup) != Node::Missing) {
        return moveIn(folder, step.backup, step.name) &&
               (nodeIn(folder, step.backup) == Node::Missing || unlinkIn(folder, step.backup));
    }
    if (!isPutting(step)) return true;
    if (nodeIn(folder, step.from) != Node::Missing) return unlinkIn(folder, step.from);
    // A backup is named only where something stood when the commit began.
    return !step.backup.empty() || nodeIn(folder, step.name) != Node::File ||
           unlinkIn(folder, step.name);
}

bool syncFolders(Folders& folders, const Plan& plan) {
    bool synced = true;
    for (const std::string& folder : foldersOf(plan)) {
        folders.forget(folder);
        const int descriptor = folders.at(folder);
        synced = (descriptor < 0 || syncDescriptor(descriptor)) && synced;
    }
    return synced;
}

// Returns how many steps were taken, all of them when it succeeds.
std::size_t goForward(Folders& folders, const Plan& plan) {
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        if (!takeForward(folders, plan.steps[i], plan)) return i;
    }
    return plan.steps.size();
}

bool goBack(Folders& folders, const Plan& plan) {
    bool whole = true;
    for (const PlanStep& step : plan.steps | std::views::filter(isHiding)) {
        const int parent = folders.at(step.folder);
        if (parent >= 0 && nodeIn(parent, step.from) == Node::Folder &&
            nodeIn(parent, step.name) == Node::Missing) {
            whole = moveIn(parent, step.from, step.name) && whole;
        }
        folders.forget(childOf(step.folder, step.name));
    }
    for (const PlanStep& step : plan.steps | std::views::reverse) {
        if (!isHiding(step)) whole = takeBack(folders, step) && whole;
    }
    for (const PlanStep& step : plan.steps | std::views::reverse | std::views::filter(isHiding)) {
        folders.forget(childOf(step.folder, step.name));
        const int parent = folders.at(step.folder);
        if (parent >= 0) sweepAt(parent, step.name);
    }
    return syncFolders(folders, plan) && whole;
}

// Once the commit is done: what its steps replaced goes, and a folder that holds more than
// temporary names goes back to its place instead.
void dropBackups(Folders& folders, const Plan& plan) {
    for (const PlanStep& step : plan.steps) {
        const int folder = folders.at(step.folder);
        if (folder < 0 || step.backup.empty() || nodeIn(folder, step.backup) == Node::Missing ||
            unlinkIn(folder, step.backup)) {
            continue;
        }
        if (step.kind == Step::Kind::RemoveFolder && !sweepAt(folder, step.backup)) {
            moveIn(folder, step.backup, step.name);
        }
    }
}

// --- The work file ---

struct Contents {
    Names temporaryFolders;
    Names madeFolders;
    std::map<char, std::string> drives;  // the identity of each other drive's root
    std::optional<Plan> plan;            // only a whole one
};

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdef";

bool isMadeOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

bool isOwnersTemporary(std::string_view name, std::string_view owner) {
    const std::string prefix = strf("%s%s-", kTemporaryPrefix, owner);
    const std::string_view number = name.substr(std::min(prefix.size(), name.size()));
    return name.starts_with(prefix) && isMadeOf(number, kDigits);
}

// Nothing unless every record is sound: the places relative, the names plain, and the temporary
// names the owner's own.
std::optional<Contents> contentsOf(std::string_view text, std::string_view owner) {
    Names fields;
    for (std::size_t end; (end = text.find('\0')) != text.npos;) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    Contents contents;
    const auto isFolder = [](const std::string& record) {
        return spotOf(std::string_view(record).substr(1)).has_value();
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& record = fields[i];
        if (record.empty()) return std::nullopt;
        if (record[0] == kDrive) {
            const char letter = record.size() > 3 && record[2] == ':' ? record[1] : '\0';
            if (letter < 'A' || letter > 'Z' ||
                !contents.drives.emplace(letter, record.substr(3)).second) {
                return std::nullopt;
            }
            continue;
        }
        if (record[0] == kTemporaryFolder || record[0] == kMadeFolder) {
            if (!isFolder(record)) return std::nullopt;
            (record[0] == kTemporaryFolder ? contents.temporaryFolders : contents.madeFolders)
                .push_back(record.substr(1));
            continue;
        }
        const std::string mode = record.substr(1);
        if (record[0] != kPlanStart || contents.plan ||
            (mode != kCommitting && mode != kUndoing && mode != kFinished)) {
            return std::nullopt;
        }
        Plan plan{mode, {}};
        constexpr std::string_view kKinds = "UPDR";
        constexpr std::size_t kStepFields = 4;
        for (++i; i < fields.size() && fields[i] != std::string(1, kPlanEnd); i += kStepFields) {
            // Cut short by a kill: nothing of it was done, since the steps wait for all of it.
            if (i + kStepFields > fields.size()) return contents;
            const std::string& kind = fields[i];
            if (kind.empty()) return std::nullopt;
            PlanStep step{static_cast<Step::Kind>(kind[0]), kind.substr(1), fields[i + 1],
                          fields[i + 2], fields[i + 3]};
            const bool needsFrom = step.kind == Step::Kind::Put || step.kind == Step::Kind::Unhide;
            if (kKinds.find(kind[0]) == kKinds.npos || !isFolder(kind) || !isSafeName(step.name) ||
                needsFrom != !step.from.empty() ||
                (needsFrom && !isOwnersTemporary(step.from, owner)) ||
                (!step.backup.empty() && !isOwnersTemporary(step.backup, owner))) {
                return std::nullopt;
            }
            plan.steps.push_back(std::move(step));
        }
        if (i >= fields.size()) return contents;
        contents.plan = std::move(plan);
    }
    return contents;
}

// A control file is read only where it is a plain file of a sane size, never through a link and
// never waiting for a writer.
std::optional<std::string> readControlFile(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > kLargestWorkFile) {
        return std::nullopt;
    }
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t count =
            pread(descriptor, &content[done], content.size() - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += count;
    }
    content.resize(done);
    return content;
}

std::optional<std::string> ownerIn(std::string_view name) {
    if (!name.starts_with(kWorkPrefix)) return std::nullopt;
    const std::string_view owner = name.substr(kWorkPrefix.size());
    const std::size_t dash = owner.find('-');
    constexpr std::size_t kLongestNumber = 10;
    constexpr std::size_t kLongestToken = 16;
    // No dash at all lies beyond the longest number too.
    if (dash > kLongestNumber || !isMadeOf(owner.substr(0, dash), kDigits) ||
        owner.size() > dash + 1 + kLongestToken || !isMadeOf(owner.substr(dash + 1), kHexDigits)) {
        return std::nullopt;
    }
    return std::string(owner);
}

void sayLeft(const std::string& name) {
    std::fprintf(stderr, "Left %s alone: it is no work file of this folder.\n", name.c_str());
}

// What a process that is gone left: its commit is finished or undone as its plan says, and its
// temporary files go. Without a whole plan nothing was renamed yet, and what its transaction
// made goes too. What cannot be done stays for the next start.
enum class Settled { Untrusted, NotYet, Done };
Settled settle(const std::string& gameFolder, int game, const std::string& owner,
               const Contents& contents) {
    // A place on another drive is trusted only where the drive's letter stands for the same
    // folder as when the place was written down.
    const auto isOnItsDrive = [&](const std::string& text) {
        const auto noted = contents.drives.find(text[0]);
        const std::optional<std::string> root = anchorFolder(text[0]);
        return text[0] == '.' ||
               (noted != contents.drives.end() && root && identityOf(*root) == noted->second);
    };
    Names places = contents.temporaryFolders;
    std::ranges::copy(contents.madeFolders, std::back_inserter(places));
    if (contents.plan) std::ranges::copy(foldersOf(*contents.plan), std::back_inserter(places));
    if (!std::ranges::all_of(places, isOnItsDrive)) return Settled::Untrusted;
    Folders folders(gameFolder);
    if (contents.plan) {
        const Plan& plan = *contents.plan;
        // The whole plan is checked before its first step.
        if (!std::ranges::all_of(foldersOf(plan), [&](const std::string& folder) {
                return folders.isSound(folder);
            })) {
            return Settled::Untrusted;
        }
        if (plan.mode == kCommitting) {
            if (goForward(folders, plan) == plan.steps.size() && syncFolders(folders, plan)) {
                dropBackups(folders, plan);
            } else if (!goBack(folders, plan)) {
                return Settled::NotYet;
            }
        } else if (plan.mode == kUndoing && !goBack(folders, plan)) {
            return Settled::NotYet;
        }
    }
    const std::string prefix = strf("%s%s-", kTemporaryPrefix, owner);
    Names temporaryFolders = contents.temporaryFolders;
    if (contents.plan)
        std::ranges::copy(foldersOf(*contents.plan), std::back_inserter(temporaryFolders));
    for (const std::string& folder : temporaryFolders) {
        const int descriptor = folders.at(folder);
        if (descriptor >= 0) removeNamesAt(descriptor, prefix);
    }
    removeNamesAt(game, prefix);
    if (!contents.plan) {
        for (const std::string& folder : contents.madeFolders | std::views::reverse) {
            const auto [holder, name] = split(folder);
            const int parent = folders.at(holder);
            if (parent >= 0 && !name.empty()) sweepAt(parent, name);
        }
    }
    return Settled::Done;
}

void recoverOne(const std::string& gameFolder, int game, const std::string& name,
                const std::string& owner) {
    const Descriptor work(
        ::openat(game, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!work.valid()) {
        if (errno != ENOENT) sayLeft(name);
        return;
    }
    // A read-only descriptor takes the lock too: a file that this process may not write is no
    // sign that its owner is gone.
    if (flock(work.get(), LOCK_EX | LOCK_NB) != 0) return;
    struct stat opened {};
    struct stat named {};
    // Replaced since it was opened, by a process that has it locked.
    if (fstat(work.get(), &opened) != 0 ||
        fstatat(game, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        return;
    }
    const std::optional<std::string> text = readControlFile(work.get());
    const std::optional<Contents> contents =
        text ? contentsOf(*text, owner) : std::optional<Contents>();
    const Settled settled =
        contents ? settle(gameFolder, game, owner, *contents) : Settled::Untrusted;
    if (settled == Settled::Untrusted) sayLeft(name);
    if (settled == Settled::Done && unlinkat(game, name.c_str(), 0) == 0) syncDescriptor(game);
}

// --- This process's file ---

struct Work {
    pid_t pid = 0;
    std::string owner;
    int holds = 0;
    Descriptor file;  // none when the game folder takes none
    std::string root;
    bool placed = false;  // its name is on the disk
    off_t end = 0;
    std::set<std::string> temporaryFolders;
    std::set<char> drives;  // whose identity the file holds
    off_t transactionStart = 0;
    std::string kept;  // what was noted since the transaction began and outlasts it
    // A plan that could be neither finished nor undone, and waits for the next start.
    bool stuck = false;
    int count = 0;
};
Work l_work;

// A fork does not take over its parent's file.
Work& work() {
    if (l_work.pid == getpid()) return l_work;
    l_work.file.reset();
    l_work = Work{};
    l_work.pid = getpid();
    std::random_device random;
    l_work.owner = strf("%d-%08x", getpid(), random());
    return l_work;
}

bool append(std::string_view records) {
    Work& mine = work();
    if (!mine.file.valid() || !writeAll(mine.file.get(), records, mine.end)) return false;
    mine.end += static_cast<off_t>(records.size());
    return true;
}

// Before the file first names a place on another drive, it says which folder that drive's root
// is, so that a later start can tell whether the letter still stands for it.
bool noteDrives(const Names& places) {
    Work& mine = work();
    std::string records;
    std::set<char> noted;
    for (const std::string& place : places) {
        const char letter = place[0];
        if (letter == '.' || mine.drives.contains(letter) || !noted.insert(letter).second) {
            continue;
        }
        const std::optional<std::string> root = anchorFolder(letter);
        const std::optional<std::string> identity = root ? identityOf(*root) : std::nullopt;
        if (!identity) return false;
        records += field(kDrive, std::string(1, letter) + ":" + *identity);
    }
    if (records.empty() || !mine.file.valid()) return true;
    if (!append(records)) return false;
    mine.drives.insert(noted.begin(), noted.end());
    mine.kept += records;
    return true;
}

// What the file says from here on lasts, and so does the file.
bool flushWork() {
    Work& mine = work();
    if (fsync(mine.file.get()) != 0) return false;
    if (mine.placed) return true;
    mine.placed = syncFolder(mine.root);
    return mine.placed;
}

bool writeMode(off_t at, std::string_view mode) {
    return writeAll(work().file.get(), mode, at) && fsync(work().file.get()) == 0;
}

std::optional<PlanStep> planStepOf(const Step& step) {
    const std::optional<std::string> folder = anchoredPath(parentOf(step.place));
    if (!folder) return std::nullopt;
    const auto nameOf = [](const std::string& host) {
        return host.empty() ? host : host.substr(host.rfind('/') + 1);
    };
    return PlanStep{step.kind, *folder, nameOf(step.place), nameOf(step.from), nameOf(step.backup)};
}

// The new files, and their names, reach the disk before the journal names them.
bool flushFileSystems(Folders& folders, const Plan& plan) {
    std::set<dev_t> flushed;
    for (const std::string& folder : foldersOf(plan)) {
        const int descriptor = folders.at(folder);
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0) continue;
        if (flushed.insert(status.st_dev).second && syncfs(descriptor) != 0) return false;
    }
    return true;
}

}  // namespace

void holdTemporaries() {
    Work& mine = work();
    if (mine.holds++ > 0 || mine.file.valid()) return;
    mine.root = currentHostFolder();
    const FolderLock lock(mine.root);
    const std::string path = joined(mine.root, std::string(kWorkPrefix) + mine.owner);
    Descriptor file(
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kNewFileMode));
    if (!file.valid()) return;
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        unlink(path.c_str());
        return;
    }
    mine.file = std::move(file);
    mine.placed = false;
    mine.end = 0;
}

void releaseTemporaries() {
    Work& mine = work();
    if (mine.holds == 0 || --mine.holds > 0 || mine.stuck || !mine.file.valid()) return;
    unlink(joined(mine.root, std::string(kWorkPrefix) + mine.owner).c_str());
    mine.file.reset();
    mine.temporaryFolders.clear();
    mine.drives.clear();
}

std::string temporaryBeside(const std::string& host) {
    Work& mine = work();
    std::string temporary;
    struct stat status {};
    do {
        temporary =
            joined(parentOf(host), strf("%s%s-%d", kTemporaryPrefix, mine.owner, ++mine.count));
    } while (lstat(temporary.c_str(), &status) == 0);
    const std::optional<std::string> folder = anchoredPath(parentOf(host));
    if (mine.holds > 0 && folder && noteDrives({*folder}) &&
        mine.temporaryFolders.insert(*folder).second && append(field(kTemporaryFolder, *folder))) {
        mine.kept += field(kTemporaryFolder, *folder);
    }
    return temporary;
}

bool sweepAway(const std::string& folder) {
    const Descriptor parent = openHostFolder(parentOf(folder));
    return parent.valid() && sweepAt(parent.get(), folder.substr(folder.rfind('/') + 1));
}

void beginTransaction() {
    Work& mine = work();
    mine.transactionStart = mine.end;
    mine.kept.clear();
}

bool noteMadeFolder(const std::string& folder) {
    if (!work().file.valid()) return true;
    const std::optional<std::string> spot = anchoredPath(folder);
    return spot && noteDrives({*spot}) && append(field(kMadeFolder, *spot)) && flushWork();
}

void endTransaction() {
    Work& mine = work();
    if (!mine.file.valid() || mine.stuck) return;
    // The plan, finished by now, and the made folders go; the folders of temporary files stay.
    if (ftruncate(mine.file.get(), mine.transactionStart) != 0) {
        mine.stuck = true;
        return;
    }
    mine.end = mine.transactionStart;
    append(mine.kept);
    mine.kept.clear();
}

Outcome commit(const std::vector<Step>& steps) {
    Work& mine = work();
    Plan plan;
    for (const Step& step : steps) {
        std::optional<PlanStep> planned = planStepOf(step);
        if (!planned || mine.stuck) {
            abandon(steps);
            return {};
        }
        plan.steps.push_back(std::move(*planned));
    }
    Folders folders(currentHostFolder());
    const bool journaled = mine.file.valid();
    if (journaled && !noteDrives(foldersOf(plan))) {
        abandon(steps);
        return {};
    }
    const off_t planAt = mine.end;
    // Without its file, a process cannot tell a later start what it is doing; a game folder that
    // takes no such file takes no journal either, and that is no failure.
    if (!flushFileSystems(folders, plan) ||
        (journaled && (!append(planRecords(plan)) || !flushWork()))) {
        if (journaled && ftruncate(mine.file.get(), planAt) == 0) mine.end = planAt;
        abandon(steps);
        return {};
    }
    const off_t modeAt = planAt + 1;
    const std::size_t taken = goForward(folders, plan);
    const bool made = taken == plan.steps.size() && syncFolders(folders, plan);
    if (!made) {
        // Undoing begins only once the journal says so; else the next start would go forward
        // over a half-undone commit.
        if (journaled && !writeMode(modeAt, kUndoing)) {
            mine.stuck = true;
            return {false, taken};
        }
        // What cannot be put back stays for the next start, with the journal that says so.
        if (!goBack(folders, plan)) {
            mine.stuck = true;
            return {false, taken};
        }
    }
    if (journaled && !writeMode(modeAt, kFinished)) {
        mine.stuck = true;
        return {false, taken};
    }
    if (made) dropBackups(folders, plan);
    return {made, made ? 0 : std::min(taken, plan.steps.size() - 1)};
}

void abandon(const std::vector<Step>& steps) {
    Plan plan;
    for (const Step& step : steps) {
        if (std::optional<PlanStep> planned = planStepOf(step)) plan.steps.push_back(*planned);
    }
    Folders folders(currentHostFolder());
    goBack(folders, plan);
}

void recover(const std::string& gameFolder) {
    const FolderLock lock(gameFolder);
    const Descriptor game = openHostFolder(gameFolder);
    if (!game.valid()) return;
    for (const std::string& name : namesAt(game.get())) {
        if (const std::optional<std::string> owner = ownerIn(name)) {
            recoverOne(gameFolder, game.get(), name, *owner);
        }
    }
}

bool syncFolder(const std::string& folder) {
    const Descriptor descriptor = openHostFolder(folder);
    if (!descriptor.valid()) return errno == ENOENT;
    return syncDescriptor(descriptor.get());
}

}  // namespace dos::journal
