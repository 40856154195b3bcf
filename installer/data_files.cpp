/*
 * Rebuilds the five catalogues from one table, each in a transaction of its own. The caller
 * chooses whether progress appears in a dialog, on the console or nowhere. In all three cases a
 * failed list does not stop the ones after it, and the result is true only if every list was
 * written.
 */
#include "installer/data_files.h"

#include "common/catalogues.h"
#include "common/dialogs.h"
#include "common/resource_ids.h"
#include "library/vexa3.h"

namespace installer {

// Set once an installation reaches its end. Nothing here clears it, so later calls rebuild again.
bool g_doneInstall = false;
bool g_doneLibrary = true;

namespace {

constexpr int kDoneTicks = 20;
constexpr int kErrorTicks = 60;
constexpr const char* kNotWritten = "Unable to write the data files";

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

// The transaction learns of a list that could not be written.
bool carryOut(const Rebuild& rebuild) {
    xFileTransaction transaction;
    rebuild.remake();
    // The remake functions return nothing, so the result of the commit is the only sign of
    // failure.
    return transaction.commit();
}

bool rebuildInBox() {
    xSetMouseCursor(common::kBusyPointer);
    bool written = true;
    for (const Rebuild& rebuild : kRebuilds) {
        common::sendProgress("Updating Data", "Rebuilding the files for", rebuild.inBox);
        if (!carryOut(rebuild)) written = false;
    }
    if (written) {
        common::sendProgress(std::nullopt, "All Rebuilds are", "DONE!");
    } else {
        common::sendProgress("Error", kNotWritten, "");
    }
    // An error stays up three times as long as the good news before the dialog closes by itself.
    xWait(written ? kDoneTicks : kErrorTicks);
    xCloseDialog();
    return written;
}

bool rebuildOnConsole() {
    std::puts("Updating data");
    bool written = true;
    for (const Rebuild& rebuild : kRebuilds) {
        std::printf("   %s\n", rebuild.onConsole);
        if (!carryOut(rebuild)) written = false;
    }
    std::puts(written ? "Done!" : kNotWritten);
    return written;
}

}  // namespace

bool updateDataFiles(Report report) {
    // With nothing changed there is nothing to rebuild, and that counts as success.
    if (!g_doneLibrary && !g_doneInstall) return true;
    switch (report) {
        case Report::Box: return rebuildInBox();
        case Report::Console: return rebuildOnConsole();
        case Report::None: break;
    }
    // Counting visits all the entries. A test that stopped at the first failure would leave the
    // later lists unbuilt.
    return std::ranges::count_if(kRebuilds, carryOut) == std::ssize(kRebuilds);
}

}  // namespace installer
