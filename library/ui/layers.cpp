/*
 * Manages the screen and the dialogs stacked over it, of which the topmost is live through g_view,
 * the callback pointers and the origin. Opening a dialog saves the pixels and the view beneath,
 * raises the level and starts the new view; closing puts the pixels back, lowers the level and
 * revives the saved view. The saved copies are found by g_dialogLevel, so it matters whether a
 * step comes before or after the change of level. Callbacks run in the midst of this and may open
 * or close dialogs themselves.
 */
#include "library/ui/layers.h"

#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "library/core/errors.h"
#include "library/core/resources.h"
#include "library/core/startup.h"
#include "library/emm/memory.h"
#include "library/files/file.h"
#include "library/graphics/bitmaps.h"
#include "library/ui/animations.h"
#include "library/ui/edit_fields.h"
#include "library/ui/images.h"
#include "library/ui/list_boxes.h"
#include "library/ui/menu.h"
#include "library/ui/mouse.h"
#include "library/ui/painting.h"
#include "library/ui/primitives.h"
#include "library/ui/redraw.h"
#include "library/ui/scroll_bars.h"
#include "library/ui/strings.h"

// Level 0 is the screen and the dialogs follow from 1. An entry keeps the record and callbacks
// that make its layer current again.
std::array<xLAYER, kMaxDialogs + 1> g_layer;
int g_dialogLevel = 0;
bool g_screenOn = false;

xSCREEN g_screen;
xDIALOG g_dialog;
xVIEW g_view;
int g_xOffsetX = 0;
int g_xOffsetY = 0;
xDrawFn g_userdrawfn = nullptr;
xEventFn g_eventfn = nullptr;
xLegalFn g_legalbuttfn = nullptr;
xCursorFn g_cursorfn = nullptr;

namespace {

std::array<xMHANDLE, kMaxDialogs + 1> l_viewSave{};

// What could be saved nowhere else, by the level that it belongs to. A full disk must not keep the
// message about it from opening and closing.
std::array<std::unique_ptr<xVIEW>, kMaxDialogs + 1> l_heldView;
// Indexed by the level beneath the dialog, hence one slot fewer.
std::array<std::optional<ScreenPatch>, kMaxDialogs> l_heldRegion;

// Named by the current level, so saving and restoring must run at the same one.
std::string viewFileName() { return xScratchName('V', g_dialogLevel); }

// ItemList cuts its span by the stored count unchecked, so a count outside the slots must be
// stopped here.
template <class Slots>
bool fits(int count, const Slots& slots) {
    return count >= 0 && count <= std::ssize(slots);
}

std::optional<xVIEW> checked(const std::optional<xVIEW>& view) {
    const bool sound = view && fits(view->numbuttons, view->buttons) &&
                       fits(view->numpads, view->pads) && fits(view->numstrc, view->strc) &&
                       fits(view->numstrv, view->strv) && fits(view->numimages, view->images) &&
                       fits(view->numstre, view->stre) && fits(view->numprims, view->prims) &&
                       fits(view->numanims, view->anims) && fits(view->numsbars, view->sbars) &&
                       fits(view->numlboxes, view->lboxes);
    return sound ? view : std::nullopt;
}

std::optional<xVIEW> loadView(int id) { return checked(xGetResource<xVIEW>(kResView, id)); }

std::optional<xDIALOG> loadDialog(int id) {
    const std::optional<xDIALOG> dialog = xGetResource<xDIALOG>(kResDialog, id);
    const bool sound = dialog && dialog->w > 0 && dialog->h > 0 &&
                       dialog->w <= host::kScreenWidth && dialog->h <= host::kScreenHeight &&
                       dialog->numbitmaps > 0 && fits(dialog->numbitmaps, dialog->bitmapid);
    return sound ? dialog : std::nullopt;
}

void makeCurrent(const xDialogCallbacks& callbacks) {
    g_userdrawfn = callbacks.draw;
    g_eventfn = callbacks.event;
    g_legalbuttfn = callbacks.legal;
    g_cursorfn = callbacks.cursor;
}

void setOrigin(int x, int y) {
    g_xOffsetX = x;
    g_xOffsetY = y;
}

// The callbacks go in first because drawing and xLegalButtons may use them. Buttons start hidden,
// and the legal callback gets its chance to set them before xRefresh draws.
void startView(const xVIEW& view, const xDialogCallbacks& callbacks) {
    makeCurrent(callbacks);
    g_view = view;
    for (xBUTTON& button : g_view.buttons) button.state = kButtonHidden;
    xInitPrim();
    xInitStrc();
    xInitStrv();
    xInitStre();
    xInitImage();
    xInitAnim();
    xInitScrollbar();
    xInitListbox();
    xLegalButtons();
    xRefresh();
}

// Must run while g_view is still the old view, where the active field's id is looked up. Text not
// yet committed is dropped here, so xCloseScreen and xCloseDialog call xForceStre first.
void leaveView() {
    xTurnOffStre();
    xForgetMouseItems();
}

void tell(xPrePostFn prePost, int flags, Phase phase) {
    if (prePost && (flags & phase)) prePost(phase);
}

void tellScreen(Phase phase) { tell(g_layer[0].callbacks.prePost, g_screen.flags, phase); }

// Reads the current level and g_dialog together, so it must be called while both mean the same
// dialog: after the level rises and before it falls.
void tellDialog(Phase phase) {
    tell(g_layer[g_dialogLevel].callbacks.prePost, g_dialog.flags, phase);
}

// Runs before the level rises, so the slot is that of the layer beneath. restoreUnderDialog runs
// before it falls and therefore subtracts 1.
void saveUnderDialog() {
    const Rect area = Rect{g_dialog.x, g_dialog.y, g_dialog.w, g_dialog.h}.grown(kDialogMargin);
    if (xSaveRegion(area.x, area.y, area.w, area.h) != kNoError) {
        l_heldRegion[g_dialogLevel] = capturePatch(area);
    }
}

// What lay under the dialog is shown again before the layer below revives, which may take a while.
bool restoreUnderDialog() {
    const host::Drawing drawing;
    // Exchanging empties the slot; a plain move would leave a used-up patch for the next dialog at
    // this level to find.
    std::optional<ScreenPatch> held = std::exchange(l_heldRegion[g_dialogLevel - 1], std::nullopt);
    if (!held) return xRestoreRegion() == kNoError;
    restorePatch(std::move(*held));
    return true;
}

// Loading them all first lets a background of several bitmaps appear in one go.
void loadResidentBackground() {
    if (g_dialog.tiled) return;
    for (int i = 0; i < g_dialog.numbitmaps; ++i) {
        const std::optional<xBITMAP> bitmap =
            xGetResource<xBITMAP>(kResBitmap, g_dialog.bitmapid[i]);
        if (bitmap && bitmap->resident) xLoadPic(g_dialog.bitmapid[i]);
    }
}

// Needs the level lowered already, since both the callbacks and the saved view are found by it.
void reviveView() {
    makeCurrent(g_layer[g_dialogLevel].callbacks);
    xRestoreView();
    xLegalButtons();
}

}  // namespace

int xOpenScreen(int id, xPrePostFn prePost, xDrawFn draw, xEventFn event, xLegalFn legal,
                xCursorFn cursor) {
    // Both records are loaded before anything changes, so a failed open leaves the current screen
    // as it was.
    const std::optional<xSCREEN> screen = xGetResource<xSCREEN>(kResScreen, id);
    if (!screen) return kErrScreen;
    const std::optional<xVIEW> view = loadView(screen->viewid);
    if (!view) return kErrView;

    const host::Drawing drawing;
    if (g_screenOn) {
        tellScreen(kPhaseClosing);
        leaveView();
        xEndListbox();
        tellScreen(kPhaseClosed);
    }
    g_screen = *screen;
    g_layer[0] = {kResScreen, g_screen, {}, {prePost, draw, event, legal, cursor}};
    g_screenOn = true;
    tellScreen(kPhaseBeforeDraw);
    if (g_screen.menuid != 0) {
        xOpenMenu(g_screen.menuid);
        xDefineMenuDrawFn(nullptr);
    }
    xRefreshScreen(0, 0, host::kScreenRect.right(), host::kScreenRect.bottom());
    startView(*view, g_layer[0].callbacks);
    tellScreen(kPhaseOpened);
    return kNoError;
}

void xCloseScreen() {
    if (!g_screenOn) return;
    tellScreen(kPhaseClosing);
    xForceStre();
    leaveView();
    xEndListbox();
    tellScreen(kPhaseClosed);
    g_layer[0].callbacks.prePost = nullptr;
    g_screenOn = false;
}

int xOpenDialog(int id, xPrePostFn prePost, xDrawFn draw, xEventFn event, xLegalFn legal,
                xCursorFn cursor) {
    return xOpenDialogAt(id, kStoredPosition, kStoredPosition, prePost, draw, event, legal, cursor);
}

int xOpenDialogAt(int id, int x, int y, xPrePostFn prePost, xDrawFn draw, xEventFn event,
                  xLegalFn legal, xCursorFn cursor) {
    if (g_dialogLevel == kMaxDialogs) return kNoError;
    const std::optional<xDIALOG> dialog = loadDialog(id);
    if (!dialog) return kErrDialog;
    const std::optional<xVIEW> view = loadView(dialog->viewid);
    if (!view) return kErrView;

    const host::Drawing drawing;
    leaveView();
    g_dialog = *dialog;
    // A given position counts from the current layer's origin: 10 over a dialog at 40 opens at 50.
    // A stored one is taken as it stands.
    if (x != kStoredPosition) g_dialog.x = x + g_xOffsetX;
    if (y != kStoredPosition) g_dialog.y = y + g_xOffsetY;
    saveUnderDialog();
    tell(prePost, g_dialog.flags, kPhaseBeforeDraw);

    loadResidentBackground();
    setOrigin(g_dialog.x, g_dialog.y);
    xRefreshDialog(0, 0, g_dialog.w - 1, g_dialog.h - 1);
    // The view beneath has to be saved under its own level, so before the level rises, and before
    // startView overwrites g_view.
    xSaveView();
    xLAYER& layer = g_layer[++g_dialogLevel];
    layer = {kResDialog, {}, g_dialog, {prePost, draw, event, legal, cursor}};
    startView(*view, layer.callbacks);
    tellDialog(kPhaseOpened);
    return kNoError;
}

void xCloseDialog() {
    const int level = g_dialogLevel;
    if (level == 0) return;
    tellDialog(kPhaseClosing);
    xForceStre();

    // The event callback may have answered by opening another dialog, or by closing this one.
    while (g_dialogLevel > level) xCloseDialog();
    // With this dialog already gone, going on would close the one beneath it.
    if (g_dialogLevel < level) return;

    leaveView();
    xEndListbox();
    const bool restored = restoreUnderDialog();
    tellDialog(kPhaseClosed);
    if (level == 1) {
        xRestoreScreen();
    } else {
        xRestoreDialog();
    }
    if (!restored) xRedraw();
}

void xRestoreDialog() {
    if (g_dialogLevel == 0) return;
    // For levels above 1: beneath level 1 lies the screen, whose entry holds no dialog.
    g_dialog = g_layer[--g_dialogLevel].dialog;
    setOrigin(g_dialog.x, g_dialog.y);
    reviveView();
    tellDialog(kPhaseRevived);
}

void xRestoreScreen() {
    if (g_dialogLevel == 0) return;
    --g_dialogLevel;
    g_screen = g_layer[0].screen;
    setOrigin(0, 0);
    reviveView();
    tellScreen(kPhaseRevived);
}

int xOpenView(int id, xDrawFn draw, xEventFn event, xLegalFn legal, xCursorFn cursor) {
    const std::optional<xVIEW> view = loadView(id);
    if (!view) return kErrView;
    leaveView();
    // The null stands for prePost, which makeCurrent does not use: phases still go to the callback
    // of the layer, which stays the same.
    startView(*view, {nullptr, draw, event, legal, cursor});
    return kNoError;
}

void xSaveView() {
    xMHANDLE& block = l_viewSave[g_dialogLevel];
    // Memory is tried first, then a scratch file, then the heap. A block still held for this level
    // is reused.
    if (block == 0) block = xAllocBlock(sizeof(xVIEW));
    if (block != 0) {
        xLock<xVIEW>(block) = g_view;
    } else if (!xFileSaveRecord(viewFileName(), g_view)) {
        l_heldView[g_dialogLevel] = std::make_unique<xVIEW>(g_view);
    }
}

void xRestoreView() {
    // Moving it out leaves the slot empty whichever copy is used. A held copy goes before the
    // file, because it was made when writing the file failed.
    const std::unique_ptr<xVIEW> held = std::move(l_heldView[g_dialogLevel]);
    if (const xMHANDLE block = std::exchange(l_viewSave[g_dialogLevel], 0)) {
        g_view = xLock<xVIEW>(block);
        xFreeBlock(block);
    } else if (held) {
        g_view = *held;
    } else if (const std::optional<xVIEW> view = checked(xFileLoadRecord<xVIEW>(viewFileName()))) {
        g_view = *view;
    }
}

void xLegalButtons() {
    if (g_legalbuttfn) g_legalbuttfn();
}

// xActivateStre compares this id before and after a callback to learn whether another view has
// taken over.
int xCurrentView() { return g_view.id; }
