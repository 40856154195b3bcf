/*
 * Plays the user and the clock for a program, so that fuzz attempts can run inside it. runInStage
 * installs a game and sets the handler for the program's waits, then runs the work at the first
 * wait for input, or at once if the target has no program. A wait for the clock jumps to its
 * deadline. A wait for input asks l_user, which useView sets while it works on a view; without a
 * user the program is made to leave.
 */
#include "fuzz/target.h"

#include <utility>

#include "library/files/zip.h"
#include "library/vexa3.h"
#include "platform/host/headless.h"

namespace fuzz {
namespace {

using host::headless::inject;
using host::headless::Wait;
using Kind = host::Input::Kind;

std::filesystem::path l_gameFolder;

// What a user does next, when the program waits for one. False when they have had enough.
std::function<bool()> l_user;

void pressKey(int ascii, int scan) {
    inject({Kind::KeyDown, ascii, scan});
    inject({Kind::KeyUp, ascii, scan});
}

void answer(Wait wait, host::Time deadline) {
    if (wait == Wait::ForClock) return host::headless::advanceTo(deadline);
    if (l_user && l_user()) return;
    // An open menu is closed with Escape first, and the exit is forced at a later wait. The
    // release gives the waiting program an event to wake up on.
    if (g_menuTracking) return pressKey(kKeyEscape, 1);
    xForceExit();
    inject({.kind = Kind::Release});
}

Point pointIn(Rect area, Chooser& chooser) {
    // A damaged item can have no width or a negative one; the 1 keeps below from dividing by zero
    // or by a huge number. Points beyond the screen are pulled back to its edge.
    const int x = area.x + g_xOffsetX + chooser.below(std::max(area.w, 1));
    const int y = area.y + g_xOffsetY + chooser.below(std::max(area.h, 1));
    return {std::clamp(x, 0, host::kScreenRect.right()),
            std::clamp(y, 0, host::kScreenRect.bottom())};
}

std::vector<Rect> itemAreas() {
    constexpr Rect kMenuCorner{0, 0, 400, 20};
    // The corner makes sure that among has something to choose from in a view without items.
    std::vector<Rect> areas{kMenuCorner};
    const auto add = [&](const auto& items, int count) {
        for (const auto& item : std::span(items, count)) {
            areas.push_back({item.x, item.y, item.w, item.h});
        }
    };
    add(g_view.buttons, g_view.numbuttons);
    add(g_view.pads, g_view.numpads);
    add(g_view.sbars, g_view.numsbars);
    add(g_view.lboxes, g_view.numlboxes);
    for (const xSTRE& field : std::span(g_view.stre, g_view.numstre)) {
        areas.push_back(Rect::fromCorners(field.x1, field.y1, field.x2, field.y2));
    }
    return areas;
}

void useItem(Chooser& chooser) {
    constexpr int kKeys[] = {kKeyUp, kKeyDown, kKeyLeft, kKeyEnd, kKeyPageDown, kKeyDelete};
    const std::vector<Rect> areas = itemAreas();
    const Rect area = chooser.among(areas);
    const Point from = pointIn(area, chooser);
    const Point to = pointIn(area, chooser);
    inject({.kind = Kind::Move, .at = from});
    inject({.kind = Kind::Press, .at = from});
    inject({.kind = Kind::Move, .at = to});
    inject({.kind = Kind::Release, .at = to});
    pressKey('w', 0);
    pressKey(0, chooser.among(kKeys) - kScanCodeBase);
    host::headless::advanceTo(host::now() + host::kTick);
}

}  // namespace

void runInStage(const Target& target, const std::function<void()>& work) {
    const rig::TemporaryFolder folder;
    l_gameFolder = folder.path();
    rig::installInto(l_gameFolder);
    dos::mount("", l_gameFolder.string());
    bool begun = false;
    host::headless::setWaitHandler([&](Wait wait, host::Time deadline) {
        // The first wait for input, and not one for the clock, starts the work. begun is set
        // before the work runs, so waits that come up inside it land here again and are answered.
        if (!target.program || wait == Wait::ForClock || std::exchange(begun, true)) {
            return answer(wait, deadline);
        }
        work();
        host::headless::requestClose();
    });
    if (target.program) {
        expect(target.program({}) == kExitSuccess && begun, "the program starts and ends");
    } else {
        work();
    }
    // The handler holds references to begun and to the arguments, so it must not outlive this
    // call.
    host::headless::setWaitHandler(nullptr);
}

Seeds seedsOf(const Target& target) {
    if (target.seeds) return target.seeds();
    constexpr int kChoices = 40;
    Seeds seeds(kChoices);
    for (int choice = 0; choice < kChoices; ++choice)
        append(seeds[choice], bytesOf(Choice(choice)));
    return seeds;
}

Pieces damaged(Pieces pieces, ByteView input) {
    std::size_t at = sizeof(Choice);
    while (const std::optional<Damage> damage = recordAt<Damage>(input, at)) {
        at += sizeof(Damage);
        const std::size_t length = std::min<std::size_t>(damage->length, input.size() - at);
        // The position moves past the bytes before the name is looked up, so a record for an
        // unknown piece is skipped whole and the next one is still read from its start.
        const ByteView bytes = input.subspan(std::exchange(at, at + length), length);
        const auto piece = pieces.find(damage->piece.str());
        if (piece == pieces.end()) continue;
        // For a piece of 50 bytes, offset 10 without bytes cuts it to 10, offset 48 with 4 bytes
        // makes it grow to 52, and offset 60 fills the gap with zeros.
        const std::size_t end = damage->offset + length;
        if (bytes.empty() || end > piece->second.size()) piece->second.resize(end);
        std::ranges::copy(bytes, piece->second.begin() + damage->offset);
    }
    return pieces;
}

void expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

const std::filesystem::path& gameFolder() { return l_gameFolder; }

std::filesystem::path onMedium(std::string_view path) {
    return rig::mediumFolder() / "VIRURIZI" / path;
}

Bytes mediumFile(std::string_view path) {
    expect(std::filesystem::exists(onMedium(path)), "the medium has the seeds");
    return rig::readHostFile(onMedium(path));
}

int bareLibrary(const Arguments& arguments) {
    const auto configure = [] {
        xSetInitRes(false);
        xSetInitSound(false);
        xSetInitComm(false);
        return xInitZip() == kNoError;
    };
    return xRunProgram({.configure = configure, .work = [] { host::awaitInput(host::kNever); }},
                       arguments);
}

void useView(Chooser& chooser, int steps) {
    // Remembered because a click can close the dialog, and going on would then use the view below
    // it.
    const bool inDialog = g_dialogLevel > 0;
    l_user = [&] {
        if (steps-- <= 0 || (inDialog && g_dialogLevel == 0)) return false;
        useItem(chooser);
        return true;
    };
    xMainLoop();
    l_user = nullptr;
    while (g_dialogLevel > 0) xCloseDialog();
}

}  // namespace fuzz
