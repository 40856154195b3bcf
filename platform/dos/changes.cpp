/*
 * Carries out deletions, folder changes and the placing of finished files, either at once or
 * through a transaction. While l_held has a value, changes are recorded there and the questions
 * about a place weigh them against the disk. The outermost Transaction creates and clears that
 * state, and inner ones share it. A failure noted anywhere dooms the whole, so the outermost
 * commit then hands its plan to the journal to be abandoned instead of made.
 */
#include "platform/dos/changes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <unordered_map>

#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/dos/journal.h"

namespace dos {
namespace {

struct Change {
    // plan uses these values as indexes into kKinds, so both must keep the same order.
    enum class Kind { Put, Delete, RemoveFolder };

    Kind kind;
    std::string host;
    std::string path;       // as the program spelled it
    std::string temporary;  // the new content
};

struct Held {
    std::vector<Change> changes;                          // at most one for a place
    std::unordered_map<std::string, std::size_t> places;  // where in `changes` each one's is
    // These are on disk already, unlike the changes, so a doomed transaction has to list them in
    // its plan too.
    std::vector<std::string> madeFolders;
    bool doomed = false;
    std::string failedPath;
};

std::optional<Held> l_held;

bool isTemporary(std::string_view name) { return name.starts_with(journal::kTemporaryPrefix); }

bool moveFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// The pointer leads into the vector, so it lasts only until the next hold or forgetChange.
const Change* heldChange(const std::string& host) {
    if (!l_held) return nullptr;
    const auto found = l_held->places.find(host);
    return found == l_held->places.end() ? nullptr : &l_held->changes[found->second];
}

// Needs a transaction under way. A dropped new file loses its temporary as well, since the change
// was what kept it. Later indexes close up: with entry 1 of four gone, 2 and 3 become 1 and 2.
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
    // The host is used as the key before the move below empties it. A place that changes twice
    // moves to the end of the order.
    l_held->places[change.host] = l_held->changes.size();
    l_held->changes.push_back(std::move(change));
}

// What will be there once the held changes are made.
Node nodeToBe(const std::string& host) {
    const Change* change = heldChange(host);
    if (!change) return nodeAt(host);
    return change->kind == Change::Kind::Put ? Node::File : Node::Missing;
}

// Temporaries on disk do not count, so a new file that is held back has to be looked for among the
// changes, or its folder would pass as empty.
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

// What the commit will do: the made folders first, then the changes in the order of writing. A
// change that displaces something keeps it under a temporary name until all of them are made.
std::vector<journal::Step> plan(bool begun) {
    using Kind = journal::Step::Kind;
    std::vector<journal::Step> steps;
    for (const std::string& folder : l_held->madeFolders) {
        steps.push_back({Kind::Unhide, folder, begun ? journal::temporaryBeside(folder) : ""});
    }
    constexpr Kind kKinds[] = {Kind::Put, Kind::Delete, Kind::RemoveFolder};
    for (const Change& change : l_held->changes) {
        const bool displaces = begun && nodeAt(change.host) != Node::Missing;
        steps.push_back({kKinds[static_cast<int>(change.kind)], change.host, change.temporary,
                         displaces ? journal::temporaryBeside(change.host) : ""});
    }
    return steps;
}

void makeHeldChanges() {
    const journal::Outcome outcome = journal::commit(plan(true));
    if (outcome.made) return;
    // A made folder is no path of the program's; its first change stands for it.
    const std::size_t made = l_held->madeFolders.size();
    // Steps list the made folders first. With two of them, failed step 3 is change 1, while steps
    // 0 and 1 are put down to change 0.
    const std::size_t change = outcome.failedStep < made ? 0 : outcome.failedStep - made;
    noteFailure(change < l_held->changes.size() ? l_held->changes[change].path : "");
}

// Renaming over a file or unlinking it asks only for rights on its folder, so without this test a
// write-protected file could be replaced or deleted.
bool isReadOnlyFile(const std::string& host) {
    return nodeAt(host) == Node::File && access(host.c_str(), W_OK) != 0;
}

}  // namespace

bool isHeld() { return l_held.has_value(); }

bool isScratch(std::string_view host) {
    return upperCase(host).ends_with(".TMP") && parentOf(host) == currentHostFolder();
}

std::string contentOf(const std::string& host) {
    const Change* change = heldChange(host);
    return change ? change->temporary : host;
}

// The place itself is judged by the disk, so a folder whose removal is held still blocks a new
// file. The parent is judged by what will be, so no file is put into a folder that is due to go.
bool canBeReplaced(const std::string& host) {
    const Node old = nodeAt(host);
    return (old == Node::Missing || old == Node::File) && !isReadOnlyFile(host) &&
           nodeToBe(parentOf(host)) == Node::Folder;
}

bool putInPlace(const std::string& temporary, const std::string& host, std::string_view path) {
    if (isScratch(host)) return moveFile(temporary, host);
    // A flush that fails is reported, though the new file is in place by then.
    if (!l_held) return moveFile(temporary, host) && journal::syncFolder(parentOf(host));
    // From here on the held change owns the temporary file.
    hold({Change::Kind::Put, host, std::string(path), temporary});
    return true;
}

void noteFailure(std::string_view path) {
    if (!l_held) return;
    l_held->doomed = true;
    // An empty path dooms the transaction but leaves room for a later failure to name one.
    if (l_held->failedPath.empty()) l_held->failedPath = path;
}

bool remove(std::string_view path) {
    const std::optional<Place> place = locateForChange(path);
    if (!place || nodeToBe(place->host) != Node::File || isReadOnlyFile(place->host)) return false;
    if (!l_held || isScratch(place->host)) return unlink(place->host.c_str()) == 0;
    // This also replaces a held new file for the same place, whose temporary goes with it.
    hold({Change::Kind::Delete, place->host, std::string(path)});
    return true;
}

bool makeFolder(std::string_view path) {
    const std::optional<Place> place = locateForChange(path);
    if (!place || nodeToBe(parentOf(place->host)) != Node::Folder) return false;
    if (const Change* change = heldChange(place->host)) {
        // The folder is still on disk, so dropping its held removal is enough. A held new file or
        // deletion refuses the folder instead.
        if (change->kind != Change::Kind::RemoveFolder) return false;
        forgetChange(place->host);
        return true;
    }
    // Noted first, so that a kill never leaves a made folder that no start removes.
    if (l_held && !journal::noteMadeFolder(place->host)) return false;
    if (mkdir(place->host.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0) return false;
    if (l_held) l_held->madeFolders.push_back(place->host);
    return true;
}

bool removeFolder(std::string_view path) {
    const std::optional<Place> place = locateForChange(path);
    if (!place || nodeToBe(place->host) != Node::Folder || !willBeEmpty(place->host)) return false;
    if (!l_held) return journal::sweepAway(place->host);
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
    journal::beginTransaction();
    l_held.emplace();
}

// Dooming comes first, so that the commit of an outermost transaction abandons its changes. An
// inner one just leaves the shared state doomed.
Transaction::~Transaction() {
    if (ended_) return;
    noteFailure("");
    static_cast<void>(commit());
}

// For an inner transaction this touches no file, and true means only that nothing has failed so
// far; the outermost commit can still fail.
bool Transaction::commit() {
    if (ended_ || !l_held) return false;
    if (outermost_) {
        if (l_held->doomed) {
            journal::abandon(plan(false));
        } else {
            makeHeldChanges();
        }
    }
    // Read after the changes are made, since a step that fails there dooms the transaction too.
    const bool succeeded = !l_held->doomed;
    ended_ = true;
    failedPath_ = l_held->failedPath;
    if (outermost_) {
        journal::endTransaction();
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
