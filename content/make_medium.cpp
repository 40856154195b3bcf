// Makes the disc with all data. Usage: make_medium FOLDER [SECTION...]

#include <cstdio>
#include <exception>
#include <vector>

#include "content/scenario/valdren.h"
#include "content/screens/editors.h"
#include "content/screens/installer/installer_screens.h"
#include "content/screens/scenario_builder/builder_screens.h"
#include "content/sets/armies/army_set.h"
#include "content/sets/cities.h"
#include "content/sets/shields.h"
#include "content/sets/templates.h"
#include "content/sets/terrain/terrain.h"
#include "content/show/drivers.h"
#include "content/show/show.h"
#include "content/theme/error_texts.h"
#include "content/toolkit/medium.h"

namespace content {
namespace {

// The first marker is an empty file. The second is named relative to the parent of the medium's
// folder.
void makeMarkers(const Medium& medium) {
    medium.write("MULTIP.EXE", {});
    medium.writeText("..\\QKLD.DAT", "Vuriviziv uv Plurex\n");
}

// The name is what the command line is compared with, so renaming a section changes how it is
// called.
struct Section {
    std::string_view name;
    void (*make)(const Medium&);
};

// A section may read what the sections before it have written.
// clang-format off
constexpr Section kSections[] = {
    {"markers", makeMarkers},
    {"drivers", makeSoundDrivers},
    {"show", makeShow},
    {"errors", makeErrorTexts},
    {"armies", makeArmySet},
    {"cities", makeCities},
    {"shields", makeShields},
    {"templates", makeTemplates},
    {"random", makeRandomData},
    {"builder", makeBuilderResources},
    {"terrain", makeTerrain},
    {"scenario", makeScenario},
    {"terrain_editor", makeTerrainEditorResources},
    {"geomorph_editor", makeGeomorphEditorResources},
    {"installer", makeInstaller},
    // This one lists the finished medium, so it stays last.
    {"scripts", makeInstallScripts},
};
// clang-format on

}  // namespace
}  // namespace content

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: make_medium FOLDER [SECTION...]\n", stderr);
        return 1;
    }
    const content::Medium medium(std::filesystem::path(argv[1]) / "VIRURIZI");
    // With the folder as the sole argument both pointers are equal, and the empty list means that
    // every section is made.
    const std::vector<std::string_view> wanted(argv + 2, argv + argc);
    try {
        // Sections run in the table's order, whatever the order of the arguments, and once even if
        // named twice. "scripts armies" makes the armies first. On a partial run, what a section
        // reads from earlier ones must already be on the medium.
        for (const auto& [name, make] : content::kSections) {
            if (wanted.empty() || std::ranges::count(wanted, name) > 0) make(medium);
        }
    } catch (const std::exception& error) {
        // The first exception ends the run with exit code 1. Nothing here removes what earlier
        // sections have written.
        std::fprintf(stderr, "make_medium: %s\n", error.what());
        return 1;
    }
}
