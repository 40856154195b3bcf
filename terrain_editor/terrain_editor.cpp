/*
 * Describes the terrain editor to common::runEditor(), which runs it and gives the exit status.
 * The description includes initMain for the main screen and pathnameFn, which turns a kind of path
 * into a folder.
 */
#include "terrain_editor/terrain_editor.h"

#include "common/editor_program.h"
#include "common/sets.h"
#include "common/work_folder.h"
#include "library/files/file.h"
#include "platform/base/text.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/main_screen.h"
#include "terrain_editor/tile_graphics.h"

namespace terrain {
namespace {

constexpr std::string_view kUsage =
    "\nVURIVIZIV UV PLUREX - Terrain Editor\n"
    "   QKTERR               to run\n"
    "   QKTERR -v            to run in VESA mode\n";

// Looks for the default city set by its long name file, first on disk and then on the CD. The
// result is empty when neither has it. The set's name is read anew on each call, so a changed
// setting takes effect without a restart.
std::string cityFolder() {
    const std::string set = defaultCitySet();
    const std::string marker = common::longNamePath(common::SetKind::City, set);
    std::string folder = strf("CITY\\%s\\", set);
    if (xFileExists(marker)) return folder;
    const bool onCD = common::gHasCDRom && xFileExists(common::pathOnCD(marker));
    return onCD ? common::pathOnCD(folder) : "";
}

// The second argument is not used, and an unknown kind gives an empty path.
std::string pathnameFn(int kind, std::string_view) {
    if (kind == ids::kPathWork) return common::g_workFolder;
    return kind == ids::kPathCitySet ? cityFolder() : "";
}

}  // namespace

int run(const Arguments& arguments) {
    return common::runEditor({.name = "QKTERR",
                              .tag = 'T',
                              .title = "Terrain Editor",
                              .usage = kUsage,
                              .resourceFile = ids::kResourceFile,
                              .workFolder = "QKTDATA\\",
                              .dialogs = common::kTerrainDialogs,
                              .pathnameFn = pathnameFn,
                              .initMain = initMain},
                             arguments);
}

}  // namespace terrain
