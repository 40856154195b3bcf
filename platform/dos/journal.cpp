#include "platform/dos/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <ranges>
#include <set>

#include "platform/base/text.h"
#include "platform/dos/changes.h"

namespace dos::journal {
namespace {

constexpr std::string_view kMarkerPrefix = ".qk-temporaries-";
constexpr std::string_view kJournalPrefix = ".qk-journal-";
constexpr std::string_view kJournalStart = "qk-journal";
constexpr std::string_view kJournalEnd = "E";
constexpr char kTemporaryFolder = 'T';
constexpr char kMadeFolder = 'M';
constexpr mode_t kFileMode = 0666;

using Names = std::vector<std::string>;

struct Marker {
    pid_t owner = 0;
    int holds = 0;
    int descriptor = -1;  // none when the game folder takes no marker
    std::string root;
    std::string path;
    std::set<std::string> temporaryFolders;
    Names madeFolders;
    off_t end = 0;
};
Marker l_marker;

struct Written {
    std::string path;
    Names folders;
};
std::optional<Written> l_written;

std::string markerPath(const std::string& root, int owner) {
    return joined(root, strf("%s%d", kMarkerPrefix, owner));
}

std::string journalPath(const std::string& root, int owner) {
    return joined(root, strf("%s%d", kJournalPrefix, owner));
}

// Held while markers are made and while the game folder is recovered, so that recovery never meets
// a marker that is made but not locked yet. A folder that cannot be locked goes without.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (descriptor_ >= 0 && flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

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

std::optional<std::string> readAll(int descriptor) {
    std::string content;
    char buffer[16384];
    for (off_t at = 0;;) {
        const ssize_t count = pread(descriptor, buffer, sizeof buffer, at);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) return content;
        content.append(buffer, count);
        at += count;
    }
}

std::optional<std::string> readFile(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> content = readAll(descriptor);
    ::close(descriptor);
    return content;
}

// The fields of a record file, each ended by a zero byte. A field that was cut short is dropped.
Names fieldsOf(std::string_view content) {
    Names fields;
    for (std::size_t end; (end = content.find('\0')) != content.npos;) {
        fields.emplace_back(content.substr(0, end));
        content.remove_prefix(end + 1);
    }
    return fields;
}

std::string field(char kind, std::string_view text) {
    std::string record(1, kind);
    return record.append(text).append(1, '\0');
}

// --- The marker ---

std::string markerRecords(const Marker& marker) {
    std::string records;
    for (const std::string& folder : marker.temporaryFolders) {
        records += field(kTemporaryFolder, folder);
    }
    for (const std::string& folder : marker.madeFolders) records += field(kMadeFolder, folder);
    return records;
}

void appendToMarker(std::string_view records) {
    if (l_marker.descriptor < 0) return;
    if (writeAll(l_marker.descriptor, records, l_marker.end)) l_marker.end += records.size();
}

void rewriteMarker() {
    if (l_marker.descriptor < 0) return;
    const std::string records = markerRecords(l_marker);
    if (ftruncate(l_marker.descriptor, 0) != 0) return;
    l_marker.end = 0;
    appendToMarker(records);
}

// --- Steps ---

constexpr std::string_view kCommitting = "commit";
// As long as the other, so that one write in place turns a commit into its undoing.
constexpr std::string_view kUndoing = "revert";
static_assert(kUndoing.size() == kCommitting.size());

struct Plan {
    bool undoing = false;
    std::vector<Step> steps;
};

// Where the word for what is being done stands.
constexpr off_t kModeAt = kJournalStart.size() + 1;

std::string journalRecords(const std::vector<Step>& steps) {
    std::string records = field(kJournalStart[0], kJournalStart.substr(1));
    records.append(kCommitting).append(1, '\0');
    for (const Step& step : steps) {
        records += field(static_cast<char>(step.kind), step.from);
        records.append(step.to).append(1, '\0').append(step.backup).append(1, '\0');
    }
    return records + field(kJournalEnd[0], "");
}

// Nothing unless the journal is whole.
std::optional<Plan> planIn(const std::string& path) {
    const std::optional<std::string> content = readFile(path);
    if (!content || !content->ends_with('\0')) return std::nullopt;
    const Names fields = fieldsOf(*content);
    constexpr std::size_t kFramingFields = 3;
    constexpr std::size_t kStepFields = 3;
    if (fields.size() < kFramingFields || fields[0] != kJournalStart ||
        (fields[1] != kCommitting && fields[1] != kUndoing) || fields.back() != kJournalEnd ||
        (fields.size() - kFramingFields) % kStepFields != 0) {
        return std::nullopt;
    }
    Plan plan{fields[1] == kUndoing, {}};
    for (std::size_t i = 2; i + 1 < fields.size(); i += kStepFields) {
        constexpr std::string_view kKinds = "UPDR";
        if (fields[i].empty() || kKinds.find(fields[i][0]) == kKinds.npos) return std::nullopt;
        plan.steps.push_back({static_cast<Step::Kind>(fields[i][0]), fields[i].substr(1),
                              fields[i + 1], fields[i + 2]});
    }
    return plan;
}

// The folders whose names a plan changes.
Names foldersOf(const Plan& plan) {
    std::set<std::string> folders;
    for (const Step& step : plan.steps) {
        folders.insert(parentOf(step.to));
        if (step.kind == Step::Kind::Unhide) folders.insert(step.to);
    }
    return {folders.begin(), folders.end()};
}

bool moved(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool isThere(const std::string& host) {
    struct stat status {};
    return !host.empty() && lstat(host.c_str(), &status) == 0;
}

bool isPutting(const Step& step) { return step.kind == Step::Kind::Put; }
bool isHiding(const Step& step) { return step.kind == Step::Kind::Unhide; }

// The files that a folder got while it was hidden under another name. The commit hides one folder
// at a time, so this is needed once at the most.
void unhide(const Step& step, const Plan& plan) {
    const auto hidden = [&](const std::string& host) {
        return step.from + host.substr(step.to.size());
    };
    for (const Step& put : plan.steps | std::views::filter(isPutting)) {
        if (parentOf(put.to) == step.to && nodeAt(hidden(put.from)) == Node::File &&
            nodeAt(hidden(put.to)) == Node::Missing) {
            moved(hidden(put.from), hidden(put.to));
        }
    }
}

// What stands at the place goes to its backup, unless it has gone already.
bool setAside(const Step& step, Node expected) {
    const Node old = nodeAt(step.to);
    if (old == Node::Missing || step.backup.empty() || isThere(step.backup)) return true;
    if (old != expected) return false;
    const bool linked = isPutting(step) && link(step.to.c_str(), step.backup.c_str()) == 0;
    return linked || moved(step.to, step.backup);
}

// Each step is taken as the commit takes it, where it has not been taken yet.
bool takeForward(const Step& step, const Plan& plan) {
    switch (step.kind) {
        case Step::Kind::Unhide:
            if (nodeAt(step.from) != Node::Folder || nodeAt(step.to) != Node::Missing) return true;
            unhide(step, plan);
            return moved(step.from, step.to);
        case Step::Kind::Put:
            return nodeAt(step.from) != Node::File ||
                   (setAside(step, Node::File) && moved(step.from, step.to));
        case Step::Kind::Delete: return setAside(step, Node::File);
        case Step::Kind::RemoveFolder: return setAside(step, Node::Folder);
    }
    return false;
}

void dropBackup(const Step& step) {
    if (isThere(step.backup)) {
        dos::dropBackup(step.backup, step.to, step.kind == Step::Kind::RemoveFolder);
    }
}

bool goForward(const Plan& plan) {
    const auto taken = [&](const Step& step) { return takeForward(step, plan); };
    if (!std::ranges::all_of(plan.steps, taken)) return false;
    // What the steps replaced goes only once their names are on the disk.
    std::ranges::for_each(foldersOf(plan), syncFolder);
    std::ranges::for_each(plan.steps, dropBackup);
    return true;
}

// A backup is named only where something stood when the commit began.
bool takeBack(const Step& step) {
    if (isThere(step.backup)) return putBack(step.backup, step.to);
    if (!isPutting(step) || !step.backup.empty() || nodeAt(step.from) != Node::Missing) {
        return true;
    }
    return nodeAt(step.to) != Node::File || unlink(step.to.c_str()) == 0;
}

bool goBack(const Plan& plan) {
    bool whole = true;
    for (const Step& step : plan.steps | std::views::filter(isHiding)) {
        if (nodeAt(step.from) == Node::Folder && nodeAt(step.to) == Node::Missing) {
            whole = moved(step.from, step.to) && whole;
        }
    }
    for (const Step& step : plan.steps | std::views::reverse) {
        if (!isHiding(step)) whole = takeBack(step) && whole;
    }
    for (const Step& step : plan.steps | std::views::reverse | std::views::filter(isHiding)) {
        if (nodeAt(step.to) == Node::Folder) sweepAway(step.to);
    }
    return whole;
}

void removeTemporariesOf(int owner, const std::string& folder) {
    const std::string prefix = strf("%s%d-", kTemporaryPrefix, owner);
    for (const std::string& name : namesIn(folder)) {
        const std::string host = joined(folder, name);
        if (name.starts_with(prefix) && unlink(host.c_str()) != 0) sweepAway(host);
    }
}

// What a process that is gone left: its commit is finished or undone as its journal says, and
// its temporary files go. Without a whole journal nothing was renamed yet, and what its
// transaction made goes too. What cannot be done stays for the next start.
void settle(const std::string& root, int owner, int marker) {
    Names temporaryFolders{root};
    Names madeFolders;
    const std::optional<std::string> records =
        marker >= 0 ? readAll(marker) : std::optional<std::string>();
    for (const std::string& record : fieldsOf(records.value_or(""))) {
        if (record.empty()) continue;
        const std::string folder = record.substr(1);
        if (record[0] == kTemporaryFolder) temporaryFolders.push_back(folder);
        if (record[0] == kMadeFolder) madeFolders.push_back(folder);
    }

    const std::string journal = journalPath(root, owner);
    const std::optional<Plan> plan = planIn(journal);
    // A commit that cannot be finished is undone.
    if (plan && !(plan->undoing ? goBack(*plan) : goForward(*plan) || goBack(*plan))) return;
    if (plan) std::ranges::copy(foldersOf(*plan), std::back_inserter(temporaryFolders));
    for (const std::string& folder : temporaryFolders) removeTemporariesOf(owner, folder);
    if (!plan) std::ranges::for_each(madeFolders | std::views::reverse, sweepAway);
    if (plan) std::ranges::for_each(foldersOf(*plan), syncFolder);

    // Emptied first, so that a kill from here on leaves nothing that points at a made folder.
    if (marker >= 0 && ftruncate(marker, 0) != 0) return;
    unlink(journal.c_str());
    unlink(markerPath(root, owner).c_str());
    syncFolder(root);
}

std::optional<int> ownerIn(std::string_view name) {
    for (const std::string_view prefix : {kMarkerPrefix, kJournalPrefix}) {
        if (!name.starts_with(prefix)) continue;
        const std::string number(name.substr(prefix.size()));
        constexpr std::size_t kLongest = 9;
        if (number.empty() || number.size() > kLongest ||
            number.find_first_not_of("0123456789") != number.npos) {
            break;
        }
        return std::stoi(number);
    }
    return std::nullopt;
}

bool isSameFile(int descriptor, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A fork does not take over its parent's marker.
void forgetInherited() {
    if (l_marker.owner == getpid()) return;
    if (l_marker.descriptor >= 0) ::close(l_marker.descriptor);
    l_marker = Marker{.owner = getpid()};
    l_written.reset();
}

}  // namespace

void holdTemporaries() {
    forgetInherited();
    if (l_marker.holds++ > 0) return;
    l_marker.root = currentHostFolder();
    l_marker.path = markerPath(l_marker.root, getpid());
    const FolderLock lock(l_marker.root);
    for (const bool first : {true, false}) {
        const int descriptor =
            ::open(l_marker.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kFileMode);
        if (descriptor < 0) return;
        struct stat status {};
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            ::close(descriptor);
            return;
        }
        // One left by an earlier process of the same number goes first, and so does its journal.
        if (first && fstat(descriptor, &status) == 0 &&
            (status.st_size > 0 || isThere(journalPath(l_marker.root, getpid())))) {
            settle(l_marker.root, getpid(), descriptor);
            ::close(descriptor);
            continue;
        }
        if (ftruncate(descriptor, 0) == 0) {
            l_marker.descriptor = descriptor;
            return;
        }
        ::close(descriptor);
        return;
    }
}

void releaseTemporaries() {
    forgetInherited();
    if (l_marker.holds == 0 || --l_marker.holds > 0) return;
    if (l_marker.descriptor >= 0) {
        unlink(l_marker.path.c_str());
        ::close(l_marker.descriptor);
    }
    l_marker = Marker{.owner = getpid()};
}

void noteTemporaryFolder(const std::string& folder) {
    forgetInherited();
    if (l_marker.holds == 0 || !l_marker.temporaryFolders.insert(folder).second) return;
    appendToMarker(field(kTemporaryFolder, folder));
}

void noteMadeFolder(const std::string& folder) {
    forgetInherited();
    if (l_marker.holds == 0) return;
    l_marker.madeFolders.push_back(folder);
    appendToMarker(field(kMadeFolder, folder));
}

bool write(const std::vector<Step>& plan, const std::vector<std::string>& folders) {
    forgetInherited();
    // Without a marker the journal could be taken for a dead program's.
    if (l_marker.descriptor < 0) return true;
    if (!std::ranges::all_of(folders, syncFolder)) return false;

    const std::string path = journalPath(l_marker.root, getpid());
    const std::string temporary = temporaryBeside(path);
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (descriptor < 0) return false;
    const bool written = writeAll(descriptor, journalRecords(plan), 0) && fsync(descriptor) == 0;
    if (::close(descriptor) != 0 || !written || !moved(temporary, path)) {
        unlink(temporary.c_str());
        return false;
    }
    l_written = Written{path, folders};
    // A journal that may not last would let a kill finish what the program reports as failed.
    if (syncFolder(l_marker.root)) return true;
    unlink(path.c_str());
    l_written.reset();
    return false;
}

bool markUndoing() {
    forgetInherited();
    if (!l_written) return true;
    // Overwritten in place, it needs no room on the disk, which may be full by now.
    const int descriptor = ::open(l_written->path.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool marked = writeAll(descriptor, kUndoing, kModeAt) && fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && marked;
}

void endTransaction() {
    forgetInherited();
    if (l_written) std::ranges::for_each(l_written->folders, syncFolder);
    if (!l_marker.madeFolders.empty()) {
        l_marker.madeFolders.clear();
        rewriteMarker();
    }
    if (!l_written) return;
    unlink(l_written->path.c_str());
    syncFolder(l_marker.root);
    l_written.reset();
}

void recover(const std::string& gameFolder) {
    const FolderLock lock(gameFolder);
    std::set<int> owners;
    for (const std::string& name : namesIn(gameFolder)) {
        if (const std::optional<int> owner = ownerIn(name)) owners.insert(*owner);
    }
    for (const int owner : owners) {
        const std::string path = markerPath(gameFolder, owner);
        const int marker = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        // A journal without a marker is a dead program's: a living one keeps both.
        if (marker >= 0 && (flock(marker, LOCK_EX | LOCK_NB) != 0 || !isSameFile(marker, path))) {
            ::close(marker);
            continue;
        }
        settle(gameFolder, owner, marker);
        if (marker >= 0) ::close(marker);
    }
}

bool syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return errno == ENOENT;
    // Some file systems cannot flush a folder, and need not.
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    ::close(descriptor);
    return synced;
}

}  // namespace dos::journal
