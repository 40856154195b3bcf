// The terrain editor in a complete installation.
#pragma once

#include "common/terrain_info.h"
#include "library/vexa3.h"
#include "platform/kit/pcx.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/terrain_editor.h"
#include "tests/support/dialog_rig.h"

namespace terrain {

namespace screen = ids::main_screen;

// Gives the editor's tests a complete game folder and the steps they share. `startWith` comes
// first in most tests: it runs the editor to its first wait and loads a set into QKTDATA, which
// `workInfo` and `changesFrom` then read back from disk. The editor must be running before
// `writePicture`, which asks the library for the current palette even when the picture has its
// own.
class TerrainEditor : public rig::DialogRig {
protected:
    TerrainEditor() { installGame(); }

    // A command of the main screen that asks for a text, and one that shows the list of sets.
    void command(int button, std::string_view text) {
        clickButton(button);
        answerWith(text);
    }
    void commandOn(int button, std::string_view set) {
        clickButton(button);
        pick(set);
    }

    void startWith(std::string_view set) {
        start(run);
        commandOn(screen::kLoad, set);
    }

    std::vector<std::string> changesFrom(const rig::FolderContents& before,
                                         std::string_view folder) const {
        return rig::differences(before, contents(folder));
    }

    common::TERRINFO workInfo() const {
        return common::parseTerrInfo(readText("QKTDATA\\TERRINFO.DAT"));
    }

    // `value()` throws if the file is no readable PCX, which ends the test there.
    PcxPicture picture(std::string_view path) const { return decodePcx(readFile(path)).value(); }
    void writePicture(std::string_view path, PcxPicture picture) const {
        writeFile(path, encodePcx(picture.pixels.data(), picture.width, picture.surface().bounds(),
                                  picture.palette.value_or(xGetPalette())));
    }
    // Leaves the palette empty, so `writePicture` fills in the library's.
    static PcxPicture plainPicture(int width, int height, std::uint8_t colour) {
        return {width, height, Bytes(static_cast<std::size_t>(width) * height, colour)};
    }
};

}  // namespace terrain
