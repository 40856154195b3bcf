#include "geomorph_editor/geomorph_editor.h"

#include "common/editor_program.h"
#include "geomorph_editor/ids.h"
#include "geomorph_editor/main_screen.h"

namespace geomorph {
namespace {

std::string pathnameFn(int, std::string_view) { return ""; }

}  // namespace

int run(Arguments arguments) {
    return common::runEditor({.title = "Geomorph Editor",
                              .command = "QKGEO",
                              .resourceFile = ids::kResourceFile,
                              .workFolder = "QKGDATA\\",
                              .dialogs = common::kGeomorphDialogs,
                              .pathnameFn = pathnameFn,
                              .initMain = initMain},
                             arguments);
}

}  // namespace geomorph
