#include "scenario_builder/dialogs/square_info.h"

#include "common/resource_ids.h"
#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/dialogs/sign_editor.h"
#include "scenario_builder/files/sets.h"
#include "scenario_builder/ids/bitmaps.h"
#include "scenario_builder/ids/information.h"
#include "scenario_builder/ids/main_screen.h"
#include "scenario_builder/model/slots.h"
#include "scenario_builder/view/sprites.h"

namespace builder {
namespace {

using namespace ids::popup;

// The corner of a popup that is centred as near to a point as the screen allows, below the menu
// bar and the rule under it.
Point placeInfoBox(Point centre) {
    constexpr int kBelowMenuBar = 19;
    constexpr Rect kCentres = Rect::fromCorners(136, kBelowMenuBar + kSize.h / 2, 512, 441);
    return Point{std::clamp(centre.x, kCentres.x, kCentres.right()),
                 std::clamp(centre.y, kCentres.y, kCentres.bottom())} -
           kSize.centre();
}

Point centreInView(int x, int y) {
    using common::kTileSize;
    const Point square = Point{x, y} - viewRect().origin();
    return ids::main_screen::kViewArea.origin() +
           Rect{square.x * kTileSize, square.y * kTileSize, kTileSize, kTileSize}.centre();
}

void popupPrePost(int phase) {
    if (phase == kPhaseBeforeDraw) xMouseOff();
    if (phase == kPhaseClosed) xMouseOn();
    dialogPrePost(phase);
}

int popupEvent(const xEVENT& event) {
    if (event.what == kEventRightUp || event.what == kEventButtonRightUp) xCloseDialog();
    return 0;
}

bool openPopup(int id, Point centre) {
    const Point at = placeInfoBox(centre);
    xOpenDialogAt(id, at.x, at.y, popupPrePost, nullptr, popupEvent, xRefresh, nullptr);
    return g_dialogLevel > 0;
}

void showLines(std::string_view first, std::string_view second) {
    for (int line = 0; const std::string_view text : {first, second}) {
        if (xStringLengthId(text, common::kTextFont) <= kLineWidth) {
            xSetStrv(kLines[line], text);
        } else {
            common::setFittedText(kSmallLines[line], text, kLineWidth);
        }
        ++line;
    }
    xRefresh();
}

void showFigure(int bitmap, Rect symbol, int x, int value) {
    constexpr ColourTriple kColours{127, 35, 40};
    constexpr int kEffects = 32;
    layCell(bitmap, symbol, kOnScreen, {x, 36});
    xDrawFont(common::kSmallFont, x + 32, 33, strf("%d", value), kColours[0], kColours[1],
              kColours[2], kEffects, kAlignLeft);
}

void showCityInfo(int slot) {
    if (slot == kNoSlot) return showLines("Only a picture", "No city has been placed here");
    const CITYREC& city = usedCities()[slot];
    showLines(city.name, "");
    if (city.owner < kSideCount) {
        for (const int x : {24, 208}) drawShield(city.owner, kShieldMedium, kOnScreen, x, 10);
    }
    showFigure(ids::bitmap::kCells, ids::bitmap::kIncomeSymbol, 48, city.income);
    showFigure(kDefenceBitmap, kDefenceSymbol, 148, city.defence);
    for (int side = 0; side < kSideCount; ++side) {
        if (capitalOf(side) == slot) return drawShield(side, kShieldMediumLow, kOnScreen, 104, 44);
    }
}

void showRuinInfo(int slot) {
    if (slot == kNoSlot) return showLines("Only a picture", "No ruin has been placed here");
    const RUINREC& ruin = usedRuins()[slot];
    showLines(ruin.name, ruin.kind == kTemple ? "Blessings & Quests!" : "A Ruin!");
}

}  // namespace

void showSquareInfo(int x, int y) {
    const int tileClass = roadAt(x, y).value() != 0 ? kClassRoad : classAt(x, y);
    const int dialog = tileClass == kClassSignpost ? kSignDialog : kSquareDialog;
    if (!openPopup(dialog, centreInView(x, y))) return;
    if (tileClass == kClassSignpost) {
        const SIGNREC sign = readSignText(x, y);
        return showLines(sign.line1, sign.line2);
    }
    if (tileClass == kClassCity) return showCityInfo(findCityAt(x, y));
    if (tileClass == kClassRuin) return showRuinInfo(findRuinAt(x, y));
    if (squareAt(x, y).port()) return showLines("Port", "A way for armies to put to sea");
    const TerrainText terrain = terrainInfoText(tileClass);
    showLines(terrain.name, terrain.description);
}

void showNearestCityInfo(int x, int y, int px, int py) {
    if (!openPopup(kSquareDialog, {px, py})) return;
    if (usedCities().empty()) return showLines("No cities", "have been placed yet!");
    showCityInfo(nearestCity(x, y));
}

}  // namespace builder
