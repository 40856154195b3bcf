/*
 * Runs the menu bar from one copy of the menu resource, `l_menu`, which the setters change and the
 * drawing and searching functions read. `xOpenMenu` loads it and lays out the titles, so it has to
 * come before the rest. `xProcessMenu` then follows the mouse in a loop of its own until an item
 * is chosen or the menu is dismissed. Meanwhile a `DropDown` holds the screen under the open list
 * and puts it back when it is destroyed. Shortcut keys are looked up in the same table, inside
 * that loop and outside it.
 */
#include "library/ui/menu.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "library/core/errors.h"
#include "library/core/keyboard.h"
#include "library/core/resources.h"
#include "library/graphics/fonts.h"
#include "library/graphics/rectangles.h"
#include "library/ui/mouse.h"
#include "library/ui/painting.h"

bool g_menuTracking = false;
xMenuDrawFn g_menudrawfn = nullptr;

namespace {

constexpr int kFirstTitleX = 8;
constexpr int kTitleGap = 16;
constexpr int kTitlePadding = 4;
constexpr int kRightPadding = 12;  // of a drop-down, after its widest item
constexpr int kKeyTextInset = 6;
constexpr int kShadowDepth = 5;     // of a drop-down's shade, to its right and below it
constexpr int kSeparatorInset = 5;  // between a separator's ends and the drop-down's edges
constexpr int kMinKeyTextRoom = 30;
constexpr std::string_view kKeyTextMark = " - ";
// An item whose text starts with this is passed over when items are looked up by code.
constexpr char kUnusedItemMark = '\xFF';

// Titles and items go by their index here.
constexpr int kNone = -1;

xMENU l_menu;
bool l_menuOn = false;
// Copied into `l_menu` when a menu opens.
int l_menuGrayColor = 24;
int l_menuHeight = 0;
// Measured when the menu opens; both drawing and hit tests rely on them.
std::array<int, kMaxMenuTitles> l_titleX{};
std::array<int, kMaxMenuTitles> l_titleW{};

struct ItemPlace {
    int title;
    int item;
};

// Gives the first title that passes the test, so of two equal ids the leftmost counts.
template <class Test>
int findTitle(Test test) {
    for (int title = 0; title < l_menu.numtitles; ++title) {
        if (test(title)) return title;
    }
    return kNone;
}

template <class Test>
std::optional<ItemPlace> findItem(Test test) {
    for (int title = 0; title < l_menu.numtitles; ++title) {
        for (int item = 0; item < l_menu.numitems[title]; ++item) {
            if (test(title, item)) return ItemPlace{title, item};
        }
    }
    return std::nullopt;
}

int titleWithId(int id) {
    return findTitle([id](int title) { return l_menu.titleid[title] == id; });
}

std::optional<ItemPlace> itemWithCode(int code) {
    return findItem([code](int title, int item) {
        return l_menu.code[title][item] == code &&
               l_menu.items[title][item].chars[0] != kUnusedItemMark;
    });
}

bool isSeparator(int title, int item) { return l_menu.code[title][item] == 0; }

// An item under a disabled title cannot be chosen, whatever its own flag says.
bool canChoose(int title, int item) {
    return l_menu.titleon[title] && l_menu.itemon[title][item] && !isSeparator(title, item);
}

// The label and the key text.
std::pair<std::string_view, std::string_view> splitItem(int title, int item) {
    const std::string_view text = l_menu.items[title][item];
    const std::size_t mark = text.find(kKeyTextMark);
    // "Save - F2" gives "Save" and "F2". A text that merely ends in the mark has no key text and
    // stays whole.
    if (mark == std::string_view::npos || mark + kKeyTextMark.size() == text.size()) {
        return {text, {}};
    }
    return {text.substr(0, mark), text.substr(mark + kKeyTextMark.size())};
}

// --- Layout ---

int widthOf(std::string_view text) { return xStringLengthId(text, l_menu.font); }
int rowPitch() { return l_menuHeight + 2; }
// With a menu height of 10 the pitch is 12, so the items stand at 14, 26 and so on, below the
// bar's rows 0 to 11.
int itemY(int item) { return rowPitch() * (item + 1) + 2; }

Rect titleArea(int title) {
    // A title at 8 that is 30 wide covers 4 to 42. The next one stands at 54 and its area starts
    // at 50, so neighbours do not touch.
    return {l_titleX[title] - kTitlePadding, 0, l_titleW[title] + 2 * kTitlePadding + 1,
            rowPitch()};
}

// With the column and row of its shadow.
Rect dropDownArea(int title) {
    int widest = 0;
    for (int item = 0; item < l_menu.numitems[title]; ++item) {
        const auto [label, key] = splitItem(title, item);
        // A label of 40 with a key text of 20 needs 70, since the key's room is at least 30. A key
        // text of 40 would need 46.
        const int keyRoom =
            key.empty() ? 0 : std::max(kMinKeyTextRoom, widthOf(key) + kKeyTextInset);
        widest = std::max(widest, widthOf(label) + keyRoom);
    }
    return Rect::fromCorners(l_titleX[title] - kTitlePadding, rowPitch(),
                             l_titleX[title] + widest + kRightPadding,
                             itemY(l_menu.numitems[title]) + 1);
}

// The box without the column and row of its shadow.
Rect faceOf(Rect box) { return {box.x, box.y, box.w - 1, box.h - 1}; }

// A drop-down casts a soft shade as the dialogs do, deeper than its one-pixel shadow.
Rect shadedArea(Rect box) {
    return {box.x, box.y, box.w - 1 + kShadowDepth, box.h - 1 + kShadowDepth};
}

void castShadow(Rect box) {
    const Rect face = faceOf(box);
    const Rect shaded = shadedArea(box);
    // The right strip takes the corner and the lower one ends at the face's edge, so no pixel is
    // shaded twice. Both start 5 pixels in, which makes the shade look cast.
    xShadeRect(face.right() + 1, face.y + kShadowDepth, shaded.right(), shaded.bottom());
    xShadeRect(face.x + kShadowDepth, face.bottom() + 1, face.right(), shaded.bottom());
}

// Adjacent rows share one line of pixels. For a point on it the search finds the upper item first.
Rect itemRow(Rect box, int item) { return {box.x, itemY(item) - 1, box.w, rowPitch() + 1}; }

int titleAt(Point point) {
    // Tests the text's height, which is less than the painted bar. Disabled titles are left out,
    // so they neither open nor take a press.
    if (!l_menuOn || point.y >= l_menuHeight) return kNone;
    return findTitle(
        [point](int title) { return l_menu.titleon[title] && titleArea(title).contains(point); });
}

// --- Drawing ---

void drawText(std::string_view text, int x, int y, bool enabled, bool lit, int align) {
    const int colour = lit ? l_menu.hiTextColour : enabled ? l_menu.textColour : l_menu.grayColour;
    xDrawFont(l_menu.font, x, y, text, colour, 0, 0, kPlainText, align);
}

void drawTitleText(int title, bool lit) {
    drawText(l_menu.titles[title], l_titleX[title], 1, l_menu.titleon[title], lit, kAlignLeft);
}

void drawTitle(int title, bool lit) {
    fillArea(titleArea(title), lit ? l_menu.hiBackColour : l_menu.backColour);
    drawTitleText(title, lit);
}

// The title that is dropped down, for as long as it is.
class DropDown {
public:
    // The patch is captured before the body draws anything. Its area comes from `box_`, which
    // therefore has to stay declared ahead of `under_`.
    explicit DropDown(int title)
        : title_(title), box_(dropDownArea(title)), under_(capturePatch(shadedArea(box_))) {
        drawTitle(title_, true);
        // Edged in the colour of the lit title, so that the box hangs from it.
        castShadow(box_);
        fillArea(faceOf(box_), l_menu.backColour);
        outlineArea(faceOf(box_), l_menu.hiBackColour);
        for (int item = 0; item < l_menu.numitems[title_]; ++item) drawItem(item);
    }
    ~DropDown() {
        // The patch starts below the bar, so the lit title has to be redrawn separately.
        restorePatch(std::move(under_));
        drawTitle(title_, false);
    }
    // A copy would restore the screen a second time.
    DropDown(const DropDown&) = delete;
    DropDown& operator=(const DropDown&) = delete;

    int title() const { return title_; }
    bool contains(Point point) const { return box_.contains(point); }
    int litCode() const { return lit_ == kNone ? kNoMenuItem : int{l_menu.code[title_][lit_]}; }

    void lightItemAt(Point point) {
        const std::optional<ItemPlace> place = findItem([&](int title, int item) {
            return title == title_ && canChoose(title, item) && itemRow(box_, item).contains(point);
        });
        // `lit_` changes before the drawing because `drawItem` reads it. The old item is drawn
        // first, so that it cannot cover the line it shares with the newly lit one.
        const int before = std::exchange(lit_, place ? place->item : kNone);
        if (before == lit_) return;
        if (before != kNone) drawItem(before);
        if (lit_ != kNone) drawItem(lit_);
    }

private:
    void drawItem(int item) const {
        const int y = itemY(item);
        if (isSeparator(title_, item)) {
            // A thin rule in the disabled colour parts the groups without weighing on them.
            const Rect face = faceOf(box_);
            fillArea(
                {face.x + kSeparatorInset, y + l_menuHeight / 2, face.w - 2 * kSeparatorInset, 1},
                l_menu.grayColour);
            return;
        }
        const bool lit = item == lit_;
        const bool enabled = l_menu.itemon[title_][item];
        const Rect row = itemRow(box_, item);
        const auto [label, key] = splitItem(title_, item);
        // Leaves the outline alone: in a box 100 wide this fills columns 1 to 97, between the
        // edges at 0 and 98, with the shadow at 99.
        fillArea({row.x + 1, row.y, row.w - 3, row.h},
                 lit ? l_menu.hiBackColour : l_menu.backColour);
        drawText(label, l_titleX[title_], y, enabled, lit, kAlignLeft);
        drawText(key, box_.right() - kKeyTextInset, y, enabled, lit, kAlignRight);
    }

    int title_;
    Rect box_;
    ScreenPatch under_;
    int lit_ = kNone;
};

// --- Tracking ---

struct Tracking {
    std::optional<DropDown> open;
    int pressedTitle = kNone;  // of the last press, until the pointer leaves it
    // True from the start, since a press on the title is what begins the tracking.
    bool held = true;
    bool staysOpen = false;  // since a mere click on a title
};

// Follows the mouse through one input. Gives the result when that ends the tracking.
std::optional<int> follow(Tracking& tracking) {
    if (fg_mouselost()) return kNoMenuItem;
    Point at;
    int buttons = 0;
    fg_mousepos(at.x, at.y, buttons);
    const int title = titleAt(at);
    if (title != kNone && title != tracking.open->title()) {
        // `emplace` destroys the old drop-down before it builds the new one, so the screen is
        // restored before the next patch is captured.
        tracking.open.emplace(title);
        tracking.pressedTitle = kNone;
    }
    DropDown& open = *tracking.open;
    open.lightItemAt(at);
    // Dragging off the title ends the click: coming back and letting go there closes the menu.
    // While the menu stays open the title is remembered, so that another press on it closes it.
    if (!tracking.staysOpen && title == kNone) tracking.pressedTitle = kNone;

    const bool held = buttons != 0;
    // Moving alone ends nothing; from here on a button has just gone down or up.
    if (std::exchange(tracking.held, held) == held) return std::nullopt;
    if (held) {
        // A press closes the menu when it falls outside both bar titles and box, or on the title
        // that was pressed before.
        const bool dismissed = title == kNone ? !open.contains(at) : title == tracking.pressedTitle;
        if (title != kNone) tracking.pressedTitle = title;
        return dismissed ? std::optional(kNoMenuItem) : std::nullopt;
    }
    // A release on a lit item chooses it. On the pressed title it leaves the menu open, and so it
    // does inside a box that was already staying open, for instance on a separator. Anywhere else
    // it ends the tracking without a choice.
    if (open.litCode() != kNoMenuItem) return open.litCode();
    tracking.staysOpen = (title != kNone && title == tracking.pressedTitle) ||
                         (tracking.staysOpen && open.contains(at));
    return tracking.staysOpen ? std::nullopt : std::optional(kNoMenuItem);
}

int track(int title) {
    Tracking tracking{.pressedTitle = title};
    tracking.open.emplace(title);
    for (;;) {
        xSystemTask();
        if (const std::optional<int> result = follow(tracking)) return *result;
        const int key = xGetTakenKey();
        // A shortcut chooses its item even when that belongs to another title. Leaving the loop
        // destroys `tracking`, which takes the drop-down off the screen.
        if (const int code = xProcessMenuKey(key); code != kNoMenuItem || key == kKeyEscape) {
            return code;
        }
        if (!fg_takeinput()) xRest();
    }
}

}  // namespace

int xOpenMenu(int id) {
    const std::optional<xMENU> menu = xGetResource<xMENU>(kResMenu, id);
    // Checked before `l_menu` is touched, so a failed call leaves the former menu in use. The
    // limits keep later loops inside the arrays.
    if (!menu || menu->numtitles < 0 || menu->numtitles > kMaxMenuTitles ||
        std::ranges::max(menu->numitems) > kMaxMenuItems) {
        return kErrMenu;
    }
    l_menu = *menu;
    l_menu.grayColour = l_menuGrayColor;
    l_menuOn = true;
    // Measuring uses the font in `l_menu`, so the copy has to be made first.
    l_menuHeight = xStringHeightId("", l_menu.font) + 2;
    for (int title = 0, x = kFirstTitleX; title < l_menu.numtitles; ++title) {
        l_titleX[title] = x;
        l_titleW[title] = widthOf(l_menu.titles[title]);
        x += l_titleW[title] + kTitleGap;
    }
    return kNoError;
}

void xDrawMenuBar(bool full) {
    const ScreenOrigin origin;
    if (full) {
        fillArea({0, 0, host::kScreenWidth, rowPitch()}, l_menu.backColour);
        if (g_menudrawfn) g_menudrawfn();
    }
    for (int title = 0; title < l_menu.numtitles; ++title) drawTitleText(title, false);
}

// One less than the row pitch: 11 for a menu height of 10.
int xGetMenuHeight() { return g_screenOn && g_screen.menuid != 0 ? l_menuHeight + 1 : 0; }

bool xPointOverMenuBar(int x, int y, int& title) {
    const int index = titleAt({x, y});
    title = index == kNone ? -1 : int{l_menu.titleid[index]};
    return index != kNone;
}

int xProcessMenu(int title, int) {
    const int index = titleWithId(title);
    if (index == kNone) return kNoMenuItem;
    const ScopedValue tracking(g_menuTracking, true);
    // Whatever was pressed or lit is released and queued events are dropped, so that nothing from
    // before the menu is handled after it.
    xForgetMouseItems();
    xFlushEvents();
    const int code = track(index);
    // The clicks that worked the menu are used up here; otherwise the next poll would report them
    // again.
    xDropMouseClicks();
    return code;
}

int xProcessMenuKey(int key) {
    // Key 0 means no key, and would match the items whose own key is 0.
    if (!l_menuOn || g_dialogLevel > 0 || key == 0) return kNoMenuItem;
    const std::optional<ItemPlace> place = findItem([key](int title, int item) {
        return l_menu.key[title][item] == key && canChoose(title, item);
    });
    return place ? int{l_menu.code[place->title][place->item]} : kNoMenuItem;
}

void xSetMenuTitle(int title, bool enabled) {
    const int index = titleWithId(title);
    // An unchanged state returns early and spares the redraw. The stored flag may be any non-zero
    // value, hence the comparison with 0.
    if (index == kNone || (l_menu.titleon[index] != 0) == enabled) return;
    l_menu.titleon[index] = enabled;
    xDrawMenuBar(false);
}

void xSetMenuItem(int code, bool enabled) {
    // Draws nothing; a drop-down reads the flag whenever it draws the item.
    if (const auto place = itemWithCode(code)) l_menu.itemon[place->title][place->item] = enabled;
}

void xSetMenuTitleName(int title, std::string_view text) {
    if (const int index = titleWithId(title); index != kNone) l_menu.titles[index] = text;
}

void xSetMenuItemName(int code, std::string_view text) {
    if (const auto place = itemWithCode(code)) l_menu.items[place->title][place->item] = text;
}

void xGrayAllMenu() {
    // This blocks the items as well, since choosing one requires an enabled title.
    std::ranges::fill(l_menu.titleon, 0);
    xDrawMenuBar(false);
}

// Turns clicks and shortcut keys on or off without redrawing the bar.
void xEnableMenu() { l_menuOn = true; }
void xDisableMenu() { l_menuOn = false; }
bool xIsMenuOn() { return l_menuOn; }

void xSetMenuGrayColor(int colour) { l_menuGrayColor = colour; }
void xDefineMenuDrawFn(xMenuDrawFn draw) { g_menudrawfn = draw; }
