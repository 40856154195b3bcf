/*
 * Lays out, draws and operates the scroll bars of the current view. xInitScrollbar derives the
 * geometry and resets the values, and has to run before drawing or input can use them. Mouse and
 * key input become steps, which stepAndReport applies through setValue and reports as a scroll
 * event, and to a list box if the bar has that flag. A mouse press is remembered in g_sbarDown and
 * l_pressedZone until the release, so one bar at a time can be held. Marked bars wait for a
 * refresh, but a changed value repaints its thumb at once.
 */
#include "library/ui/scroll_bars.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "library/core/keys.h"
#include "library/core/timer.h"
#include "library/graphics/rectangles.h"
#include "library/ui/cells.h"
#include "library/ui/images.h"
#include "library/ui/list_boxes.h"
#include "library/ui/mouse.h"

// The id of the bar that the mouse holds, 0 for none.
int g_sbarDown = 0;

namespace {

constexpr int kUsualMax = 100;
constexpr int kUsualPage = 10;
constexpr int kMaxComputedPage = 100;
constexpr int kRepeatDelay = 2;  // ticks

constexpr ItemList<xSBAR> l_bars{g_view.sbars, g_view.numsbars, placeOf};

enum class Zone { Arrow1, BeforeThumb, Thumb, AfterThumb, Arrow2 };

// Fixed at the press and meaningful only while g_sbarDown is not 0.
Zone l_pressedZone = Zone::Thumb;
int l_dragAt = 0;  // along the bar, at the last step of a drag
// The timer's reading at the last report, from which the repeat delay is counted.
int l_eventTick = 0;

// --- Geometry ---

Rect arrow1Of(const xSBAR& bar) { return {bar.arrow1X, bar.arrow1Y, bar.arrow1W, bar.arrow1H}; }
Rect arrow2Of(const xSBAR& bar) { return {bar.arrow2X, bar.arrow2Y, bar.arrow2W, bar.arrow2H}; }
Rect thumbOf(const xSBAR& bar) { return {bar.thumbX, bar.thumbY, bar.thumbW, bar.thumbH}; }
Point thumbMinOf(const xSBAR& bar) { return {bar.thumbMinX, bar.thumbMinY}; }

int along(const xSBAR& bar, Point point) { return bar.horizontal ? point.x : point.y; }

// The distance in pixels that the thumb can move, 0 if it is longer than the room between the
// arrows.
int travelOf(const xSBAR& bar) {
    return std::max(along(bar, Point{bar.thumbMaxX, bar.thumbMaxY} - thumbMinOf(bar)), 0);
}

// `part` of `whole` on another scale; 0 when there is no whole.
int rescale(int part, int whole, int scale) {
    // The product is taken in 64 bits so that it cannot overflow, and the division drops the
    // fraction: 50 of 100 on a scale of 83 gives 41.
    return whole == 0 ? 0 : static_cast<int>(std::int64_t{part} * scale / whole);
}

// False when there should be a cell and it is missing.
bool takeCellSize(int cellId, Int16& w, Int16& h) {
    // An id of 0 leaves w and h alone. That is why layOut clears the arrow sizes beforehand, while
    // a thumb without a cell keeps the size from its record.
    const std::optional<xIMAGECELL> cell = findCell(cellId);
    if (cell) {
        w = cell->w;
        h = cell->h;
    }
    return cell || cellId == 0;
}

// One pixel on each side is left for the frame. A horizontal bar at x 10, 120 wide, with arrows of
// 12 and a thumb of 10, gets thumbMinX 10 + 1 + 12 = 23, thumbMaxX 10 + 120 - 12 - 10 - 1 = 107
// and trackW 96.
void layOutTrack(xSBAR& bar) {
    bar.thumbMinX = bar.thumbMaxX = bar.x + 1;
    bar.thumbMinY = bar.thumbMaxY = bar.y + 1;
    bar.trackW = bar.w;
    bar.trackH = bar.h;
    if (bar.horizontal) {
        bar.thumbMinX += bar.arrow1W;
        bar.thumbMaxX = bar.x + bar.w - bar.arrow2W - bar.thumbW - 1;
        bar.trackW -= bar.arrow1W + bar.arrow2W;
    } else {
        bar.thumbMinY += bar.arrow1H;
        bar.thumbMaxY = bar.y + bar.h - bar.arrow2H - bar.thumbH - 1;
        bar.trackH -= bar.arrow1H + bar.arrow2H;
    }
    bar.thumbX = bar.drawnThumbX = bar.thumbMinX;
    bar.thumbY = bar.drawnThumbY = bar.thumbMinY;
}

// Sets range, value, page and the enabled state back to their defaults, so a program's own
// settings must be made afterwards. Returns false when a named cell is missing.
bool layOut(xSBAR& bar) {
    l_bars.mark(bar);
    bar.disabled = 0;
    bar.min = bar.value = 0;
    bar.max = kUsualMax;
    bar.page = kUsualPage;
    bar.hasArrow1 = bar.arrow1Cell != 0;
    bar.hasArrow2 = bar.arrow2Cell != 0;
    bar.hasThumb = bar.thumbCell != 0 || bar.thumbW >= 1;

    bar.arrow1W = bar.arrow1H = bar.arrow2W = bar.arrow2H = 0;
    // The sizes must be known first, since the second arrow and the track are placed by them.
    if (!takeCellSize(bar.arrow1Cell, bar.arrow1W, bar.arrow1H) ||
        !takeCellSize(bar.arrow2Cell, bar.arrow2W, bar.arrow2H) ||
        !takeCellSize(bar.thumbCell, bar.thumbW, bar.thumbH)) {
        return false;
    }
    bar.arrow1X = bar.x;
    bar.arrow1Y = bar.y;
    bar.arrow2X = bar.x + bar.w - bar.arrow2W;
    bar.arrow2Y = bar.y + bar.h - bar.arrow2H;
    if (bar.hasThumb) layOutTrack(bar);
    return true;
}

// Any point outside both arrows and the thumb counts as track, and the thumb's near edge decides
// which side it is on.
Zone zoneAt(const xSBAR& bar, Point point) {
    if (arrow1Of(bar).contains(point)) return Zone::Arrow1;
    if (arrow2Of(bar).contains(point)) return Zone::Arrow2;
    if (thumbOf(bar).contains(point)) return Zone::Thumb;
    return along(bar, point) < along(bar, thumbOf(bar).origin()) ? Zone::BeforeThumb
                                                                 : Zone::AfterThumb;
}

// --- Drawing ---

// Draws nothing for a zone that is no arrow.
void drawArrow(const xSBAR& bar, Zone zone, bool down) {
    const auto pick = [&](int cell, int downCell, int offCell) {
        // A disabled bar shows its off picture even if the arrow is held.
        return bar.disabled ? offCell : down ? downCell : cell;
    };
    if (zone == Zone::Arrow1 && bar.hasArrow1) {
        xDrawImageData(pick(bar.arrow1Cell, bar.arrow1DownCell, bar.arrow1OffCell), bar.arrow1X,
                       bar.arrow1Y);
    } else if (zone == Zone::Arrow2 && bar.hasArrow2) {
        xDrawImageData(pick(bar.arrow2Cell, bar.arrow2DownCell, bar.arrow2OffCell), bar.arrow2X,
                       bar.arrow2Y);
    }
}

void drawTrack(const xSBAR& bar) {
    if (bar.trackCell != 0) {
        xDrawImageData(bar.trackCell, bar.thumbMinX, bar.thumbMinY);
        return;
    }
    // Undoes the pixel that layOutTrack added for the frame, so that the outline falls on the
    // bar's edge and the fill lies inside it.
    const Rect track{bar.thumbMinX - 1, bar.thumbMinY - 1, bar.trackW, bar.trackH};
    outlineArea(track, bar.trackFrameColour);
    fillArea(track.grown(-1), bar.trackColour);
}

void drawThumb(xSBAR& bar) {
    if (bar.thumbCell != 0) {
        xDrawImageData(bar.thumbCell, bar.thumbX, bar.thumbY);
    } else {
        fillArea(thumbOf(bar), bar.thumbColour);
    }
    // A bar that takes no input still shows where it stands, in shade.
    if (bar.disabled) {
        const Rect thumb = thumbOf(bar);
        xShadeRect(thumb.x, thumb.y, thumb.right(), thumb.bottom());
    }
    // Kept for eraseThumb, which runs after thumbX or thumbY has already moved on.
    bar.drawnThumbX = bar.thumbX;
    bar.drawnThumbY = bar.thumbY;
}

void eraseThumb(const xSBAR& bar) {
    const Rect drawn{bar.drawnThumbX, bar.drawnThumbY, bar.thumbW, bar.thumbH};
    const std::optional<xIMAGECELL> track = findCell(bar.trackCell);
    if (!track) {
        fillArea(drawn, bar.trackColour);
    } else if (track->userDrawn) {
        callUserDraw(bar.trackCell);
    } else {
        if (track->transparent) redrawBackground(drawn);
        // Copies just the piece of track that the thumb covered. drawTrack puts the cell's corner
        // at thumbMin, so with thumbMinX 23, a thumb drawn at 65 and a cell at x 200 in its
        // bitmap, the source starts at 65 + 200 - 23 = 242.
        blitArea(track->bitmap, drawn.moved(track->x - bar.thumbMinX, track->y - bar.thumbMinY),
                 drawn.origin(), track->transparent);
    }
}

void draw(xSBAR& bar) {
    for (const Zone arrow : {Zone::Arrow1, Zone::Arrow2}) {
        drawArrow(bar, arrow, g_sbarDown == bar.id && l_pressedZone == arrow);
    }
    if (!bar.hasThumb) return;
    drawTrack(bar);
    drawThumb(bar);
}

// --- Values ---

void setValue(xSBAR& bar, int value) {
    // Unlike std::clamp, this order is also defined for a max below min, and min then wins.
    bar.value = std::max<int>(std::min<int>(value, bar.max), bar.min);
    if (!bar.hasThumb) return;
    // With a travel of 84 pixels, a value of 50 in 0 to 100 puts the thumb 42 pixels from its
    // minimum.
    const int offset = rescale(bar.value - bar.min, bar.max - bar.min, travelOf(bar));
    (bar.horizontal ? bar.thumbX : bar.thumbY) = along(bar, thumbMinOf(bar)) + offset;
    // Must come before drawThumb, which overwrites the position to erase.
    eraseThumb(bar);
    drawThumb(bar);
}

void setDisabled(int id, bool disabled) {
    xSBAR* bar = l_bars.find(id);
    // Without a change the bar is not marked, which spares a repaint.
    if (!bar || (bar->disabled != 0) == disabled) return;
    bar->disabled = disabled;
    l_bars.mark(*bar);
}

// A step of 0 moves nothing but is still reported. The event carries the value after clamping,
// which can differ from the one asked for.
void stepAndReport(xSBAR& bar, int step) {
    if (step != 0) setValue(bar, bar.value + step);
    l_eventTick = xGetTimer();
    xAddEvent(xMakeEvent(kEventScroll, xMousePosition(), bar.id, bar.value));
    if (bar.flags & kScrollsListbox) xListboxScrollbarEvent(bar.id, bar.value);
}

int stepOf(const xSBAR& bar, Zone zone) {
    switch (zone) {
        case Zone::Arrow1: return -1;
        case Zone::BeforeThumb: return -bar.page;
        case Zone::AfterThumb: return bar.page;
        case Zone::Arrow2: return 1;
        default: return 0;
    }
}

// 0 for a key that the bar does not take.
int stepOfKey(const xSBAR& bar, int key) {
    const auto when = [&](int flag, int step) { return bar.flags & flag ? step : 0; };
    switch (key) {
        case kKeyUp: return when(kTakesUpDown, -1);
        case kKeyDown: return when(kTakesUpDown, 1);
        case kKeyLeft: return when(kTakesLeftRight, -1);
        case kKeyRight: return when(kTakesLeftRight, 1);
        case kKeyPageUp: return when(kTakesPageKeys, -bar.page);
        case kKeyPageDown: return when(kTakesPageKeys, bar.page);
        // Home and End are steps too, as long as the way to the limit: at 30 in 0 to 100 they are
        // -30 and 70.
        case kKeyHome: return when(kTakesHomeEnd, bar.min - bar.value);
        case kKeyEnd: return when(kTakesHomeEnd, bar.max - bar.value);
        default: return 0;
    }
}

// --- The mouse ---

bool press(Point point) {
    g_sbarDown = xPointOverScrollbar(point.x, point.y);
    if (g_sbarDown == 0) return false;
    // The id has just come from the same list, so find cannot miss here.
    xSBAR& bar = *l_bars.find(g_sbarDown);
    l_pressedZone = zoneAt(bar, point);
    l_dragAt = along(bar, point);
    drawArrow(bar, l_pressedZone, true);
    stepAndReport(bar, stepOf(bar, l_pressedZone));
    return true;
}

void hold(xSBAR& bar, Point point) {
    const bool onThumb = l_pressedZone == Zone::Thumb;
    const int at = along(bar, point);
    // The exchange stores the new position on every call with the thumb held, so that the next
    // call compares with this one.
    if (onThumb && std::exchange(l_dragAt, at) != at) {
        const int offset = at - along(bar, thumbMinOf(bar));
        // The thumb's near edge goes to the pointer, wherever on the thumb the press fell. At 42
        // pixels of 84 in a range of 0 to 100 the target is 50, and subtracting the present value
        // makes it a step. Positions past the ends are clamped by setValue.
        stepAndReport(bar, bar.min + rescale(offset, travelOf(bar), bar.max - bar.min) - bar.value);
    } else if (xTimerDue(l_eventTick, onThumb ? 0 : kRepeatDelay)) {
        stepAndReport(bar, stepOf(bar, l_pressedZone));
    }
}

}  // namespace

int xGetScrollbarIndex(int id) { return l_bars.indexOf(id); }

void xSetScrollbarRange(int id, int min, int max) {
    xSBAR* bar = l_bars.find(id);
    if (!bar) return;
    // A max below min is raised to it, giving a range with a single value.
    max = std::max(min, max);
    // Taken before the limits change, because the value keeps its relative place: 30 in 0 to 100
    // becomes 60 in 0 to 200. An old range of 0 puts it at the new min.
    const int oldRange = bar->max - bar->min;
    bar->value = min + rescale(bar->value - bar->min, oldRange, max - min);
    bar->min = min;
    bar->max = max;
    const int page = bar->hasThumb ? rescale(bar->thumbW, travelOf(*bar), oldRange) : kUsualPage;
    xSetScrollbarPage(id, std::clamp(page, 1, kMaxComputedPage));
}

void xSetScrollbarPage(int id, int page) {
    if (xSBAR* bar = l_bars.find(id)) {
        // Clamped because the field is a byte, in which 300 would otherwise wrap to 44.
        bar->page = static_cast<std::uint8_t>(std::clamp(page, 0, UINT8_MAX));
    }
}

void xSetScrollbar(int id, int value) {
    if (xSBAR* bar = l_bars.find(id)) setValue(*bar, value);
}

int xGetScrollbar(int id) {
    const xSBAR* bar = l_bars.find(id);
    return bar ? int{bar->value} : 0;
}

void xEnableScrollbar(int id) { setDisabled(id, false); }
void xDisableScrollbar(int id) { setDisabled(id, true); }

int xPointOverScrollbar(int x, int y) {
    return l_bars.idAt({x, y}, [](const xSBAR& bar) { return !bar.disabled; });
}

// Returns true for a press that hits an enabled bar and for the release of a held one, but false
// while a bar is merely held.
bool xProcessScrollbarEvents(int x, int y, bool pressed, bool held, bool released) {
    if (pressed) return press({x, y});
    if (g_sbarDown == 0) return false;
    // The bar may have left the view since the press. The release then draws nothing but still
    // clears g_sbarDown.
    xSBAR* bar = l_bars.find(g_sbarDown);
    if (bar && held && !bar->disabled) hold(*bar, {x, y});
    if (released) {
        if (bar) drawArrow(*bar, l_pressedZone, false);
        g_sbarDown = 0;
    }
    return released;
}

bool xProcessScrollbarKey(int key) {
    // Picks the first enabled bar that takes the key and can still move that way. A bar already at
    // its limit is passed over, so the key can reach a later one.
    xSBAR* bar = l_bars.first([key](const xSBAR& each) {
        const int step = each.disabled ? 0 : stepOfKey(each, key);
        return (step < 0 && each.value > each.min) || (step > 0 && each.value < each.max);
    });
    if (bar) stepAndReport(*bar, stepOfKey(*bar, key));
    return bar != nullptr;
}

// Stops at the first bar with a missing cell, and the bars after it are not laid out.
bool xInitScrollbar() { return std::ranges::all_of(l_bars.all(), layOut); }

void xMarkScrollbar(int id) { l_bars.mark(id); }
void xMarkAllScrollbar() { l_bars.markAll(); }
void xMarkAreaScrollbar(int x1, int y1, int x2, int y2) { l_bars.markArea(x1, y1, x2, y2); }
void xRefreshScrollbar() { l_bars.refresh(draw); }
