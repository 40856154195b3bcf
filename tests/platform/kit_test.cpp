/*
 * Exercises the fg_ drawing, mouse, keyboard, picture and container calls against the headless
 * host. Expected pixels come from a simple model, from literals or from the Netpbm tools. Input is
 * injected into the host's queue and has to be taken with fg_takeinput() before its effects are
 * asked for. Screen, palette and mouse state outlast a call, so the order of steps matters.
 */
#include "platform/kit/kit.h"

#include <random>

#include "content/toolkit/container.h"
#include "platform/base/text.h"
#include "platform/host/headless.h"
#include "platform/kit/pcx.h"
#include "tests/support/rig.h"

namespace {

using Kind = host::Input::Kind;

PcxPicture noise(int width, int height, int colours) {
    // Static, so each call goes on in the sequence and two pictures in a row differ. With colours
    // at 1 the result is all zeros.
    static std::minstd_rand random;
    PcxPicture picture{width, height, Bytes(width * height)};
    for (std::uint8_t& pixel : picture.pixels) pixel = random() % colours;
    return picture;
}

TEST(Kit, BlitsClipToBothSidesWhereverTheyAreAimed) {
    struct Case {
        void (*blit)(Surface, Rect, Surface, Point);
        bool (*writes)(int over, int under);
    };
    const Case cases[] = {{fg_blitmm, [](int, int) { return true; }},
                          {fg_transmm, [](int over, int) { return over != 0; }},
                          {fg_blitmmd, [](int, int under) { return under != 0; }}};
    std::minstd_rand random;
    // Gives -4 to 11, so areas and targets start before, inside and beyond the pictures, and
    // widths and heights can be negative, which must draw nothing.
    const auto near = [&] { return static_cast<int>(random() % 16) - 4; };

    for (int round = 0; round < 3000; ++round) {
        const auto& [blit, writes] = cases[round % 3];
        const bool ontoItself = round % 2 == 0;
        PcxPicture target = noise(9, 6, 4);
        // The model reads source, a separate copy even in the rounds where blit() gets the target
        // on both sides. An overlapping blit must therefore act as if it had read everything
        // before writing.
        PcxPicture source = ontoItself ? target : noise(7, 8, 4);
        const Rect area{near(), near(), near(), near()};
        const Point to{near(), near()};

        PcxPicture expected = target;
        for (int y = 0; y < area.h; ++y) {
            for (int x = 0; x < area.w; ++x) {
                const Point from = area.origin() + Point{x, y};
                const int over = source.surface().pixel(from);
                if (source.surface().bounds().contains(from) &&
                    writes(over, target.surface().pixel(to + Point{x, y}))) {
                    expected.surface().plot(to + Point{x, y}, over);
                }
            }
        }
        blit((ontoItself ? target : source).surface(), area, target.surface(), to);
        ASSERT_EQ(target.pixels, expected.pixels) << "round " << round;
    }
}

TEST(Kit, ImagesHangFromTheirBottomLeftCornerAndSurviveTheScreensEdge) {
    PcxPicture image{2, 2, {1, 2, 3, 4}};
    fg_move(639, 1);
    fg_putimage(image.surface());
    // The left column lands on x 639 and the right one falls off the screen. Without clipping, the
    // 2 would run on into the next row and turn up at (0, 1).
    EXPECT_EQ(fg_getpixel(639, 0), 1);
    EXPECT_EQ(fg_getpixel(639, 1), 3);
    EXPECT_EQ(fg_getpixel(0, 1), 0);

    PcxPicture read{2, 2, Bytes(4, 9)};
    fg_getimage(read.surface());
    EXPECT_EQ(read.pixels, (Bytes{1, 9, 3, 9}));
}

TEST(Kit, TheMouseCountsPressesAndReleasesUntilAsked) {
    for (const Kind kind : {Kind::Press, Kind::Release, Kind::Press}) {
        host::headless::inject({.kind = kind, .button = host::Button::Right, .at = {5, 6}});
    }
    host::headless::inject({.kind = Kind::Move, .at = {7, 8}});
    while (fg_takeinput()) {
    }

    int count = 0, x = 0, y = 0;
    fg_mousepos(x, y, count);
    EXPECT_EQ(std::tuple(x, y, count), std::tuple(7, 8, kRightButton));
    // A positive number asks for presses and a negative one for releases. Asking resets that
    // count, so 2 gives two presses at first and 0 at the end.
    for (const auto& [button, expected] : {std::pair{1, 0}, {2, 2}, {-2, 1}, {2, 0}}) {
        fg_mousebut(button, count, x, y);
        EXPECT_EQ(count, expected) << button;
    }
    // The place of the last press, not the 7, 8 the pointer has moved to since.
    EXPECT_EQ((Point{x, y}), (Point{5, 6}));
}

// A press that was still waiting to be asked for is dropped with the focus; a finished click stays.
TEST(Kit, ALostFocusLetsGoOfTheButtonsWithoutARelease) {
    const std::tuple<std::vector<Kind>, int, int, bool> cases[] = {
        {{Kind::Press}, 0, 0, true},
        {{Kind::Press, Kind::Release}, 1, 1, false},
        {{Kind::Press, Kind::Release, Kind::Press}, 1, 1, true},
        {{}, 0, 0, false},
    };
    for (const auto& [kinds, presses, releases, lost] : cases) {
        for (const Kind kind : kinds) host::headless::inject({.kind = kind, .at = {5, 6}});
        host::headless::inject({.kind = Kind::FocusLost});
        while (fg_takeinput()) {
        }
        int count = 0, x = 0, y = 0, buttons = 0;
        fg_mousepos(x, y, buttons);
        // The case without buttons injects no position, so it finds 5, 6 only because the cases
        // before it left the pointer there.
        EXPECT_EQ(std::tuple(x, y, buttons), std::tuple(5, 6, 0));
        fg_mousebut(kLeftButton, count, x, y);
        EXPECT_EQ(count, presses);
        fg_mousebut(-kLeftButton, count, x, y);
        EXPECT_EQ(count, releases);
        EXPECT_EQ(fg_mouselost(), lost);
        // Asking clears the report, so one loss is told once.
        EXPECT_FALSE(fg_mouselost());
    }
}

TEST(Kit, TheFastHandlerKeepsKeysFromTheBuffer) {
    const auto send = [](Kind kind) {
        host::headless::inject({kind, 'a', 30});
        fg_takeinput();
        int ascii = 0, aux = 0;
        fg_intkey(ascii, aux);
        return std::pair(ascii, fg_kbtest(30));
    };
    fg_kbinit(true);
    // Switching on twice must not need switching off twice.
    fg_kbinit(true);
    EXPECT_EQ(send(Kind::KeyDown), std::pair(0, true));
    EXPECT_EQ(send(Kind::KeyUp), std::pair(0, false));
    fg_kbinit(false);
    EXPECT_EQ(send(Kind::KeyDown), std::pair(int{'a'}, false));
}

class KitFiles : public rig::Rig {
protected:
    void shell(const std::string& command) const {
        // A failed ASSERT leaves only this function, so the calling test still goes on to its
        // comparisons.
        ASSERT_EQ(std::system(strf("cd '%s' && %s", gameFolder().string(), command).c_str()), 0);
    }

    static Bytes asPpm(const PcxPicture& picture) {
        Bytes file;
        append(file, textBytes(strf("P6\n%d %d\n255\n", picture.width, picture.height)));
        for (const int pixel : picture.pixels) {
            // Colours come from the palette in force at the time of the call, so two pictures can
            // compare equal even if they number their colours differently.
            const Rgb colour = fg_getrgb(pixel);
            for (const int component : bytesOf(colour)) file.push_back(toEightBits(component));
        }
        return file;
    }
};

TEST_F(KitFiles, NetpbmReadsOurPicturesAndWeReadItsOwn) {
    // Gives all 256 entries different colours, for example (1, 21, 62) for 5, so a wrong pixel
    // number cannot pass as the right colour.
    for (int i = 0; i < kPaletteSize; ++i) fg_setrgb(i, Rgb(i / 4, i % 4 * 21, 63 - i / 4));

    // An odd width, and a run longer than one code holds in a colour that looks like a code.
    PcxPicture picture = noise(151, 20, kPaletteSize);
    picture.surface().fill({0, 3, 151, 2}, 0xC5);
    ASSERT_EQ(fg_makepcxbm(0, 150, 0, 19, "OURS.PCX", picture.surface()), kPcxDone);
    shell("pcxtoppm OURS.PCX > OURS.PPM");
    EXPECT_TRUE(readFile("OURS.PPM") == asPpm(picture));

    shell("ppmtopcx -quiet -8bit -xpos 5 -ypos 9 OURS.PPM > THEIRS.PCX");
    PcxPicture loaded = noise(151, 20, 1);
    ASSERT_EQ(fg_showpcx("THEIRS.PCX", 0), kPcxDone);
    ASSERT_EQ(fg_loadpcx("THEIRS.PCX", loaded.surface()), kPcxDone);
    EXPECT_TRUE(readFile("OURS.PPM") == asPpm(loaded));
    // fg_showpcx() puts the picture at the 5, 9 stored in the file, while fg_loadpcx() fills the
    // surface from its own corner.
    EXPECT_TRUE(pixels({5, 9, 151, 20}) == loaded.pixels);
}

TEST_F(KitFiles, ABadPictureChangesNoPixel) {
    PcxPicture picture = noise(8, 8, kPaletteSize);
    const Bytes good = encodePcx(picture.pixels.data(), 8, {0, 0, 8, 8}, {});
    const auto with = [&](std::size_t offset, int value) {
        Bytes file = good;
        file[offset] = value;
        return file;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"cut short", Bytes(good.begin(), good.begin() + 150)},
        {"cut short in the palette", Bytes(good.begin(), good.end() - 1)},
        {"four bits", with(offsetof(xPCXHEADER, bits_per_pixel), 4)},
        {"three planes", with(offsetof(xPCXHEADER, colour_planes), 3)},
        {"rows shorter than the width", with(offsetof(xPCXHEADER, bytes_per_line), 7)},
        {"too high", with(offsetof(xPCXHEADER, ymax), 8)},
        {"inside out", with(offsetof(xPCXHEADER, xmin), 9)},
    };
    for (const auto& [name, file] : cases) {
        writeFile("BAD.PCX", file);
        PcxPicture target{8, 8, Bytes(64, 7)};
        EXPECT_EQ(fg_loadpcx("BAD.PCX", target.surface()), kPcxNotPcx) << name;
        // All the 7s must survive, so even a fault at the end of the file, such as the missing
        // last palette byte, may not leave pixels behind.
        EXPECT_EQ(target.pixels, Bytes(64, 7)) << name;
    }
}

TEST_F(KitFiles, MembersAreFoundInAnyOrderUnlessTheirLengthIsImpossible) {
    Bytes container;
    content::appendMember(container, "ONE", Bytes{1});
    content::appendMember(container, "TWO.PIC", Bytes{2, 3});
    content::appendMember(container, "CUT", Bytes{4, 5});
    container.pop_back();
    writeFile("A.FGI", container);

    const int handle = fg_open("a.fgi");
    Bytes data(2);
    EXPECT_EQ(fg_filesize("two.pic", handle), 2);
    // Reads the member that fg_filesize() has just found, so it must follow that call.
    EXPECT_TRUE(fg_readnext(data, handle));
    EXPECT_EQ(data, (Bytes{2, 3}));
    // ONE lies before TWO.PIC, so the search cannot just go on from the last member found.
    EXPECT_EQ(fg_filesize("ONE", handle), 1);
    // Part of a name is no match, and CUT below claims two bytes where only one is left.
    EXPECT_LT(fg_filesize("TWO", handle), 0);
    EXPECT_LT(fg_filesize("CUT", handle), 0);
    fg_close(handle);

    // A length that leads back to its own header must not make the search endless.
    writeFile("B.FGI", bytesOf(MemberHeader{"LOOP", -128}));
    EXPECT_LT(fg_filesize("ONE", fg_open("B.FGI")), 0);
    EXPECT_EQ(fg_open("C.FGI"), 0);
}

}  // namespace
