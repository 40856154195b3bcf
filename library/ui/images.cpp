/*
 * Draws the view's images and remembers the rectangle that each last covered, so that the
 * background can be put back when it moves, empties or is deleted. Setting, moving and adding just
 * mark an image, and xRefreshImage draws it later together with the images linked to it, from the
 * bottom up. User-drawn cells go to the program's callback.
 */
#include "library/ui/images.h"

#include <algorithm>
#include <vector>

#include "library/core/errors.h"
#include "library/ui/cells.h"
#include "library/ui/redraw.h"

namespace {

constexpr ItemList<xIMAGE> l_images{g_view.images, g_view.numimages, lastRectOf};

void drawCell(const xIMAGECELL& cell, Point at, int userDrawId) {
    if (cell.userDrawn) {
        callUserDraw(userDrawId);
    } else {
        blitCell(cell, at);
    }
}

void draw(xIMAGE& image) {
    const std::optional<xIMAGECELL> cell = findCell(image.cell);
    if (!cell && image.cell != 0) return;
    // This must use the old rectangle, before setLastRect replaces it. A 20 by 20 image moved from
    // 10, 10 to 15, 10 first gets its background back over x from 10 to 29. An emptied image with
    // another below it erases nothing, as that would wipe the one just drawn beneath.
    if (cell ? needsErasing(image) : image.below == 0) redrawBackground(lastRectOf(image));
    setLastRect(image, cell);
    if (cell) drawCell(*cell, {image.x, image.y}, image.id);
}

// Adds the images that `link` leads to, until it ends or comes round to one that is there already.
void followLinks(std::vector<int>& stack, const xIMAGE& from, Int16 xIMAGE::*link) {
    const xIMAGE* image = &from;
    while (image->*link != 0 && std::ranges::count(stack, int{image->*link}) == 0) {
        image = l_images.find(image->*link);
        if (!image) return;
        stack.push_back(image->id);
    }
}

void drawStackOf(const xIMAGE& image) {
    // For image 2 with 1 below and 3 above, the first pass gives 2, 1, reversing gives 1, 2, and
    // the second pass adds 3.
    std::vector<int> stack{image.id};
    followLinks(stack, image, &xIMAGE::below);
    std::ranges::reverse(stack);
    followLinks(stack, image, &xIMAGE::above);
    // Ids are looked up afresh because a Draw callback may remove or shift images. Clearing the
    // mark keeps the refresh loop from drawing a member again.
    for (const int id : stack) {
        if (xIMAGE* member = l_images.find(id)) {
            member->dirty = 0;
            draw(*member);
        }
    }
}

}  // namespace

int xDrawImageData(int cell, int x, int y) {
    if (cell == 0) return kNoError;
    const std::optional<xIMAGECELL> found = findCell(cell);
    if (!found) return kErrImageCell;
    drawCell(*found, {x, y}, cell);
    return kNoError;
}

int xGetImageIndex(int id) { return l_images.indexOf(id); }

void xSetImage(int id, int cell) {
    xIMAGE* image = l_images.find(id);
    if (!image || image->cell == cell) return;
    image->cell = cell;
    l_images.mark(*image);
}

int xGetImage(int id) {
    const xIMAGE* image = l_images.find(id);
    return image ? int{image->cell} : 0;
}

void xMoveImage(int id, int x, int y) { moveItem(l_images, id, {x, y}); }

void xMoveRelImage(int id, int dx, int dy) {
    moveItem(l_images, id, xWhereIsImage(id) + Point{dx, dy});
}

Point xWhereIsImage(int id) { return positionOf(l_images, id); }

xIMAGE xCreateImage(int id, int cell, int x, int y) {
    xIMAGE image{id, cell, x, y};
    setLastRect(image, findCell(cell));
    return image;
}

void xAddImage(const xIMAGE& image) {
    if (xIMAGE* added = l_images.put(image)) l_images.mark(*added);
}

void xDelImage(int id) {
    const xIMAGE* image = l_images.find(id);
    if (!image) return;
    // Copied first, since removing shifts later images into this slot.
    const Rect covered = lastRectOf(*image);
    l_images.remove(id);
    xRedrawArea(covered.x, covered.y, covered.right(), covered.bottom());
}

void xInitImage() {
    for (xIMAGE& image : l_images.all()) {
        const std::optional<xIMAGECELL> cell = findCell(image.cell);
        setLastRect(image, cell);
        if (cell) l_images.mark(image);
    }
}

void xMarkImage(int id) { l_images.mark(id); }
void xMarkAllImage() { l_images.markAll(); }
void xMarkAreaImage(int x1, int y1, int x2, int y2) { l_images.markArea(x1, y1, x2, y2); }
void xRefreshImage() { l_images.refresh(drawStackOf); }
