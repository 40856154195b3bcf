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
    // With the press held and `area` changed by it, another window takes the focus: the area looks
    // as it did before the press, and the release that follows chooses nothing.
    const auto loseTheFocusDuringThePress = [&](const Rect& area, const auto& unpressed) {
        ASSERT_TRUE(eventually([&] { return user.look(kOnScreen, area) != unpressed; }));
        user.focusElsewhere();
        EXPECT_TRUE(eventually([&] { return user.look(kOnScreen, area) == unpressed; }));
        user.release();
        user.focusProgram();
        ASSERT_TRUE(user.rests());
        EXPECT_TRUE(user.look(kOnScreen, area) == unpressed);
    };

    const Rect inspect = user.buttonArea(kOnScreen, kInspect);
    user.moveTo(kOnScreen, inspect.centre());
    ASSERT_TRUE(user.rests());
    const auto pointedAt = user.look(kOnScreen, inspect);
    user.press(kOnScreen, inspect.centre());
    loseTheFocusDuringThePress(inspect, pointedAt);

    const auto [title, quit] = user.wayToMenuItem(builder::Command::Quit);
    const Rect item{quit.x, quit.y, 30, 4};
    const auto closed = user.look(kOnScreen, item);
    user.press(kOnScreen, title);
    user.moveTo(kOnScreen, quit);
    loseTheFocusDuringThePress(item, closed);

    // Both still work.
    user.clickButton(kOnScreen, kInspect);
    EXPECT_TRUE(eventually([&] { return user.look(kOnScreen, inspect) != pointedAt; }));
    user.chooseMenu(builder::Command::Quit);
    user.seeItEnd();
}

}  // namespace
