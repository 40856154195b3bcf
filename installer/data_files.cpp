#include "installer/data_files.h"

#include "common/catalogues.h"
#include "common/dialogs.h"
#include "common/resource_ids.h"
#include "library/vexa3.h"

namespace installer {

bool g_doneInstall = false;
bool g_doneLibrary = true;

namespace {

constexpr int kDoneTicks = 20;

struct Rebuild {
    const char* inBox;
    const char* onConsole;
    void (*remake)();
};

constexpr Rebuild kRebuilds[] = {
    {"ARMY sets...", "ARMY Sets...", common::remakeArmySetList},
    {"CITY sets...", "CITY Sets...", common::remakeCitySetList},
    {"SCENARIOS...", "SCENARIOS...", common::remakeScenarioData},
    {"SHIELD sets...", "SHIELD Sets...", common::remakeShieldSetList},
    {"TERRAIN sets...", "TERRAIN Sets...", common::remakeTerrainList},
};

void rebuildInBox() {
    xSetMouseCursor(common::kBusyPointer);
    for (const Rebuild& rebuild : kRebuilds) {
        common::sendProgress("Updating Data", "Rebuilding the files for", rebuild.inBox);
        rebuild.remake();
    }
    common::sendProgress(std::nullopt, "All Rebuilds are", "DONE!");
    xWait(kDoneTicks);
    xCloseDialog();
}

void rebuildOnConsole() {
    std::puts("Updating data");
    for (const Rebuild& rebuild : kRebuilds) {
        std::printf("   %s\n", rebuild.onConsole);
        rebuild.remake();
    }
    std::puts("Done!");
}

}  // namespace

void updateDataFiles(Report report) {
    if (!g_doneLibrary && !g_doneInstall) return;
    switch (report) {
        case Report::Box: return rebuildInBox();
        case Report::Console: return rebuildOnConsole();
        case Report::None: return common::remakeCatalogues();
    }
}

}  // namespace installer
