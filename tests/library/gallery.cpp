/*
 * Builds a resource file with one screen and a set of dialogs, starts a program on it, and lets
 * tests act inside that program. SetUp must write the file before the start, since configure()
 * names it as the program's resource file. The screen and the dialogs share the same callbacks,
 * which record events and phases in file-level lists until a test collects them. To run code
 * within the program, a test stores a function and sends a reserved key, and onEvent calls the
 * function when the key arrives.
 */
#include "tests/library/gallery.h"

#include <utility>

#include "content/theme/form.h"

namespace gallery {
namespace {

using namespace content;

constexpr std::string_view kContainer = "GALLERY.FGI";
constexpr int kMenu = 1;
// Reserved for inProgram(): onEvent swallows it, so no menu item or button here may use it as a
// shortcut.
constexpr int kStepsKey = functionKey(10);

// Callbacks fill these two lists, and only heard() and phases() empty them.
Events l_heard;
std::vector<int> l_phases;
std::function<void()> l_steps;

void addScreen(Resources& resources) {
    addMenu(resources, kMenu,
            {{"File", {{kNew, "New"}, {kSave, "Save", functionKey(2), "F2"}, {}, {kQuit, "Quit"}}},
             {"Edit", {{kUndo, "Undo", ctrlKey('Z'), "Ctrl+Shift+Z"}}}});
    Form form = Form::screen(resources, kMenu);
    form.button(kOk, {10, 440, kButtonWidth, kButtonHeight}, "Main");
    // Covers y from 20 to 420, so a press at {100, 100} on the bare screen lands in the pad, and
    // the button at 440 stays clear of it.
    form.pad(kPad, {0, 20, 640, 400});
    form.finish();
}

void addPlainItems(Layout& layout) {
    layout.add(xBUTTON{.id = kLabelled, .x = 20, .y = 50, .w = 80, .h = 22, .label = "Label"});
    layout.add(xBUTTON{
        .id = kGreyed, .x = 110, .y = 50, .w = 80, .h = 22, .shortcut = 'g', .label = "Greyed"});
    // legal() never sets a state for this button, unlike the others in the row.
    layout.add(xBUTTON{
        .id = kUnseen, .x = 200, .y = 50, .w = 80, .h = 22, .shortcut = 'u', .label = "Unseen"});
    layout.add(
        xBUTTON{.id = kCheck, .x = 20, .y = 80, .w = 80, .h = 16, .label = "Check", .toggle = 1});
    // Both radio buttons carry the number 2 in toggle, where the check box has 1, and only the
    // first of them starts out checked.
    layout.add(xBUTTON{.id = kRadio1,
                       .x = 110,
                       .y = 80,
                       .w = 80,
                       .h = 16,
                       .label = "One",
                       .toggle = 2 | kToggleRadio | kToggleChecked});
    layout.add(xBUTTON{.id = kRadio2,
                       .x = 200,
                       .y = 80,
                       .w = 80,
                       .h = 16,
                       .label = "Two",
                       .toggle = 2 | kToggleRadio});
    for (const int kind : {kPrimLine, kPrimOutline, kPrimFilled, kPrimBevel}) {
        // The kind serves as the id as well, so the kinds must differ. Each shape is 20 wide and
        // the step is 28, which leaves gaps of 8.
        layout.add(xPRIM{kind, kind, 270 + 28 * kind, 50, 290 + 28 * kind, 70, kWhite, kGrey[0]});
    }
    layout.addConstant({.id = 1,
                        .x = 300,
                        .y = 80,
                        .font = common::kTextFont,
                        .colour = kWhite,
                        .text = "Constant"},
                       {300, 80, 80, 16});
}

void addPictures(Layout& layout) {
    // Each cell is filled with its own id as the colour, so a single pixel tells which cell is
    // showing.
    layout.resources().addCell(kLargeCell, Canvas(30, 30, kLargeCell));
    layout.resources().addCell(kMediumCell, Canvas(20, 20, kMediumCell));
    layout.resources().addCell(kSmallCell, Canvas(10, 10, kSmallCell));
    const auto [x, y] = kStackAt;
    // All three images start at the same point, and the lower ones are larger and stick out. The
    // below and above links form one chain and must agree in both directions.
    layout.add(xIMAGE{.id = kTop, .cell = kSmallCell, .x = x, .y = y, .below = kMiddle});
    layout.add(xIMAGE{
        .id = kMiddle, .cell = kMediumCell, .x = x, .y = y, .below = kBottom, .above = kTop});
    layout.add(xIMAGE{.id = kBottom, .cell = kLargeCell, .x = x, .y = y, .above = kMiddle});
    // The cells shrink from 30 to 10 pixels, so without erasing, the rim of a larger one would
    // stay around the next.
    layout.add(xANIM{.id = kSpinner,
                     .loops = 1,
                     .frames = 3,
                     .cells = {kLargeCell, kMediumCell, kSmallCell},
                     .delays = {2, 2, 2},
                     .alwaysErase = 1,
                     .x = kSpinnerAt.x,
                     .y = kSpinnerAt.y});
}

void addControls(Resources& resources) {
    Form form(resources, {kControls, 430, 330});
    form.title("Controls");
    addPlainItems(form.layout());
    addPictures(form.layout());
    form.field(kName, {20, 110}, 160, kNameLength);
    // Its length limit is the longest ItemText, whatever fits into the 50 pixels.
    form.field(kNarrow, {200, 110}, 50, ItemText::kMaxLength);
    form.text(kStatus, {260, 110, 150, 18}, Style::Value, kAlignRight);
    form.list(kList, {20, 140}, 160, kListRows);
    // kTakesLeftRight makes the arrow keys scroll this bar, so they do not arrive as key events.
    form.scrollBar(kSlider, {200, 140, 200, kScrollBarWidth}, kTakesLeftRight);
    // The thumb is only 2 pixels smaller than the bar each way, which leaves it hardly any room to
    // move.
    form.layout().add(xSBAR{.id = kStub,
                            .x = 200,
                            .y = 180,
                            .w = 12,
                            .h = 12,
                            .thumbColour = kWhite,
                            .thumbW = 10,
                            .thumbH = 10});
    form.pad(kPad, {20, 240, 100, 40});
    form.okCancel(kOk, kCancel);
    form.finish();
}

void addDialogs(Resources& resources) {
    Form(resources, {kFullScreen, 640, 480, Point{}, false, kLightSkin}).finish();

    Canvas cells(3 * kFrameCellSize, 3 * kFrameCellSize);
    // Nine squares, each with its own colour, numbered row by row: column 2 of row 1 gets
    // kFirstFrameColour + 2 + 3 * 1, that is 5 above the first. A wrongly placed piece of the
    // frame can thus be told by its colour.
    cells.paint(cells.bounds(), [](int x, int y) {
        return kFirstFrameColour + x / kFrameCellSize + 3 * (y / kFrameCellSize);
    });
    const int bitmap = resources.freshId();
    resources.addPicture(bitmap, cells);

    const auto add = [&](int id, int tiled, int flags) {
        // The values follow the member order of xDIALOG, so a change there must be repeated here.
        // The casts are needed because braces do not allow an int to be narrowed.
        resources.add(kResDialog, xDIALOG{id,
                                          30,
                                          40,
                                          210,
                                          120,
                                          1,
                                          {bitmap},
                                          common::viewOfDialog(id),
                                          std::uint8_t(tiled),
                                          0,
                                          std::uint8_t(flags)});
    };
    add(kNotice, 0, kPhaseOpened | kPhaseRevived);
    add(kFramed, 1, 0);
    // No view is added under this dialog's view id, unlike for the other three.
    add(kViewless, 0, kAllPhases);
    add(kOverfull, 0, kAllPhases);
    const xBUTTON ok{.id = kOk, .x = 60, .y = 80, .w = 80, .h = 22, .label = "OK"};
    resources.add(kResView,
                  xVIEW{.id = common::viewOfDialog(kNotice), .numbuttons = 1, .buttons = {ok}});
    resources.add(kResView, xVIEW{.id = common::viewOfDialog(kFramed)});
    // Announces three list boxes without describing any.
    resources.add(kResView, xVIEW{.id = common::viewOfDialog(kOverfull), .numlboxes = 3});
}

bool configure() {
    xSetInitSound(false);
    xSetInitComm(false);
    // Must be the name under which SetUp writes the resources.
    xSetResourceFile(kContainer);
    return true;
}

void onPhase(int phase) { l_phases.push_back(phase); }

void legal() {
    // One function serves the screen and all dialogs, so it also sets buttons that the current
    // view does not have.
    for (const int id : {kOk, kCancel, kLabelled, kCheck, kRadio1, kRadio2}) {
        xSetButton(id, kButtonUp);
    }
    xSetButton(kGreyed, kButtonDisabled);
}

}  // namespace

void Gallery::SetUp() {
    Resources resources(std::string(kContainer), "");
    addTheme(resources);
    // The two cursors name each other as next and so alternate without end; hotX, 1 or 2, tells
    // them apart.
    resources.add(kResCursor,
                  xCURSOR{.id = kFlickeringPointer, .hotX = 1, .next = kFlickeringPointer + 1});
    resources.add(kResCursor,
                  xCURSOR{.id = kFlickeringPointer + 1, .hotX = 2, .next = kFlickeringPointer});
    addScreen(resources);
    addControls(resources);
    addDialogs(resources);
    resources.write(Medium(gameFolder()));

    const auto work = [] {
        xSetPal(common::kGamePalette);
        xRunScreen([] {
            return xOpenScreen(common::kMainScreen, onPhase, nullptr, onEvent, legal, onCursor);
        });
    };
    // The lambda captures work by value, so it does not depend on SetUp's locals when it runs.
    start([=](const Arguments& arguments) {
        return xRunProgram({.configure = configure, .work = work}, arguments);
    });
    // A fatal failure in SetUp keeps GoogleTest from running the test body against a program that
    // is not there.
    ASSERT_TRUE(running());
}

// There is room for one function only: a second call before the first has run would replace it.
// The steps may block in a nested loop, as they run on the program's side.
void Gallery::inProgram(std::function<void()> steps) {
    l_steps = std::move(steps);
    key(kStepsKey);
}

int Gallery::open(int dialog, Point at) {
    return xOpenDialogAt(dialog, at.x, at.y, onPhase, nullptr, onEvent, legal, onCursor);
}

// Each call hands over what came since the last one and leaves the list empty, so successive
// checks do not see old events.
Events Gallery::heard() { return std::exchange(l_heard, {}); }
std::vector<int> Gallery::phases() { return std::exchange(l_phases, {}); }

int Gallery::onEvent(const xEVENT& event) {
    if (event.what == kEventKey && event.message == kStepsKey) {
        // The function is moved out before it is called. Steps that start a nested loop can then
        // receive new steps without destroying the function still running.
        std::exchange(l_steps, nullptr)();
        return 0;
    }
    // Recorded before answer is asked, so an event that ends a loop or the program is in the list
    // too. Without an answer the result is 0, which lets the loop go on.
    l_heard.push_back({event.what, event.message, event.data});
    return answer ? answer(event) : 0;
}

void Gallery::onCursor(int, int) { ++passes; }

}  // namespace gallery
