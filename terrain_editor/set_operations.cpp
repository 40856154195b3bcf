/*
 * Carries out the main screen's commands on whole terrain sets: creating, loading, copying,
 * deleting and saving them, and moving their graphics to and from PCX files. Each command checks
 * its name first, then does the file work, and reports most failures in a message. The current set
 * is a copy in the work folder, so loading and copying fill that folder, and doSave brings it
 * back. Whatever replaces or removes the current set must end in showChangedSet, or the screen
 * would keep the old pictures.
 */
#include "terrain_editor/set_operations.h"

#include "common/dialogs.h"
#include "common/resource_ids.h"
#include "common/sets.h"
#include "common/work_folder.h"
#include "library/vexa3.h"
#include "terrain_editor/main_screen.h"
#include "terrain_editor/terrain_list.h"
#include "terrain_editor/tile_graphics.h"

namespace terrain {
namespace {

using namespace common;

// A typed MY SET becomes MY_SET.
std::string withoutBlanks(std::string_view typed) {
    std::string text(typed);
    std::ranges::replace(text, ' ', '_');
    return text;
}

void showChangedSet() {
    // Comes before the drawing, which would otherwise use the pictures of the former set.
    unloadSetPictures();
    drawMain();
}

void setTerrainName(std::string_view name) {
    // Choosing the current set again does nothing, so the work copy and its unsaved changes stay.
    if (!isCurrentTerrain(name) && copyToTempDir(name)) showChangedSet();
}

// All files but the one that names the set, or none.
bool copySetFiles(const std::string& source, const std::string& target) {
    xSetMouseCursor(kBusyPointer);
    xFileTransaction transaction;
    for (const std::string& file : xFileList(source + "*.*")) {
        // The target keeps its own name file, or gets one from writeNewSet. A failed copy returns
        // before the commit.
        if (!file.ends_with(".TER") && !xFileCopy(source + file, target + file)) return false;
    }
    return transaction.commit();
}

bool writeNewSet(const std::string& name) {
    // Spans the folder, the copied files and the name file, so the set is committed only when all
    // three steps have succeeded.
    xFileTransaction transaction;
    xFileMakeDir(terrainFolder(name));
    return copySetFiles(terrainFolder(kLockedTerrain), terrainFolder(name)) &&
           xFileSaveText(longNamePath(SetKind::Terrain, name),
                         capitalised(lowerCase(name)) + '\n') &&
           transaction.commit();
}

}  // namespace

void doCreateTerrain(std::string_view typed) {
    const std::string name = withoutBlanks(typed);
    // Tested before the name is used to look for a folder. The order of the branches matters, as
    // writeNewSet in the last test already writes to the disk.
    if (!dos::isPlainName(name)) {
        sendMessage("Invalid Name", "The name also names a folder, so it cannot",
                    "hold characters such as  \\ / . : * ?");
    } else if (terrainExists(name)) {
        sendMessage("Terrain Already Exists", "A Terrain Set with this name already exists",
                    "Please try another name");
    } else if (!terrainExists(kLockedTerrain)) {
        sendMessage("Grasslands Not Found", "The Grasslands Terrain Set must be",
                    "on your hard disk to create new terrain");
    } else if (!writeNewSet(name)) {
        sendMessage("Terrain Not Created", "The files of the new terrain set",
                    "could not be written");
    } else {
        setTerrainName(name);
    }
}

void doExport(std::string_view typed) {
    // A folder typed in front is dropped, and pcxPath alone decides where the file goes.
    const std::string name = dos::splitPath(withoutBlanks(typed)).name;
    if (name.empty()) {
        sendMessage("Invalid Name", "Type in the name of a file,", "such as TILES");
    } else {
        exportTerrainGraphics(pcxPath(name));
    }
}

void doImport(std::string_view typed) {
    const std::string file = pcxPath(withoutBlanks(typed));
    if (xFileExists(file)) {
        importTerrainGraphics(file);
    } else {
        sendMessage("File Not Found", "The PCX file you specified could not", "be loaded");
    }
}

void doLoadTerrain(std::string_view name) {
    if (terrainExists(name)) setTerrainName(name);
}

void doCopyTerrain(std::string_view name) {
    const std::string game = getTerrainListDir();
    // The set may come from another folder than this game's, so the test looks in the folder that
    // the list was made from.
    if (!terrainExists(name, game) || isCurrentTerrain(name)) return;
    if (copySetFiles(game + terrainFolder(name), g_workFolder)) {
        showChangedSet();
    } else {
        sendMessage("Terrain Not Copied", "The files of that terrain set could not be",
                    "copied. Your terrain is as it was");
    }
}

void doDeleteTerrain(std::string_view name) {
    if (!terrainExists(name)) return;
    // New sets are copied from this one, so without it doCreateTerrain could make no more.
    if (equalNoCase(name, kLockedTerrain)) {
        sendMessage("Not Allowed!", "That terrain set is locked and cannot", "be deleted");
        return;
    }
    xSetMouseCursor(kBusyPointer);
    const FolderDeletion deletion = deleteItemFolder(terrainFolder(name));
    if (deletion == FolderDeletion::Failed) {
        sendMessage("Terrain Not Deleted", "The files of that terrain set could not be",
                    "deleted. They may be write-protected");
        return;
    }
    if (isCurrentTerrain(name)) {
        // Must precede the redrawing, since mainDraw and mainLegal tell from the empty name that
        // no set is loaded.
        g_terrain.clear();
        showChangedSet();
    }
    // The set itself is gone in this case too, so the message comes after the current set has been
    // dealt with.
    if (deletion == FolderDeletion::FilesOnly) {
        sendMessage("Folder Not Removed", "The terrain set has been deleted, but its",
                    "folder holds other things and has been left");
    }
}

void doSave() { reportSave(copyFromTempDir()); }

}  // namespace terrain
