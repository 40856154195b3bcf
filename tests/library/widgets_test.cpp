// Every kind of item, driven by the mouse and the keyboard.
#include "tests/library/gallery.h"

#include <limits>
#include <set>

namespace gallery {
namespace {

using rig::Button;

// A spot of bare background, used to park the pointer and to place items that a test adds.
constexpr Point kNowhere{220, 250};

// The index is not checked, so the id must belong to the view that is open at the moment.
int liveState(int id) { return g_view.buttons[xGetButtonIndex(id)].state; }
// Refers to the live record: its values change as the bar is used, so save what has to be compared
// later.
const xSBAR& bar(int id) { return g_view.sbars[xGetScrollbarIndex(id)]; }
// Two pixels inside the thumb's corner, so that a press here takes hold of the thumb.
Point thumbOf(int id) { return {bar(id).thumbX + 2, bar(id).thumbY + 2}; }

void fillList(int count) {
    for (int i = 0; i < count; ++i) xAddListboxData(kList, strf("Entry %d", i));
    xRefresh();
}

// --- Buttons and pads ---

TEST_F(Controls, AButtonFollowsThePointerAndClicksWhereItWasPressed) {
    for (const int id : {kOk, kLabelled}) {
        const Rect area = buttonArea(id);
        const Bytes up = pixels(area);
        moveTo(area.origin());
        const Bytes highlighted = pixels(area);
        press(area.origin());
        const Bytes down = pixels(area);
        EXPECT_TRUE(up != highlighted && highlighted != down && down != up);

        // While the button is held, the pointer moves onto another one: the first looks released,
        // the second does not react, and letting go there chooses nothing.
        moveTo(buttonArea(kCancel).centre());
        EXPECT_TRUE(pixels(area) == up);
        EXPECT_EQ(liveState(kCancel), kButtonUp);
        release();
        EXPECT_EQ(heard(), Events{{kEventLeftUp}});

        // Leaving and coming back before the release still counts as a click. The corner at
        // right() and bottom() belongs to the button; one pixel further is outside.
        drag(area.origin(), {kNowhere, {area.right(), area.bottom()}});
        EXPECT_EQ(heard(), (Events{{kEventButton, id}}));
        EXPECT_TRUE(pixels(area) == highlighted);
        moveTo({area.right() + 1, area.bottom()});
        EXPECT_TRUE(pixels(area) == up);
    }
}

TEST_F(Controls, OnlyShownButtonsTakeRightClicksAndOnlyEnabledOnesLeftClicks) {
    const Events plainLeft{{kEventLeftDown}, {kEventLeftUp}};
    // Left clicks on a greyed or hidden button pass to the program as plain ones. A right click on
    // a greyed button carries its id, and so does the release, although the pointer has left by
    // then.
    const std::tuple<int, Button, Events> cases[] = {
        {kGreyed, Button::Left, plainLeft},
        {kUnseen, Button::Left, plainLeft},
        {kGreyed,
         Button::Right,
         {{kEventButtonRightDown, kGreyed}, {kEventButtonRightUp, kGreyed}}},
        {kUnseen, Button::Right, {{kEventRightDown}, {kEventRightUp}}},
    };
    for (const auto& [id, button, events] : cases) {
        press(buttonArea(id).centre(), button);
        moveTo(kNowhere);
        release(button);
        EXPECT_EQ(heard(), events);
    }
}

TEST_F(Controls, CheckBoxesFlipAndRadioButtonsExcludeEachOther) {
    // The three values are the check box and the two radio buttons, and each case builds on the
    // one before. Clicking the radio button that is already on leaves it on.
    const std::pair<int, std::vector<bool>> cases[] = {
        {kCheck, {true, true, false}},   {kRadio2, {true, false, true}},
        {kRadio2, {true, false, true}},  {kCheck, {false, false, true}},
        {kRadio1, {false, true, false}},
    };
    const Bytes first = frame();
    for (const auto& [id, checked] : cases) {
        // The addresses are equal in the first round alone, so the picture must match before the
        // first click and differ before each later one.
        EXPECT_EQ(frame() == first, &id == &cases[0].first);
        clickButton(id);
        EXPECT_EQ((std::vector{xGetToggleButton(kCheck), xGetToggleButton(kRadio1),
                               xGetToggleButton(kRadio2)}),
                  checked);
    }
    EXPECT_TRUE(frame() == first);
}

TEST_F(Controls, MovesAndHoveringAreReportedOnRequest) {
    moveTo(kNowhere);
    // Adds to the mask in force, whereas xSetEventMask() below replaces it, so moves are no longer
    // reported there.
    xAddEventMask(eventBits(kEventMove, kEventMoveBy));
    moveTo(kNowhere + Point{3, -4});
    EXPECT_EQ(heard(),
              (Events{{kEventMove, kNowhere.x + 3, kNowhere.y - 4}, {kEventMoveBy, 3, -4}}));

    xSetEventMask(kUsualEventMask | eventBits(kEventHover));
    moveTo(buttonArea(kOk).centre());
    advance(1);
    moveTo(kNowhere);
    // One report for the arrival and one for the tick spent there, then id 0 when the pointer
    // leaves.
    EXPECT_EQ(heard(), (Events{{kEventHover, kOk}, {kEventHover, kOk}, {kEventHover, 0}}));
}

TEST_F(Controls, APadReportsPressHoldDragAndRelease) {
    for (const auto& [button, number] :
         {std::pair{Button::Left, kLeftButton}, std::pair{Button::Right, kRightButton}}) {
        press(padArea(kPad).origin(), button);
        // Each of the two ticks gives one report that the pad is held.
        advance(2);
        // The pad that was pressed keeps the mouse: dragging and release are reported for it,
        // although the pointer is over a button.
        moveTo(buttonArea(kOk).centre());
        release(button);
        EXPECT_EQ(heard(), (Events{{kEventPadDown, kPad, number},
                                   {kEventPadHeld, kPad},
                                   {kEventPadHeld, kPad},
                                   {kEventPadDrag, kPad},
                                   {kEventPadUp, kPad, number}}));
    }
    xDisablePads(kPad);
    click(padArea(kPad).origin());
    EXPECT_EQ(heard(), (Events{{kEventLeftDown}, {kEventLeftUp}}));
}

// Another window takes the focus during the press: what was pressed looks as before, and the next
// click is an ordinary one.
TEST_F(Controls, APressThatLosesTheFocusChoosesNothing) {
    const Rect arrow{bar(kSlider).arrow2X, bar(kSlider).arrow2Y, bar(kSlider).arrow2W,
                     bar(kSlider).arrow2H};
    // Each case gives the area, the button, the events of the broken press and those of the next
    // click. After the focus is lost the release is a plain one, without the item's id. The arrow
    // scrolls to 1 at the press, must not repeat during the 7 ticks, and so goes to 2 at the next
    // click.
    const std::tuple<Rect, Button, Events, Events> cases[] = {
        {buttonArea(kOk), Button::Left, {{kEventLeftUp}}, {{kEventButton, kOk}}},
        {buttonArea(kCheck), Button::Left, {{kEventLeftUp}}, {{kEventButton, kCheck}}},
        {padArea(kPad),
         Button::Left,
         {{kEventPadDown, kPad, kLeftButton}, {kEventLeftUp}},
         {{kEventPadDown, kPad, kLeftButton}, {kEventPadUp, kPad, kLeftButton}}},
        {padArea(kPad),
         Button::Right,
         {{kEventPadDown, kPad, kRightButton}, {kEventRightUp}},
         {{kEventPadDown, kPad, kRightButton}, {kEventPadUp, kPad, kRightButton}}},
        {buttonArea(kGreyed),
         Button::Right,
         {{kEventButtonRightDown, kGreyed}, {kEventRightUp}},
         {{kEventButtonRightDown, kGreyed}, {kEventButtonRightUp, kGreyed}}},
        {arrow,
         Button::Left,
         {{kEventScroll, kSlider, 1}, {kEventLeftUp}},
         {{kEventScroll, kSlider, 2}}},
    };
    for (const auto& [area, button, lost, clicked] : cases) {
        moveTo(kNowhere);
        // Taken with the pointer elsewhere; otherwise the highlight would be part of the picture.
        const Bytes before = pixels(area);
        press(area.centre(), button);
        loseFocus();
        advance(7);
        moveTo(kNowhere);
        EXPECT_EQ(heard(), lost);
        EXPECT_TRUE(pixels(area) == before);
        EXPECT_FALSE(xGetToggleButton(kCheck));

        click(area.centre(), button);
        EXPECT_EQ(heard(), clicked);
        // Clears the box for the cases that follow, and the next line throws away the events of
        // that click.
        if (xGetToggleButton(kCheck)) clickButton(kCheck);
        heard();
    }
}

TEST_F(Controls, ItemsAreAddedUpToTheViewsLimitReplacedAndRemoved) {
    // With the pad of the gallery, ids up to 32 fill the indexes 0 to 31; number 33 finds no room.
    for (int id = 2; id <= 33; ++id) xAddPads({.id = id});
    EXPECT_EQ(xGetPadsIndex(32), 31);
    EXPECT_EQ(xGetPadsIndex(33), -1);
    // Deleting the first pad moves the others down by one: 2 gets index 0 and 32 gets index 30.
    // Adding id 2 again then replaces it in place, so 32 does not move.
    xDelPads(kPad);
    xAddPads({.id = 2, .x = 7, .y = 7, .w = 1, .h = 1, .cell = 999});
    EXPECT_EQ(xGetPadsIndex(2), 0);
    EXPECT_EQ(xGetPadsIndex(32), 30);
    EXPECT_EQ(xPointOverPad(7, 7), 2);
    // There is no cell 999; drawing reports it, while adding the pad did not.
    EXPECT_EQ(xDrawPadsInd(0), kErrImageCell);
}

TEST_F(Controls, MovedAndErasedButtonsLeaveTheBackground) {
    const Bytes before = frame();
    const Rect home = buttonArea(kLabelled);
    const Bytes face = pixels(home);
    // The last argument asks for drawing at once, so the pixels can be compared without a refresh.
    xMoveButton(kLabelled, kNowhere.x, kNowhere.y, true);
    EXPECT_TRUE(pixels(buttonArea(kLabelled)) == face && pixels(home) != face);
    EXPECT_EQ(xPointOverButton(kNowhere.x, kNowhere.y), kLabelled);

    EXPECT_TRUE(xEraseButton(kLabelled));
    EXPECT_EQ(xPointOverButton(kNowhere.x, kNowhere.y), 0);
    // Moves the erased button without drawing it. It has to be given a visible state and refreshed
    // before it appears at its old place.
    xMoveButton(kLabelled, home.x, home.y, false);
    xSetButton(kLabelled, kButtonUp);
    xRefresh();
    EXPECT_TRUE(frame() == before);
}

TEST_F(Controls, PadsAreDrawnOnlyOnRequestAndTakeTheirCellAlong) {
    const int background = pixel(kNowhere);
    xAddPads({.id = 2, .x = kNowhere.x, .y = kNowhere.y, .w = 10, .h = 10, .cell = kSmallCell});
    xRefresh();
    EXPECT_EQ(pixel(kNowhere), background);
    xRefreshPads();
    // The gallery's cells are filled with the colour of their own number, so a pixel tells which
    // cell was drawn.
    EXPECT_EQ(pixel(kNowhere), kSmallCell);
    xMovePads(2, kNowhere.x + 20, kNowhere.y, true);
    EXPECT_EQ(pixel(kNowhere), background);
    EXPECT_EQ(pixel(kNowhere + Point{20, 0}), kSmallCell);
}

TEST_F(Controls, ThePointerAnimatesAndHidingItNests) {
    const host::Pointer& pointer = host::display().pointer;
    EXPECT_EQ(xSetMouseCursor(99), kErrCursor);
    inProgram([] { xSetMouseCursor(kFlickeringPointer); });
    // The pointer's two pictures change places every 4 ticks, and the hot spot has to change with
    // them.
    for (const int hotX : {2, 1, 2}) {
        advance(4);
        EXPECT_EQ(pointer.hotSpot.x, hotX);
    }
    EXPECT_EQ(xGetMouseCursor(), kFlickeringPointer);

    xMouseOff();
    xMouseOff();
    // Two calls have hidden the pointer, so one call is not enough to bring it back.
    xMouseOn();
    EXPECT_FALSE(pointer.visible);
    xMouseOn();
    EXPECT_TRUE(pointer.visible);
}

// --- Strings and edit fields ---

TEST_F(Controls, AShorterTextLeavesNoTraceOfALongerOne) {
    const auto shownAs = [](std::string_view text) {
        xSetStrv(kStatus, text);
        xRefresh();
        return frame();
    };
    const Bytes empty = frame();
    const Bytes brief = shownAs("A");
    shownAs("Quite a jolly long text");
    // The picture after the long text must equal the earlier one pixel for pixel, so the wider
    // text has to be erased in full.
    EXPECT_TRUE(brief != empty && shownAs("A") == brief && shownAs("") == empty);

    // The format yields 69 blanks and a digit. The string keeps the first 59 characters, so the
    // digit is lost.
    xSetStrvf(kStatus, "%70d", 1);
    EXPECT_EQ(shownText(kStatus), std::string(59, ' '));
}

TEST_F(Controls, AnAddedStringIsRecolouredAndReplacedWithoutTraces) {
    constexpr int kAdded = 9;
    const auto pixelsIn = [](int colour) {
        xRefresh();
        return std::ranges::count(pixels({kNowhere.x, kNowhere.y, 60, 20}), colour);
    };
    const Bytes before = frame();
    xSTRV string = g_view.strv[xGetStrvIndex(kStatus)];
    // Only the font is taken from the existing string; the fields not named here return to their
    // defaults.
    string = {.id = kAdded,
              .x = kNowhere.x,
              .y = kNowhere.y,
              .font = string.font,
              .colour = kLargeCell,
              .text = "Added"};
    xAddStrv(string);
    const auto drawn = pixelsIn(kLargeCell);
    xSetStrvColor(kAdded, kSmallCell, 0, 0);
    // The same number of pixels in the new colour means that the same letters were redrawn
    // completely.
    EXPECT_TRUE(drawn > 0 && pixelsIn(kSmallCell) == drawn);

    // Adding an id that exists replaces the string, and an empty text must wipe out the old
    // letters.
    string.text = "";
    xAddStrv(string);
    xRefresh();
    EXPECT_TRUE(frame() == before);
}

TEST_F(Controls, KeysEditTheActiveField) {
    // A click puts the cursor behind "ABC", and typing overwrites: after Home and Right, Y and Z
    // replace B and C, and "!" is appended. At either end the keys that have nothing to move over
    // or delete do nothing.
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{'Z'}, "ABCZ"},
        {{kKeyHome, kKeyRight, 'Y', 'Z', '!'}, "AYZ!"},
        {{kKeyLeft, kKeyBackspace}, "AC"},
        {{kKeyHome, kKeyLeft, kKeyBackspace, kKeyDelete}, "BC"},
        {{kKeyHome, kKeyEnd, kKeyRight, kKeyDelete, kKeyBackspace}, "AB"},
    };
    for (const auto& [keys, text] : cases) {
        xSetStre(kName, "ABC");
        clickField(kName);
        for (const int code : keys) key(code);
        key(kKeyEnter);
        EXPECT_EQ(g_eventString, text);
        EXPECT_EQ(heard(), (Events{{kEventLeftUp}, {kEventFieldDone, kName}}));
    }

    fillField(kName, "regretted");
    // Escape brings back "AB", the last text entered, and reports no finished field.
    key(kKeyEscape);
    EXPECT_EQ(fieldText(kName), "AB");
    EXPECT_EQ(heard(), Events{{kEventLeftUp}});
}

TEST_F(Controls, AFieldKeepsToItsLengthAndItsFrame) {
    xActivateStre(kName);
    type(std::string(kNameLength, 'i') + "!");
    // The field is full after kNameLength letters, so the next key goes to the program.
    EXPECT_EQ(heard(), (Events{{kEventKey, '!'}}));
    xSetStre(kName, "cut");
    type("s");
    EXPECT_EQ(fieldText(kName), "cuts");
    xTurnOffStre();

    const Bytes before = frame();
    xActivateStre(kNarrow);
    type("WWWWWWWW");
    // The narrow field is limited by its width in pixels, not by its count of characters. Letters
    // that do not fit are swallowed and do not reach the program.
    EXPECT_THAT(fieldText(kNarrow).size(), testing::AllOf(testing::Gt(1u), testing::Lt(5u)));
    EXPECT_EQ(heard(), Events{});
    // Sets more text than fits. Scrolling to its end and blinking there must not draw outside the
    // field, or the picture would differ after Escape.
    xSetStre(kNarrow, std::string(70, 'W'));
    key(kKeyEnd);
    advance(20);
    key(kKeyEscape);
    EXPECT_TRUE(frame() == before);
}

TEST_F(Controls, LeavingAFieldCommitsItEvenIfTheProgramAnswersWithADialog) {
    std::vector<std::string> committed;
    answer = [&](const xEVENT& event) {
        // A key makes the answer 1, which ends the main loop that is run below for the notice.
        if (event.what != kEventFieldDone) return int{event.what == kEventKey};
        committed.push_back(g_eventString);
        if (event.message == kNarrow) {
            xCloseDialog();
        } else {
            open(kNotice);
            xMainLoop();
            xCloseDialog();
        }
        return 0;
    };
    fillField(kName, "first");
    clickField(kNarrow);
    EXPECT_EQ(dialogId(), kNotice);
    // The blank ends the notice's loop. The notice closes, the interrupted click goes on to
    // activate the narrow field, and the 2 is typed there.
    type(" 2");
    EXPECT_EQ(fieldText(kName), "first");

    // Closing commits the narrow field, and the answer to that closes the dialog as well. The
    // level must end at 0, not below it.
    inProgram(xCloseDialog);
    EXPECT_EQ(committed, (std::vector<std::string>{"first", "2"}));
    EXPECT_EQ(g_dialogLevel, 0);
    EXPECT_EQ(xGetActiveStre(), 0);
}

TEST_F(Controls, ADialogThatACommitLeavesOpenUpsetsNoLayer) {
    answer = [](const xEVENT& event) {
        if (event.what == kEventFieldDone) open(kNotice);
        return 0;
    };
    inProgram(xCloseDialog);
    const Bytes screen = frame();
    inProgram([] {
        open(kControls);
        xActivateStre(kName);
        // The active field is committed while its dialog is closing, and the answer opens another
        // dialog in the middle of that. Both must be gone afterwards.
        xCloseDialog();
    });
    EXPECT_EQ(g_dialogLevel, 0);
    EXPECT_TRUE(frame() == screen);
}

TEST_F(Controls, TheCursorBlinksEveryFifthTick) {
    clickField(kName);
    const Bytes lit = frame();
    // Counted from the click, the cursor is lit at tick 4, dark at 5 and 9, and lit again at 10.
    for (const auto& [ticks, shown] : {std::pair{4, true}, {1, false}, {4, false}, {1, true}}) {
        advance(ticks);
        EXPECT_EQ(frame() == lit, shown);
    }
}

// --- List boxes and scroll bars ---

TEST_F(Controls, AListHoldsAThousandEntriesAcrossBlocksAndGivesThemBack) {
    // Allocates until it fails and counts. The failed attempt is counted too, which does not
    // matter because the results are compared with each other. The blocks are given back when the
    // vector goes out of scope.
    const auto freeBlocks = [] {
        std::vector<xBlock> blocks;
        while (blocks.emplace_back(1)) continue;
        return blocks.size();
    };
    const std::size_t blocksWhenEmpty = freeBlocks();
    std::vector<std::string> entries;
    // Makes one entry more than the list takes. The numbers come out of order and repeat, and each
    // text is longer than the 32 characters that are kept, so its "x" is cut off.
    for (int i = 0; i <= kMaxListEntries; ++i) entries.push_back(strf("%d%40s", i * 7 % 1001, "x"));
    xAddListboxDataList(kList, entries);
    entries.pop_back();
    for (std::string& entry : entries) entry.resize(32);
    EXPECT_EQ(listEntries(kList), entries);

    // The first character lies above ASCII and has to sort behind the digits, as it does in
    // std::string; a comparison of signed characters would put it first.
    xSetListboxData(kList, 484, entries[484] = "\xE9 changed");
    xSetListboxData(kList, kMaxListEntries, "beyond");
    // Sorts from entry 10 to the end, which -1 stands for; the first ten keep their places.
    xSortListbox(kList, 10, -1);
    std::sort(entries.begin() + 10, entries.end());
    EXPECT_EQ(listEntries(kList), entries);
    EXPECT_EQ(xGetListboxData(kList, kMaxListEntries), "");

    // A new width empties the list and must release its blocks, just as closing the dialog does
    // further down.
    xSetListboxWidth(kList, 8);
    EXPECT_THAT(listEntries(kList), testing::IsEmpty());
    EXPECT_EQ(freeBlocks(), blocksWhenEmpty);
    open(kControls);
    xAddListboxDataList(kList, entries);
    xCloseDialog();
    EXPECT_EQ(freeBlocks(), blocksWhenEmpty);
}

TEST_F(Controls, ClicksSelectAndAQuickSecondOneIsADoubleClick) {
    fillList(3);
    EXPECT_TRUE(bar(kList).disabled);
    const Bytes first = frame();
    clickListRow(kList, 0);
    clickListRow(kList, 2);
    doubleClickListRow(kList, 1);
    // Aims at the fourth row, which has no entry, so the program hears a plain click.
    click({g_view.lboxes[0].x, g_view.lboxes[0].textY + 3 * g_view.lboxes[0].rowHeight});
    Events events = heard();
    std::erase(events, Heard{kEventLeftUp});
    // The clicks on rows 0, 2 and 1 follow each other quickly, but only two on the same row make a
    // double click, and the first of them still selects.
    EXPECT_EQ(events, (Events{{kEventListSelect, kList, 0},
                              {kEventListSelect, kList, 2},
                              {kEventListSelect, kList, 1},
                              {kEventListDouble, kList, 1},
                              {kEventLeftDown}}));
    clickListRow(kList, 0);
    EXPECT_TRUE(frame() == first);
}

TEST_F(Controls, AListAndItsBarMoveTogether) {
    fillList(20);
    // With 20 entries the last top is 15, so 5 rows are visible. A page moves by 4 and keeps one
    // row in sight: 1 to 5, and 15 to 11.
    const std::pair<int, int> cases[] = {{kKeyDown, 1},    {kKeyPageDown, 5}, {kKeyEnd, 15},
                                         {kKeyPageUp, 11}, {kKeyUp, 10},      {kKeyHome, 0}};
    for (const auto& [code, top] : cases) {
        key(code);
        EXPECT_EQ(heard(), (Events{{kEventScroll, kList, top}}));
        EXPECT_EQ(xGetListboxTop(kList), top);
    }
    // The list is at its top already, so the key is not used and goes to the program.
    key(kKeyUp);
    EXPECT_EQ(heard(), (Events{{kEventKey, kKeyUp}}));

    xShowListbox(kList, 12);
    xShowListbox(kList, 9);
    // Entry 12 is brought into view as the last visible row, which makes 8 the top. Entry 9 is
    // then visible and moves nothing.
    EXPECT_EQ(xGetScrollbar(kList), 12 + 1 - kListRows);
}

TEST_F(Controls, EntriesAreDrawnNoWiderThanTheirBox) {
    fillList(20);
    const Rect beside{bar(kList).x + bar(kList).w, bar(kList).y, 20, bar(kList).h};
    const Bytes before = pixels(beside);
    xSetListboxData(kList, 9, std::string(32, 'W'));
    // Selecting the neighbouring row makes the list draw itself with the wide entry in view.
    clickListRow(kList, 10);
    EXPECT_TRUE(pixels(beside) == before);

    xSetStrv(kStatus, "Right-aligned");
    xSetScrollbar(kSlider, 40);
    xStartAnim(kSpinner);
    xSetStre(kNarrow, "Far too long");
    fillField(kName, "Valdren");
    xRefresh();
    snapshot("controls");
}

TEST_F(Controls, ABarStepsRepeatsAndDragsWithoutLeavingTraces) {
    const Bytes first = frame();
    const auto values = [] {
        std::vector<int> result;
        for (const Heard& event : heard())
            result.push_back(event.what == kEventScroll ? event.data : -1);
        return result;
    };
    press({bar(kSlider).arrow2X, bar(kSlider).arrow2Y});
    advance(7);
    release();
    // The press steps once, and holding it for 7 ticks repeats twice.
    EXPECT_EQ(values(), (std::vector{1, 2, 3}));

    click({bar(kSlider).arrow2X - 1, bar(kSlider).y});
    click({bar(kSlider).thumbMinX, bar(kSlider).y});
    click({bar(kSlider).arrow1X, bar(kSlider).arrow1Y});
    // A click on the track beside the thumb moves by 10, from 3 to 13 and back; the arrow moves by
    // 1.
    EXPECT_EQ(values(), (std::vector{13, 3, 2}));

    drag(thumbOf(kSlider), {{bar(kSlider).thumbMaxX, 0}, {-50, 300}});
    // Taking hold of the thumb reports the value as it is. After that only the horizontal position
    // counts: the pointer may leave the bar, and positions beyond an end give 100 or 0.
    EXPECT_EQ(values(), (std::vector{2, 100, 0}));
    EXPECT_TRUE(frame() == first);
}

TEST_F(Controls, ABarCopesWithAnEmptyRangeAndWithNoTravel) {
    xSetScrollbar(kSlider, 50);
    xSetScrollbarRange(kSlider, 10, 20);
    // The value keeps its relative place: halfway between 0 and 100 becomes halfway between 10 and
    // 20. Mere clipping would give 20.
    EXPECT_EQ(xGetScrollbar(kSlider), 15);
    xSetScrollbar(kSlider, 80);
    EXPECT_EQ(bar(kSlider).thumbX, bar(kSlider).thumbMaxX);
    xSetScrollbarRange(kSlider, 0, -3);
    xSetScrollbar(kSlider, 80);
    // A range whose end lies below its start counts as empty, so the value stays at 0 and the
    // thumb at its start.
    EXPECT_EQ(xGetScrollbar(kSlider), 0);
    EXPECT_EQ(bar(kSlider).thumbX, bar(kSlider).thumbMinX);

    xSetScrollbarRange(kStub, 0, 50);
    drag(thumbOf(kStub), {kNowhere});
    // The thumb has no way to go. The press and the one move each report 0, and working out the
    // value must not divide by the missing distance.
    EXPECT_EQ(heard(), Events(2, {kEventScroll, kStub, 0}));
}

// A disabled bar still shows where it stands, in shade, follows its value and takes no click.
TEST_F(Controls, ADisabledBarShowsItsThumbInShadeAndTakesNoInput) {
    const Point start = thumbOf(kSlider);
    const int lit = pixel(start);
    const Bytes first = frame();
    xDisableScrollbar(kSlider);
    xRefresh();
    EXPECT_EQ(pixel(start), g_darker[lit]);

    // The program may still set a disabled bar; the shaded thumb must move and leave its old
    // place.
    xSetScrollbar(kSlider, 100);
    const Point end = thumbOf(kSlider);
    EXPECT_EQ(pixel(end), g_darker[lit]);
    EXPECT_NE(pixel(start), g_darker[lit]);
    click({bar(kSlider).arrow1X, bar(kSlider).arrow1Y});
    EXPECT_THAT(heard(),
                testing::Not(testing::Contains(testing::Field(&Heard::what, kEventScroll))));

    xSetScrollbar(kSlider, 0);
    xEnableScrollbar(kSlider);
    xRefresh();
    EXPECT_TRUE(frame() == first);
}

TEST_F(Controls, AThumbLeavesNoTraceOnATrackCell) {
    xSBAR& stub = g_view.sbars[xGetScrollbarIndex(kStub)];
    stub.w = stub.h = 32;
    stub.trackCell = kLargeCell;
    stub.thumbCell = kSmallCell;
    // The record was changed directly, so the positions derived from it have to be worked out
    // again before drawing.
    xInitScrollbar();
    xRefresh();
    const Point start = thumbOf(kStub);
    EXPECT_EQ(pixel(start), kSmallCell);
    xSetScrollbar(kStub, 100);
    // The thumb has moved down, and its old place must show the track's cell again, not the view's
    // background.
    EXPECT_EQ(pixel(start), kLargeCell);
    EXPECT_EQ(pixel(start + Point{0, 20}), kSmallCell);
}

// --- Images and animations ---

TEST_F(Controls, StackedImagesAreDrawnFromTheBottom) {
    // Samples three points that lie progressively deeper in the stack: the top image covers the
    // first, the middle one reaches the second, and the bottom one alone reaches the third.
    const auto diagonal = [] {
        xRefresh();
        return std::vector{pixel(kStackAt), pixel(kStackAt + Point{15, 15}),
                           pixel(kStackAt + Point{25, 25})};
    };
    // Only the middle image is marked, yet the top one must still end up above it.
    xMarkImage(kMiddle);
    EXPECT_EQ(diagonal(), (std::vector<int>{kSmallCell, kMediumCell, kLargeCell}));
    // With cell 0 the middle image shows nothing, so the bottom one appears at the second point.
    xSetImage(kMiddle, 0);
    EXPECT_EQ(diagonal(), (std::vector<int>{kSmallCell, kLargeCell, kLargeCell}));

    xIMAGE circular = xCreateImage(kBottom, kLargeCell, kStackAt.x, kStackAt.y);
    // The links now lead round in a circle; drawing has to come to an end all the same.
    circular.below = circular.above = kTop;
    xAddImage(circular);
    EXPECT_EQ(diagonal().back(), kLargeCell);
}

TEST_F(Controls, MovedAndRemovedImagesLeaveTheBackground) {
    const Bytes before = frame();
    xAddImage(xCreateImage(9, kLargeCell, kNowhere.x, kNowhere.y));
    xRefresh();
    xMoveRelImage(9, 40, 0);
    xRefresh();
    EXPECT_NE(pixel(kNowhere), kLargeCell);
    EXPECT_EQ(pixel(xWhereIsImage(9)), kLargeCell);
    // Deleting restores the background at once, without a refresh. Afterwards the position reads
    // -1, -1.
    xDelImage(9);
    EXPECT_TRUE(frame() == before);
    EXPECT_EQ(xWhereIsImage(9), (Point{-1, -1}));
}

TEST_F(Controls, AnAddedAnimationMovesAndLeavesTheBackgroundWhenDeleted) {
    const Bytes before = frame();
    xAddAnim({.id = 9, .frames = 1, .cells = {kSmallCell}, .x = kNowhere.x, .y = kNowhere.y});
    xStartAnim(9);
    xRefresh();
    EXPECT_EQ(pixel(kNowhere), kSmallCell);
    xMoveRelAnim(9, 20, 0);
    xRefresh();
    EXPECT_EQ(pixel(kNowhere + Point{20, 0}), kSmallCell);
    // Deleting a running animation must also take its picture off the screen at once.
    xDelAnim(9);
    EXPECT_TRUE(frame() == before);
    EXPECT_EQ(xGetAnimIndex(9), -1);
}

TEST_F(Controls, AnAnimationPlaysItsLoopsAndSkipsNoFrame) {
    const auto restart = [] {
        xStartAnim(kSpinner);
        xRefresh();
    };
    inProgram(restart);
    std::vector<int> shown;
    for (int tick = 0; tick < 9; ++tick, advance(1)) shown.push_back(pixel(kSpinnerAt));
    // Each frame stays for 2 ticks. After its loop the animation returns to the first frame and
    // rests there.
    EXPECT_EQ(shown, (std::vector<int>{kLargeCell, kLargeCell, kMediumCell, kMediumCell, kSmallCell,
                                       kSmallCell, kLargeCell, kLargeCell, kLargeCell}));

    inProgram([&] {
        restart();
        // The program is busy for 40 ticks, far longer than the whole loop, yet the animation
        // moves on by just one frame.
        xWait(40);
    });
    EXPECT_EQ(pixel(kSpinnerAt), kMediumCell);
    xSuspendAnim(kSpinner);
    // Time that passes while the animation is suspended does not count: after resuming, the next
    // frame is the one behind the middle cell.
    advance(10);
    inProgram([] { xResumeAnim(kSpinner); });
    advance(2);
    EXPECT_EQ(pixel(kSpinnerAt), kSmallCell);
}

// The readings of a clock that has run for years pass the largest number and go on from the
// smallest; the animation takes that for a clock that went back, and keeps playing.
TEST_F(Controls, AnAnimationPlaysOnWhenTheReadingsWrapAround) {
    // Leaves a few ticks before the largest reading, so the 12 ticks below pass the wrap-around.
    advance(std::numeric_limits<int>::max() - 4);
    inProgram([] {
        xStartAnim(kSpinner);
        xRefresh();
    });
    std::set<int> shown;
    for (int tick = 0; tick < 12; ++tick, advance(1)) shown.insert(pixel(kSpinnerAt));
    // Compares which frames were seen and not their order, because the wrap may shift the timing.
    EXPECT_EQ(shown, (std::set<int>{kLargeCell, kMediumCell, kSmallCell}));
}

}  // namespace
}  // namespace gallery
