// Image cells, and the items that show one at a movable place. For the library's own use.
#pragma once

#include <optional>

#include "library/core/resources.h"
#include "library/ui/items.h"
#include "library/ui/painting.h"

// Nothing for cell 0 and for one that is missing.
inline std::optional<xIMAGECELL> findCell(int id) {
    return id != 0 ? xGetResource<xIMAGECELL>(kResImageCell, id) : std::nullopt;
}

inline void blitCell(const xIMAGECELL& cell, Point to) {
    blitArea(cell.bitmap, placeOf(cell), to, cell.transparent);
}

inline void callUserDraw(int id) {
    if (g_userdrawfn) g_userdrawfn(id);
}

// --- For images and animations ---

template <class Item>
Rect lastRectOf(const Item& item) {
    return Rect::fromCorners(item.lastX1, item.lastY1, item.lastX2, item.lastY2);
}

// Notes that the item now covers the cell's size at its place, or without a cell just a point.
template <class Item>
void setLastRect(Item& item, const std::optional<xIMAGECELL>& cell) {
    item.lastX1 = item.x;
    item.lastY1 = item.y;
    item.lastX2 = cell ? item.x + cell->w - 1 : int{item.x};
    item.lastY2 = cell ? item.y + cell->h - 1 : int{item.y};
}

// Whether the next cell needs the background put back first.
template <class Item>
bool needsErasing(const Item& item) {
    return item.alwaysErase || item.x != item.lastX1 || item.y != item.lastY1;
}

template <class Item>
Point positionOf(const ItemList<Item>& items, int id) {
    const Item* item = items.find(id);
    return item ? Point{item->x, item->y} : Point{-1, -1};
}

template <class Item>
void moveItem(const ItemList<Item>& items, int id, Point to) {
    if (Item* item = items.find(id)) {
        item->x = to.x;
        item->y = to.y;
        items.mark(*item);
    }
}
