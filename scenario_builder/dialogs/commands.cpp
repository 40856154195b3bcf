/*
 * Connects the menu to the dialogs and commands of the builder. menuCommand gets a Command, looks
 * it up in one table and calls the function found there. It makes no checks of its own, so tests
 * such as the one for a locked scenario are left to that function.
 */
#include "scenario_builder/dialogs/commands.h"

#include "library/core/events.h"
#include "scenario_builder/dialogs/about.h"
#include "scenario_builder/dialogs/army_editor.h"
#include "scenario_builder/dialogs/army_picture.h"
#include "scenario_builder/dialogs/city_picture.h"
#include "scenario_builder/dialogs/description.h"
#include "scenario_builder/dialogs/fill_map.h"
#include "scenario_builder/dialogs/hero_editor.h"
#include "scenario_builder/dialogs/item_editor.h"
#include "scenario_builder/dialogs/map_commands.h"
#include "scenario_builder/dialogs/map_sketch.h"
#include "scenario_builder/dialogs/monster_editor.h"
#include "scenario_builder/dialogs/properties.h"
#include "scenario_builder/dialogs/random_commands.h"
#include "scenario_builder/dialogs/scenario_commands.h"
#include "scenario_builder/dialogs/scenario_list.h"
#include "scenario_builder/dialogs/set_commands.h"
#include "scenario_builder/dialogs/side_editors.h"

namespace builder {
namespace {

struct Action {
    Command command;
    // A plain function pointer without arguments or result. Commands that need an argument are
    // wrapped in a lambda without captures, which converts to such a pointer.
    void (*run)();
};

// Entries are found by their command, not by position, so the order is free. Each command stands
// here once; of two entries for the same one, only the first would run.
constexpr Action kActions[] = {
    {Command::About, showAbout},
    {Command::SystemInformation, showSysInfo},
    {Command::Create, createScenarioCommand},
    {Command::Save, saveScenarioCommand},
    {Command::Load, initLoadScenario},
    {Command::SaveAs, saveScenarioAsCommand},
    {Command::Clear, clearScenarioCommand},
    {Command::Quit, xForceExit},
    {Command::Capitals, editCapitals},
    {Command::Sides, editSides},
    {Command::Properties, editScenarioProperties},
    {Command::Items, editItems},
    {Command::HeroNames, editHeroNames},
    {Command::Description, editScenarioInfo},
    {Command::Monsters, editMonsters},
    {Command::Fill, fillMapDialog},
    {Command::RebuildStrategicMap, rebuildStrategicMapCommand},
    {Command::SmoothView, smoothVisibleArea},
    {Command::SmoothAll, smoothAllCommand},
    {Command::Sketch, initMapSketch},
    {Command::ImportMap, importMapCommand},
    {Command::AllCities, [] { randomCitiesCommand(Sites::All); }},
    {Command::UnnamedCities, [] { randomCitiesCommand(Sites::Unnamed); }},
    {Command::AllRuins, [] { randomRuinsCommand(Sites::All); }},
    {Command::UnnamedRuins, [] { randomRuinsCommand(Sites::Unnamed); }},
    {Command::AllSigns, [] { randomSignsCommand(Sites::All); }},
    {Command::UnnamedSigns, [] { randomSignsCommand(Sites::Unnamed); }},
    {Command::CreateArmySet, createArmySetCommand},
    {Command::EditArmySet, editArmySet},
    {Command::EditBoat, editBoatPicture},
    {Command::EditArmySetName, editLongArmySetName},
    {Command::UseArmySet, useArmySet},
    {Command::CreateCitySet, createCitySetCommand},
    {Command::EditCitySet, editCitySet},
    {Command::EditCitySetName, editLongCitySetName},
    {Command::UseCitySet, useCitySet},
    {Command::UseShieldSet, useShieldSet},
};

}  // namespace

void menuCommand(Command command) {
    // The projection compares each entry's command member with the argument, so UseCitySet walks
    // past the entries before it and stops at useCitySet.
    const auto action = std::ranges::find(kActions, command, &Action::command);
    // A command without an entry yields the end of the table and is ignored without a message, so
    // a new menu item does nothing until it is added above.
    if (action != std::end(kActions)) action->run();
}

}  // namespace builder
