#include "platform/dos/changes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ranges>
#include <unordered_map>

#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/dos/journal.h"

namespace dos {
namespace {

struct Change {
    enum class Kind { Put, Delete, RemoveFolder };

    Kind kind;
    std::string host;
    std::string path;       // as the program spelled it
    std::string temporary;  // the new content
    std::string backup;     // what stood there, once the change has been made
    std::string spare;      // the name that `backup` will have, when the commit begins
};

struct Held {
    std::vector<Change> changes;                          // at most one for a place
    std::unordered_map<std::string, std::size_t> places;  // where in `changes` each one's is
    std::vector<std::string> madeFolders;
    bool doomed = false;
    std::string failedPath;
    std::vector<std::string> hiddenNames;  // one for each made folder, once the commit has begun
    bool planned = false;                  // the journal holds the commit
};

std::optional<Held> l_held;

bool isTemporary(std::string_view name) { return name.starts_with(kTemporaryPrefix); }

bool moveFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

const Change* heldChange(const std::string& host) {
    if (!l_held) return nullptr;
    const auto found = l_held->places.find(host);
    return found == l_held->places.end() ? nullptr : &l_held->changes[found->second];
}

void forgetChange(const std::string& host) {
    const auto found = l_held->places.find(host);
    if (found == l_held->places.end()) return;
    const std::size_t index = found->second;
    const Change& change = l_held->changes[index];
    if (change.kind == Change::Kind::Put) unlink(change.temporary.c_str());
    l_held->changes.erase(l_held->changes.begin() + static_cast<std::ptrdiff_t>(index));
    l_held->places.erase(found);
    for (auto& [place, at] : l_held->places) at -= at > index ? 1 : 0;
}

void hold(Change change) {
    forgetChange(change.host);
    l_held->places[change.host] = l_held->changes.size();
    l_held->changes.push_back(std::move(change));
}

// What will be there once the held changes are made.
Node nodeToBe(const std::string& host) {
    const Change* change = heldChange(host);
    if (!change) return nodeAt(host);
    return change->kind == Change::Kind::Put ? Node::File : Node::Missing;
}

bool willBeEmpty(const std::string& folder) {
    const auto isGoing = [&](const std::string& name) {
        const Change* change = heldChange(joined(folder, name));
        return isTemporary(name) || (change && change->kind != Change::Kind::Put);
    };
    const auto isComing = [&](const Change& change) {
        return change.kind == Change::Kind::Put && parentOf(change.host) == folder;
    };
    return std::ranges::all_of(namesIn(folder), isGoing) &&
           !(l_held && std::ranges::any_of(l_held->changes, isComing));
}

// Whatever a change displaces is kept under a temporary name until all of them have been made.
bool make(Change& change) {
    const bool putting = change.kind == Change::Kind::Put;
    const Node old = nodeAt(change.host);
    if (old != Node::Missing) {
        if ((old == Node::Folder) != (change.kind == Change::Kind::RemoveFolder)) return false;
        const std::string backup =
            change.spare.empty() ? temporaryBeside(change.host) : change.spare;
        // With a second link the file is not missing for even a moment.
        const bool linked = putting && link(change.host.c_str(), backup.c_str()) == 0;
        if (!linked && !moveFile(change.host, backup)) return false;
        change.backup = backup;
    }
    if (putting && !moveFile(change.temporary, change.host)) return false;
    change.temporary.clear();
    return true;
}

// Also serves for a change that was made in part, or not at all.
void undo(const Change& change) {
    if (!change.temporary.empty()) unlink(change.temporary.c_str());
    if (!change.backup.empty()) {
        putBack(change.backup, change.host);
    } else if (change.kind == Change::Kind::Put && change.temporary.empty()) {
        unlink(change.host.c_str());
    }
}

void dropBackupOf(const Change& change) {
    if (!change.backup.empty()) {
        dropBackup(change.backup, change.host, change.kind == Change::Kind::RemoveFolder);
    }
}

// What the commit will do, as the journal keeps it.
std::vector<journal::Step> plan() {
    using Kind = journal::Step::Kind;
    std::vector<journal::Step> steps;
    for (std::size_t i = 0; i < l_held->madeFolders.size(); ++i) {
        steps.push_back({Kind::Unhide, l_held->hiddenNames[i], l_held->madeFolders[i], ""});
    }
    constexpr Kind kKinds[] = {Kind::Put, Kind::Delete, Kind::RemoveFolder};
    for (const Change& change : l_held->changes) {
        steps.push_back(
            {kKinds[static_cast<int>(change.kind)], change.temporary, change.host, change.spare});
    }
    return steps;
}

// The folders whose names a commit changes.
std::vector<std::string> changedFolders() {
    std::vector<std::string> folders;
    for (const Change& change : l_held->changes) folders.push_back(parentOf(change.host));
    for (const std::string& folder : l_held->madeFolders) {
        folders.insert(folders.end(), {folder, parentOf(folder)});
    }
    std::ranges::sort(folders);
    folders.erase(std::ranges::unique(folders).begin(), folders.end());
    return folders;
}

void rollBack() {
    // Should the mark fail, the journal still says commit, which is the lesser harm.
    if (l_held->planned) static_cast<void>(journal::markUndoing());
    std::ranges::for_each(l_held->changes | std::views::reverse, undo);
    std::ranges::for_each(l_held->madeFolders | std::views::reverse, sweepAway);
}

// A new folder is filled under a temporary name, so that it shows all its files or none even when
// the program is killed. What cannot be done this way is left for `make`.
bool fillUnseen(const std::string& folder, const std::string& unseen) {
    if (!moveFile(folder, unseen)) return true;
    const auto inUnseen = [&](const std::string& host) {
        return unseen + host.substr(folder.size());
    };
    for (Change& change : l_held->changes) {
        if (change.kind == Change::Kind::Put && parentOf(change.host) == folder &&
            nodeAt(inUnseen(change.host)) == Node::Missing &&
            moveFile(inUnseen(change.temporary), inUnseen(change.host))) {
            change.temporary.clear();
        }
    }
    return moveFile(unseen, folder);
}

// The journal comes first; a kill from then on leaves a commit that the next start finishes.
void makeHeldChanges() {
    for (const std::string& folder : l_held->madeFolders) {
        l_held->hiddenNames.push_back(temporaryBeside(folder));
    }
    for (Change& change : l_held->changes) {
        if (nodeAt(change.host) != Node::Missing) change.spare = temporaryBeside(change.host);
    }
    if (!journal::write(plan(), changedFolders())) {
        return noteFailure(l_held->changes.empty() ? "" : l_held->changes.front().path);
    }
    l_held->planned = true;
    for (std::size_t i = 0; i < l_held->madeFolders.size(); ++i) {
        if (!fillUnseen(l_held->madeFolders[i], l_held->hiddenNames[i])) return noteFailure("");
    }
    for (Change& change : l_held->changes) {
        const bool made = change.kind == Change::Kind::Put && change.temporary.empty();
        if (!made && !make(change)) return noteFailure(change.path);
    }
}

bool isReadOnlyFile(const std::string& host) {
    return nodeAt(host) == Node::File && access(host.c_str(), W_OK) != 0;
}

}  // namespace

std::string temporaryBeside(const std::string& host) {
    static int count = 0;
    std::string temporary;
    struct stat status {};
    do {
        temporary = joined(parentOf(host), strf("%s%d-%d", kTemporaryPrefix, getpid(), ++count));
    } while (lstat(temporary.c_str(), &status) == 0);
    journal::noteTemporaryFolder(parentOf(host));
    return temporary;
}

bool sweepAway(const std::string& folder) {
    for (const std::string& name : namesIn(folder)) {
        const std::string host = joined(folder, name);
        if (isTemporary(name) && unlink(host.c_str()) != 0) sweepAway(host);
    }
    return rmdir(folder.c_str()) == 0;
}

bool putBack(const std::string& backup, const std::string& host) {
    // Renaming one link of a file over another leaves both.
    return moveFile(backup, host) &&
           (nodeAt(backup) == Node::Missing || unlink(backup.c_str()) == 0);
}

void dropBackup(const std::string& backup, const std::string& host, bool folder) {
    if (unlink(backup.c_str()) == 0 || nodeAt(backup) == Node::Missing) return;
    if (folder && !sweepAway(backup)) moveFile(backup, host);
}

bool isScratch(std::string_view host) {
    return upperCase(host).ends_with(".TMP") && parentOf(host) == currentHostFolder();
}

std::string contentOf(const std::string& host) {
    const Change* change = heldChange(host);
    return change ? change->temporary : host;
}

bool canBeReplaced(const std::string& host) {
    const Node old = nodeAt(host);
    return (old == Node::Missing || old == Node::File) && !isReadOnlyFile(host) &&
           nodeToBe(parentOf(host)) == Node::Folder;
}

bool putInPlace(const std::string& temporary, const std::string& host, std::string_view path) {
    if (isScratch(host)) return moveFile(temporary, host);
    if (!l_held) {
        if (!moveFile(temporary, host)) return false;
        // The new file is in place already, whatever the flush answers.
        static_cast<void>(journal::syncFolder(parentOf(host)));
        return true;
    }
    hold({Change::Kind::Put, host, std::string(path), temporary});
    return true;
}

void noteFailure(std::string_view path) {
    if (!l_held) return;
    l_held->doomed = true;
    if (l_held->failedPath.empty()) l_held->failedPath = path;
}

bool remove(std::string_view path) {
    const std::optional<Place> place = locateForChange(path);
    if (!place || nodeToBe(place->host) != Node::File || isReadOnlyFile(place->host)) return false;
    if (!l_held || isScratch(place->host)) return unlink(place->host.c_str()) == 0;
    hold({Change::Kind::Delete, place->host, std::string(path)});
    return true;
}

bool makeFolder(std::string_view path) {
    const std::optional<Place> place = locateForChange(path);
    if (!place || nodeToBe(parentOf(place->host)) != Node::Folder) return false;
    if (const Change* change = heldChange(place->host)) {
        if (change->kind != Change::Kind::RemoveFolder) return false;
        forgetChange(place->host);
        return true;
    }
    if (mkdir(place->host.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0) return false;
    if (l_held) {
        l_held->madeFolders.push_back(place->host);
        journal::noteMadeFolder(place->host);
    }
    return true;
}

bool removeFolder(std::string_view path) {
    const std::optional<Place> place = locateForChange(path);
    if (!place || nodeToBe(place->host) != Node::Folder || !willBeEmpty(place->host)) return false;
    if (!l_held) return sweepAway(place->host);
    hold({Change::Kind::RemoveFolder, place->host, std::string(path)});
    return true;
}

bool isFolder(std::string_view path) {
    const std::optional<Place> place = locate(path);
    return place && nodeToBe(place->host) == Node::Folder;
}

Transaction::Transaction() : outermost_(!l_held) {
    if (!outermost_) return;
    journal::holdTemporaries();
    l_held.emplace();
}

Transaction::~Transaction() {
    if (ended_) return;
    noteFailure("");
    static_cast<void>(commit());
}

bool Transaction::commit() {
    if (ended_ || !l_held) return false;
    if (outermost_ && !l_held->doomed) makeHeldChanges();
    const bool succeeded = !l_held->doomed;
    ended_ = true;
    failedPath_ = l_held->failedPath;
    if (outermost_) {
        if (!succeeded) rollBack();
        journal::endTransaction();
        // Only once the journal has gone: while it stands, a backup is what tells the next start
        // that its change was made, and the new names are on the disk before the old files go.
        if (succeeded) std::ranges::for_each(l_held->changes, dropBackupOf);
        journal::releaseTemporaries();
        l_held.reset();
    }
    return succeeded;
}

void Transaction::fail(std::string_view path) {
    if (!ended_) noteFailure(path);
}

std::string Transaction::failedPath() const {
    return ended_ || !l_held ? failedPath_ : l_held->failedPath;
}

}  // namespace dos
