/*
 * Drives the menu bar with simulated mouse and keyboard input and compares the events that the
 * program hears. A step opens or drags through a menu, and expectEnd() then checks that tracking
 * is over, that exactly the expected events arrived and that the screen looks as it did with the
 * menu closed. That last check needs every change of the menu's look to be undone first.
 */
#include "tests/library/gallery.h"

namespace gallery {
namespace {

constexpr Point kFileTitle{12, 8};
constexpr Point kEditTitle{55, 8};
constexpr Point kMap{300, 300};

class Menu : public Gallery {
protected:
    // Rows lie one menu height plus one pixel apart. With a height of 15, item 0 would be 18 below
    // the title's point and item 1 34 below it.
    static Point row(Point title, int item) {
        return title + Point{0, (xGetMenuHeight() + 1) * (item + 1) + 2};
    }

    // The click that ends a menu reaches nothing else.
    void expectEnd(const Events& events) {
        EXPECT_FALSE(g_menuTracking);
        Events all = heard();
        std::erase(all, Heard{kEventLeftUp});
        EXPECT_EQ(all, events);
        EXPECT_TRUE(frame() == closed_);
    }

    void SetUp() override {
        Gallery::SetUp();
        // Must come before the picture is taken and gives the tests a disabled first item.
        xSetMenuItem(kNew, false);
        closed_ = frame();
    }

private:
    Bytes closed_;
};

TEST_F(Menu, ADragChoosesTheItemItEndsOn) {
    const std::pair<Point, Events> cases[] = {
        {row(kFileTitle, 0), {}},  // disabled
        {row(kFileTitle, 1), {{kEventMenu, kSave}}},
        {row(kFileTitle, 2), {}},  // a separator
        {row(kFileTitle, 3), {{kEventMenu, kQuit}}},
        {kMap, {}},
        {kFileTitle, {}},
        {kEditTitle, {}},
    };
    for (const auto& [end, events] : cases) {
        // Each drag crosses the Save row before it goes to its end, so a menu that kept the last
        // item it passed would fail the empty cases.
        drag(kFileTitle, {row(kFileTitle, 1), end});
        expectEnd(events);
    }

    press(kFileTitle, rig::Button::Right);
    moveTo(kEditTitle);
    moveTo(row(kEditTitle, 0));
    snapshot("menu_edit");
    release(rig::Button::Right);
    // Just the left button's release is filtered out in expectEnd(), so a right release that
    // leaked through would show here.
    expectEnd({{kEventMenu, kUndo}});
}

TEST_F(Menu, ADragThatLosesTheFocusChoosesNothing) {
    press(kFileTitle);
    moveTo(row(kFileTitle, 1));
    ASSERT_TRUE(g_menuTracking);
    loseFocus();
    expectEnd({});
    // An ordinary drag afterwards shows that the broken one left no state behind.
    drag(kFileTitle, {row(kFileTitle, 1)});
    expectEnd({{kEventMenu, kSave}});
}

TEST_F(Menu, AClickOnATitleLeavesItOpen) {
    const std::pair<std::function<void()>, Events> cases[] = {
        {[&] { click(row(kFileTitle, 3)); }, {{kEventMenu, kQuit}}},
        {[&] { click(kMap); }, {}},
        {[&] { click(kFileTitle); }, {}},
        {[&] { key(kKeyEscape); }, {}},
        {[&] { key(functionKey(2)); }, {{kEventMenu, kSave}}},
        {[&] {
             click(row(kFileTitle, 0));
             click(kEditTitle);
             click(row(kEditTitle, 0));
         },
         {{kEventMenu, kUndo}}},
    };
    for (const auto& [steps, events] : cases) {
        click(kFileTitle);
        moveTo(row(kFileTitle, 1));
        snapshot("menu_file");
        ASSERT_TRUE(g_menuTracking);
        steps();
        expectEnd(events);
    }

    click(kFileTitle);
    // The menu is still open here; closing the window must end the program normally all the same.
    closeWindow();
    EXPECT_EQ(exitStatus(), kExitSuccess);
}

TEST_F(Menu, RenamedTitlesAndItemsShowTheirNewTextsAndKeepTheirCodes) {
    // Leaves the menu closed again, so that it can be called repeatedly and the next click opens
    // the menu anew.
    const auto dropDown = [&] {
        click(kFileTitle);
        const Bytes shown = frame();
        key(kKeyEscape);
        return shown;
    };
    const Bytes first = dropDown();
    xSetMenuItemName(kQuit, "A name that is longer than its record");
    const Bytes renamed = dropDown();
    xSetMenuTitleName(1, "Fill");
    EXPECT_TRUE(first != renamed && renamed != dropDown());

    // The old title has to be back because expectEnd() compares with the first picture. The drag
    // ends 120 pixels further right, which the longer item name must have made part of the menu.
    xSetMenuTitleName(1, "File");
    drag(kFileTitle, {row(kFileTitle, 3) + Point{120, 0}});
    expectEnd({{kEventMenu, kQuit}});
}

TEST_F(Menu, TakesClicksAndKeysOnlyWhileItIsInReach) {
    key(functionKey(2));
    expectEnd({{kEventMenu, kSave}});

    const std::pair<std::function<void()>, std::function<void()>> cases[] = {
        {[] { xSetMenuTitle(1, false); }, [] { xSetMenuTitle(1, true); }},
        {xDisableMenu, xEnableMenu},
        {[] {
             open(kNotice, {0, 0});
         },
         xCloseDialog},
    };
    for (const auto& [block, unblock] : cases) {
        block();
        click(kFileTitle);
        key(functionKey(2));
        // Comes before the check, as an open dialog or a greyed title would differ from the
        // picture of the closed menu.
        unblock();
        expectEnd({{kEventLeftDown}, {kEventKey, functionKey(2)}});
    }
}

}  // namespace
}  // namespace gallery
