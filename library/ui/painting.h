// Drawing by rectangles, for the user interface's items and for Draw callbacks.
#pragma once

#include <string_view>

#include "library/core/scoped_value.h"
#include "library/ui/layers.h"
#include "platform/base/geometry.h"

// From the current dialog's origin. An empty rectangle is not drawn.
void fillArea(Rect area, int colour);
void outlineArea(Rect area, int colour);
void redrawBackground(Rect area);

int blitArea(int bitmap, Rect source, Point to, bool transparent);

// As much of a text's start as is no wider than `width`.
std::string_view fittedText(std::string_view text, int font, int width);

// A copy of a rectangle of the screen.
struct ScreenPatch {
    Rect area;
    Bytes pixels;
};
ScreenPatch capturePatch(Rect area);  // as far as it lies on the screen
void restorePatch(ScreenPatch patch);

// Makes coordinates count from the screen's corner for a scope.
struct ScreenOrigin {
    ScopedValue<int> x{g_xOffsetX, 0};
    ScopedValue<int> y{g_xOffsetY, 0};
};
