/*
 * Keeps the view's two lists of strings, constant and variable, and changes, marks and draws them.
 * A changed variable string gets its new values first, then a wider extent if its text may differ,
 * and is marked last. The drawing functions are handed over only by the refresh calls. A variable
 * string restores the background over its whole extent before it draws, while a constant one just
 * draws.
 */
#include "library/ui/strings.h"

#include <algorithm>

#include "library/graphics/fonts.h"
#include "library/ui/items.h"
#include "library/ui/painting.h"

namespace {

// Any real extent widens this one to itself.
constexpr Rect kNoExtent = Rect::fromCorners(4000, 4000, -1, -1);

constexpr ItemList<xSTRC> l_constants{g_view.strc, g_view.numstrc, cornersOf};
constexpr ItemList<xSTRV> l_variables{g_view.strv, g_view.numstrv, cornersOf};

void setExtent(xSTRC& string, Rect extent) {
    string.x1 = extent.x;
    string.y1 = extent.y;
    string.x2 = extent.right();
    string.y2 = extent.bottom();
}

// What the text covers, with a pixel all round for its effects.
Rect measure(const xSTRC& string) {
    const int w = xStringLengthId(string.text, string.font);
    const int h = xStringHeightId(string.text, string.font);
    // A left-aligned text 20 wide and 8 high at 100, 50 ends up with the corners 99, 49 and 121,
    // 59. Right-aligned, it spans columns 79 to 101.
    const int left = string.align == kAlignCentre ? w / 2 : string.align == kAlignRight ? w : 0;
    const int right = string.align == kAlignCentre ? w / 2 : w - left;
    return Rect::fromCorners(string.x - left, string.y, string.x + right, string.y + h).grown(1);
}

// The extent only grows, so that a shorter text erases what a longer one drew.
void widenExtent(xSTRV& string) {
    const Rect text = measure(string);
    // The box differs a little from the measured one: a right edge of 121 becomes 120 for
    // left-aligned text, and a bottom of 59 becomes 60.
    const int right = string.align == kAlignLeft ? text.right() - 1 : text.right();
    string.x1 = std::min<int>(string.x1, text.x);
    string.y1 = std::min<int>(string.y1, text.y);
    string.x2 = std::max<int>(string.x2, right);
    string.y2 = std::max<int>(string.y2, text.bottom() + 1);
}

void drawText(const xSTRC& string) {
    xDrawFont(string.font, string.x, string.y, string.text, string.colour, string.shadowColour,
              string.thirdColour, string.effects, string.align);
}

void drawVariable(xSTRV& string) {
    // This comes before the test for an empty text, so that emptying a string erases what it drew.
    redrawBackground(cornersOf(string));
    if (string.text.empty()) return;
    widenExtent(string);  // for a text that came with the view
    drawText(string);
}

}  // namespace

int xGetStrcIndex(int id) { return l_constants.indexOf(id); }
int xGetStrvIndex(int id) { return l_variables.indexOf(id); }

void xSetStrv(int id, std::string_view text) {
    // Cut before comparing, so that a text differing only beyond the cut counts as unchanged.
    const ItemText cut(text);
    xSTRV* string = l_variables.find(id);
    if (!string || string->text.view() == cut.view()) return;
    string->text = cut;
    widenExtent(*string);
    l_variables.mark(*string);
}

void xDelStrv(int id) { xSetStrv(id, ""); }

void xAddStrv(const xSTRV& string) {
    const xSTRV* replaced = l_variables.find(string.id);
    // Read before `put` stores the new record, because the new string must still cover what the
    // old one drew. A new id starts with no extent.
    const Rect drawn = replaced ? cornersOf(*replaced) : kNoExtent;
    if (xSTRV* added = l_variables.put(string)) {
        // Overrides any extent that came in with the caller's record.
        setExtent(*added, drawn);
        widenExtent(*added);
        l_variables.mark(*added);
    }
}

void xSetStrvColor(int id, int colour, int shadowColour, int thirdColour) {
    xSTRV* string = l_variables.find(id);
    // Colours play no part in `measure`, so the extent can stay as it is.
    if (!string || (string->colour == colour && string->shadowColour == shadowColour &&
                    string->thirdColour == thirdColour)) {
        return;
    }
    string->colour = colour;
    string->shadowColour = shadowColour;
    string->thirdColour = thirdColour;
    l_variables.mark(*string);
}

void xInitStrc() {
    for (xSTRC& string : l_constants.all()) setExtent(string, measure(string));
    l_constants.markAll();
}

void xMarkStrc(int id) { l_constants.mark(id); }
void xMarkAllStrc() { l_constants.markAll(); }
void xMarkAreaStrc(int x1, int y1, int x2, int y2) { l_constants.markArea(x1, y1, x2, y2); }
void xRefreshStrc() { l_constants.refresh(drawText); }

void xInitStrv() {
    // Forgets what was drawn before. `drawVariable` or the next change of text widens the extent
    // again.
    for (xSTRV& string : g_view.strv) setExtent(string, kNoExtent);
}

void xMarkStrv(int id) { l_variables.mark(id); }
void xMarkAllStrv() { l_variables.markAll(); }
void xMarkAreaStrv(int x1, int y1, int x2, int y2) { l_variables.markArea(x1, y1, x2, y2); }
void xRefreshStrv() { l_variables.refresh(drawVariable); }
