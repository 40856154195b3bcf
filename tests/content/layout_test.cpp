/*
 * Makes sure that layout mistakes stop the build with a runtime error that says what is wrong, and
 * that a group's rule is drawn or left out by the room it has. The faults in the table show while
 * the form is laid out; a dialog over the menu bar shows when the resources are written.
 */
#include <gmock/gmock.h>

#include "content/theme/form.h"
#include "content/theme/theme.h"
#include "tests/support/folders.h"

namespace content {
namespace {

constexpr Rect kRoom{20, 50, 60, 24};

TEST(Layout, AFaultyOneFailsTheBuild) {
    const std::pair<const char*, void (*)(Form&)> faults[] = {
        {"id of its own", [](Form& form) { form.pad(1, kRoom), form.pad(1, kRoom); }},
        {"no room for edit field 11",
         [](Form& form) {
             // The ids differ, so the first ten fields pass and the eleventh breaks the limit.
             for (int id = 1; id <= 11; ++id) form.field(id, kRoom.origin(), 100, 9);
         }},
        {"button 1 lies outside", [](Form& form) { form.button(1, kRoom.moved(121, 0), "OK"); }},
        {"does not fit a button", [](Form& form) { form.button(1, kRoom, "Much too long"); }},
        {"pixels and has 60", [](Form& form) { form.label(kRoom, "Much too long"); }},
        {"defined twice", [](Form& form) { form.finish(), form.finish(); }},
        {"name a_name_of_twenty_ch. is too long",
         [](Form& form) {
             form.layout().resources().addFilePicture(1, "a_name_of_twenty_ch.", 0, 8, 8);
         }},
    };
    for (const auto& [complaint, fault] : faults) {
        // Fresh resources keep a failed form from affecting the next case. For the button outside,
        // kRoom ends at 80; moved by 121 it ends at 201, one pixel past the width of 200.
        Resources resources("TEST.FGI", "");
        Form form(resources, {.id = 1, .width = 200, .height = 120});
        const auto layOut = [&, fault = fault] { fault(form); };
        EXPECT_THAT(layOut,
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
    }
}

// The rule after a group's caption is drawn only where there is room for more than a stub of it.
TEST(Layout, AGroupsRuleIsWholeOrLeftOut) {
    constexpr std::string_view kCaption = "Backdrop (not saved)";
    const int captionEnd = themeFont(common::kTextFont).width(kCaption) + 8;
    // One room on each side of the threshold: 4 pixels after the caption leave no rule, 40 do; the
    // change comes at 12.
    for (const int room : {captionEnd + 4, captionEnd + 40}) {
        Resources resources("TEST.FGI", "");
        Form form(resources, {.id = 1, .width = 300, .height = 120});
        const Canvas before = form.canvas();
        const Point at{20, 40};
        form.group(at, room, kCaption);
        // The last column of the group at half the font's height: a rule drawn whole reaches it,
        // so one pixel decides.
        const Point end{at.x + room - 1, at.y + themeFont(common::kTextFont).height() / 2};
        EXPECT_EQ(form.canvas().get(end.x, end.y) != before.get(end.x, end.y),
                  room > captionEnd + 12)
            << room;
    }
}

TEST(Layout, ADialogThatCoversTheMenuBarFailsTheBuild) {
    const rig::TemporaryFolder folder;
    const Medium medium(folder.path());
    for (const int top : {kMenuBarHeight + 1, kMenuBarHeight}) {
        Resources resources("TEST.FGI", "");
        Form::screen(resources, 1).finish();
        Form(resources, {.id = 1, .width = 200, .height = 120, .at = Point{0, top}}).finish();
        // The faulty dialog still gets through finish(); the check comes in write(), so that is
        // the call under test.
        const auto write = [&] { resources.write(medium); };
        if (top > kMenuBarHeight) {
            EXPECT_NO_THROW(write());
        } else {
            EXPECT_THAT(write, testing::ThrowsMessage<std::runtime_error>(
                                   testing::HasSubstr("dialog 1 covers the menu bar")));
        }
    }
}

}  // namespace
}  // namespace content
