/*
 * Describes the INSTALL program to `xRunProgram`: its usage text, options, preparation and work.
 * The usual path goes through `configure` to the main screen in `work`, while `-u` calls
 * `onlyUpdate` instead.
 */
#include "installer/installer.h"

#include "common/dialogs.h"
#include "installer/data_files.h"
#include "installer/dialogs/main_screen.h"
#include "installer/ids.h"
#include "library/files/zip.h"
#include "library/vexa3.h"

namespace installer {
namespace {

constexpr std::string_view kUsage =
    "\nVURIVIZIV UV PLUREX - Installer / Librarian\n"
    "   INSTALL        to run\n"
    "   INSTALL -u     to just update data files\n"
    "   INSTALL -v     to run in VESA mode\n"
    "\nUse KMB.EXE to display a summary of your computer system.\n"
    "Use DIAGNOSE.BAT to test your computer for our games.\n\n"
    "    Results will appear on the screen and in the file called DIAG.TXT\n\n";

int onlyUpdate() {
    // A failure here is reported but does not end the run; the exit code depends on the update
    // alone.
    if (!emmInit()) std::fputs("\nError initializing EMS memory\n", stdout);
    const bool updated = updateDataFiles(Report::Console);
    emmClose();
    return updated ? kExitSuccess : kExitFailure;
}

// Sets up what the screen relies on, such as its resource file, and starts compression last. If
// that fails, the error is shown and the result is false.
bool configure() {
    common::g_sharedDialogs = common::kInstallerDialogs;
    xSetFontDrawingMode(kFontModeBuffered, ids::kInkColour);
    xSetResourceFile(ids::kResourceFile);
    xSetInitSound(false);
    xSetInitComm(false);
    const int error = xInitZip();
    if (error != kNoError) xShowReport("COMPRESSION " + xErrorReport(error));
    return error == kNoError;
}

void work() {
    try {
        xRunScreen(initMain);
    } catch (const host::CloseRequest&) {
        // Closing the window unwinds out of the screen to here, and the data files are still
        // brought up to date, without a report.
        updateDataFiles(Report::None);
    }
}

}  // namespace

int run(const Arguments& arguments) {
    return xRunProgram({.name = "INSTALL",
                        .tag = 'I',
                        .title = "Installer and Librarian",
                        .usage = kUsage,
                        .options = {{.spellings = {"-u"}, .instead = onlyUpdate}},
                        .obeysVesaMarker = true,
                        .configure = configure,
                        .work = work},
                       arguments);
}

}  // namespace installer
