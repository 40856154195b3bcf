/*
 * Scales known frames into a window's pixels and compares them with literal colours or with a full
 * redraw, then checks that pointer positions survive the way to the window and back. Window
 * collects the rows that scaleArea() hands out, so whole and partial redraws can be compared pixel
 * by pixel.
 */
#include "platform/host/scaler.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/base/fields.h"

namespace host {
namespace {

struct Window {
    Rect view;
    // Sized from view, so view has to be declared first.
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(view.w * view.h);

    void show(const Display& frame, Rect area) {
        scaleArea(frame, area, view, [this](Point start, std::span<const std::uint32_t> row) {
            // Rows start in window coordinates, so the view's corner is taken off first.
            std::ranges::copy(row, &pixels[(start.y - view.y) * view.w + start.x - view.x]);
        });
    }
};

Display noisyFrame() {
    Display frame;
    std::minstd_rand random;
    for (std::uint8_t& pixel : frame.pixels) pixel = random() % 2;
    frame.palette[1] = {63, 0, 63};
    frame.palette[2] = {0, 63, 0};
    return frame;
}

TEST(Scaler, WholeMultiplesRepeatPixelsAndOtherSizesBlendOnlyAtTheEdges) {
    Display frame = noisyFrame();
    std::ranges::copy(Bytes{1, 0, 1}, frame.pixels.begin());
    // At 1280 by 1000 each pixel is doubled. At 2000 by 720 the factor is 1.5, so the second
    // window pixel is half 1 and half 0, giving 7F007F.
    const std::pair<Rect, std::vector<std::uint32_t>> cases[] = {
        {viewIn(1280, 1000), {0xFF00FF, 0xFF00FF, 0, 0, 0xFF00FF}},
        {viewIn(2000, 720), {0xFF00FF, 0x7F007F, 0, 0xFF00FF}},
    };
    for (const auto& [view, start] : cases) {
        Window window{view};
        window.show(frame, kScreenRect);
        window.pixels.resize(start.size());
        EXPECT_EQ(window.pixels, start);
    }
}

TEST(Scaler, ShowingOnlyWhatChangedGivesTheSameWindow) {
    const Display before = noisyFrame();
    Display after = before;
    EXPECT_TRUE(changedArea(before, after).empty());
    for (const Point at : {Point{300, 7}, {11, 200}, {639, 333}, {50, 479}}) {
        after.pixels[at.y * kScreenWidth + at.x] = 2;
    }
    EXPECT_EQ(changedArea(before, after), Rect::fromCorners(11, 7, 639, 479));

    for (const Rect view : {viewIn(640, 480), viewIn(1013, 777), viewIn(300, 900)}) {
        Window patched{view};
        patched.show(before, kScreenRect);
        // At fractional sizes, pixels at the rim of the area also blend in unchanged neighbours,
        // and must come out as in a full redraw.
        patched.show(after, changedArea(before, after));
        Window whole{view};
        whole.show(after, kScreenRect);
        EXPECT_TRUE(patched.pixels == whole.pixels) << view.w;
    }
}

TEST(Scaler, APointerThatIsMovedReportsThePlaceItWasSentTo) {
    const Rect view = viewIn(1013, 800);
    // The view is larger than the screen, so every screen pixel has a window pixel of its own to
    // come back from.
    for (int i = 0; i < kScreenHeight; ++i) {
        ASSERT_EQ(windowToScreen(screenToWindow({i, i}, view), view), (Point{i, i}));
    }
}

}  // namespace
}  // namespace host
