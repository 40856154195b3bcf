#include "scenario_builder/dialogs/commands.h"

#include "library/core/events.h"
#include "scenario_builder/dialogs/fill_map.h"
#include "scenario_builder/dialogs/map_commands.h"
#include "scenario_builder/dialogs/map_sketch.h"
#include "scenario_builder/dialogs/scenario_commands.h"
#include "scenario_builder/dialogs/scenario_list.h"
#include "scenario_builder/dialogs/set_commands.h"

namespace builder {
namespace {

struct Action {
    Command command;
    void (*run)();
};

constexpr Action kActions[] = {
    {Command::Create, createScenarioCommand},
    {Command::Save, saveScenarioCommand},
    {Command::Load, initLoadScenario},
    {Command::SaveAs, saveScenarioAsCommand},
    {Command::Clear, clearScenarioCommand},
    {Command::Quit, xForceExit},
    {Command::Fill, fillMapDialog},
    {Command::RebuildStrategicMap, rebuildStrategicMapCommand},
    {Command::SmoothView, smoothVisibleArea},
    {Command::SmoothAll, smoothAllCommand},
    {Command::Sketch, initMapSketch},
    {Command::ImportMap, importMapCommand},
    {Command::EditArmySetName, editLongArmySetName},
    {Command::UseArmySet, useArmySet},
    {Command::EditCitySetName, editLongCitySetName},
    {Command::UseCitySet, useCitySet},
    {Command::UseShieldSet, useShieldSet},
};

}  // namespace

void menuCommand(Command command) {
    const auto action = std::ranges::find(kActions, command, &Action::command);
    if (action != std::end(kActions)) action->run();
}

}  // namespace builder
