/*
 * Gathers item records in a view, checking each as it comes, and then stores the view with the
 * dialog or screen that uses it. Every kind of item passes through one template, which checks
 * room, id and area. The caller paints the background in the meantime; finishing cuts it into
 * horizontal bands and stores these as pictures under fresh ids. Finishing therefore comes after
 * all items and painting.
 */
#include "content/toolkit/layout.h"

#include "content/toolkit/require.h"
#include "platform/host/host.h"

namespace content {
namespace {

constexpr int kBandBytes = 64000;

template <class Item>
Rect boxOf(const Item& item) {
    return {item.x, item.y, item.w, item.h};
}

template <class Item>
Rect cornersOf(const Item& item) {
    // The corners may come in either order. The list form of std::minmax returns values, so
    // nothing refers to the temporary list.
    const auto [left, right] = std::minmax<int>({item.x1, item.x2});
    const auto [top, bottom] = std::minmax<int>({item.y1, item.y2});
    return Rect::fromCorners(left, top, right, bottom);
}

Rect cellAt(const Resources& resources, int cell, int x, int y) {
    // Cell 0 is not looked up but counts as a single pixel, so that the item's position is still
    // checked.
    return (cell == 0 ? Rect{0, 0, 1, 1} : resources.cellBounds(cell)).moved(x, y);
}

}  // namespace

// The resources are held by reference and must outlive the layout.
Layout::Layout(Resources& resources, int viewId, Canvas background)
    : resources_(resources), background_(std::move(background)), view_(std::make_unique<xVIEW>()) {
    view_->id = viewId;
}

// The limit N comes from the record's own array. Ids are compared within that array only, so a
// button and a pad may share one.
template <class Item, std::size_t N>
void Layout::addItem(Item (&items)[N], Int16& count, const Item& item, Rect area,
                     const char* kind) {
    const std::string what = strf("%s %d", kind, item.id);
    const auto sameId = [&](const Item& other) { return other.id == item.id; };
    require(count < int{N}, "view %d: no room for %s", view_->id, what);
    require(item.id > 0 && std::none_of(items, items + count, sameId),
            "view %d: %s needs an id of its own", view_->id, what);
    requireInside(area, what);
    items[count] = item;
    ++count;
}

void Layout::add(const xBUTTON& button) {
    addItem(view_->buttons, view_->numbuttons, button, boxOf(button), "button");
}

void Layout::add(const xPAD& pad) { addItem(view_->pads, view_->numpads, pad, boxOf(pad), "pad"); }

void Layout::add(const xSTRE& field) {
    addItem(view_->stre, view_->numstre, field, cornersOf(field), "edit field");
}

void Layout::add(const xIMAGE& image) {
    const Rect area = cellAt(resources_, image.cell, image.x, image.y);
    addItem(view_->images, view_->numimages, image, area, "image");
}

void Layout::add(const xPRIM& primitive) {
    addItem(view_->prims, view_->numprims, primitive, cornersOf(primitive), "primitive");
}

void Layout::add(const xANIM& animation) {
    const Rect area = cellAt(resources_, animation.cells[0], animation.x, animation.y);
    addItem(view_->anims, view_->numanims, animation, area, "animation");
    // The cells may differ in size, so each is checked at the animation's place, not just the
    // first. Entries of 0 pass as one pixel there.
    for (const int cell : animation.cells) {
        requireInside(cellAt(resources_, cell, animation.x, animation.y),
                      strf("a frame of animation %d", animation.id));
    }
}

void Layout::add(const xSBAR& bar) {
    addItem(view_->sbars, view_->numsbars, bar, boxOf(bar), "scroll bar");
}

void Layout::add(const xLBOX& list) {
    addItem(view_->lboxes, view_->numlboxes, list, boxOf(list), "list box");
}

void Layout::addConstant(const xSTRC& text, Rect room) {
    // `room` serves the check alone and is not stored with the text.
    addItem(view_->strc, view_->numstrc, text, room, "constant string");
}

void Layout::addVariable(const xSTRV& text, Rect room) {
    addItem(view_->strv, view_->numstrv, text, room, "variable string");
}

void Layout::addScreenPad(int id) {
    using host::kScreenHeight, host::kScreenWidth;
    // Reaches a whole screen to the left and above, and is two screens wide and high. On a screen
    // 640 wide, a dialog at x = 100 gets a pad from -540 to 739, which covers 0 to 639.
    const xPAD pad{id, -kScreenWidth, -kScreenHeight, 2 * kScreenWidth, 2 * kScreenHeight};
    // The pad lies outside the background on purpose, so the background's own area is given for
    // the check.
    addItem(view_->pads, view_->numpads, pad, background_.bounds(), "pad");
}

void Layout::requireInside(Rect area, std::string_view what) const {
    require(background_.bounds().contains(area), "view %d: %s lies outside", view_->id, what);
}

int Layout::addBands(Int16 (&ids)[kMaxBackgroundBitmaps], int bandHeight) {
    int count = 0;
    for (int y = 0; y < background_.height(); y += bandHeight) {
        require(count < kMaxBackgroundBitmaps, "view %d: too many bands", view_->id);
        // The last band is clipped to what is left: 150 rows in bands of 64 give 64, 64 and 22.
        const Rect band = Rect{0, y, background_.width(), bandHeight};
        ids[count] = resources_.freshId();
        resources_.addPicture(ids[count++],
                              background_.cropped(band.clippedTo(background_.bounds())));
    }
    return count;
}

void Layout::finishDialog(int id, Point at) {
    const Rect area = background_.bounds().moved(at.x, at.y);
    // `at` is a place on the screen, while the items were checked against the background alone.
    require(host::kScreenRect.contains(area), "dialog %d leaves the screen", id);
    xDIALOG dialog{.id = id,
                   .x = area.x,
                   .y = area.y,
                   .w = area.w,
                   .h = area.h,
                   .viewid = view_->id,
                   .transparent = std::ranges::count(background_.pixels(), 0) > 0,
                   .flags = kAllPhases};
    // Pixels take a byte each, so a dialog 320 wide gets bands of up to 200 rows, and one 640 wide
    // up to 100.
    dialog.numbitmaps = addBands(dialog.bitmapid, kBandBytes / area.w);
    resources_.add(kResDialog, dialog);
    resources_.add(kResView, *view_);
}

void Layout::finishScreen(int id, int menuId) {
    require(background_.bounds() == host::kScreenRect, "screen %d is not screen-sized", id);
    xSCREEN screen{.id = id, .menuid = menuId, .viewid = view_->id, .flags = kAllPhases};
    // The number of bands is not recorded: size and band height are fixed, so it is the same for
    // every screen.
    addBands(screen.bandid, kScreenBandHeight);
    resources_.add(kResScreen, screen);
    resources_.add(kResView, *view_);
}

}  // namespace content
