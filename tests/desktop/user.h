// Someone at a real program. Items are found by their ids in the program's resource file. Input
// waits its turn, so no step has to wait for the program.
#pragma once

#include <gmock/gmock.h>

#include "library/core/keys.h"
#include "tests/desktop/desktop.h"

namespace rig {

struct Program {
    const char* binary;
    const char* resourceFile;
};

constexpr Program kBuilder{QK_BUILDER, "DATA\\QKSCEN.FGI"};
constexpr Program kTerrainEditor{QK_TERRAIN_EDITOR, "QKTERR\\QKT.FGI"};
constexpr Program kGeomorphEditor{QK_GEOMORPH_EDITOR, "QKGEO\\QKG.FGI"};
constexpr Program kInstaller{QK_INSTALLER, "INST\\INST.FGI"};

// In place of a dialog's id.
constexpr int kOnScreen = 0;

class User {
public:
    // Starts the program in a game folder, with the drives of QK_DRIVES.
    User(const Program& program, const std::filesystem::path& game, const std::string& drives = "");
    ~User();

    // Waits until the main screen has faded in and the program rests.
    void seeScreen() const;

    // By their X names, separated by blanks.
    void keys(const std::string& names) const;

    // Types the text and Enter.
    void enter(const std::string& text) const;

    // Points count from the dialog's origin.
    void click(int dialog, Point at) const;
    void drag(int dialog, Point from, Point to) const;

    // The button stays down until `release`.
    void moveTo(int dialog, Point at) const;
    void press(int dialog, Point at) const;
    void release() const;

    void clickButton(int dialog, int id) const;
    void clickField(int dialog, int id) const;
    void clickListRow(int dialog, int id, int row) const;

    template <class Code>
    void chooseMenu(Code code) const {
        chooseMenuItem(static_cast<int>(code));
    }

    static Rect buttonArea(int dialog, int id);

    template <class Code>
    static std::pair<Point, Point> wayToMenuItem(Code code) {
        return menuWay(static_cast<int>(code));
    }

    // The colours that an area of the dialog shows, as of now.
    std::vector<std::uint32_t> look(int dialog, Rect area) const;

    // Another window takes the focus, or the program's window gets it back.
    void focusElsewhere() { desktop_.focusElsewhere(); }
    void focusProgram() const { desktop_.focusProgram(); }

    // Whether the program comes to rest: it has done all that it was given.
    bool rests() const { return process_.rests(); }

    // Waits for the program to end by itself, which must be a success.
    void seeItEnd();

private:
    static std::pair<Point, Point> menuWay(int code);
    void chooseMenuItem(int code) const;

    Desktop desktop_;
    Process& process_;
};

}  // namespace rig
