// A private X display, on which a real program is driven from outside as a person drives it.
#pragma once

#include <memory>

#include "platform/base/geometry.h"
#include "tests/desktop/process.h"

struct _XDisplay;

namespace rig {

// How the window shows a colour of the game's palette: 0xRRGGBB.
std::uint32_t shownColour(int colour);

class Desktop {
public:
    // On a desktop of the screen's size the window fills it, so that their coordinates agree.
    explicit Desktop(int width = 640, int height = 480);
    ~Desktop();

    // Starts a program in a folder and waits until its window is up.
    Process& start(std::vector<std::string> command, const std::filesystem::path& folder,
                   std::vector<std::string> environment = {});

    // Runs a shell command on this display, such as "xdotool key alt+F10".
    void run(const std::string& command) const;

    // Runs a program that must end without opening a window. One that opens a window all the same
    // is killed at once; so is one that does not end in a very generous time.
    std::unique_ptr<Process> runWithoutWindow(std::vector<std::string> command,
                                              const std::filesystem::path& folder) const;

    // Points count from the desktop's corner.
    void click(Point at) const;
    std::uint32_t colourAt(Point at) const;  // 0xRRGGBB
    std::vector<std::uint32_t> colours(Rect area) const;

    Rect windowArea() const;
    void resizeWindow(Rect area) const;

    // As the close box does.
    void closeWindow() const;

    // As when a window opens elsewhere and takes the focus, or the focus comes back.
    void focusElsewhere();
    void focusProgram() const;

private:
    std::vector<std::string> environment() const;
    std::vector<unsigned long> windows() const;
    unsigned long window() const;

    Process server_;
    std::string name_;
    _XDisplay* connection_ = nullptr;
    std::unique_ptr<Process> program_;
    unsigned long elsewhere_ = 0;
};

}  // namespace rig
