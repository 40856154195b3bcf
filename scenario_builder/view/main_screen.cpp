/*
 * Runs the main screen: it opens it, sends its events on and redraws its parts. `mainScreenEvent`
 * sorts events into keys, buttons, menu and pads. A pad event on the map ends in painting,
 * inspecting or an information box, depending on the button and `gInfoMode`. Drags rely on
 * `l_lastPoint`, which carries the pointer's place from one pad event to the next. Changes become
 * visible through `redrawSquare` for one square or `refreshMainScreen` for whole parts.
 */
#include "scenario_builder/view/main_screen.h"

#include "common/catalogues.h"
#include "common/resource_ids.h"
#include "scenario_builder/dialogs/boxes.h"
#include "scenario_builder/dialogs/commands.h"
#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/dialogs/properties.h"
#include "scenario_builder/dialogs/report_command.h"
#include "scenario_builder/dialogs/sign_editor.h"
#include "scenario_builder/dialogs/site_editors.h"
#include "scenario_builder/dialogs/square_info.h"
#include "scenario_builder/files/scenario_files.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/pointers.h"
#include "scenario_builder/model/overview.h"
#include "scenario_builder/model/painting.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/view/map_view.h"
#include "scenario_builder/view/overview_display.h"
#include "scenario_builder/view/toolbar.h"

namespace builder {
namespace {

using namespace ids::main_screen;
using common::SetKind;

// Where the pointer was at the last press or drag on a pad.
Point l_lastPoint;

// The point must lie in `kViewArea`; `pointerAt` and `squaresCrossed` both test that first. The
// origin of the view turns a place on the screen into a square of the map.
Point squareUnder(Point point) { return viewRect().origin() + screenToSquare(point.x, point.y); }

// --- The pointer ---

int pointerAt(Point point) {
    if (kOverviewArea.contains(point)) return ids::pointer::kOverview;
    if (!kViewArea.contains(point)) return common::kArrowPointer;
    if (!gInfoMode) return ids::pointer::kPaint;
    const Point square = squareUnder(point);
    switch (classAt(square.x, square.y)) {
        case kClassSignpost: return ids::pointer::kSignpost;
        case kClassCity: return ids::pointer::kCity;
        case kClassRuin: return ids::pointer::kRuin;
        default: return ids::pointer::kLens;
    }
}

void mainScreenCursor(int x, int y) { xSetMouseCursor(pointerAt({x, y})); }

// --- The pads ---

void paintSquare(Point square) {
    // The result tells how much to redraw. A changed site also affects the counts in the panel, so
    // everything is refreshed, while a plain square is redrawn alone.
    switch (applyTool(gTool, square.x, square.y, gVariantIndex)) {
        case Painted::Nothing: break;
        case Painted::Square: redrawSquare(square.x, square.y); break;
        case Painted::Sites: refreshMainScreen(true, true, true); break;
    }
}

// For a city or ruin, the tile and the table must agree: a city tile that no used slot covers
// opens no editor.
void inspectSquare(Point square) {
    const int tileClass = classAt(square.x, square.y);
    const int city = findCityAt(square.x, square.y);
    if (tileClass == kClassSignpost) {
        editSigns(square.x, square.y);
    } else if (tileClass == kClassCity && city != kNoSlot) {
        // From its own corner, since a neighbour's may be as near to the square.
        initCityEdit(usedCities()[city].x, usedCities()[city].y);
    } else if (tileClass == kClassRuin && findRuinAt(square.x, square.y) != kNoSlot) {
        initRuinEdit(square.x, square.y);
    }
}

// The squares that the pointer has crossed since it was last seen, however fast it moved.
std::vector<Point> squaresCrossed(const xEVENT& event) {
    const bool dragged = event.what == kEventPadDrag;
    std::vector<Point> squares;
    // A press counts by itself, since the last point may belong to an earlier stroke. Only a drag
    // is joined to it.
    for (Point point : dragged ? pathBetween(l_lastPoint, event.where) : std::vector{event.where}) {
        if (kViewArea.contains(point)) squares.push_back(squareUnder(point));
    }
    // Many points of a path fall on one square, and such a run is cut to a single entry. `unique`
    // compares neighbours only, so a square that the path leaves and enters again stays in twice.
    squares.erase(std::unique(squares.begin(), squares.end()), squares.end());
    return squares;
}

bool withRightButton(const xEVENT& event) {
    bool left = false;
    bool right = false;
    xMouseButtons(left, right);
    return right || event.data == kRightButton;
}

void viewPadClick(const xEVENT& event) {
    const std::vector<Point> squares = squaresCrossed(event);
    if (squares.empty()) return;
    // Comes before the lock is tested, so squares can be looked up whatever the lock says.
    // Inspecting and painting come after it, as both can lead to changes.
    if (withRightButton(event)) return showSquareInfo(squares.back().x, squares.back().y);
    if (checkScenarioLocked("the map")) return;
    if (gInfoMode) return inspectSquare(squares.back());
    for (Point square : squares) paintSquare(square);
}

// The pointer's place is made relative to the overview before it is turned into a square. The box
// for the nearest city gets the place on the screen as well.
void overviewPadClick(const xEVENT& event) {
    const Point square = squareOfOverview(event.where - kOverviewArea.origin());
    if (withRightButton(event)) {
        return showNearestCityInfo(square.x, square.y, event.where.x, event.where.y);
    }
    moveViewFrame(square.x, square.y);
    redrawMapView();
}

void onPad(const xEVENT& event) {
    const bool pressed = event.what == kEventPadDown;
    switch (event.message) {
        case kViewPad: viewPadClick(event); break;
        case kOverviewPad: overviewPadClick(event); break;
        // Only the press passes a step; a drag on the same pad passes 0, so that holding the
        // button does not run through the variants.
        case kPreviousVariantPad: stepVariant(pressed ? -1 : 0); break;
        case kNextVariantPad: stepVariant(pressed ? 1 : 0); break;
    }
    // Must stay behind the switch, because `squaresCrossed` still needs the previous point while
    // the event is handled.
    l_lastPoint = event.where;
}

// --- Keys and buttons ---

void keypadScroll(int key) {
    // The digits lie as on a numeric keypad, with 8 for north, and the arrow keys add the four
    // main directions. A key that is not listed does nothing.
    constexpr std::pair<int, Direction> kKeys[] = {
        {'8', kNorth},    {'9', kNorthEast},  {'6', kEast},       {'3', kSouthEast},
        {'2', kSouth},    {'1', kSouthWest},  {'4', kWest},       {'7', kNorthWest},
        {kKeyUp, kNorth}, {kKeyRight, kEast}, {kKeyDown, kSouth}, {kKeyLeft, kWest}};
    for (const auto& [code, direction] : kKeys) {
        if (code == key) scrollView(direction);
    }
}

void onKey(int key) {
    switch (key) {
        case 'q': return menuCommand(Command::Quit);
        case kReportKey: return writeScenarioReport();
        case kKeyEscape:  // the picker's way back to the tools
            if (variantPickerShown()) showVariantPicker(false);
            return;
        default: return keypadScroll(key);
    }
}

void onButton(int id) {
    // The place of a button in its range becomes the tool, so the buttons must follow the order of
    // `Tool`: index 4 is `Tool::Mountains`. Other ids fall through to the switch.
    if (kToolButtons.contains(id)) return selectTool(static_cast<Tool>(kToolButtons.indexOf(id)));
    switch (id) {
        case kInspect: return selectInfoMode();
        case kShowVariants: return showVariantPicker(true);
        case kHideVariants: return showVariantPicker(false);
        case kPreviousVariant: return stepVariant(-1);
        case kNextVariant: return stepVariant(1);
        case kScenarioButton: return menuCommand(Command::Load);
        case kTerrainButton: return useTerrainSet(false);
        case kArmiesButton: return menuCommand(Command::UseArmySet);
        case kCitiesButton: return menuCommand(Command::UseCitySet);
        case kShieldsButton: return menuCommand(Command::UseShieldSet);
    }
}

int mainScreenEvent(const xEVENT& event) {
    switch (event.what) {
        case kEventKey: onKey(event.message); break;
        case kEventButton: onButton(event.message); break;
        // The number of a menu item is taken as a `Command` without a check, so the two must
        // match.
        case kEventMenu: menuCommand(static_cast<Command>(event.message)); break;
        case kEventPadDown:
        case kEventPadDrag: onPad(event); break;
    }
    return 0;
}

void mainScreenLegal() {
    for (int pad : {kViewPad, kOverviewPad, kPreviousVariantPad, kNextVariantPad}) xEnablePads(pad);
    xRefresh();
}

// The fade sees every phase, but the contents are drawn again only when the screen is revived.
void mainScreenPrePost(int phase) {
    common::fadeMainScreen(phase);
    if (phase == kPhaseRevived) refreshMainScreen(true, true, true);
}

}  // namespace

// The blank scenario and the overview's colours must be there before the first refresh, which
// draws from them. The rescan comes after it, so that the wait box appears over a finished screen.
// A failure to open or to find the template is returned before anything is drawn here.
int initMainScreen(bool rescan) {
    xSetPal(common::kGamePalette);
    const int error = xOpenScreen(common::kMainScreen, mainScreenPrePost, nullptr, mainScreenEvent,
                                  mainScreenLegal, mainScreenCursor);
    if (error != kNoError) return error;
    if (!blankScenario()) return kTemplateMissing;
    rebuildOverviewColours();
    refreshMainScreen(true, true, true);
    if (rescan) {
        showWaitBox("Rescanning Files", "Please Wait");
        common::remakeCatalogues();
        closeWaitBox();
    }
    return kNoError;
}

// Does nothing while a dialog is open, and the request is not remembered: whoever changes the
// scenario from a dialog has to refresh again after it closes. The toolbar is brought up to date
// whatever the flags say.
void refreshMainScreen(bool view, bool overview, bool panel) {
    if (g_dialogLevel > 0) return;
    // Lives until the function returns, so it spans the drawing of all the parts.
    const host::Drawing drawing;
    updateToolbar();
    if (overview) drawOverview(true, true);
    if (view) redrawMapView();
    if (panel) refreshInfoPanel();
}

void refreshInfoPanel() {
    constexpr std::pair<int, SetKind> kSetNames[] = {{kTerrainName, SetKind::Terrain},
                                                     {kArmiesName, SetKind::Army},
                                                     {kCitiesName, SetKind::City},
                                                     {kShieldsName, SetKind::Shield}};
    // Tested here again, because the panel can also be refreshed without `refreshMainScreen`.
    if (g_dialogLevel > 0) return;
    const bool exists = scenarioExists();
    common::setFittedText(kScenarioName, exists ? gScenarioInfo.listname.view() : "None Defined",
                          kNameWidth);
    for (const auto& [id, kind] : kSetNames) {
        // Without a scenario the names of the sets are blanked, so that those of an earlier one do
        // not linger.
        const std::string name = exists ? longSetName(kind, boundSetName(kind)) : "";
        common::setFittedText(id, capitalised(name), kNameWidth);
    }
    xSetStrvf(kCityCount, "%d", gScenario.scn.cityCount);
    xSetStrvf(kRuinCount, "%d", gScenario.scn.ruinCount);
    xRefresh();
}

// Presents right after the change, so that the caller can go straight on with long work.
void showBusyPointer() {
    xSetMouseCursor(ids::pointer::kBusy);
    host::present();
}

}  // namespace builder
