// The builder in its real window, while a window that opens elsewhere takes the focus mid-press.
#include "scenario_builder/ids/main_screen.h"
#include "tests/desktop/user.h"

namespace {

using builder::ids::main_screen::kInspect;
using rig::eventually;
using rig::kOnScreen;

class LostFocus : public testing::Test {
protected:
    LostFocus() { rig::installInto(game_.path()); }

    rig::TemporaryFolder game_;
};

TEST_F(LostFocus, AHeldButtonOrMenuItemIsNotChosen) {
    rig::User user(rig::kBuilder, game_.path());
    user.seeScreen();
    const Rect inspect = user.buttonArea(kOnScreen, kInspect);
    user.moveTo(kOnScreen, inspect.centre());
    ASSERT_TRUE(user.rests());
    const auto pointedAt = user.look(kOnScreen, inspect);
    user.press(kOnScreen, inspect.centre());
    ASSERT_TRUE(eventually([&] { return user.look(kOnScreen, inspect) != pointedAt; }));
    user.focusElsewhere();
    EXPECT_TRUE(eventually([&] { return user.look(kOnScreen, inspect) == pointedAt; }));
    user.release();
    user.focusProgram();
    ASSERT_TRUE(user.rests());
    EXPECT_TRUE(user.look(kOnScreen, inspect) == pointedAt);

    const auto [title, quit] = user.wayToMenuItem(builder::Command::Quit);
    const Rect item{quit.x, quit.y, 30, 4};
    const auto closed = user.look(kOnScreen, item);
    user.press(kOnScreen, title);
    user.moveTo(kOnScreen, quit);
    ASSERT_TRUE(eventually([&] { return user.look(kOnScreen, item) != closed; }));
    user.focusElsewhere();
    EXPECT_TRUE(eventually([&] { return user.look(kOnScreen, item) == closed; }));
    user.release();
    user.focusProgram();
    EXPECT_TRUE(user.rests());

    // Both still work.
    user.clickButton(kOnScreen, kInspect);
    EXPECT_TRUE(eventually([&] { return user.look(kOnScreen, inspect) != pointedAt; }));
    user.chooseMenu(builder::Command::Quit);
    user.seeItEnd();
}

}  // namespace
