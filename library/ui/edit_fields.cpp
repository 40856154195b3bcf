/*
 * Draws the live view's edit fields and runs the one being edited. Activation makes a field
 * current and keeps its text for undoing, keys then change the field in place, and editing ends
 * either with an event that announces the text or with the kept text put back. The active id, the
 * undo text and the cursor block describe one field at a time. They belong to the current view, so
 * editing has to end before another view replaces it.
 */
#include "library/ui/edit_fields.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "library/core/keys.h"
#include "library/core/timer.h"
#include "library/graphics/fonts.h"
#include "library/ui/items.h"
#include "library/ui/menu.h"
#include "library/ui/painting.h"
#include "platform/kit/kit.h"

std::string g_eventString;

namespace {

constexpr Point kTextInset{4, 2};
constexpr int kTypingMargin = 16;  // of a field's width, which typing leaves free
constexpr int kCursorWidth = 4;
constexpr int kBlinkDelay = 4;  // ticks

constexpr ItemList<xSTRE> l_fields{g_view.stre, g_view.numstre, cornersOf};

int l_activeStre = 0;
bool l_escapeGoesOn = false;  // the active field is all that its box asks for
// What abandoning puts back: the text at activation, moved forward by a commit.
ItemText l_streUndo;
// The view whose commit callback is running. It bars a second commit there, yet lets a view with
// another id, such as a dialog that the callback opened, commit its own field.
std::optional<int> l_committingView;

// Where draw last put the cursor, so that a blink can repaint it without the rest of the field.
Rect l_cursorBlock;
bool l_blinkPhase = false;
int l_blinkTick = 0;

// Id 0 gives null, so with no field active a lookup of l_activeStre finds nothing.
xSTRE* findField(int id) { return l_fields.at(xGetStreIndex(id)); }

// The program may have shortened the text under the cursor.
int cursorOf(const xSTRE& field) {
    return std::clamp<int>(field.cursor, 0, static_cast<int>(field.text.view().size()));
}

void draw(const xSTRE& field) {
    const Rect frame = cornersOf(field);
    const Rect inside = frame.grown(-1);
    const Point at = frame.origin() + kTextInset;
    fillArea(inside, field.fillColour);
    outlineArea(frame, field.frameColour);
    xDrawFont(field.font, at.x, at.y, fittedText(field.text, field.font, inside.right() - at.x),
              field.colour, field.shadowColour, field.thirdColour, field.effects, kAlignLeft);
    if (!field.active) return;

    const int before = xStringLengthId(field.text.view().substr(0, cursorOf(field)), field.font);
    const int x = std::min(at.x + before + 1, frame.right() - kCursorWidth);
    l_cursorBlock =
        Rect{x, at.y, kCursorWidth, xStringHeightId(field.text, field.font)}.clippedTo(inside);
    fillArea(l_cursorBlock, field.cursorColourA);
}

void show(xSTRE& field) {
    l_fields.mark(field);
    xRefreshStre();
}

// Leaves no field active, and gives the one that was.
xSTRE* endEditing() {
    xSTRE* field = findField(l_activeStre);
    l_activeStre = 0;
    l_escapeGoesOn = false;
    if (field) {
        field->active = 0;
        l_fields.mark(*field);
    }
    return field;
}

// The event carries the id but not the text, which waits in g_eventString until the next publish
// overwrites it.
xEVENT publish(const xSTRE& field) {
    g_eventString = field.text.str();
    return xMakeEvent(kEventFieldDone, {g_mouseX, g_mouseY}, field.id);
}

// Whether the key is one that edits.
bool edit(xSTRE& field, int key) {
    std::string text = field.text.str();
    int cursor = cursorOf(field);
    switch (key) {
        case kKeyHome: cursor = 0; break;
        case kKeyEnd: cursor = static_cast<int>(text.size()); break;
        case kKeyLeft: --cursor; break;
        case kKeyRight: ++cursor; break;
        case kKeyDelete: text.erase(cursor, 1); break;
        case kKeyBackspace:
            if (cursor > 0) text.erase(--cursor, 1);
            break;
        default:
            // A refusal comes before any change, so the key can go on to the dialog. With maxChars
            // at 8, a cursor at 8 refuses printable keys.
            if (key < ' ' || key > '~' || cursor >= field.maxChars) return false;
            // Typing replaces the character at the cursor: in "cat" with the cursor at 1, u gives
            // "cut" and moves it to 2. Only at the end does typing lengthen the text, and only
            // while there is width left; a key dropped for want of width still counts as used.
            if (cursor < std::ssize(text) ||
                xStringLengthId(text, field.font) < field.x2 - field.x1 - kTypingMargin) {
                text.replace(cursor++, 1, 1, static_cast<char>(key));
            }
    }
    field.text = text;
    field.cursor = cursor;
    // Clamping against the stored text brings Left at 0 back from -1, and Right at the end back to
    // the end.
    field.cursor = cursorOf(field);
    return true;
}

}  // namespace

int xGetStreIndex(int id) { return id != 0 ? l_fields.indexOf(id) : -1; }

void xSetStre(int id, std::string_view text) {
    const ItemText cut(text);
    xSTRE* field = findField(id);
    if (!field || field->text.view() == cut.view()) return;
    field->text = cut;
    l_fields.mark(*field);
}

std::string xGetStre(int id) {
    const xSTRE* field = findField(id);
    return field ? field->text.str() : "";
}

void xSetStreMaxChars(int id, int count) {
    if (xSTRE* field = findField(id)) field->maxChars = count;
}

void xEnableStre(int id) {
    if (xSTRE* field = findField(id)) field->enabled = 1;
}

void xDisableStre(int id) {
    if (xSTRE* field = findField(id)) field->enabled = 0;
}

int xPointOverStre(int x, int y) {
    return l_fields.idAt({x, y}, [](const xSTRE& field) { return field.enabled != 0; });
}

void xActivateStre(int id) {
    if (id == l_activeStre) return;
    const int view = xCurrentView();
    xForceStre();
    if (xCurrentView() != view) return;  // the id means nothing in the view that has taken over

    endEditing();
    // The callback may have shifted the fields, so the new one is looked up after it.
    xSTRE* field = findField(id);
    if (!field) return;
    l_activeStre = id;
    l_streUndo = field->text;
    l_blinkTick = xGetTimer();
    field->active = 1;
    field->cursor = static_cast<int>(field->text.view().size());
    show(*field);
}

void xActivateBoxStre(int id) {
    xActivateStre(id);
    // Set afterwards, because activating clears it, and just when the field really became active.
    l_escapeGoesOn = l_activeStre == id;
}

int xGetActiveStre() { return l_activeStre; }

void xDeactivateStre() {
    if (xSTRE* field = endEditing()) {
        show(*field);
        xAddEvent(publish(*field));
    }
}

void xForceStre() {
    const xSTRE* field = findField(l_activeStre);
    // The callback may close the dialog or move on to another field, which would commit again.
    if (!field || l_committingView == xCurrentView()) return;
    const ScopedValue committing(l_committingView, xCurrentView());
    // Moved on before the callback runs, so that abandoning the edit during or after it keeps the
    // committed text.
    l_streUndo = field->text;
    const xEVENT event = publish(*field);
    if (g_eventfn) g_eventfn(event);
}

void xTurnOffStre() {
    if (xSTRE* field = endEditing()) {
        field->text = l_streUndo;
        show(*field);
    }
}

bool xProcessStreKey(int key) {
    xSTRE* field = findField(l_activeStre);
    if (!field) return false;
    if (key == kKeyEnter) {
        xDeactivateStre();
    } else if (key == kKeyEscape) {
        // With nothing to restore, Escape is the dialog's: its Cancel or its Close.
        const bool goesOn = l_escapeGoesOn || field->text.view() == l_streUndo.view();
        // This clears l_escapeGoesOn and puts the text back, so the answer had to be worked out
        // first.
        xTurnOffStre();
        return !goesOn;
    } else if (edit(*field, key)) {
        show(*field);
    } else {
        return false;
    }
    return true;
}

void xUpdateStreCursor() {
    const xSTRE* field = findField(l_activeStre);
    if (!field || g_menuTracking || !xTimerDue(l_blinkTick, kBlinkDelay)) return;
    l_blinkPhase = !l_blinkPhase;
    fillArea(l_cursorBlock, l_blinkPhase ? field->cursorColourB : field->cursorColourA);
}

void xInitStre() { l_fields.markAll(); }
void xMarkStre(int id) { l_fields.mark(id); }
void xMarkAllStre() { l_fields.markAll(); }
void xMarkAreaStre(int x1, int y1, int x2, int y2) { l_fields.markArea(x1, y1, x2, y2); }
void xRefreshStre() { l_fields.refresh(draw); }
