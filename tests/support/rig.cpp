/*
 * Drives one program from a test as its user would. launch puts the program in a LockStep; after
 * that the input steps, from click and key up to clickButton and chooseMenu, come down to send,
 * which injects a host input and lets the program settle unless input is being held back. The
 * questions about views read the library's global records, so they see the state of the program's
 * last turn. Steps that need another program run in a forked child, before the test launches its
 * own.
 */
#include "tests/support/rig.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "library/core/resources.h"
#include "library/graphics/fonts.h"
#include "library/graphics/lines.h"
#include "library/ui/buttons.h"
#include "library/ui/layers.h"
#include "library/ui/list_boxes.h"
#include "library/ui/redraw.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "tests/support/places.h"
#include "tests/support/png.h"

namespace rig {
namespace {

using Kind = host::Input::Kind;

// Tests give points relative to the library's offset: with an offset of 40, 20 the point 5, 5 is
// 45, 25 on the screen.
Point onScreen(Point point) { return point + Point{g_xOffsetX, g_xOffsetY}; }

// The scan code of the key that bears a character on a US keyboard.
int scanCodeOf(int character) {
    // A character's place in the string is its scan code, as with 'a' at place 30; '?' fills the
    // places of keys without one. Capitals are looked up as small letters, and what is not found,
    // such as '!', gives 0.
    constexpr std::string_view kKeys =
        "?\0331234567890-=\b\tqwertyuiop[]\r?asdfghjkl;'`?\\zxcvbnm,./??? ";
    const std::size_t place = kKeys.find(static_cast<char>(std::tolower(character)));
    return place == std::string_view::npos ? 0 : static_cast<int>(place);
}

const xLBOX& listBox(int id) { return itemWithId(g_view.lboxes, g_view.numlboxes, id); }

}  // namespace

Rig::Rig() {
    std::filesystem::create_directories(gameFolder());
    mountDrives("D:cd=" + mediumFolder().string());
}

Rig::~Rig() { dos::faults::clear(); }

void Rig::mountDrives(std::string_view drives) {
    EXPECT_EQ(dos::mount(drives, gameFolder().string()), std::nullopt);
}

std::filesystem::path Rig::hostPath(std::string_view path) const {
    std::string relative = upperCase(path);
    std::ranges::replace(relative, '\\', '/');
    return gameFolder() / relative;
}

std::filesystem::path Rig::otherFolder(std::string_view name) const {
    std::filesystem::create_directories(folder_.path() / name);
    return folder_.path() / name;
}

std::string Rig::readText(std::string_view path) const {
    return std::string(bytesText(readFile(path)));
}

void Rig::writeFile(std::string_view path, ByteView data) const {
    writeHostFile(hostPath(path), data);
}

void Rig::writeText(std::string_view path, std::string_view text) const {
    writeFile(path, textBytes(text));
}

int Rig::failEachWrite(const std::function<void()>& attempt, const std::function<void()>& check) {
    // Each round repeats the attempt with the next write step failing, until a round meets no
    // failure. For an attempt of three steps the fourth round goes through and the result is 3;
    // `check` runs after the first three only.
    for (int step = 1;; ++step) {
        SCOPED_TRACE(strf("with write step %d failing", step));
        dos::faults::failWriteStep(step);
        attempt();
        const bool failed = dos::faults::writeStepFailed();
        dos::faults::clear();
        if (!failed || HasFailure()) return step - 1;
        check();
    }
}

void Rig::launch(const Entry& entry, const Arguments& arguments) {
    ASSERT_EQ(program_, nullptr) << "a second program needs a process of its own";
    program_ = std::make_unique<LockStep>([=] { return entry(arguments); });
}

void Rig::start(const Entry& entry, const Arguments& arguments) {
    launch(entry, arguments);
    settle();
}

void Rig::closeWindow() {
    host::headless::requestClose();
    settle();
}

void Rig::separately(const std::function<void()>& steps) {
    ASSERT_EQ(statusApart(steps), 0) << "the separate steps failed";
}

int Rig::statusApart(const std::function<void()>& steps) {
    if (program_) {
        ADD_FAILURE() << "separate steps must come before the test's own program";
        return -1;
    }
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            steps();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // _exit runs no destructors, so a program that the steps launched is closed here, which
        // also joins its thread.
        program_.reset();
        std::fflush(nullptr);
        _exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // This is the raw status from waitpid: 0 only if the child exited with 0, so a crash counts as
    // a failure too.
    return status;
}

void Rig::holdingBack(const std::function<void()>& steps) {
    const bool before = std::exchange(holdingBack_, true);
    steps();
    holdingBack_ = before;
}

void Rig::inOneBurst(const std::function<void()>& steps) {
    holdingBack(steps);
    // Only the outermost burst gives the program its turn. type nests one burst for each key, and
    // the whole text still goes in before the program handles it.
    if (!holdingBack_) settle();
}

void Rig::send(host::Input input) {
    input.at = pointer_;
    // A key stroke counts as one input, its release being left out, while a mouse click counts as
    // two or, if the pointer moves first, three.
    if (input.kind != Kind::KeyUp) ++inputCount_;
    host::headless::inject(input);
    if (!holdingBack_) settle();
}

void Rig::key(int code) {
    // Codes below kScanCodeBase are characters and get their scan code from the table; for the
    // others, what is left above the base is the scan code and there is no character.
    const bool plain = code < kScanCodeBase;
    host::Input input{Kind::KeyDown, plain ? code : 0,
                      plain ? scanCodeOf(code) : code - kScanCodeBase};
    inOneBurst([&] {
        send(input);
        input.kind = Kind::KeyUp;
        send(input);
    });
}

void Rig::type(std::string_view text) {
    inOneBurst([&] {
        for (const char c : text) key(c);
    });
}

void Rig::moveTo(Point point) {
    point = onScreen(point);
    point = {std::clamp(point.x, 0, host::kScreenRect.right()),
             std::clamp(point.y, 0, host::kScreenRect.bottom())};
    // A move to where the pointer already is sends nothing, and so gives the program no turn.
    if (std::exchange(pointer_, point) != point) send({.kind = Kind::Move});
}

void Rig::press(Point point, Button button) {
    moveTo(point);
    send({.kind = Kind::Press, .button = button});
}

void Rig::release(Button button) { send({.kind = Kind::Release, .button = button}); }

void Rig::click(Point point, Button button) {
    press(point, button);
    release(button);
}

void Rig::drag(Point from, std::initializer_list<Point> through) {
    press(from);
    for (const Point point : through) moveTo(point);
    release();
}

void Rig::loseFocus() { send({.kind = Kind::FocusLost}); }

void Rig::clickButton(int id) {
    const Point middle = buttonArea(id).centre();
    ASSERT_EQ(xPointOverButton(middle.x, middle.y), id)
        << "in view " << xCurrentView() << " the button is in state " << buttonState(id);
    click(middle);
}

void Rig::clickField(int id) {
    const xSTRE& field = itemWithId(g_view.stre, g_view.numstre, id);
    ASSERT_TRUE(field.enabled) << "field " << id;
    click(Rect::fromCorners(field.x1, field.y1, field.x2, field.y2).centre());
}

void Rig::fillField(int id, std::string_view text) {
    clickField(id);
    // From the end of the text, one backspace for each character empties the field, wherever the
    // click put the caret.
    key(kKeyEnd);
    type(std::string(fieldText(id).size(), kKeyBackspace));
    type(text);
}

void Rig::clickListRow(int id, int entry) {
    ASSERT_LT(entry, listBox(id).count);
    xShowListbox(id, entry);
    xRefresh();
    // The list is scrolled first, so that `top` is right for the row: entry 7 with top 5 and rows
    // 10 high is clicked 22 below textY.
    const xLBOX& list = listBox(id);
    click({list.x + list.w / 2, list.textY + (entry - list.top) * list.rowHeight + 2});
    // A later click on the same row is one of its own.
    constexpr int kDoubleClickTicks = 5;
    if (!holdingBack_) advance(kDoubleClickTicks);
}

void Rig::doubleClickListRow(int id, int entry) {
    // While input is held back clickListRow does not advance the clock, which would otherwise part
    // the two clicks.
    inOneBurst([&] {
        clickListRow(id, entry);
        clickListRow(id, entry);
    });
}

void Rig::chooseMenu(int code) {
    ASSERT_EQ(dialogId(), 0) << "the menu is out of reach";
    const auto [title, item] = wayToMenuItem(g_screen.menuid, code);
    drag(title, {item});
}

int Rig::dialogId() { return g_dialogLevel > 0 ? int{g_dialog.id} : 0; }

std::string Rig::shownText(int id) {
    return itemWithId(g_view.strv, g_view.numstrv, id).text.str();
}

std::string Rig::fieldText(int id) {
    return itemWithId(g_view.stre, g_view.numstre, id).text.str();
}

int Rig::buttonState(int id) {
    // What the pointer happens to rest on does not matter to a test.
    const int state = itemWithId(g_view.buttons, g_view.numbuttons, id).state;
    return state == kButtonHighlighted ? kButtonUp : state;
}

Rect Rig::buttonArea(int id) { return areaOf(itemWithId(g_view.buttons, g_view.numbuttons, id)); }

Rect Rig::padArea(int id) { return areaOf(itemWithId(g_view.pads, g_view.numpads, id)); }

std::vector<std::string> Rig::listEntries(int id) {
    std::vector<std::string> entries(listBox(id).count);
    for (int i = 0; i < std::ssize(entries); ++i) entries[i] = xGetListboxData(id, i);
    return entries;
}

int Rig::selectedEntry(int id) { return listBox(id).selected; }

int Rig::pixel(Point point) { return xGetPixel(point.x, point.y); }

Bytes Rig::pixels(Rect area) {
    Bytes result;
    for (int y = area.y; y <= area.bottom(); ++y) {
        for (int x = area.x; x <= area.right(); ++x) result.push_back(pixel({x, y}));
    }
    return result;
}

Bytes Rig::frame() { return {host::display().pixels.begin(), host::display().pixels.end()}; }

void Rig::snapshot(std::string_view name) {
    if (const char* folder = std::getenv("QK_SHOTS")) {
        writeHostFile(strf("%s/%s.png", folder, name), encodePng(host::display()));
    }
}

}  // namespace rig
