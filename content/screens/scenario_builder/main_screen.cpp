/*
 * Builds the main screen: the menu bar, the pointers, the map view, the overview, the toolbar and
 * a panel of names and counts. addMainScreen adds the menu and pointers first, then hands one Form
 * to addToolbar and addInfoPanel, which place their items on it before it is finished. The
 * toolbar's place holds two groups of items that overlap, the tools and the variant picker, so
 * whatever runs the screen has to show one and hide the other.
 */
#include "scenario_builder/ids/main_screen.h"

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/screens/scenario_builder/tool_icons.h"
#include "content/theme/form.h"
#include "content/theme/pointers.h"
#include "scenario_builder/ids/pointers.h"

namespace content::builder_screens {
namespace {

using namespace builder::ids::main_screen;
using builder::Command;

// The tools, the mode buttons and the picker's number and back button are placed from this
// rectangle, but the picker's arrows follow kPickerArea.
constexpr Rect kToolbar{398, 350, 228, 124};
// Takes its left edge and width from the view, so the two stay lined up if the view moves
// sideways.
constexpr Rect kInfoPanel{kViewArea.x, 400, kViewArea.w, 71};

// The command's value becomes the item's number. The key and its name are given separately, so a
// new shortcut must be entered in both.
MenuItem item(Command command, std::string_view text, int key = 0, std::string_view keyName = "") {
    return {static_cast<int>(command), text, key, keyName};
}

void addMainMenu(Resources& resources) {
    // A default item serves as the dividing line and is copied into the lists below.
    const MenuItem separator;
    const MenuTitle program{"Builder",
                            {item(Command::About, "About..."),
                             item(Command::SystemInformation, "System Information..."), separator,
                             item(Command::Quit, "Quit", 'q', "Q")}};
    const MenuTitle scenario{
        "Scenario",
        {item(Command::Create, "Create...", ctrlKey('N'), "Ctrl+N"),
         item(Command::Load, "Load...", ctrlKey('O'), "Ctrl+O"),
         item(Command::Save, "Save", ctrlKey('S'), "Ctrl+S"), item(Command::SaveAs, "Save As..."),
         separator, item(Command::Properties, "Properties...", ctrlKey('P'), "Ctrl+P"),
         item(Command::Description, "Description..."), separator,
         item(Command::Clear, "Clear from Memory...")}};
    const MenuTitle edit{
        "Edit",
        {item(Command::Sides, "Sides..."), item(Command::Capitals, "Capitals..."), separator,
         item(Command::Items, "Items..."), item(Command::HeroNames, "Hero Names..."),
         item(Command::Monsters, "Monsters...")}};
    const MenuTitle map{
        "Map",
        {item(Command::Sketch, "Sketch...", functionKey(2), "F2"),
         item(Command::Fill, "Fill...", functionKey(3), "F3"),
         item(Command::ImportMap, "Import...", functionKey(4), "F4"), separator,
         item(Command::SmoothView, "Smooth View", functionKey(5), "F5"),
         item(Command::SmoothAll, "Smooth All...", functionKey(6), "F6"), separator,
         item(Command::RebuildStrategicMap, "Rebuild Overview", functionKey(7), "F7")}};
    const MenuTitle random{
        "Random",
        {item(Command::AllCities, "All Cities..."),
         item(Command::UnnamedCities, "Unnamed Cities..."), separator,
         item(Command::AllRuins, "All Ruins..."), item(Command::UnnamedRuins, "Unnamed Ruins..."),
         separator, item(Command::AllSigns, "All Signs..."),
         item(Command::UnnamedSigns, "Unnamed Signs...")}};
    const MenuTitle armies{"Armies",
                           {item(Command::UseArmySet, "Use Army Set..."),
                            item(Command::CreateArmySet, "Create Army Set..."), separator,
                            item(Command::EditArmySet, "Edit Army Set..."),
                            item(Command::EditBoat, "Edit Boat Picture..."),
                            item(Command::EditArmySetName, "Edit Long Name...")}};
    const MenuTitle cities{"Cities",
                           {item(Command::UseCitySet, "Use City Set..."),
                            item(Command::CreateCitySet, "Create City Set..."), separator,
                            item(Command::EditCitySet, "Edit City Set..."),
                            item(Command::EditCitySetName, "Edit Long Name...")}};
    const MenuTitle shields{"Shields", {item(Command::UseShieldSet, "Use Shield Set...")}};
    // The same kMenu is given to Form::screen, which ties this bar to the main screen.
    addMenu(resources, kMenu, {program, scenario, edit, map, random, armies, cities, shields});
}

void addPointers(Resources& resources) {
    using namespace builder::ids::pointer;
    constexpr std::pair<int, PointerShape> kShapes[] = {
        {kRuin, PointerShape::Ruin},         {kCity, PointerShape::City},
        {kOverview, PointerShape::Overview}, {kSignpost, PointerShape::Signpost},
        {kLens, PointerShape::Inspect},      {kPaint, PointerShape::Paint},
        {kBusy, PointerShape::Busy}};
    for (const auto& [id, shape] : kShapes) addPointer(resources, id, shape);
}

void addToolbar(Form& form) {
    constexpr int kColumns = 6;
    // 228 / 6 makes the tools 38 wide; rows are 48 apart, one pixel more than a tool is high. Tool
    // 7 falls in column 1 of row 1, at x = 398 + 38 = 436 and y = 350 + 48 = 398.
    constexpr Rect kTool{kToolbar.x, kToolbar.y, kToolbar.w / kColumns, 47};
    for (int tool = 0; tool < builder::kToolCount; ++tool) {
        // The loop number picks the id, the place and the builder::Tool, so kToolButtons must be
        // in the order of that enum.
        form.button(kToolButtons[tool],
                    kTool.moved(tool % kColumns * kTool.w, tool / kColumns * (kTool.h + 1)),
                    toolLook(static_cast<builder::Tool>(tool), kTool.w - 4, 32));
    }
    constexpr Rect kModes{kToolbar.x, kToolbar.bottom() - 24, kToolbar.w, 25};
    constexpr Rect kMode{kModes.x, kModes.y, kModes.w / 2, kModes.h};
    // Each mode gets half of the strip, 114 pixels, and Variants starts where Inspect ends.
    form.button(kInspect, kMode, "Inspect");
    form.button(kShowVariants, kMode.moved(kMode.w, 0), "Variants");

    // The picker, which takes the place of all that.
    form.button(kPreviousVariant, {kPickerArea.x - 36, kPickerArea.y + 2, 30, 42}, Symbol::Left);
    form.button(kNextVariant, {kPickerArea.right() + 7, kPickerArea.y + 2, 30, 42}, Symbol::Right);
    // The tiles numbered -1 and 1 get pads, as a second way to step besides the arrows; the tile
    // between them gets none.
    form.pad(kPreviousVariantPad, pickerTile(-1));
    form.pad(kNextVariantPad, pickerTile(1));
    form.text(kVariantNumber, {kToolbar.x, 414, kToolbar.w, kLineHeight}, Style::Value,
              kAlignCentre);
    // Covers the whole strip that Inspect and Variants share, so it must not be shown together
    // with them.
    form.button(kHideVariants, kModes, "Back to the Tools");
}

void addInfoPanel(Form& form) {
    constexpr int kButtonW = 64;
    // Fills columns of three from top to bottom, 179 apart. Index 4 gives column 1 and row 1, thus
    // 182 across and 25 down in the panel. Three buttons of 21, one pixel apart, with 3 above and
    // below, make up the panel's height of 71.
    const auto cell = [](int index) {
        return Rect{kInfoPanel.x + 3 + index / 3 * 179, kInfoPanel.y + 3 + index % 3 * 22, kButtonW,
                    21};
    };
    const struct {
        int button;
        int name;
        std::string_view caption;
    } rows[] = {{kScenarioButton, kScenarioName, "Scenario"},
                {kTerrainButton, kTerrainName, "Terrain"},
                {kArmiesButton, kArmiesName, "Armies"},
                {kCitiesButton, kCitiesName, "Cities"},
                {kShieldsButton, kShieldsName, "Shields"}};

    form.panel(kInfoPanel);
    for (int index = 0; const auto& [button, name, caption] : rows) {
        const Rect area = cell(index++);
        form.button(button, area, caption);
        form.text(name, {area.right() + 6, area.y, kNameWidth, area.h}, Style::Value);
    }
    // With five rows the counts get index 5, the last place of the second column. A sixth row
    // would push them to index 6, at the top of a third column.
    const Rect counts = cell(std::size(rows));
    // Measured from the cell's left edge; the last number ends at 149 + 24 = 173, inside the 179
    // of a column.
    const auto room = [&](int x, int width) {
        return Rect{counts.x + x, counts.y, width, counts.h};
    };
    form.label(room(0, kButtonW), "Cities:", Style::Label, kAlignRight);
    form.text(kCityCount, room(kButtonW + 5, 24), Style::Value);
    form.label(room(100, 44), "Ruins:", Style::Label, kAlignRight);
    form.text(kRuinCount, room(149, 24), Style::Value);
}

}  // namespace

void addMainScreen(Resources& resources) {
    addMainMenu(resources);
    addPointers(resources);

    Form form = Form::screen(resources, kMenu);
    // The first entry names std::pair to fix the type of the list; the second is converted to it.
    for (const auto& [pad, area] :
         {std::pair(kViewPad, kViewArea), {kOverviewPad, kOverviewArea}}) {
        form.canvas().fill(area, kBlack);
        form.frame(area);
        form.pad(pad, area);
    }
    addToolbar(form);
    addInfoPanel(form);
    form.finish();
}

}  // namespace content::builder_screens
