/*
 * Gives the builder's dialogs their shared behaviour: default callbacks, a drop shadow and a
 * screenshot key. The PrePost callback casts the shadow as soon as a dialog has opened, and picks
 * between two methods by the dialog's transparency and the machine's graphics speed. The
 * screenshot key is hooked in separately, as an extra event function.
 */
#include "scenario_builder/dialogs/dialog.h"

#include "common/dialogs.h"
#include "common/resource_ids.h"

namespace builder {
namespace {

// Below 1350 no shadow is cast. From there on an opaque dialog gets bands, while a transparent one
// gets its shadow only from 2600, because that one is worked out pixel by pixel.
constexpr int kSpeedForBands = 1350;
constexpr int kSpeedForOutline = 2600;
constexpr int kScreenshotCount = 100;
constexpr int kScreenshotKey = altFunctionKey(10);

// The dialog's background, from its pictures stacked from the top.
Bytes picturesOf(const xDIALOG& dialog) {
    Bytes pixels(static_cast<std::size_t>(dialog.w) * dialog.h);
    const Surface whole{pixels.data(), dialog.w, dialog.h};
    int top = 0;
    for (int band = 0; band < std::min<int>(dialog.numbitmaps, kMaxBackgroundBitmaps); ++band) {
        // Each picture's height places the next one, so the stack ends at the first that fails to
        // load.
        if (xLoadPic(dialog.bitmapid[band]) != 0) break;
        const Surface picture = xCurrentBmapPixels();
        xDirectBlit(picture, 0, 0, picture.width, picture.height, whole, 0, top);
        top += picture.height;
    }
    return pixels;
}

// Shades the pixels that lie outside the dialog's shape but have a covered pixel one margin up and
// to the left. With a margin of 8, (20, 30) is shaded if (12, 22) is covered and (20, 30) is not.
// A zero pixel counts as a hole.
void castOutlineShadow(const xDIALOG& dialog) {
    const Bytes pixels = picturesOf(dialog);
    const auto covers = [&](int x, int y) {
        return x < dialog.w && y < dialog.h && pixels[y * dialog.w + x] != 0;
    };
    const PointerHidden hidden;
    // Both loops start at the margin, so the subtraction below never gives `covers` a negative
    // coordinate, which it does not check for.
    for (int y = kDialogMargin; y < dialog.h + kDialogMargin; ++y) {
        for (int x = kDialogMargin; x < dialog.w + kDialogMargin; ++x) {
            if (covers(x - kDialogMargin, y - kDialogMargin) && !covers(x, y)) {
                xShadeRect(x, y, x, y);
            }
        }
    }
}

int takeScreenshotKey(const xEVENT& event) {
    if (event.what != kEventKey || event.message != kScreenshotKey) return 0;
    saveScreenshot();
    return 1;
}

}  // namespace

void dialogPrePost(int phase) {
    if (phase == kPhaseOpened) dropDialogShadow(g_dialog.id);
    if (phase == kPhaseRevived) xLegalButtons();
}

void dialogCursor(int, int) { xSetMouseCursor(common::kArrowPointer); }

bool openDialog(int id, xEventFn event, xLegalFn legal, xDrawFn draw, xPrePostFn prePost,
                xCursorFn cursor) {
    return common::openDialog(id, event, legal, draw, prePost, cursor);
}

void dropDialogShadow(int id) {
    const auto dialog = xGetResource<xDIALOG>(kResDialog, id);
    if (!dialog || xPcGraphicsSpeed() < kSpeedForBands) return;
    if (dialog->transparent == 0) {
        common::shadeDialogBands(dialog->w, dialog->h);
    } else if (xPcGraphicsSpeed() >= kSpeedForOutline) {
        castOutlineShadow(*dialog);
    }
}

void saveScreenshot() {
    // Existing pictures are never overwritten: once all 100 names are taken, the key saves
    // nothing.
    for (int number = 0; number < kScreenshotCount; ++number) {
        const std::string name = strf("screen%02d.pcx", number);
        if (xFileExists(name)) continue;
        xMakePCX(name, 0, 0, host::kScreenRect.right(), host::kScreenRect.bottom());
        return;
    }
}

void installScreenshotKey() { xSetExtraEventFunction(0, takeScreenshotKey); }

}  // namespace builder
