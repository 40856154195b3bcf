// The main screen: its items, its fixed areas and the codes of its menu.
#pragma once

#include "common/id_range.h"
#include "platform/base/geometry.h"

namespace builder::ids::main_screen {

constexpr int kMenu = 1;

constexpr Rect kViewArea{16, 30, 360, 360};
constexpr Rect kOverviewArea{400, 30, 224, 312};
constexpr Rect kPickerArea = Rect::fromCorners(448, 357, 575, 402);

// The picker's tiles: the previous variant, the current one and the next.
constexpr Rect pickerTile(int step) { return {492 + 43 * step, 360, 40, 40}; }

// Where the dialogs that show the overview have it.
constexpr Rect kDialogOverviewArea{20, 20, kOverviewArea.w, kOverviewArea.h};

enum Pad : int { kViewPad = 1, kOverviewPad, kPreviousVariantPad, kNextVariantPad };

constexpr common::IdRange kToolButtons{1, 12};  // by `Tool`

enum Button : int {
    kInspect = 13,
    kShowVariants,
    kHideVariants,
    kPreviousVariant,
    kNextVariant,
    kScenarioButton,
    kTerrainButton,
    kArmiesButton,
    kCitiesButton,
    kShieldsButton,
};

enum String : int {
    kScenarioName = 1,
    kTerrainName,
    kArmiesName,
    kCitiesName,
    kShieldsName,
    kCityCount,
    kRuinCount,
    kVariantNumber,
};

// The room of each of the five names.
constexpr int kNameWidth = 108;

}  // namespace builder::ids::main_screen

namespace builder {

enum class Command {
    About = 1,
    SystemInformation,
    Create,
    Save,
    Load,
    SaveAs,
    Clear,
    Quit,
    Capitals,
    Sides,
    Properties,
    Items,
    HeroNames,
    Description,
    Monsters,
    Fill,
    RebuildStrategicMap,
    SmoothView,
    SmoothAll,
    Sketch,
    ImportMap,
    AllCities,
    UnnamedCities,
    AllRuins,
    UnnamedRuins,
    AllSigns,
    UnnamedSigns,
    CreateArmySet,
    EditArmySet,
    EditBoat,
    EditArmySetName,
    UseArmySet,
    CreateCitySet,
    EditCitySet,
    EditCitySetName,
    UseCitySet,
    UseShieldSet,
};

}  // namespace builder
