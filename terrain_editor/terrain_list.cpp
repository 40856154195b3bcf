/*
 * Shows the sets of a game folder in the common picker. initTerrainList() opens the picker and
 * getList() fills it, again after each change of folder, while l_dir remembers the folder for
 * whoever asks later.
 */
#include "terrain_editor/terrain_list.h"

#include "common/dialogs.h"
#include "common/directory_chooser.h"
#include "common/install_source.h"
#include "common/picker.h"
#include "library/vexa3.h"
#include "terrain_editor/ids.h"

namespace terrain {
namespace {

std::string l_dir;

void getList() {
    std::vector<std::string> names;
    for (auto file = xFileFindFirstBelow(l_dir + "TERRAIN\\", "*.TER"); file;
         file = xFileFindNextBelow()) {
        // The list shows bare names, without folder or .TER.
        names.push_back(dos::splitPath(*file).name);
    }
    std::ranges::sort(names);
    common::fillPicker(names, 0, common::fitPath(l_dir, common::ids::picker::kSubtitleWidth));
}

void changeDir(bool ok, std::string_view path) {
    // A cancelled choice keeps both the folder and the list.
    if (!ok) return;
    l_dir = path;
    getList();
}

void chooseDir() { common::setDirectory("Change Directory", true, l_dir, changeDir); }

}  // namespace

void initTerrainList(std::string_view title, bool allowChdir,
                     void (*callback)(std::string_view name)) {
    // Each opening starts from the current folder again, not from the one chosen last time.
    l_dir = common::currentFolderPrefix();
    // Without leave to change the folder, the third button gets no action.
    const common::Picker picker{.dialog = ids::terrain_list::kDialog,
                                .picked = [=](int, std::string_view name) { callback(name); },
                                .onThirdButton = allowChdir ? chooseDir : nullptr};
    if (common::openPicker(title, picker)) getList();
}

std::string getTerrainListDir() { return l_dir; }

}  // namespace terrain
