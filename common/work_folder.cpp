#include "common/work_folder.h"

#include "common/dialogs.h"
#include "common/resource_ids.h"
#include "common/sets.h"
#include "library/vexa3.h"

namespace common {

std::string g_workFolder;
std::string g_terrain;

namespace {

constexpr int kSavedMessageTicks = 30;

bool mirror(std::string_view source, std::string_view target) {
    xSetMouseCursor(kBusyPointer);
    xFileTransaction transaction;
    return xFileDeleteAll(target) && xFileCopyAll(source, target) && transaction.commit();
}

}  // namespace

std::string workPath(std::string_view file) { return strf("%s%s", g_workFolder, file); }

std::string terrainFolder(std::string_view set) { return strf("TERRAIN\\%s\\", set); }

bool terrainExists(std::string_view set, std::string_view prefix) {
    return dos::isPlainName(set) &&
           xFileExists(strf("%s%s", prefix, longNamePath(SetKind::Terrain, set)));
}

bool isCurrentTerrain(std::string_view set) { return equalNoCase(set, g_terrain); }

bool canSaveTerrain() { return !g_terrain.empty() && !isCurrentTerrain(kLockedTerrain); }

std::string terrainNamePath() { return workPath(g_terrain + ".TER"); }

std::string getTerrainName() {
    return Text<20>(firstLineOf(xTextFile(terrainNamePath(), 0).value_or(""))).str();
}

std::string terrainTitle() {
    return g_terrain.empty() ? "Not Loaded"
                             : strf("%s (%s)", getTerrainName(), upperCase(g_terrain));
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
    g_terrain = set;
    return true;
}

bool copyFromTempDir() {
    // A second editor on the same game folder may have filled the work folder with another set.
    return xFileExists(terrainNamePath()) && mirror(g_workFolder, terrainFolder(g_terrain));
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
