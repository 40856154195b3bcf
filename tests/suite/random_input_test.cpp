// Random clicks, drags and keys into each tool. QK_RANDOM_EVENTS and QK_RANDOM_SEED make a longer
// or another run; a hang shows as a time-out.

#include <cstdlib>

#include "content/toolkit/noise.h"
#include "geomorph_editor/geomorph_editor.h"
#include "geomorph_editor/ids.h"
#include "installer/ids.h"
#include "installer/installer.h"
#include "library/vexa3.h"
#include "scenario_builder/builder.h"
#include "scenario_builder/ids/main_screen.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/terrain_editor.h"
#include "tests/support/rig.h"

namespace {

// A tool and its way out, a button of the main screen or a menu command. A tool that lacks one of
// the two leaves it 0.
struct Subject {
    const char* name;
    int (*run)(const Arguments&);
    int exitButton = 0;  // of the main screen: not aimed at, so that runs go deep
    int exitCommand = 0;
};

const Subject kSubjects[] = {
    {.name = "Installer", .run = installer::run, .exitButton = installer::ids::main_screen::kExit},
    {.name = "Terrain", .run = terrain::run, .exitButton = terrain::ids::main_screen::kExit},
    {.name = "Geomorph", .run = geomorph::run, .exitButton = geomorph::ids::main_screen::kExit},
    {.name = "Builder",
     .run = builder::run,
     .exitCommand = static_cast<int>(builder::Command::Quit)},
};

// A larger total is split into runs that each get a fresh process, a fresh game folder and the
// next seed; 50000 events make three of them, the last with about 10000.
constexpr int kEventsInOneRun = 20000;
constexpr int kHighestNamedBitmap = 999;

constexpr int kKeys[] = {kKeyEnter,    kKeyEnter,     kKeyEscape, kKeyTab,
                         kKeyShiftTab, kKeyBackspace, kKeyDelete, kKeyHome,
                         kKeyEnd,      kKeyUp,        kKeyDown,   kKeyLeft,
                         kKeyRight,    kKeyPageDown,  kKeyPageUp, altFunctionKey(5)};

constexpr std::string_view kWords[] = {"a",    "bb",      "isles",    "grass", "valdren", "example",
                                       "..\\", "~C300~T", "%s%n%d|#", "x y.z", "d:\\a",   "*"};

// Text that is no number reads as 0; with 0 events wanted, the test's loop ends before its first
// run.
int setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : usual;
}

// Expanded memory in KB that is taken and holds no bitmap.
int memoryBesideBitmaps() {
    constexpr int kPageKb = ems::kPageSize / 1024;
    int kb = emmKbTotal() - emmKbFree();
    for (int id = 1; id <= kHighestNamedBitmap; ++id) {
        const auto bitmap = xGetResource<xBITMAP>(kResBitmap, id);
        // Only a bitmap that holds expanded memory may be subtracted. Taking off one that is not
        // loaded, not resident or in farMem would lower the result and hide a lost block.
        if (!bitmap || !bitmap->loaded || !bitmap->resident || bitmap->farMem) continue;
        // Sizes are rounded up to whole pages, as memory is taken by the page: if a page has 16384
        // bytes, 320 by 200 pixels are 64000 bytes, so 4 pages or 64 KB.
        kb -= (bitmap->width * bitmap->height + ems::kPageSize - 1) / ems::kPageSize * kPageKb;
    }
    return kb;
}

class RandomInput : public rig::Rig, public testing::WithParamInterface<Subject> {
protected:
    // Runs the program until it has had its events or has ended.
    void play(int seed, int events) {
        // The test's draws and the host's both begin at the seed, so the seed in a failure's trace
        // can repeat the run.
        chance_ = content::Chance(seed);
        host::headless::setRandomSeed(seed);
        start(GetParam().run);
        // A tool may keep one block for what it has loaded; a leak soon takes more.
        const int mostMemory = memoryBesideBitmaps() + kMaxBlockSize / 1024;
        // The count is checked between steps only, so a burst or a long text can carry it somewhat
        // past `events`.
        while (running() && inputCount() < events && !HasFailure()) {
            if (oneIn(8)) {
                inOneBurst([&] {
                    for (int i = 0; i < 4; ++i) act();
                });
            } else {
                act();
            }
            if (running() && g_dialogLevel == 0 && oneIn(20)) {
                ASSERT_LE(memoryBesideBitmaps(), mostMemory) << "a memory block was lost";
            }
        }
        closeWindow();
        EXPECT_EQ(exitStatus(), kExitSuccess);
    }

private:
    bool oneIn(int n) { return chance_.between(1, n) == 1; }

    // `count` is the part of a fixed array in use and must be at least 1, since 0 would ask for a
    // draw from 0 to -1.
    template <class Item, std::size_t N>
    const Item& anyOf(const Item (&items)[N], int count = N) {
        return items[chance_.between(0, count - 1)];
    }

    // Often on an edge, and always on the screen.
    Point pointIn(Rect area) {
        // Areas count from the library's offset, so the screen is moved the other way to clip
        // them: with an offset of 40, 20 it begins at -40, -20.
        area = area.clippedTo(host::kScreenRect.moved(-g_xOffsetX, -g_xOffsetY));
        const auto along = [&](int first, int last) {
            if (oneIn(6)) return oneIn(2) ? first : last;
            return chance_.between(first, last);
        };
        return {along(area.x, area.right()), along(area.y, area.bottom())};
    }

    Point anywhere() { return pointIn(host::kScreenRect.moved(-g_xOffsetX, -g_xOffsetY)); }

    // The area is copied before the press, for the program may then get a turn and change the view
    // that `item` points into.
    template <class Item, std::size_t N>
    void useAny(const Item (&items)[N], int count) {
        if (count == 0) return useButton();
        const Item& item = anyOf(items, count);
        const Rect area{item.x, item.y, item.w, item.h};
        const rig::Button button = oneIn(6) ? rig::Button::Right : rig::Button::Left;
        press(pointIn(area), button);
        while (running() && oneIn(2)) moveTo(oneIn(5) ? anywhere() : pointIn(area));
        release(button);
    }

    // Ends the chain of fallbacks from the other acts, and clicks anywhere if the view has no
    // button. The exit button is spared only outside dialogs, since inside one the same id may
    // belong to another button.
    void useButton() {
        if (g_view.numbuttons == 0) return click(anywhere());
        const xBUTTON& button = anyOf(g_view.buttons, g_view.numbuttons);
        if (g_dialogLevel > 0 || button.id != GetParam().exitButton) {
            click(pointIn(buttonArea(button.id)));
        }
    }

    void useField() {
        if (g_view.numstre == 0) return useButton();
        const xSTRE& field = anyOf(g_view.stre, g_view.numstre);
        click(pointIn(Rect::fromCorners(field.x1, field.y1, field.x2, field.y2)));
        type(anyOf(kWords));
    }

    // An open dialog must be ruled out here, as chooseMenu asserts that there is none and would
    // fail the test.
    void useMenu() {
        const auto menu = xGetResource<xMENU>(kResMenu, g_screen.menuid);
        if (!menu || g_dialogLevel > 0) return useButton();
        const int title = chance_.between(0, menu->numtitles - 1);
        const int code = anyOf(menu->code[title], menu->numitems[title]);
        if (code != 0 && code != GetParam().exitCommand) chooseMenu(code);
    }

    void useKeyboard() {
        if (oneIn(2)) return key(anyOf(kKeys));
        if (xGetActiveStre() == 0) return key(chance_.between(1, 255));
        for (int words = oneIn(10) ? 20 : 1; words > 0; --words) type(anyOf(kWords));
    }

    // Also presses that are not released, and releases without a press.
    void fumble() {
        const rig::Button button = oneIn(2) ? rig::Button::Right : rig::Button::Left;
        if (oneIn(3)) return press(anywhere(), button);
        moveTo(anywhere());
        release(button);
    }

    // A burst calls this without asking whether the program has ended, hence the check. Of 14
    // draws pads get 3, menus, keyboard and buttons 2 each and the rest 1; buttons gain more from
    // the fallbacks.
    void act() {
        if (!running()) return;
        switch (chance_.between(0, 13)) {
            case 0:
            case 1:
            case 2: return useAny(g_view.pads, g_view.numpads);
            case 3: return useAny(g_view.lboxes, g_view.numlboxes);
            case 4: return useAny(g_view.sbars, g_view.numsbars);
            case 5: return useField();
            case 6:
            case 7: return useMenu();
            case 8:
            case 9: return useKeyboard();
            case 10: return fumble();
            case 11: return advance(chance_.between(1, 8));
            default: return useButton();
        }
    }

    content::Chance chance_{0};
};

TEST_P(RandomInput, BreaksNothing) {
    const int wanted = setting("QK_RANDOM_EVENTS", 6000);
    // Kept outside the game folder, which is made anew for each run. The run's child process
    // cannot hand its count back in memory, so it leaves it in this file.
    const std::filesystem::path tally = otherFolder("tally") / "events";
    int seed = setting("QK_RANDOM_SEED", 1);
    int done = 0;
    while (done < wanted && !HasFailure()) {
        SCOPED_TRACE(strf("seed %d", seed));
        removePath("");
        installGame();
        writeText("SCENARIO\\VALDREN\\USER.DAT", "1");
        mountDrives("D:cd=" + rig::mediumFolder().string());
        separately([&] {
            play(seed, std::min(wanted - done, kEventsInOneRun));
            rig::writeHostFile(tally, bytesOf(Int32(inputCount())));
        });
        done += recordAt<Int32>(rig::readHostFile(tally)).value_or(0);
        ++seed;
    }
    std::printf("%d events, up to seed %d\n", done, seed - 1);
}

INSTANTIATE_TEST_SUITE_P(Tools, RandomInput, testing::ValuesIn(kSubjects),
                         [](const auto& subject) { return subject.param.name; });

}  // namespace
