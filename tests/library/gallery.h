// A program whose screen and dialogs show every kind of item, and which notes its events.
#pragma once

#include <ostream>

#include "library/vexa3.h"
#include "tests/support/rig.h"

namespace gallery {

enum Dialog {
    kControls = 1,  // has all the items below
    kFullScreen,    // with its margin, larger than the screen
    kNotice,        // has only kOk, and is told only of opening and reviving
    kFramed,        // of nine cells in the colours from kFirstFrameColour on
    kViewless,
    kOverfull,
};

// The screen has kOk, kPad and the menu.
enum ButtonId { kOk = 1, kCancel, kLabelled, kCheck, kRadio1, kRadio2, kGreyed, kUnseen };
enum FieldId { kName = 1, kNarrow };
enum BarId { kList = 1, kSlider, kStub };
enum ImageId { kBottom = 1, kMiddle, kTop };
enum MenuCode { kNew = 1, kSave, kQuit, kUndo };
constexpr int kPad = 1;
constexpr int kStatus = 1;
constexpr int kSpinner = 1;
constexpr int kListRows = 5;
constexpr int kNameLength = 12;

// Cells that are squares of one colour, which is their id.
enum Cell { kLargeCell = 53, kMediumCell = 60, kSmallCell = 71 };
constexpr Point kStackAt{300, 180};
constexpr Point kSpinnerAt{360, 180};

constexpr int kFirstFrameColour = 50;
constexpr int kFlickeringPointer = 8;  // and the next, in turn

struct Heard {
    int what;
    int message = 0;
    int data = 0;

    friend bool operator==(const Heard&, const Heard&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Heard& event) {
        return out << strf("{%d, %d, %d}", event.what, event.message, event.data);
    }
};
using Events = std::vector<Heard>;

class Gallery : public rig::Rig {
protected:
    void SetUp() override;

    // Has the program carry out the steps, from inside its event callback.
    void inProgram(std::function<void()> steps);

    static int open(int dialog, Point at = {kStoredPosition, kStoredPosition});

    // What has been noted since the last call.
    static Events heard();
    static std::vector<int> phases();

    // Runs after an event has been noted, and gives the callback's result.
    static inline std::function<int(const xEVENT&)> answer;

    static inline int passes = 0;  // of the system task

private:
    static int onEvent(const xEVENT& event);
    static void onCursor(int x, int y);
};

class Controls : public Gallery {
protected:
    void SetUp() override {
        Gallery::SetUp();
        inProgram([] { open(kControls); });
    }
};

}  // namespace gallery
