// The current scenario and its folder. Nothing here asks the user or tells of a result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/records.h"
#include "platform/dos/files.h"

namespace builder {

constexpr std::string_view kScenarioPicture = "scenario.pcx";

// Its names are empty while no scenario is current, and otherwise plain DOS names.
extern common::SCENARIO_INFO gScenarioInfo;

// "Isles.sgn" for ".sgn": one of the files that are named after the current scenario.
std::string scenarioFileName(std::string_view extension);

// Where a file of the current scenario is written: "scenario\Isles\user.dat". Both paths are
// empty, and so lead to no file, while there is no scenario.
std::string scenarioPath(std::string_view file);

// Where it is read: there, or on the CD when only that has it.
std::string scenarioSourcePath(std::string_view file);

// Whether the game folder has one of its files, readable or not.
bool hasScenarioFile(std::string_view file);

// What one of its files holds. A missing one reads as `standIn` of the data folder, or as empty.
// Nothing when it is there but cannot be read: it must not be taken for empty and written over.
std::optional<Bytes> readScenarioFile(std::string_view file, std::string_view standIn = {});

bool scenarioExists();       // here or on the CD
bool isScenarioInstalled();  // in the game folder
bool isScenarioLocked();     // as is one that is only on the CD, and none at all

// Whether the game folder has a scenario of that name.
bool isScenarioNameTaken(std::string_view name);

// The catalogue record of a scenario here or on the CD, by its short name.
std::optional<common::SCENARIO_INFO> findScenarioInfo(std::string_view name);

// Resets the scenario in memory to the template, under its present name. Without a usable
// template it changes nothing, says why on the console and gives false.
[[nodiscard]] bool blankScenario();

// The operations below happen whole or not at all, on disk and in memory. They give the file that
// stopped them, or nothing when they succeed.
using FailedFile = std::optional<std::string>;

// Ends the transaction of such an operation.
[[nodiscard]] FailedFile commit(dos::Transaction& transaction);

[[nodiscard]] FailedFile writeScenarioFile(std::string_view file, ByteView data);

// Makes a scenario current and binds its sets.
[[nodiscard]] FailedFile readScenario(std::string_view name);

// Writes the current scenario with its strategic pictures and record, and lists it.
[[nodiscard]] FailedFile writeScenario();

// Writes the scenario in memory as a new one and makes that current. Its items, signs and picture
// are the templates'. With `inherit` those and its other side files come from the current scenario.
[[nodiscard]] FailedFile makeScenarioFiles(std::string_view name, bool inherit);

}  // namespace builder
