/*
 * Marks and draws the primitives of the current view through l_prims, a list laid over
 * g_view.prims. A refresh passes them to draw, which picks the shape by kind.
 */
#include "library/ui/primitives.h"

#include "library/graphics/lines.h"
#include "library/graphics/palette.h"
#include "library/graphics/rectangles.h"
#include "library/ui/items.h"

namespace {

// A line's ends may come in either order.
Rect boundsOf(const xPRIM& prim) {
    // ItemList gets ordered corners this way: a line from (10, 5) to (3, 8) is bounded by (3, 5)
    // and (10, 8). Drawing still uses the stored order.
    return Rect::fromCorners(std::min<int>(prim.x1, prim.x2), std::min<int>(prim.y1, prim.y2),
                             std::max<int>(prim.x1, prim.x2), std::max<int>(prim.y1, prim.y2));
}

constexpr ItemList<xPRIM> l_prims{g_view.prims, g_view.numprims, boundsOf};

void drawWith(void (*shape)(int x1, int y1, int x2, int y2), const xPRIM& prim) {
    xSetColor(prim.colour);
    shape(prim.x1, prim.y1, prim.x2, prim.y2);
}

void draw(const xPRIM& prim) {
    switch (prim.kind) {
        case kPrimLine: drawWith(xLine, prim); break;
        case kPrimOutline: drawWith(xDrawRect, prim); break;
        case kPrimFilled: drawWith(xFillRect, prim); break;
        case kPrimBevel:
            // Takes two colours, so it cannot go through drawWith, which sets a single one.
            xShadowRect(prim.x1, prim.y1, prim.x2, prim.y2, prim.colour, prim.colour2);
            break;
        // An unknown kind from a resource draws nothing.
        default: break;
    }
}

}  // namespace

int xGetPrimIndex(int id) { return l_prims.indexOf(id); }

void xInitPrim() { l_prims.markAll(); }
void xMarkPrim(int id) { l_prims.mark(id); }
void xMarkAllPrim() { l_prims.markAll(); }
void xMarkAreaPrim(int x1, int y1, int x2, int y2) { l_prims.markArea(x1, y1, x2, y2); }
void xRefreshPrim() { l_prims.refresh(draw); }

void xDrawPrimInd(int index) {
    if (const xPRIM* prim = l_prims.at(index)) draw(*prim);
}
