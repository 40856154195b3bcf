// Where things lie on the screen, by the resources that the library has open.
#pragma once

#include <stdexcept>

#include "library/ui/records.h"
#include "platform/base/geometry.h"
#include "platform/base/text.h"

namespace rig {

template <class Item, std::size_t N>
const Item& itemWithId(const Item (&items)[N], int count, int id) {
    const Item* found =
        std::find_if(items, items + count, [id](auto& item) { return item.id == id; });
    if (found == items + count) throw std::out_of_range(strf("the view has no such item %d", id));
    return *found;
}

template <class Item>
Rect areaOf(const Item& item) {
    return {item.x, item.y, item.w, item.h};
}

// A point on the title above a menu item, and one on the item.
std::pair<Point, Point> wayToMenuItem(int menuId, int code);

}  // namespace rig
