/*
 * Moves a terrain set between its own folder and the editor's work folder, whole folders at a
 * time. Loading mirrors the set into the work folder and saving mirrors it back, and after either
 * success the contents are remembered in `l_agreed`. A save compares that memory with both folders
 * to tell the user's changes from those another program made. `g_workFolder` and `g_terrain`
 * decide which paths are meant, so both must be right before anything is copied.
 */
#include "common/work_folder.h"

#include <map>

#include "common/dialogs.h"
#include "common/resource_ids.h"
#include "common/sets.h"
#include "library/vexa3.h"

namespace common {

std::string g_workFolder;
std::string g_terrain;

namespace {

constexpr int kSavedMessageTicks = 30;

// The files as they were when the set and its work copy last agreed.
std::map<std::string, std::optional<Bytes>> l_agreed;

// Runs just after a mirror, when both folders hold the same files, so reading the work folder is
// enough.
void noteAgreement() {
    l_agreed.clear();
    for (const std::string& file : xFileList(workPath("*.*"))) {
        l_agreed[file] = xFileLoad(workPath(file));
    }
}

// A second editor of the same kind may have filled the work folder with another set.
bool holdsCurrentSet() {
    // The current set's name file must be there, and a .TER file that was not there at the last
    // agreement betrays another set.
    return xFileExists(terrainNamePath()) &&
           std::ranges::all_of(xFileList(workPath("*.TER")),
                               [](const std::string& file) { return l_agreed.contains(file); });
}

// Brings over what another program has saved to the set meanwhile, unless it was changed here too.
bool takeOutsideChanges() {
    const std::string folder = terrainFolder(g_terrain);
    for (const std::string& file : xFileList(folder + "*.*")) {
        const std::optional<Bytes> stored = xFileLoad(folder + file);
        // A file that is new to the set gets an empty entry here. That equals a load which yields
        // nothing from the work folder, so the file is brought over; otherwise the mirror that
        // follows would delete it.
        std::optional<Bytes>& agreed = l_agreed[file];
        // If the set and the memory differ but the work copy still equals the memory, the set's
        // version is taken. If the work copy differs too, the user's version stays and will
        // replace the other.
        if (!stored || stored == agreed || xFileLoad(workPath(file)) != agreed) continue;
        if (!xFileSave(workPath(file), *stored)) return false;
        // Without this, a save that fails later would leave the file looking like a change of the
        // user's, and a further outside change would be passed over.
        agreed = stored;
    }
    return true;
}

// The commit comes last in the chain, so a failed deletion or copy leaves the transaction
// uncommitted. The memory is renewed on success alone and so keeps describing the last real
// agreement.
bool mirror(std::string_view source, std::string_view target) {
    xSetMouseCursor(kBusyPointer);
    xFileTransaction transaction;
    const bool done =
        xFileDeleteAll(target) && xFileCopyAll(source, target) && transaction.commit();
    if (done) noteAgreement();
    return done;
}

}  // namespace

std::string workPath(std::string_view file) { return strf("%s%s", g_workFolder, file); }

std::string terrainFolder(std::string_view set) { return strf("TERRAIN\\%s\\", set); }

bool terrainExists(std::string_view set, std::string_view prefix) {
    // The name is checked before it becomes part of a path.
    return dos::isPlainName(set) &&
           xFileExists(strf("%s%s", prefix, longNamePath(SetKind::Terrain, set)));
}

bool isCurrentTerrain(std::string_view set) { return equalNoCase(set, g_terrain); }

bool canSaveTerrain() { return !g_terrain.empty() && !isCurrentTerrain(kLockedTerrain); }

std::string terrainNamePath() { return workPath(g_terrain + ".TER"); }

std::string getTerrainName() {
    return Text<20>(firstLineOf(xTextFile(terrainNamePath(), 0).value_or(""))).str();
}

std::string terrainTitle(const char* format, const char* withoutSet) {
    return g_terrain.empty() ? withoutSet : strf(format, getTerrainName(), upperCase(g_terrain));
}

std::string_view saveHint() {
    if (g_terrain.empty()) return "";
    return canSaveTerrain() ? "Changes reach the set only when you save."
                            : "This set is locked: changes cannot be saved.";
}

bool copyToTempDir(std::string_view set) {
    if (!mirror(terrainFolder(set), g_workFolder)) {
        sendMessage("Terrain Not Loaded", "The files of that terrain set could not",
                    strf("be copied into the folder %s", g_workFolder));
        return false;
    }
    // Set only after the copy has succeeded, so that the name and the work folder's contents keep
    // belonging together.
    g_terrain = set;
    return true;
}

bool copyFromTempDir() {
    // The order matters: a work folder that holds another set must stop the save first, and
    // outside changes must be fetched before the mirror empties the set's folder.
    return holdsCurrentSet() && takeOutsideChanges() &&
           mirror(g_workFolder, terrainFolder(g_terrain));
}

void reportSave(bool saved) {
    if (!saved) {
        sendMessage("Terrain Not Saved", "Its files could not be written. The set is as",
                    "it was, and your changes are still in the editor");
        return;
    }
    sendProgress("Terrain Saved", "Your terrain has been", "saved!");
    xWait(kSavedMessageTicks);
    xCloseDialog();
}

}  // namespace common
