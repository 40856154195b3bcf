/*
 * Runs either editor from one record, which runEditor copies to l_editor because the two callbacks
 * given to xRunProgram take no arguments. configure passes the record's settings to the library
 * and the shared globals. work looks for the CD, makes the work folder, runs the main screen and
 * rebuilds the terrain catalogue.
 */
#include "common/editor_program.h"

#include "common/catalogues.h"
#include "common/dialogs.h"
#include "common/install_source.h"
#include "common/resource_ids.h"
#include "common/work_folder.h"
#include "library/vexa3.h"

namespace common {
namespace {

constexpr const char* kUsageEnd =
    "\nUse KMB.EXE to display a summary of your computer system.\n"
    "Use DIAGNOSE.BAT to test your computer for our games.\n\n"
    "    Results will appear on the screen and in the file called DIAG.TXT\n\n";

constexpr int kFontBackground = 1;

Editor l_editor{};

bool configure() {
    g_sharedDialogs = l_editor.dialogs;
    g_workFolder = l_editor.workFolder;
    xRegisterPathnameFn(l_editor.pathnameFn);
    xSetFontDrawingMode(kFontModeBuffered, kFontBackground);
    xSetResourceFile(l_editor.resourceFile);
    xSetInitSound(false);
    xSetInitComm(false);
    return true;
}

void work() {
    // Without a CD the drive is 0, and both globals keep their values.
    if (const char drive = whichDiskHasQKL(SourceSearch::CdOnly).drive) {
        gHasCDRom = true;
        gCDRomDrive = drive;
    }
    xFileMakeDir(g_workFolder);
    try {
        xRunScreen(l_editor.initMain);
    } catch (const host::CloseRequest&) {
        remakeTerrainList();
        throw;
    }
    remakeTerrainList();
}

}  // namespace

int runEditor(const Editor& editor, const Arguments& arguments) {
    // The copy holds views, so the texts behind them must last for the whole run.
    l_editor = editor;
    const std::string usage = std::string(editor.usage) + kUsageEnd;
    return xRunProgram({.name = editor.name,
                        .tag = editor.tag,
                        .title = editor.title,
                        .usage = usage,
                        .obeysVesaMarker = true,
                        .configure = configure,
                        .work = work},
                       arguments);
}

void showOnScrollbar(int id, int value) {
    if (xGetScrollbar(id) != value) xSetScrollbar(id, value);
}

void allowScrollbar(int id, bool allowed) {
    allowed ? xEnableScrollbar(id) : xDisableScrollbar(id);
}

void commitField() {
    xForceStre();
    xTurnOffStre();
}

}  // namespace common
