/*
 * Steps the view's animations by the timer and draws the cells that have changed. Each pass of the
 * system task turns the time since the last pass into a small credit, gives it to every playing
 * animation, and refreshes once if a frame changed. Drawing erases with the rectangle remembered
 * from the previous draw, so that rectangle must be updated after each one.
 */
#include "library/ui/animations.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "library/core/timer.h"
#include "library/ui/cells.h"
#include "library/ui/menu.h"

namespace {

constexpr int kMaxCredit = 5;  // ticks

constexpr ItemList<xANIM> l_anims{g_view.anims, g_view.numanims, lastRectOf};

int l_lastPass = 0;

bool isPlaying(const xANIM& animation) { return animation.running && !animation.suspended; }

void prepare(xANIM& animation) {
    // At least one frame is needed, because `advance` divides by the count, and both limits keep
    // `frame` a valid index into the cells.
    animation.frames = std::clamp<std::uint8_t>(animation.frames, 1, kMaxAnimFrames);
    animation.frame = std::clamp<int>(animation.frame, 0, animation.frames - 1);
    animation.running = animation.suspended = animation.dirty = 0;
    setLastRect(animation, findCell(animation.cells[0]));
}

void start(xANIM& animation) {
    animation.running = 1;
    animation.suspended = animation.loopCount = animation.tickSum = 0;
    animation.frame = 0;
    l_anims.mark(animation);
}

void draw(xANIM& animation) {
    const int cellId = animation.cells[animation.frame];
    const std::optional<xIMAGECELL> cell = findCell(cellId);
    // Cell 0 stands for an empty frame and erases the last one. Any other cell that is not found
    // leaves the screen and the remembered rectangle alone.
    if (!cell && cellId != 0) return;
    if (!cell || needsErasing(animation)) redrawBackground(lastRectOf(animation));
    if (cell) blitCell(*cell, {animation.x, animation.y});
    setLastRect(animation, cell);
}

// Whether the frame changed.
bool advance(xANIM& animation, int credit) {
    // With a delay of 8, a sum of 6 and a credit of 3, the frame changes and the sum returns to 0.
    // The surplus tick is dropped, so one call moves on by one frame at most.
    if (animation.tickSum + credit < animation.delays[animation.frame]) {
        animation.tickSum = static_cast<std::uint8_t>(animation.tickSum + credit);
        return false;
    }
    animation.tickSum = 0;
    animation.frame = (animation.frame + 1) % animation.frames;
    // A loop counts when the frame returns to 0, so a finished animation rests on its first frame.
    // With `loops` at 0 it runs until stopped.
    if (animation.loops != 0 && animation.frame == 0 && ++animation.loopCount >= animation.loops) {
        animation.running = 0;
    }
    l_anims.mark(animation);
    return true;
}

int takeCredit() {
    const int now = xGetTimer();
    // Any two readings have a difference: the clock goes back at midnight, and may start anywhere.
    const std::int64_t elapsed = std::int64_t{now} - std::exchange(l_lastPass, now);
    return elapsed < 0 ? kMaxCredit : static_cast<int>(std::min<std::int64_t>(elapsed, kMaxCredit));
}

void setFlag(int id, std::uint8_t xANIM::*flag, bool on) {
    if (xANIM* animation = l_anims.find(id)) animation->*flag = on;
}

void setAllFlags(std::uint8_t xANIM::*flag, bool on) {
    for (xANIM& animation : l_anims.all()) animation.*flag = on;
}

}  // namespace

int xGetAnimIndex(int id) { return l_anims.indexOf(id); }

void xAddAnim(const xANIM& animation) {
    if (xANIM* added = l_anims.put(animation)) prepare(*added);
}

void xDelAnim(int id) {
    // The background is restored first, while the item still holds its rectangle.
    if (const xANIM* animation = l_anims.find(id)) redrawBackground(lastRectOf(*animation));
    l_anims.remove(id);
}

void xStartAnim(int id) {
    if (xANIM* animation = l_anims.find(id)) start(*animation);
}

void xStartAllAnim() { std::ranges::for_each(l_anims.all(), start); }
void xStopAnim(int id) { setFlag(id, &xANIM::running, false); }
void xStopAllAnim() { setAllFlags(&xANIM::running, false); }
void xSuspendAnim(int id) { setFlag(id, &xANIM::suspended, true); }
void xSuspendAllAnim() { setAllFlags(&xANIM::suspended, true); }
void xResumeAnim(int id) { setFlag(id, &xANIM::suspended, false); }
void xResumeAllAnim() { setAllFlags(&xANIM::suspended, false); }

void xMoveAnim(int id, int x, int y) { moveItem(l_anims, id, {x, y}); }

void xMoveRelAnim(int id, int dx, int dy) {
    moveItem(l_anims, id, xWhereIsAnim(id) + Point{dx, dy});
}

Point xWhereIsAnim(int id) { return positionOf(l_anims, id); }

void xUpdateAnim() {
    // No credit is taken while a menu is tracked. The first pass afterwards sees the whole gap,
    // which is cut to 5 ticks.
    if (g_menuTracking) return;
    const int credit = takeCredit();
    bool changed = false;
    for (xANIM& animation : l_anims.all()) {
        if (!isPlaying(animation)) continue;
        if (credit > 0 && advance(animation, credit)) changed = true;
        // Asked for even when no frame changed, so that the remaining delay is counted on time.
        xWakeNextTick();
    }
    if (changed) xRefreshAnim();
}

void xInitAnim() { std::ranges::for_each(l_anims.all(), prepare); }
void xMarkAnim(int id) { l_anims.mark(id); }
void xMarkAllAnim() { l_anims.markAll(); }
void xMarkAreaAnim(int x1, int y1, int x2, int y2) { l_anims.markArea(x1, y1, x2, y2); }
void xRefreshAnim() { l_anims.refresh(draw); }
