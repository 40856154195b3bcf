/*
 * Turns steps given as dialog, item or menu ids into desktop coordinates and sends them to a
 * running program. The test process loads the program's resource file itself and finds the areas
 * there, without asking the program; that loaded file is shared state, so the static lookups also
 * need a living User. Points in a dialog get the dialog's origin added before they go out.
 */
#include "tests/desktop/user.h"

#include "common/resource_ids.h"
#include "library/vexa3.h"
#include "tests/support/places.h"

namespace rig {
namespace {

xSCREEN mainScreen() { return xGetResource<xSCREEN>(kResScreen, common::kMainScreen).value(); }
xDIALOG dialogOf(int id) { return xGetResource<xDIALOG>(kResDialog, id).value(); }

Point originOf(int dialog) {
    return dialog == kOnScreen ? Point{} : areaOf(dialogOf(dialog)).origin();
}

xVIEW viewOf(int dialog) {
    const int id = dialog == kOnScreen ? mainScreen().viewid : dialogOf(dialog).viewid;
    return xGetResource<xVIEW>(kResView, id).value();
}

}  // namespace

User::User(const Program& program, const std::filesystem::path& game, const std::string& drives)
    : process_(desktop_.start({program.binary}, game, {"QK_DRIVES=" + drives})) {
    // The members come first, so the program already shows its window when the test opens the
    // resource file for itself.
    EXPECT_EQ(dos::mount("", (mediumFolder() / "VIRURIZI").string()), std::nullopt);
    xSetResourceFile(program.resourceFile);
    EXPECT_EQ(xInitResources(), kNoError);
}

User::~User() { xCloseResources(); }

void User::seeScreen() const {
    const xMENU menu = xGetResource<xMENU>(kResMenu, mainScreen().menuid).value();
    // This point has the menu's back colour once the fade is over; only then is it worth asking
    // whether the program rests.
    const Point onBar{host::kScreenRect.right(), 0};
    EXPECT_TRUE(
        eventually([&] { return desktop_.colourAt(onBar) == shownColour(menu.backColour); }));
    EXPECT_TRUE(rests());
}

void User::keys(const std::string& names) const { desktop_.run("xdotool key " + names); }

void User::enter(const std::string& text) const {
    desktop_.run("xdotool type '" + text + "' && xdotool key Return");
}

void User::click(int dialog, Point at) const { desktop_.click(originOf(dialog) + at); }

void User::drag(int dialog, Point from, Point to) const {
    from = originOf(dialog) + from;
    to = originOf(dialog) + to;
    // One xdotool call does all four steps in order, so the button is down throughout the move.
    desktop_.run(strf("xdotool mousemove %d %d mousedown 1 mousemove %d %d mouseup 1", from.x,
                      from.y, to.x, to.y));
}

void User::moveTo(int dialog, Point at) const {
    at = originOf(dialog) + at;
    desktop_.run(strf("xdotool mousemove %d %d", at.x, at.y));
}

void User::press(int dialog, Point at) const {
    at = originOf(dialog) + at;
    desktop_.run(strf("xdotool mousemove %d %d mousedown 1", at.x, at.y));
}

void User::release() const { desktop_.run("xdotool mouseup 1"); }

Rect User::buttonArea(int dialog, int id) {
    const xVIEW view = viewOf(dialog);
    return areaOf(itemWithId(view.buttons, view.numbuttons, id));
}

void User::clickButton(int dialog, int id) const { click(dialog, buttonArea(dialog, id).centre()); }

void User::clickField(int dialog, int id) const {
    const xVIEW view = viewOf(dialog);
    const xSTRE& field = itemWithId(view.stre, view.numstre, id);
    click(dialog, Rect::fromCorners(field.x1, field.y1, field.x2, field.y2).centre());
}

void User::clickListRow(int dialog, int id, int row) const {
    const xVIEW view = viewOf(dialog);
    const xLBOX& list = itemWithId(view.lboxes, view.numlboxes, id);
    // Rows count from 0: at a height of 10, row 3 lies 30 below `textY`.
    click(dialog, {list.textX, list.textY + row * list.rowHeight});
}

std::pair<Point, Point> User::menuWay(int code) {
    return rig::wayToMenuItem(mainScreen().menuid, code);
}

void User::chooseMenuItem(int code) const {
    // The button is pressed on the menu's title and released on the item.
    const auto [title, item] = menuWay(code);
    drag(kOnScreen, title, item);
}

std::vector<std::uint32_t> User::look(int dialog, Rect area) const {
    const Point origin = originOf(dialog);
    return desktop_.colours(area.moved(origin.x, origin.y));
}

// A program still running after the wait gives an empty result, which differs from 0 and fails as
// well.
void User::seeItEnd() { EXPECT_EQ(process_.finish(), 0) << process_.output() << process_.errors(); }

}  // namespace rig
