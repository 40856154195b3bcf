// The queue, the main loop, the keyboard and the timer.
#include "tests/library/gallery.h"

namespace gallery {
namespace {

using Loop = Gallery;

// Everything is posted before anything is read, so the queue's own dropping and merging decides
// what comes out.
Events queued(const Events& added) {
    for (const Heard& event : added) xAddEvent({event.what, event.message, event.data});
    Events events;
    while (const xEVENT* event = xGetNextEvent()) {
        events.push_back({event->what, event->message, event->data});
    }
    return events;
}

TEST(EventQueue, DropsAndMergesByType) {
    // Twenty button events leave 19, the most the queue holds. A second key is dropped while one
    // waits, even with another event between them; a hover is dropped only when it repeats the
    // latest one. A later move overwrites the waiting one in place, so {3, 4} still precedes
    // kEventLeftUp, while relative moves add up: 1 + 3 = 4 and 2 - 4 = -2.
    const std::pair<Events, Events> cases[] = {
        {Events(20, {kEventButton}), Events(19, {kEventButton})},
        {{{kEventKey, 'a'}, {kEventLeftUp}, {kEventKey, 'b'}}, {{kEventKey, 'a'}, {kEventLeftUp}}},
        {{{kEventTimer}, {kEventPadHeld}, {kEventTimer}, {kEventPadHeld}},
         {{kEventTimer}, {kEventPadHeld}}},
        {{{kEventHover, 1}, {kEventHover, 1}, {kEventHover, 0}, {kEventHover, 1}},
         {{kEventHover, 1}, {kEventHover, 0}, {kEventHover, 1}}},
        {{{kEventMove, 1, 2}, {kEventLeftUp}, {kEventMove, 3, 4}},
         {{kEventMove, 3, 4}, {kEventLeftUp}}},
        {{{kEventMoveBy, 1, 2}, {kEventMoveBy, 3, -4}}, {{kEventMoveBy, 4, -2}}},
    };
    for (const auto& [added, expected] : cases) EXPECT_EQ(queued(added), expected);
}

TEST_F(Loop, EventsOfAClosedDialogAreLost) {
    // The steps run inside one callback, so the loop cannot deliver kOk before xCloseDialog
    // discards it. kCancel is queued after the close and reaches the screen below.
    inProgram([] {
        open(kNotice);
        xAddEvent({kEventButton, kOk});
        xCloseDialog();
        xAddEvent({kEventButton, kCancel});
    });
    EXPECT_EQ(heard(), (Events{{kEventButton, kCancel}}));
}

TEST_F(Loop, NestedLoopsEndWithTheCallbacksResultOrByForce) {
    std::vector<int> results;
    const auto modal = [&] {
        open(kNotice);
        results.push_back(xMainLoop());
        xCloseDialog();
    };
    // A nonzero answer ends the innermost loop and becomes its result, zero keeps it going. So 'a'
    // passes, '5' makes xMainLoop return 5, and 'q' forces it out with 0.
    answer = [](const xEVENT& event) {
        if (event.message == 'q') xForceExit();
        return event.message == '5' ? 5 : 0;
    };
    inProgram(modal);
    type("a5");
    inProgram(modal);
    type("q");
    EXPECT_EQ(results, (std::vector{5, 0}));
    EXPECT_TRUE(running());
    // The first q ended only the nested loop; with none left, this one ends the program.
    type("q");
    EXPECT_EQ(exitStatus(), kExitSuccess);
}

TEST_F(Loop, TheFirstFilterToTakeAnEventKeepsItFromTheRest) {
    static std::string seenByLast;
    // Slot 1 takes 'a' by returning nonzero, so slot 3 sees only 'b'. The function given for slot
    // 4 would take everything, yet 'b' must still be heard, so it has no say.
    xSetExtraEventFunction(1, [](const xEVENT& event) { return int{event.message == 'a'}; });
    xSetExtraEventFunction(3, [](const xEVENT& event) {
        seenByLast += static_cast<char>(event.message);
        return 0;
    });
    xSetExtraEventFunction(4, [](const xEVENT&) { return 1; });
    type("ab");
    EXPECT_EQ(seenByLast, "b");
    EXPECT_EQ(heard(), (Events{{kEventKey, 'b'}}));
}

TEST_F(Loop, ABurstOfInputLosesNothingAndMeetsTheViewItWasFor) {
    answer = [](const xEVENT& event) {
        if (event.what == kEventButton) {
            open(kControls);
            xActivateStre(kName);
        }
        return 0;
    };
    // The queue keeps only one waiting key, so the burst must be fed in as the program catches up.
    // The 31 events are 30 keys and the button; the last seven letters have to wait until its
    // handler has opened kControls and activated the field.
    inOneBurst([&] {
        type(std::string(30, 'x'));
        click(buttonArea(kOk).centre());
        type("Valdren");
    });
    EXPECT_EQ(heard().size(), 31u);
    EXPECT_EQ(fieldText(kName), "Valdren");
}

TEST_F(Loop, RestsUnlessSomethingBlinksOrRepeats) {
    constexpr int kTicks = 100;
    // onCursor counts the passes of the loop, so zero over 100 ticks means that it rested
    // throughout.
    const auto passesWhile = [&] {
        passes = 0;
        advance(kTicks);
        return passes;
    };
    moveTo(buttonArea(kOk).centre());
    EXPECT_EQ(passesWhile(), 0);
    press(buttonArea(kOk).centre());
    EXPECT_EQ(passesWhile(), 0);
    release();

    // This point lies in the screen's pad, which repeats while held, so passes are expected, but
    // at most two a tick.
    press({100, 100});
    EXPECT_LE(passesWhile(), 2 * kTicks);
    release();

    inProgram([] {
        open(kControls);
        xActivateStre(kName);
    });
    // The active field wakes the loop once in five ticks, 20 times in 100.
    EXPECT_EQ(passesWhile(), kTicks / 5);
}

TEST_F(Loop, EventsCarryModifiersAndTheirKindOfPosition) {
    std::vector<xEVENT> events;
    open(kNotice);
    moveTo({5, 6});
    answer = [&](const xEVENT& event) {
        events.push_back(event);
        return 0;
    };
    using Kind = host::Input::Kind;
    host::headless::inject({.kind = Kind::Press,
                            .at = {g_mouseX, g_mouseY},
                            .shiftFlags = host::kCtrlFlag | host::kRightShiftFlag});
    host::headless::inject({.kind = Kind::KeyDown,
                            .scan = altFunctionKey(10) - kScanCodeBase,
                            .shiftFlags = host::kAltFlag});
    settle();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].where, (Point{5, 6}));
    EXPECT_EQ(events[0].modifiers, kCtrlModifier | kShiftModifier);
    EXPECT_EQ(events[1].message, 241);
    // A mouse event carries a position within the dialog, a key event the pointer's position on
    // the screen.
    EXPECT_EQ(events[1].where, xScreenPoint(5, 6));
    EXPECT_EQ(events[1].modifiers, kAltModifier);
}

TEST_F(Controls, KeysGoToTheFirstWhoTakesThem) {
    // The letters are the shortcuts of kGreyed and kUnseen, which legal() does not put up, so they
    // arrive as plain keys.
    const std::pair<int, Heard> cases[] = {
        {kKeyRight, {kEventScroll, kSlider, 1}},
        {kKeyEnter, {kEventButton, kOk}},
        {kKeyPageDown, {kEventKey, kKeyPageDown}},      // the empty list's bar is disabled
        {functionKey(2), {kEventKey, functionKey(2)}},  // the menu is out of reach
        {'g', {kEventKey, 'g'}},
        {'u', {kEventKey, 'u'}},
    };
    for (const auto& [code, expected] : cases) {
        key(code);
        EXPECT_EQ(heard(), Events{expected});
    }
    EXPECT_EQ(buttonState(kOk), kButtonUp);

    xShortcutsOff();
    key(kKeyEnter);
    EXPECT_EQ(heard(), (Events{{kEventKey, kKeyEnter}}));
}

TEST_F(Controls, AShortcutFlashesItsButtonForATickButHoldsUpNoBacklog) {
    const int start = xGetTimer();
    key(kKeyEnter);
    EXPECT_EQ(xGetTimer() - start, 1);
    // Thirty flashes in a row would take 30 ticks. The burst may add only one, yet each key still
    // gives its button event: 1 + 30 = 31.
    inOneBurst([&] { type(std::string(30, kKeyEnter)); });
    EXPECT_EQ(heard(), Events(31, {kEventButton, kOk}));
    EXPECT_LE(xGetTimer() - start, 2);
}

TEST_F(Loop, AProgramReadsKeysByItself) {
    holdingBack([&] {
        moveTo({1, 100});
        key(kKeyHome);
        key('a');
    });
    EXPECT_EQ(xGetKey(), kKeyHome);
    EXPECT_EQ(xGetKey(), 'a');
    EXPECT_EQ(xGetKey(), 0);

    int awaited = 0;
    inProgram([&] {
        xFastKeysOn();
        awaited = xGetNextKey();
    });
    // xGetNextKey passes over the click and returns only with the key.
    click(buttonArea(kOk).centre());
    key('b');
    EXPECT_EQ(awaited, 'b');
    heard();

    constexpr int kScanOfA = 30;
    host::headless::inject({.kind = host::Input::Kind::KeyDown, .ascii = 'a', .scan = kScanOfA});
    settle();
    EXPECT_TRUE(xFastKeysCheck(kScanOfA));
    EXPECT_EQ(heard(), Events{});
}

TEST_F(Loop, TimerEventsComeEverySixthTick) {
    inProgram([] { xTimerOn(); });
    advance(20);
    EXPECT_EQ(heard(), Events{});
    inProgram([] {
        xTimerOn();
        xAddEventMask(eventBits(kEventTimer));
    });
    // Counted from the second xTimerOn, the events fall on ticks 6, 12 and 18.
    advance(17);
    EXPECT_EQ(heard(), Events(2, {kEventTimer}));
    advance(1);
    EXPECT_EQ(heard(), Events{{kEventTimer}});
}

TEST_F(Loop, WaitsTakeTheirTimeAndLeaveInputForLater) {
    const int start = xGetTimer();
    xSetFutureWait(10);
    holdingBack([&] { key('b'); });
    // The future wait is measured from xSetFutureWait, so this wait is part of the 10 ticks and
    // not added to them.
    xWait100(11);
    xFutureWait();
    EXPECT_EQ(xGetTimer() - start, 10);
    settle();
    EXPECT_EQ(heard(), (Events{{kEventKey, 'b'}}));
}

TEST_F(Loop, AWaitForAnEventEndsByTimeOrUsesTheEventUp) {
    std::optional<bool> interrupted;
    // The optional stays empty until the wait returns, which tells a wait still running after 36
    // ticks from one that timed out with false on the 37th.
    inProgram([&] { interrupted = xWaitOrEvent(36); });
    advance(36);
    EXPECT_EQ(interrupted, std::nullopt);
    advance(1);
    EXPECT_EQ(interrupted, false);

    inProgram([&] { interrupted = xWaitOrEvent(36); });
    key('a');
    EXPECT_EQ(interrupted, true);
    EXPECT_EQ(heard(), Events{});
}

}  // namespace
}  // namespace gallery
