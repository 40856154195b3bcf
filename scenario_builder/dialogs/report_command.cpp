/*
 * Writes a text report on the current scenario, built from its data in memory and its item file,
 * into a folder named scendata.
 */
#include "scenario_builder/dialogs/report_command.h"

#include "library/files/file.h"
#include "platform/base/text.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/item_editor.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/model/report.h"

namespace builder {

void writeScenarioReport() {
    constexpr std::string_view kFolder = "scendata";
    if (!scenarioExists()) return;
    const auto items = readItems();
    if (!items) return;
    const auto standard = xFileLoad("scenario\\valdren\\valdren.itm");
    const std::string report =
        formatReport({.info = gScenarioInfo,
                      .armySet = gArmySetName,
                      .standardArmies = equalNoCase(gArmySetName, kDefaultSet),
                      .items = *items,
                      .standardItems = standard && matchesItemFile(*items, bytesText(*standard))});

    // A scenario in the directory valdren gives scendata\valdren.txt.
    const std::string path = strf("%s\\%s.txt", kFolder, gScenarioInfo.dirname);
    // The result is not looked at, because a folder that could not be made shows up as a failed
    // save below.
    xFileMakeDir(kFolder);
    if (!xFileSave(path, textBytes(report))) {
        return reportUnwritten("The report has not been written!", path);
    }
    messageBox("Scenario Data sent to text file");
}

}  // namespace builder
