/*
 * Keeps the view's buttons and draws them in one of three ways: a bitmap for those without a
 * label, a check box for those in a toggle group, and a shaded box with text for the rest. State
 * changes mostly mark a button for the next refresh, while a few functions draw at once. Colours
 * and fonts are shared by all buttons of a kind.
 */
#include "library/ui/buttons.h"

#include "library/graphics/fonts.h"
#include "library/graphics/lines.h"
#include "library/graphics/rectangles.h"
#include "library/ui/items.h"
#include "library/ui/painting.h"

int g_buttonDown = 0;
int g_buttonAvailable = 0;

ColourTriple g_buttonColor{28, 22, 18};
// The edge colours of `g_buttonColor` in reverse order, so a pressed button looks sunken instead
// of raised.
ColourTriple g_buttonHiColor{18, 22, 28};
ColourTriple g_buttonTextColor{0, 18, 28};
ColourTriple g_buttonTextHiColor{70, 18, 28};
ColourTriple g_tbuttonColor{255, 0, 0};
int g_buttonFont = 1;
int g_buttonFlag = kEmbossed;
int g_tbuttonFont = 1;
int g_tbuttonFlag = kShadowAbove;

namespace {

constexpr int kLabelTop = 3;
constexpr int kToggleLabelGap = 8;

constexpr ItemList<xBUTTON> l_buttons{g_view.buttons, g_view.numbuttons, placeOf};

bool isShown(const xBUTTON& button) { return button.state != kButtonHidden; }

// A chosen button is drawn as pressed but, like a disabled one, no longer reacts to the mouse or
// to its shortcut.
bool takesClicks(const xBUTTON& button) {
    return isShown(button) && button.state != kButtonDisabled && button.state != kButtonChosen;
}

int toggleGroup(const xBUTTON& button) { return button.toggle & kToggleGroupMask; }
bool isChecked(const xBUTTON& button) { return (button.toggle & kToggleChecked) != 0; }

void flip(xBUTTON& button) {
    button.toggle ^= kToggleChecked;
    l_buttons.mark(button);
}

void drawCheckBox(Rect box, bool checked, int colour) {
    outlineArea(box, colour);
    if (!checked) return;
    xLine(box.x, box.y, box.right(), box.bottom());
    xLine(box.right(), box.y, box.x, box.bottom());
}

void drawToggle(const xBUTTON& button) {
    const auto [colour, shadowColour, thirdColour] = g_tbuttonColor;
    const int size = xStringHeightId(" ", g_tbuttonFont) - 1;
    const Rect box{button.x, button.y, size, size};
    // One more pixel each way, because the main box is drawn one pixel right of and below the
    // shadow box. Without this an old cross would remain when the button is unchecked.
    redrawBackground({box.x, box.y, size + 1, size + 1});
    if (g_tbuttonFlag & kShadowAbove) drawCheckBox(box, isChecked(button), shadowColour);
    drawCheckBox(box.moved(1, 1), isChecked(button), colour);
    xDrawFont(g_tbuttonFont, box.x + size + kToggleLabelGap, box.y, button.label, colour,
              shadowColour, thirdColour, g_tbuttonFlag, kAlignLeft);
}

void drawLabelButton(const xBUTTON& button, int look) {
    const bool down = look == kButtonDown;
    auto [upperLeft, face, lowerRight] = down ? g_buttonHiColor : g_buttonColor;
    ColourTriple text = look == kButtonUp ? g_buttonTextColor : g_buttonTextHiColor;
    int effects = g_buttonFlag;
    if (look == kButtonDisabled) {
        // Equal edge colours take away the relief, and text in a single colour without effects
        // completes the flat look of a disabled button.
        upperLeft = lowerRight;
        text.fill(g_buttonTextColor[1]);
        effects = kPlainText;
    }

    const Rect area = placeOf(button);
    // The label moves one pixel right and down together with the pressed face.
    const int shift = down ? 1 : 0;
    fillArea(area.grown(-1), face);
    xShadowRect(area.x, area.y, area.right(), area.bottom(), upperLeft, lowerRight);
    xDrawFont(g_buttonFont, (area.x + area.right()) / 2 + shift, area.y + kLabelTop + shift,
              button.label, text[0], text[1], text[2], effects, kAlignCentre);
}

void draw(const xBUTTON& button) {
    if (!isShown(button)) return;
    const int look = button.state == kButtonChosen ? int{kButtonDown} : int{button.state};
    if (button.label.empty()) {
        // The bitmap holds one picture for each look, stacked downwards: with `srcy` 40 and `h`
        // 20, look 2 is read from row 80.
        blitArea(button.bitmap, {button.srcx, button.srcy + look * button.h, button.w, button.h},
                 {button.x, button.y}, button.transparent);
    } else if (toggleGroup(button) != 0) {
        drawToggle(button);
    } else if (look >= kButtonUp && look <= kButtonHighlighted) {
        drawLabelButton(button, look);
    }
}

}  // namespace

int xGetButtonIndex(int id) { return l_buttons.indexOf(id); }

bool xGetButtonArea(int id, int& x1, int& y1, int& x2, int& y2) {
    const xBUTTON* button = l_buttons.find(id);
    if (!button) return false;
    const Rect area = placeOf(*button);
    x1 = area.x;
    y1 = area.y;
    x2 = area.right();
    y2 = area.bottom();
    return true;
}

void xSetButton(int id, int state) {
    xBUTTON* button = l_buttons.find(id);
    // Setting the same state again does not mark the button, which spares a needless redraw.
    if (!button || button->state == state) return;
    button->state = state;
    l_buttons.mark(*button);
}

void xRefreshSingleButton(int id, int state) {
    xBUTTON* button = l_buttons.find(id);
    // Unlike `xSetButton` this draws at once and leaves the button unmarked. Hidden, disabled and
    // chosen buttons keep their state.
    if (!button || !takesClicks(*button) || button->state == state) return;
    button->state = state;
    draw(*button);
}

bool xEraseButton(int id) {
    const xBUTTON* button = l_buttons.find(id);
    if (!button) return false;
    // The record stays in the list with its place, so the area can still be restored, and `draw`
    // passes over the button from now on.
    xSetButton(id, kButtonHidden);
    redrawBackground(placeOf(*button));
    return true;
}

// Hides the button by way of `xEraseButton`; the state becomes `kButtonHidden`, not
// `kButtonDisabled`.
void xDisableButton(int id) {
    const xBUTTON* button = l_buttons.find(id);
    if (button && isShown(*button)) xEraseButton(id);
}

void xMoveButton(int id, int x, int y, bool redraw) {
    xBUTTON* button = l_buttons.find(id);
    if (!button) return;
    // The old place must be restored before the coordinates change, as `placeOf` reads them from
    // the button.
    if (redraw) redrawBackground(placeOf(*button));
    button->x = x;
    button->y = y;
    l_buttons.mark(*button);
    if (redraw) draw(*button);
}

void xSetToggleButton(int id, bool value) {
    xBUTTON* button = l_buttons.find(id);
    if (!button || toggleGroup(*button) == 0) return;
    if (button->toggle & kToggleRadio) {
        // Leaving early keeps the final flip from undoing a radio button that already has the
        // wanted value.
        if (isChecked(*button) == value) return;
        for (xBUTTON& other : l_buttons.all()) {
            // Checked buttons of the same group are cleared before this one flips, so checking one
            // leaves no other checked. Clearing the checked one leaves the group with none.
            if (&other != button && toggleGroup(other) == toggleGroup(*button) &&
                isChecked(other)) {
                flip(other);
            }
        }
    }
    flip(*button);
}

bool xGetToggleButton(int id) {
    const xBUTTON* button = l_buttons.find(id);
    return button && isChecked(*button);
}

int xPointOverButton(int x, int y) { return l_buttons.idAt({x, y}, takesClicks); }
// Disabled and chosen buttons are found too; only hidden ones are passed over.
int xPointOverButtonNotDisabled(int x, int y) { return l_buttons.idAt({x, y}, isShown); }

int xProcessButtonKey(int key) {
    // Buttons may share a shortcut: the first in the list that takes clicks gets the key, so a
    // hidden one does not block a later one.
    const xBUTTON* button = l_buttons.first(
        [key](const xBUTTON& each) { return each.shortcut == key && takesClicks(each); });
    return button ? int{button->id} : -1;
}

void xMarkButton(int id) { l_buttons.mark(id); }
void xMarkAllButton() { l_buttons.markAll(); }
void xMarkAreaButton(int x1, int y1, int x2, int y2) { l_buttons.markArea(x1, y1, x2, y2); }

void xRefreshButton() {
    if (g_view.dirty) l_buttons.refresh(draw);
}

// Draws at once, whether or not the button or the view is marked.
void xDrawButton(int id) { xDrawButtonInd(xGetButtonIndex(id)); }

void xDrawButtonInd(int index) {
    if (const xBUTTON* button = l_buttons.at(index)) draw(*button);
}

// This and the setters below only store values. Buttons already on the screen keep their old look
// until they are next drawn.
void xSetButtonColor(int first, int face, int second) { g_buttonColor = {first, face, second}; }
void xSetButtonHiColor(int first, int face, int second) { g_buttonHiColor = {first, face, second}; }

void xSetButtonTextColor(int colour, int shadowColour, int thirdColour) {
    g_buttonTextColor = {colour, shadowColour, thirdColour};
}

void xSetButtonTextHiColor(int colour, int shadowColour, int thirdColour) {
    g_buttonTextHiColor = {colour, shadowColour, thirdColour};
}

void xSetButtonFont(int font, int effects) {
    g_buttonFont = font;
    g_buttonFlag = effects;
}

void xSetToggleButtonFont(int font, int effects, int colour, int shadowColour, int thirdColour) {
    g_tbuttonFont = font;
    g_tbuttonFlag = effects;
    g_tbuttonColor = {colour, shadowColour, thirdColour};
}
