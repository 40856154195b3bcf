/*
 * Shows what lies on a square of the map, or the city nearest to one, in a popup that closes when
 * the right button is released. Both entry points open the popup first and fill it only if that
 * worked. showSquareInfo picks the contents by the class of the tile, and cities and ruins are
 * then looked up among the placed sites. showLines writes the two lines of text, and for a city
 * showFigures adds a row of symbols with their values.
 */
#include "scenario_builder/dialogs/square_info.h"

#include <functional>
#include <vector>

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
    // These are limits for the popup's centre, not its corner: a point at x 50 is moved to 136.
    // Taking off half the size afterwards turns the centre into the corner.
    constexpr Rect kCentres = Rect::fromCorners(136, kBelowMenuBar + kSize.h / 2, 512, 441);
    return Point{std::clamp(centre.x, kCentres.x, kCentres.right()),
                 std::clamp(centre.y, kCentres.y, kCentres.bottom())} -
           kSize.centre();
}

Point centreInView(int x, int y) {
    using common::kTileSize;
    // Counted from the first square in view, so a square three to the right of it has its middle
    // three and a half tiles into the view area. The square must be in view for the point to fall
    // there.
    const Point square = Point{x, y} - viewRect().origin();
    return ids::main_screen::kViewArea.origin() +
           Rect{square.x * kTileSize, square.y * kTileSize, kTileSize, kTileSize}.centre();
}

void popupPrePost(int phase) {
    // The pointer is turned off before drawing and on again only after closing, so these two calls
    // must stay a pair.
    if (phase == kPhaseBeforeDraw) xMouseOff();
    if (phase == kPhaseClosed) xMouseOn();
    dialogPrePost(phase);
}

int popupEvent(const xEVENT& event) {
    // The release can arrive as either of two events, and the popup would stay open if one were
    // left out.
    if (event.what == kEventRightUp || event.what == kEventButtonRightUp) xCloseDialog();
    return 0;
}

bool openPopup(int id, Point centre) {
    const Point at = placeInfoBox(centre);
    xOpenDialogAt(id, at.x, at.y, popupPrePost, nullptr, popupEvent, xRefresh, nullptr);
    // Whether the popup opened is read from the dialog level. The callers write nothing when it is
    // false.
    return g_dialogLevel > 0;
}

void showLines(std::string_view first, std::string_view second) {
    for (int line = 0; const std::string_view text : {first, second}) {
        // The width is measured in the normal font, and a text that is too wide goes to the small
        // line of the same row instead.
        if (xStringLengthId(text, common::kTextFont) <= kLineWidth) {
            xSetStrv(kLines[line], text);
        } else {
            common::setFittedText(kSmallLines[line], text, kLineWidth);
        }
        ++line;
    }
    xRefresh();
}

// The figures of a city stand in one row under its name, centred between the name's band and the
// foot: income, defence and, for a capital, its side's shield with the word.
constexpr int kFiguresMiddle = 51;
constexpr int kFigureGap = 6;  // between a symbol and its text
constexpr int kFiguresApart = 26;
constexpr std::string_view kCapitalWord = "Capital";
constexpr Point kMediumShield{13, 15};

struct Figure {
    Point symbol;  // its width and height
    std::string text;
    std::function<void(Point)> draw;  // the symbol, at its corner

    int width() const { return symbol.x + kFigureGap + xStringLengthId(text, common::kSmallFont); }
};

void showFigures(const std::vector<Figure>& figures) {
    constexpr ColourTriple kColours{127, 35, 40};
    constexpr int kEffects = 32;
    // Starts one gap short, because the loop adds a gap after every figure, the last one too.
    // Widths of 40 and 50 give -26 + 66 + 76 = 116, which is 40 + 26 + 50.
    int total = -kFiguresApart;
    for (const Figure& figure : figures) total += figure.width() + kFiguresApart;
    int x = (kSize.w - total) / 2;
    // The height of a digit stands for all the texts, so they share one top and are centred on the
    // same line as the symbols.
    const int textTop = kFiguresMiddle - xStringHeightId("0", common::kSmallFont) / 2;
    for (const Figure& figure : figures) {
        figure.draw({x, kFiguresMiddle - figure.symbol.y / 2});
        xDrawFont(common::kSmallFont, x + figure.symbol.x + kFigureGap, textTop, figure.text,
                  kColours[0], kColours[1], kColours[2], kEffects, kAlignLeft);
        x += figure.width() + kFiguresApart;
    }
}

Figure symbolFigure(int bitmap, Rect symbol, int value) {
    // The bitmap and cell are captured by value, because the symbol is drawn later by showFigures,
    // after this function has returned.
    return {{symbol.w, symbol.h}, strf("%d", value), [bitmap, symbol](Point at) {
                layCell(bitmap, symbol, kOnScreen, at);
            }};
}

void showCityInfo(int slot) {
    if (slot == kNoSlot) return showLines("Only a picture", "No city has been placed here");
    const CITYREC& city = usedCities()[slot];
    // The second line stays empty because the row of figures takes its place.
    showLines(city.name, "");
    // An owner outside the sides has no shield to draw.
    if (city.owner < kSideCount) {
        for (const int x : {24, 208}) drawShield(city.owner, kShieldMedium, kOnScreen, x, 10);
    }
    std::vector<Figure> figures{
        symbolFigure(ids::bitmap::kCells, ids::bitmap::kIncomeSymbol, city.income),
        symbolFigure(kDefenceBitmap, kDefenceSymbol, city.defence)};
    for (int side = 0; side < kSideCount; ++side) {
        // The shield beside the word is that of the side whose capital this is, which need not be
        // the owner's. The search stops at the first such side.
        if (capitalOf(side) != slot) continue;
        figures.push_back({kMediumShield, std::string(kCapitalWord), [side](Point at) {
                               drawShield(side, kShieldMedium, kOnScreen, at.x, at.y);
                           }});
        break;
    }
    showFigures(figures);
}

void showRuinInfo(int slot) {
    if (slot == kNoSlot) return showLines("Only a picture", "No ruin has been placed here");
    const RUINREC& ruin = usedRuins()[slot];
    showLines(ruin.name, ruin.kind == kTemple ? "Blessings & Quests!" : "A Ruin!");
}

}  // namespace

void showSquareInfo(int x, int y) {
    // A road outweighs the class of the tile it lies on, so such a square is described as a road
    // unless it is a port.
    const int tileClass = roadAt(x, y).value() != 0 ? kClassRoad : classAt(x, y);
    const int dialog = tileClass == kClassSignpost ? kSignDialog : kSquareDialog;
    if (!openPopup(dialog, centreInView(x, y))) return;
    if (tileClass == kClassSignpost) {
        const SIGNREC sign = readSignText(x, y);
        return showLines(sign.line1, sign.line2);
    }
    if (tileClass == kClassCity) return showCityInfo(findCityAt(x, y));
    if (tileClass == kClassRuin) return showRuinInfo(findRuinAt(x, y));
    // Tested after signposts, cities and ruins, so their texts win over the port's, and the port's
    // wins over the terrain's.
    if (squareAt(x, y).port()) return showLines("Port", "A way for armies to put to sea");
    const TerrainText terrain = terrainInfoText(tileClass);
    showLines(terrain.name, terrain.description);
}

void showNearestCityInfo(int x, int y, int px, int py) {
    if (!openPopup(kSquareDialog, {px, py})) return;
    // Without this test, showCityInfo would be left to answer for a map with no cities, and its
    // message speaks of a picture on the square.
    if (usedCities().empty()) return showLines("No cities", "have been placed yet!");
    showCityInfo(nearestCity(x, y));
}

}  // namespace builder
