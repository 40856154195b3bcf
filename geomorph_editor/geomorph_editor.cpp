/*
 * Describes the geomorph editor to the shared editor runner and hands control to it. The settings
 * carry the usage text, the resource file, the work folder and two callbacks, of which initMain
 * opens the main screen. What the runner returns becomes the exit status.
 */
#include "geomorph_editor/geomorph_editor.h"

#include "common/editor_program.h"
#include "geomorph_editor/ids.h"
#include "geomorph_editor/main_screen.h"

namespace geomorph {
namespace {

constexpr std::string_view kUsage =
    "\nVURIVIZIV UV PLUREX - Geomorph Editor\n"
    "   QKGEO                to run\n"
    "   QKGEO -v             to run in VESA mode\n";

// Both arguments are ignored, so the answer is the same for every call.
std::string pathnameFn(int, std::string_view) { return ""; }

}  // namespace

int run(const Arguments& arguments) {
    return common::runEditor({.name = "QKGEO",
                              .tag = 'G',
                              .title = "Geomorph Editor",
                              .usage = kUsage,
                              .resourceFile = ids::kResourceFile,
                              .workFolder = "QKGDATA\\",
                              .dialogs = common::kGeomorphDialogs,
                              .pathnameFn = pathnameFn,
                              .initMain = initMain},
                             arguments);
}

}  // namespace geomorph
