/*
 * Finds a menu item by its code and works out where its title and the item itself lie, from the
 * menu's font and texts.
 */
#include "tests/support/places.h"

#include "library/vexa3.h"

namespace rig {

std::pair<Point, Point> wayToMenuItem(int menuId, int code) {
    const xMENU menu = xGetResource<xMENU>(kResMenu, menuId).value();
    const int rowHeight = xStringHeightId("", menu.font) + 4;
    Point onTitle{10, rowHeight / 2};
    for (int title = 0; title < menu.numtitles; ++title) {
        for (int item = 0; item < menu.numitems[title]; ++item) {
            if (menu.code[title][item] != code) continue;
            // The title bar is the first row, so with rows 12 high item 0 lies at y 18.
            return {onTitle, onTitle + Point{0, rowHeight * (item + 1)}};
        }
        onTitle.x += xStringLengthId(menu.titles[title], menu.font) + 16;
    }
    throw std::out_of_range(strf("the menu has no item %d", code));
}

}  // namespace rig
