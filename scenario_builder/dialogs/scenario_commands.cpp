/*
 * Carries out the commands that create, save, clear and load a scenario, all working on the one in
 * gScenario. The two that need a new name get it from askNewName, which has refused bad or taken
 * names before any file is made. File steps return the name of a file that failed, or nothing on
 * success, and the main screen is redrawn only after success.
 */
#include "scenario_builder/dialogs/scenario_commands.h"

#include <memory>

#include "common/sets.h"
#include "library/core/events.h"
#include "platform/base/text.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/files/path_kinds.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/model/storage.h"
#include "scenario_builder/view/main_screen.h"
#include "scenario_builder/view/overview_display.h"

namespace builder {
namespace {

constexpr int kMaxScenarioName = 7;
constexpr std::string_view kSaved = "The scenario has been saved!";
constexpr std::string_view kNotSaved = "The scenario has not been saved!";

// Nothing when the user gives up, or after telling them why the name will not do.
std::optional<std::string> askNewName(std::string_view title, std::string_view purpose) {
    std::string name;
    const bool typed = askString(title, "Type the name of the new scenario", purpose, name, true,
                                 kMaxScenarioName);
    // Giving up and leaving the name empty both end without a message.
    if (!typed || name.empty()) return std::nullopt;
    if (!dos::isPlainName(name)) {
        messageBox("That name cannot be used!", "Leave out blanks and the signs . : \\ / * ?");
        return std::nullopt;
    }
    if (isScenarioNameTaken(name)) {
        messageBox("That scenario already exists!");
        return std::nullopt;
    }
    // Shown only after the last question, because the caller goes straight on to the file work.
    showBusyPointer();
    return name;
}

void warnOfMissingCapitals() {
    if (!allSidesHaveCapitals()) messageBox("Warning!", "Not all sides have capitals!");
}

void createScenario(std::string_view name) {
    // Copied before blanking, as this is the only way back if the files cannot be made.
    const auto work = std::make_unique<Scenario>(gScenario);
    // Without a blank scenario there is nothing sound to go on with, so the program ends.
    if (!blankScenario()) return xForceExit();
    if (const FailedFile failure = makeScenarioFiles(name, false)) {
        gScenario = *work;
        // Restoring the data is not enough: the sets and overview colours must be brought back in
        // line with it.
        loadScenarioSets();
        rebuildOverviewColours();
        return reportUnwritten("The scenario has not been created!", *failure);
    }
    refreshMainScreen(true, true, true);
    messageBox("The scenario has been created");
    warnOfMissingCapitals();
    messageBox(kSaved);
}

void saveScenario() {
    if (isScenarioLocked()) {
        return messageBox("That scenario is locked!", "It cannot be saved over!");
    }
    // Only a warning; the scenario is saved even when a side has no capital.
    warnOfMissingCapitals();
    showBusyPointer();
    if (const FailedFile failure = writeScenario()) return reportUnwritten(kNotSaved, *failure);
    messageBox(kSaved);
}

void saveScenarioAs(std::string_view name) {
    // Asked first, because making the files changes the answer. Only an existing scenario hands
    // its files on and gets the message that it was saved.
    const bool inherit = scenarioExists();
    if (const FailedFile failure = makeScenarioFiles(name, inherit)) {
        return reportUnwritten(kNotSaved, *failure);
    }
    refreshMainScreen(true, true, true);
    if (inherit) messageBox("The scenario has been saved");
    warnOfMissingCapitals();
}

}  // namespace

void createScenarioCommand() {
    if (const auto name = askNewName("Create Scenario", "you wish to create"))
        createScenario(*name);
}

// A scenario not yet installed has no files to write over, so Save turns into Save As and asks for
// a name.
void saveScenarioCommand() { isScenarioInstalled() ? saveScenario() : saveScenarioAsCommand(); }

void saveScenarioAsCommand() {
    if (const auto name = askNewName("Save As...", "you wish to save as")) saveScenarioAs(*name);
}

void clearScenarioCommand() {
    if (!askYesNo("Clear Scenario", "All data in this scenario will", "be cleared from memory!", "",
                  "Do you want to continue?")) {
        return;
    }
    if (!blankScenario()) return xForceExit();
    // Must come before the redraw, which would otherwise show the overview in the old colours.
    rebuildOverviewColours();
    refreshMainScreen(true, true, true);
    messageBox("This scenario has been cleared!");
}

void loadScenario(std::string_view name) {
    showBusyPointer();
    // A scenario that does not exist gets its own message, apart from one whose files are missing
    // or damaged.
    if (!kindFileExists(kPathScenario, common::fileOfSet(name, ".scn"))) {
        return messageBox("No scenario with that name exists!");
    }
    if (const FailedFile failure = readScenario(name)) {
        return messageBox("That scenario cannot be loaded!",
                          strf("%s is missing or damaged.", *failure));
    }
    refreshMainScreen(true, true, true);
}

}  // namespace builder
