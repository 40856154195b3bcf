/*
 * Shows the hardware that was found and leads to the installation, the sound set-up and the
 * librarian. initMain measures the memory and searches for the install source before it opens the
 * screen, because the drawing and the button states read both results. Leaving starts in
 * exitProgram, which may first warn or offer the notes, and ends in leave.
 */
#include "installer/dialogs/main_screen.h"

#include "common/install_source.h"
#include "installer/data_files.h"
#include "installer/dialogs/dialog.h"
#include "installer/dialogs/install_options.h"
#include "installer/dialogs/librarian.h"
#include "installer/dialogs/sound_setup.h"
#include "installer/dialogs/viewer.h"
#include "installer/files/install_script.h"
#include "library/sound/settings.h"

namespace installer {
namespace {

using common::allowButton;
using namespace ids::main_screen;
using ids::kNotesFile;

constexpr int kOwnKb = 311;  // that the program itself takes
constexpr int kWarningTicks = 40;
constexpr int kWhite = 255;
constexpr Point kWaitText{320, 200};

// By the chipset code.
constexpr std::string_view kGraphicsCards[] = {
    "Cannot be determined",
    "VESA Compatible",
    "Ahead A",
    "Ahead B",
    "ATI 18800",
    "ATI 18800-1",
    "ATI 28800",
    "Chips & Tech 82c451/5/6",
    "Chips & Tech 82c452",
    "Chips & Tech 82c453",
    "Genoa 6000 series",
    "Oak OTI-067",
    "Paradise PVGA1a",
    "Paradise WD90C00/10",
    "Paradise WD90C11/30/31",
    "Trident 8800",
    "Trident 8900",
    "Tseng ET3000",
    "Tseng ET4000",
    "Video7",
    "Cirrus Logic GD54000",
    "S3 Card",
    "Trident 9000/8900B/C",
};

// Set once by initMain and read whenever the figures are drawn.
int g_kb = 0;
common::InstallSource l_source;

// Asks the disk at each call, so the buttons follow an installation without a restart.
bool isInstalled() { return xFileExists(kInstalledMarker); }

void drawSpecs() {
    const std::size_t card = xDetectSVGA();
    xSetStrv(kProcessor, xNameCPU());
    xSetStrvf(kMemory, "%d Kb", g_kb);
    xSetStrvf(kExpandedMemory, "%d Kb", emmKbTotal());
    // The table covers codes 0 to 22. A code of 23 or more shows entry 0, and so would a negative
    // one, which becomes huge as std::size_t.
    xSetStrv(kGraphicsCard, kGraphicsCards[card < std::size(kGraphicsCards) ? card : 0]);
    xSetStrvf(kVideoMemory, "%d Kb of memory or better", xDetectSVGAMemory());
    int line = 0;
    for (const int id : {kEffectsCard, kMusicCard, kEffectsPort, kMidiPort}) {
        xSetStrv(id, xTextFile(kSoundSettingsFile, ++line).value_or(""));
    }
    xRefresh();
}

// The data files must be brought up to date first, as nothing runs after the forced exit.
void leave() {
    updateDataFiles(Report::Box);
    xForceExit();
}

// On yes, leaving is put off: the viewer gets leave as the function to call when the user closes
// it.
void doViewReadMe(bool yes) { yes ? initReadFile(kNotesFile, leave) : leave(); }

void exitProgram() {
    if (!isInstalled()) {
        // A notice, not a question: it stays for kWarningTicks, closes by itself, and the exit
        // goes on.
        common::sendProgress("Warning", "Your installation of Vuriviziv UV Plurex",
                             "is incomplete");
        xWait(kWarningTicks);
        xCloseDialog();
    }
    if (!g_doneInstall || !xFileExists(kNotesFile)) return leave();
    common::openYesNoDialog("View Notes?", "Would you like to see the READ.ME",
                            "file before exiting this?", "program?", doViewReadMe);
}

void mainPrePost(int phase) {
    if (phase == kPhaseOpened || phase == kPhaseRevived) drawSpecs();
    common::fadeMainScreen(phase);
}

void mainLegal() {
    const bool installed = isInstalled();
    // Without a source drive, installing is still possible from an existing installation when
    // there is a network drive.
    allowButton(kInstall, l_source.drive != 0 || (installed && !xGetDrives(kDriveNetwork).empty()));
    allowButton(kSound, installed);
    allowButton(kLibrary, installed);
    common::enableButtons({kExit});
}

int mainEvent(const xEVENT& event) {
    if (event.what != kEventButton) return 0;
    switch (event.message) {
        case kInstall: doInstall(isInstalled(), l_source.path); break;
        case kSound: initSound(); break;
        case kLibrary:
            g_doneLibrary = true;
            initLibrary(l_source.path);
            break;
        case kExit: exitProgram(); break;
    }
    return 0;
}

}  // namespace

int initMain() {
    // For example, a detected 4194304 gives 4096, and with kOwnKb the screen shows 4407 Kb.
    g_kb = xDetectMemory() / 1024 + kOwnKb;
    g_doneLibrary = false;
    xSetFont(common::kTitleFont, kWhite, kCurrent, kCurrent, kCurrent);
    xStringC(kWaitText.x, kWaitText.y, "Please Wait...");
    // Brings the text to the screen before the search, which covers all drives and would otherwise
    // keep the user waiting without a word.
    host::present();

    l_source = common::whichDiskHasQKL(common::SourceSearch::AllDrives);
    // The drive types are bit flags, so one test catches both. A source on a floppy is thus
    // recorded in the same two variables as one on a CD.
    if (xGetDriveType(l_source.path) & (kDriveCd | kDriveRemovable)) {
        common::gHasCDRom = true;
        common::gCDRomDrive = l_source.path.front();
    }
    return xOpenScreen(common::kMainScreen, mainPrePost, nullptr, mainEvent, mainLegal,
                       common::stdCursor);
}

}  // namespace installer
