/*
 * Checks that opening, closing and redrawing layers leaves the right pixels, state and events.
 * Most tests take a copy of the frame, disturb it through dialogs or shading, and compare it once
 * the library has put things back. The dialogs stack, each placed relative to the one below, and a
 * close must bring back both the pixels and the view under it. Notes of events and phases pile up
 * until they are read, so a test reads them once to start afresh.
 */
#include "tests/library/gallery.h"

namespace gallery {
namespace {

using Layers = Gallery;

// Where saved regions and views can go.
enum class Room { Memory, FilesOnly, Nowhere };

class Stacking : public Gallery, public testing::WithParamInterface<Room> {};

TEST_P(Stacking, DialogsCloseToTheVeryPixelsAndViewsUnderThem) {
    if (GetParam() != Room::Memory) {
        // Uses up the extra screen and then every block, so that saving has to turn to files.
        // Failing the opening of .tmp files below takes away that way too.
        g_extraScreen = {};
        while (xAllocBlock(1) != 0) continue;
    }
    if (GetParam() == Room::Nowhere) dos::faults::failOpen(".tmp");

    // Each position counts from the dialog below. The second kFullScreen is thus back at (0, 0): 3
    // - 50 + 600 + 900 = 1453 and 141 - 200 + 470 + 900 = 1311. Others hang over the edges of the
    // screen or lie beyond them.
    const std::pair<int, Point> stack[] = {
        {kFullScreen, {0, 0}}, {kControls, {3, 141}}, {kNotice, {-50, -200}},
        {kFramed, {600, 470}}, {kNotice, {900, 900}}, {kFullScreen, {-1453, -1311}},
        {kControls, {11, 13}},
    };
    std::vector<std::pair<Bytes, Bytes>> under;
    for (const auto& [dialog, at] : stack) {
        // Changes the view before it is saved, so that restoring it as first opened would show up.
        xSetStre(kName, "typed");
        xRefresh();
        under.emplace_back(frame(), Bytes(bytesOf(g_view).begin(), bytesOf(g_view).end()));
        ASSERT_EQ(open(dialog, at), kNoError);
        // Spoils the dialog with its margin, so that a pixel not put back on closing differs.
        xShadeRect(-kDialogMargin, -kDialogMargin, g_dialog.w + kDialogMargin - 1,
                   g_dialog.h + kDialogMargin - 1);
    }
    // With the stack full this answers kNoError but adds no level. The loop below therefore starts
    // by closing the seventh dialog, and seven closes reach the bare screen.
    EXPECT_EQ(open(kNotice), kNoError);
    EXPECT_EQ(g_dialogLevel, kMaxDialogs);
    EXPECT_EQ(exists(xScratchName('R', 0)), GetParam() == Room::FilesOnly);
    EXPECT_EQ(exists(xScratchName('V', 0)), GetParam() == Room::FilesOnly);

    for (; !under.empty(); under.pop_back()) {
        xCloseDialog();
        EXPECT_TRUE(frame() == under.back().first) << "level " << g_dialogLevel;
        EXPECT_TRUE(std::ranges::equal(bytesOf(g_view), under.back().second));
    }
    EXPECT_EQ(xScreenPoint(0, 0), Point{});
}

INSTANTIATE_TEST_SUITE_P(Layers, Stacking,
                         testing::Values(Room::Memory, Room::FilesOnly, Room::Nowhere));

TEST_F(Layers, OnlyFinishedDrawingsReachTheWindowAndEachAsItEnds) {
    std::vector<Bytes> shown;
    host::headless::setPresentHandler([&](const host::Display&) { shown.push_back(frame()); });
    const auto show = [](std::string_view text) {
        xSetStrv(kStatus, text);
        xRefresh();
    };
    const std::pair<std::string_view, std::function<void()>> drawings[] = {
        {"opening", [] { open(kControls); }},
        {"refreshing", [&] { show("Copying"); }},
        {"redrawing", [] { xRedraw(); }},
        {"opening over it",
         [] {
             open(kNotice, {20, 20});
         }},
        {"closing", [] { xCloseDialog(); }},
        {"nesting",
         [&] {
             // While this lives, neither the two refreshes nor presentIfDue may show anything. The
             // single frame comes when it ends, with "Copied" on it.
             const host::Drawing outer;
             show("Verifying...");
             host::presentIfDue();
             show("Copied");
         }},
    };
    for (const auto& [name, draw] : drawings) {
        shown.clear();
        draw();
        EXPECT_EQ(shown.size(), 1U) << name;
        EXPECT_TRUE(!shown.empty() && shown.back() == frame()) << name;
    }
    // The handler refers to the local vector, which is about to go.
    host::headless::setPresentHandler(nullptr);
}

TEST_F(Layers, ALostRegionFileIsMadeUpForByRedrawing) {
    open(kControls);
    xRedraw();  // which also shows the animation that was never started
    const Bytes before = frame();
    open(kNotice, {20, 20});
    writeText(xScratchName('R', 1), "cut short");
    xCloseDialog();
    EXPECT_TRUE(frame() == before);
}

TEST_F(Layers, ADialogThatFailsToOpenChangesNothing) {
    const Bytes screen = frame();
    open(kControls);
    xActivateStre(kName);
    const Bytes before = frame();
    const Point origin = xScreenPoint(0, 0);
    // Drops the phases noted while opening, so that the check below sees only what the failed
    // opens would add.
    phases();

    const std::pair<int, int> cases[] = {
        {99, kErrDialog}, {kViewless, kErrView}, {kOverfull, kErrView}};
    for (const auto& [dialog, error] : cases) EXPECT_EQ(open(dialog), error);
    EXPECT_EQ(xOpenScreen(99, nullptr, nullptr, nullptr, nullptr, nullptr), kErrScreen);

    EXPECT_EQ(dialogId(), kControls);
    EXPECT_EQ(xScreenPoint(0, 0), origin);
    EXPECT_EQ(xGetActiveStre(), kName);
    EXPECT_THAT(phases(), testing::IsEmpty());
    EXPECT_TRUE(frame() == before);
    xCloseDialog();
    EXPECT_TRUE(frame() == screen);
}

TEST_F(Layers, EachLayerIsToldOfThePhasesItAskedFor) {
    EXPECT_EQ(phases(), (std::vector<int>{kPhaseBeforeDraw, kPhaseOpened}));
    open(kNotice);
    open(kControls, {10, 20});
    // 10 + 30 and 20 + 40: the position is added to that of kNotice, which lies at (30, 40).
    EXPECT_EQ(xScreenPoint(0, 0), (Point{40, 60}));
    EXPECT_EQ(phases(), (std::vector<int>{kPhaseOpened, kPhaseBeforeDraw, kPhaseOpened}));
    xCloseDialog();
    xCloseDialog();
    xCloseDialog();
    // The first two come from kControls. kNotice is told of its revival but not of its closing,
    // then the screen of its own revival. The third close finds no dialog and adds nothing.
    EXPECT_EQ(phases(),
              (std::vector<int>{kPhaseClosing, kPhaseClosed, kPhaseRevived, kPhaseRevived}));
}

TEST_F(Layers, BackgroundsRepeatOrFrameTheDialog) {
    // Cells are numbered row by row, three to a row. Repeated, they start again after 3 * 40 = 120
    // pixels. As a frame, the corners keep their 40 pixels and the middle column stretches from 40
    // to 169.
    const auto cellAt = [](int x, int y) { return pixel({x, y}) - kFirstFrameColour; };
    open(kNotice);
    EXPECT_EQ((std::vector{cellAt(119, 0), cellAt(120, 0), cellAt(209, 119)}),
              (std::vector{2, 0, 8}));
    open(kFramed);
    EXPECT_EQ((std::vector{cellAt(39, 39), cellAt(40, 0), cellAt(169, 40), cellAt(170, 79),
                           cellAt(0, 80), cellAt(209, 119)}),
              (std::vector{0, 1, 4, 5, 6, 8}));
}

TEST_F(Layers, RedrawingAnyAreaBringsBackWhatWasThere) {
    for (const int dialog : {0, int{kControls}, int{kNotice}, int{kFramed}}) {
        if (dialog != 0) open(dialog);
        xRedraw();
        const Bytes before = frame();
        const Rect whole = dialog != 0 ? Rect{0, 0, g_dialog.w, g_dialog.h} : host::kScreenRect;
        for (int step = 0; step < 12; ++step) {
            // The area may reach over the edge, and xRedrawArea gets it unclipped. Only the part
            // inside is soiled, since nothing would repair the rest.
            const Rect area = Rect{step * 37 % whole.w, step * 43 % whole.h, 135, 110};
            const Rect soiled = area.clippedTo(whole);
            xShadeRect(soiled.x, soiled.y, soiled.right(), soiled.bottom());
            xRedrawArea(area.x, area.y, area.right(), area.bottom());
            ASSERT_TRUE(frame() == before) << "dialog " << dialog << ", step " << step;
        }
    }
}

TEST_F(Layers, WhatTheMouseHeldIsLetGoWhenTheViewChanges) {
    const Bytes untouched = frame();
    // The button goes down on the screen, and the release comes over the kOk of the new dialog.
    // Neither button may report a click, and the screen's must look untouched afterwards.
    press(buttonArea(kOk).centre());
    inProgram([] { open(kNotice); });
    moveTo(buttonArea(kOk).centre());
    release();
    EXPECT_EQ(heard(), Events{{kEventLeftUp}});
    inProgram(xCloseDialog);
    EXPECT_TRUE(frame() == untouched);

    // The press that closes a dialog ends neither on the pad nor on the button below.
    answer = [](const xEVENT&) {
        xCloseDialog();
        return 0;
    };
    inProgram([] { open(kNotice); });
    press({5, 5});
    moveTo(buttonArea(kOk).centre());
    release();
    EXPECT_EQ(heard(), (Events{{kEventLeftDown}, {kEventLeftUp}}));
}

}  // namespace
}  // namespace gallery
