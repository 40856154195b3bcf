/*
 * Checks the graphics calls by drawing a few pixels and comparing them with rows of digits, where
 * a dot is 0. Before each test the fixture writes a resource container and two small pictures, A
 * of ones with a single 0 and B full of 2, and then starts the library. In the bitmap tests a
 * digit so tells where a pixel came from: a picture's file, a fill or the colour set last. The
 * palette, the dialog's offsets, the pen, the current colour and the clock are shared state, so
 * the order of steps within a test matters.
 */
#include "content/toolkit/container.h"
#include "library/core/errors.h"
#include "library/core/startup.h"
#include "library/emm/memory.h"
#include "library/graphics/bitmaps.h"
#include "library/graphics/fonts.h"
#include "library/graphics/lines.h"
#include "library/graphics/palette.h"
#include "library/graphics/pcx.h"
#include "library/graphics/rectangles.h"
#include "library/ui/layers.h"
#include "platform/base/text.h"
#include "platform/host/headless.h"
#include "platform/kit/kit.h"
#include "platform/kit/pcx.h"
#include "tests/support/rig.h"

namespace {

using Rows = std::vector<std::string>;

constexpr int kMissing = 99;
constexpr int kRamp = 1;
enum FontId { kFont = 1, kTallFont, kCutFont };
enum BitmapId { kSharedA = 1, kSharedB, kInBlock, kFar, kSmallTwin, kLargeTwin, kMember, kHuge };

// 'L' is "#." over "##", and '~' is a single dot.
Bytes font(int id, int rows, int storedRows) {
    // A row of the font is one byte that holds all its glyphs, read from the top bit. Row 0 is
    // 0xA0, or 1010 in its upper half: 'L' takes the first two bits, "10", and '~' the third, a 1.
    // The later rows are 0xC0, or 1100, which gives "11" and 0.
    FontHeader header{.id = id, .rows = rows, .bytesPerRow = 1, .spaceWidth = 2};
    header.height = static_cast<std::uint8_t>(rows);
    header.width['L'] = 2;
    header.advance['L'] = 3;
    header.width['~'] = header.advance['~'] = 1;
    header.bitPosition['~'] = 2;
    Bytes bytes;
    append(bytes, bytesOf(header));
    // With fewer stored rows than the header tells of, the data ends early: kCutFont declares 200
    // rows and has one.
    for (int y = 0; y < storedRows; ++y) bytes.push_back(y == 0 ? 0xA0 : 0xC0);
    return bytes;
}

// The size must be a multiple of the width, since the division drops a short last row that the
// loop would still write to. Values above 9 come out as the characters after '9'.
Rows asDigits(const Bytes& pixels, int width) {
    Rows rows(pixels.size() / width);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        rows[i / width] += static_cast<char>(pixels[i] == 0 ? '.' : '0' + pixels[i]);
    }
    return rows;
}

class Graphics : public rig::Rig {
protected:
    void SetUp() override {
        content::ResourceTable table;
        table[kResFont] = {{kFont, font(kFont, 2, 2)},
                           {kTallFont, font(kTallFont, 200, 200)},
                           {kCutFont, font(kCutFont, 200, 1)}};
        xPALETTE ramp{kRamp};
        // Up to entry 63 red equals the entry's number, so a test can see which entry a colour
        // came from. The darker table halves: 7 becomes 3.
        for (int i = 0; i < kPaletteSize; ++i) {
            ramp.rgb[i] = Rgb(i % 64, 63, 0);
            ramp.darker[i] = static_cast<std::uint8_t>(i / 2);
        }
        append(table[kResPalette][kRamp], bytesOf(ramp));
        // The twins end in the same number, 5, and take turns in one room. kInBlock has 256 * 256
        // = 65536 pixels and can be used, while kHuge with 257 * 256 = 65792 is refused.
        const xBITMAP bitmaps[] = {
            {kSharedA, "A", 0, 0, 4, 3},
            {kSharedB, "B", 0, 0, 4, 3},
            {kInBlock, "none", 1, 0, 256, 256},
            {kFar, "None", 1, 0, 4, 3, 1},
            {kSmallTwin, "A", 1, 0, 4, 3, 0, 0, 0, 5},
            {kLargeTwin, "None", 1, 0, 200, 200, 0, 0, 0, 5},
            {kMember, "ART\\M", 1, 3, 2, 1},
            {kHuge, "None", 0, 0, 257, 256},
        };
        for (const xBITMAP& bitmap : bitmaps) append(table[kResBitmap][bitmap.id], bytesOf(bitmap));
        writeFile("RESOURCE.FGI", content::resourceContainer(table));
        writePicture("A.PCX", 4, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        writePicture("B.PCX", 4, Bytes(12, 2));

        xSetInitSound(false);
        xSetInitComm(false);
        ASSERT_EQ(xInit(), kNoError);
    }

    void TearDown() override { xClose(); }

    // The height follows from the data: 12 bytes at width 4 make 3 rows. Entry 0 of the stored
    // palette is {9, 9, 9}, which shows whether a call has taken over the picture's palette.
    void writePicture(std::string_view path, int width, const Bytes& data) const {
        const Rect area{0, 0, width, static_cast<int>(data.size()) / width};
        writeFile(path, encodePcx(data.data(), width, area, {Rgb{9, 9, 9}}));
    }

    // Compares the top left corner.
    static void expectScreen(const Rows& rows) {
        // The first row gives the width, so there must be one, and the others must be as long. The
        // area counts from the dialog's origin, like the drawing calls.
        const Rect area{0, 0, static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
        EXPECT_EQ(asDigits(pixels(area), area.w), rows);
    }

    static void expectBitmap(int id, const Rows& rows) {
        // The area asked for is larger than the small bitmaps and is left to xBlitScr to clip.
        // Zeros must be copied as well, since callers don't clear the screen between cases. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(xBlitScr(id, 0, 0, 10, 10, 0, 0), kNoError);
        expectScreen(rows);
    }

    static void clearScreen() { host::display().pixels.fill(0); }
};

TEST_F(Graphics, ShapesCountFromTheDialogsOrigin) {
    // Swapped ends matter in some calls: xHLine(3, 2, 0) draws nothing, while xDrawRect(3, 2, 0,
    // 0) draws the whole frame. An XOR line repeated from its other end meets the same pixels and
    // vanishes, and leaves the pen at (0, 0) for xXorLineRel. In xShadowRect the second colour
    // gets the top right and bottom left corners.
    const std::pair<void (*)(), Rows> cases[] = {
        {[] { xHLine(1, 0, 3), xVLine(0, 1, 2), xHLine(3, 2, 0); }, {".777.", "7....", "7...."}},
        {[] { xMove(0, 0), xLineRel(2, 2), xLineAbs(4, 0); }, {"7...7", ".7.7.", "..7.."}},
        {[] { xXorLine(0, 0, 4, 1), xXorLine(4, 1, 0, 0), xXorLineRel(0, 1); }, {"7....", "7...."}},
        {[] { xDrawRect(3, 2, 0, 0); }, {"7777.", "7..7.", "7777."}},
        {[] { xFillRect(-900, -900, 1, 0), xSetPixel(3, 1); }, {"77..", "...7"}},
        {[] { xShadowRect(0, 0, 2, 2, 1, 2), xSetPixel(3, 0); }, {"1127", "1.2.", "222."}},
        {[] { xFillRect(0, 0, 2, 1), xShadeRect(1, -900, 900, 0); }, {"733.", "777."}},
    };
    // Brings the darker table that the shading case needs, where 7 turns into 7 / 2 = 3.
    xSetPal(kRamp);
    xSetColor(7);
    g_xOffsetX = 30;
    g_xOffsetY = 20;
    for (const auto& [draw, rows] : cases) {
        clearScreen();
        draw();
        expectScreen(rows);
        // Ties the dialog's origin to the absolute pixel (30, 20). If drawing and reading both
        // ignored the offsets, the rows would still match, but a case with a 7 in its first pixel
        // would fail here.
        EXPECT_EQ(fg_getpixel(30, 20), xGetPixel(0, 0));
    }
}

TEST_F(Graphics, LinesInABitmapRunFromTheirLeftEndAndSkipWhatIsOutside) {
    // {3, 0, 0, 1} runs from its left end (0, 1): columns 0 to 2 stay on row 1 and the step up
    // comes at column 3. Drawn from the right, the long part could land on row 0 instead.
    const std::pair<std::array<int, 4>, Rows> cases[] = {
        {{1, 1, 1, 1}, {"....", ".7..", "...."}},  {{2, 2, 0, 0}, {"7...", ".7..", "..7."}},
        {{3, 0, 0, 1}, {"...7", "777.", "...."}},  {{0, 0, 1, 2}, {"7...", "7...", ".7.."}},
        {{-5, 1, 9, 1}, {"....", "7777", "...."}},
    };
    xSetColor(7);
    for (const auto& [ends, rows] : cases) {
        xClearBmap(kFar);
        xLineBM(kFar, ends[0], ends[1], ends[2], ends[3]);
        expectBitmap(kFar, rows);
    }
}

// A '~' starts a code: "~C005" sets colour 5, "~T" goes on to a tab stop, here from x 4 to 16, and
// "~~" draws one '~'. Unknown or cut-off codes, the line feed and \177 draw nothing, so
// "~~~x\n\177L~" shows '~' in column 0 and 'L' from column 1.
TEST_F(Graphics, TextLooksTheSameInBothDrawingModes) {
    struct Case {
        const char* text;
        Point at;
        int effects, align;
        Rows rows;
    };
    // Colour 1 is the text's, 2 the shadow's or the upper edge's, 3 the lower edge's. A shadow is
    // the glyph moved one pixel both ways and lies under the text. kBold widens the text by a
    // column but not its shadow, hence "2..." on top. Alignment uses the full advance: "LL" is 2 *
    // 3 = 6 wide, so it starts at 6 - 6 = 0 when right-aligned and at 4 - 3 = 1 when centred.
    const Case cases[] = {
        {"L L", {0, 0}, kPlainText, kAlignLeft, {"1....1.", "11...11"}},
        {"LL", {6, 0}, kPlainText, kAlignRight, {"1..1..", "11.11."}},
        {"LL", {4, 0}, kPlainText, kAlignCentre, {".1..1.", ".11.11"}},
        {"L", {1, 1}, kShadowAbove | kBold, kAlignLeft, {"2...", "211.", ".111"}},
        {"L", {1, 1}, kEmbossed, kAlignLeft, {"22..", "212.", ".11.", ".333"}},
        {"L~C005L", {0, 0}, kShadowBelow, kAlignLeft, {"1..5..", "11.55.", ".22.22"}},
        {"~~~x\n\177L~", {0, 0}, kPlainText, kAlignLeft, {"11...", ".11.."}},
        {"L~C0", {0, 0}, kPlainText, kAlignLeft, {"1....", "11..."}},
        {"L~TL", {1, 0}, kPlainText, kAlignLeft, {".1..............1."}},
        {"LL", {-4, -1}, kPlainText, kAlignLeft, {"1.", ".."}},
    };
    xSetColor(9);
    for (const int mode : {kFontModeDirect, kFontModeBuffered}) {
        xSetFontDrawingMode(mode, 4);
        for (const auto& [text, at, effects, align, rows] : cases) {
            SCOPED_TRACE(strf("%s in mode %d", text, mode));
            clearScreen();
            EXPECT_EQ(xDrawFont(kFont, at.x, at.y, text, 1, 2, 3, effects, align), kNoError);
            expectScreen(rows);
        }
    }
    EXPECT_EQ(xGetColor(), 9);
}

TEST_F(Graphics, BufferedTextShowsColourZeroAndMayBeLargerThanItsBlock) {
    // The text covers 150 * 3 = 450 columns and 200 rows, or 90000 pixels, more than the 65536 of
    // kInBlock.
    const std::string text(150, 'L');
    xDrawFont(kTallFont, 5, 5, text, 4, 0, 0, kPlainText, kAlignLeft);
    const Bytes direct = frame();
    clearScreen();

    // In this mode the 4 is what colour 0 shows as, so text drawn in 0 must equal the direct
    // drawing in 4.
    xSetFontDrawingMode(kFontModeBuffered, 4);
    xDrawFont(kTallFont, 5, 5, text, 0, 0, 0, kPlainText, kAlignLeft);
    // The last letter's left column is 5 + 149 * 3 = 452 and its last row 5 + 199 = 204. Without
    // this check two frames cut off alike would pass.
    EXPECT_EQ(pixel({5 + 149 * 3, 204}), 4);
    EXPECT_TRUE(frame() == direct);
}

TEST_F(Graphics, TextIsMeasuredAndClippedAndNeedsItsFont) {
    xSetFont(kFont, 6, kCurrent, kCurrent, kCurrent);
    // A colour code has no width and a tab counts as 16, so "L~C123~T" gives 3 + 0 + 16 = 19. In
    // "~L~~" the first '~' is dropped, 'L' gives 3 and "~~" gives 1.
    for (const auto& [text, width] :
         {std::pair{"", 0}, {"L L", 8}, {"L~C123~T", 19}, {"~L~~", 4}, {"L~", 3}}) {
        EXPECT_EQ(xStringLengthId(text, kCurrent), width) << text;
    }
    // Six wide and ending at 6, this starts in column 0, and its second row falls below the
    // bitmap. Of the letter from kCutFont only the stored row shows; the rest counts as blank.
    xStringRBM(kFar, 6, 2, "LL");
    xDrawFontBM(kFar, kCutFont, 1, 0, "L", 5, 0, 0, kPlainText, kAlignLeft);
    expectBitmap(kFar, {".5..", "....", "6..6"});

    EXPECT_EQ(xStringHeightId("", kMissing), kErrFont);
    EXPECT_EQ(xDrawFont(kMissing, 0, 0, "L", 1, 0, 0, 0, 0), kErrFont);
    EXPECT_EQ(xDrawFontBM(kHuge, kFont, 0, 0, "L", 1, 0, 0, 0, 0), kErrBitmap);
}

TEST_F(Graphics, AFadeShowsAStepEachTick) {
    std::vector<int> shown;
    // Takes the place of waiting: it notes the colour on show, then moves the clock to the
    // deadline so that the fade can go on.
    host::headless::setWaitHandler([&](auto, host::Time deadline) {
        shown.push_back(xGetRGB(5).g);
        host::headless::advanceTo(deadline);
    });
    EXPECT_EQ(xFadePortionToPal(kRamp, 5, 1000), kNoError);
    // Step k of ten shows 63 * k / 10 rounded down, as in 63 * 4 / 10 = 25. The final 63 is not
    // noted, because no wait follows it. The count of 1000 is cut at the palette's end, and
    // entries below 5 keep their colour and darker value.
    EXPECT_EQ(shown, (std::vector{0, 6, 12, 18, 25, 31, 37, 44, 50, 56}));
    EXPECT_EQ(xGetRGB(4), Rgb{});
    EXPECT_EQ(xGetRGB(255), (Rgb{63, 63, 0}));
    EXPECT_EQ(g_darker[4], 0);
    EXPECT_EQ(g_darker[10], 5);

    shown.clear();
    // With a negative speed there is one wait and then the end colour, which here is two thirds of
    // the one asked for: 63 gives 42 and 21 gives 14.
    xSetFadeSpeed(-5);
    xFadeToColor(63, 0, 21);
    EXPECT_EQ(shown, std::vector{63});
    EXPECT_EQ(xGetRGB(255), (Rgb{42, 0, 14}));
    EXPECT_EQ(g_darker, DarkerTable{});
    // The handler refers to the local vector and must not outlive it.
    host::headless::setWaitHandler(nullptr);
}

TEST_F(Graphics, PaletteFilesBringOrClearTheDarkerTable) {
    writeFile("FULL.PAL", Bytes(1024, 7));
    writeFile("BARE.PAL", Bytes(800, 8));
    writeFile("CUT.PAL", Bytes(700, 9));
    // The colours take 256 * 3 = 768 bytes and the darker table 256 more. 1024 bytes bring both,
    // 800 bring the colours and clear the table, and 700 are refused. The cases build on each
    // other: the second and third must still find the 7s of the first.
    const std::tuple<const char*, int, int, int> cases[] = {{"FULL.PAL", kNoError, 7, 7},
                                                            {"NONE.PAL", kNoError, 7, 7},
                                                            {"CUT.PAL", kErrPalette, 7, 7},
                                                            {"BARE.PAL", kNoError, 8, 0}};
    for (const auto& [path, result, red, darker] : cases) {
        EXPECT_EQ(xSetPaletteFile(path), result) << path;
        EXPECT_EQ(xGetRGB(0).r, red) << path;
        EXPECT_EQ(g_darker[0], darker) << path;
    }
    EXPECT_EQ(xSetPal(kMissing), kErrPalette);
}

TEST_F(Graphics, TheClosestColourIsTheFirstSteadyOneOnTheSideOfTheBias) {
    Palette palette;
    palette.fill({0, 63, 63});
    palette[10] = palette[200] = {40, 0, 0};
    palette[20] = {20, 0, 0};
    palette[224] = {31, 0, 0};
    // Entry 224 is just 1 away but is passed over, and of the equal entries 10 and 200 the first
    // wins. A bias of -1 takes 20, though 40 is nearer to 33; a bias of 1 takes 40, though 20 is
    // nearer to 27. In the last check entry 0 wins although {40, 0, 0} has the smaller plain
    // distance, 23² + 63² against 2 * 63², so the measure is not plain RGB distance.
    EXPECT_EQ(xFindClosestColor(palette, 32, 0, 0, 0), 10);
    EXPECT_EQ(xFindClosestColor(palette, 33, 0, 0, -1), 20);
    EXPECT_EQ(xFindClosestColor(palette, 27, 0, 0, 1), 10);
    EXPECT_EQ(xFindClosestColor(palette, 63, 63, 0, 0), 0);
}

TEST_F(Graphics, ColourCyclesStepWhenTheirDelayHasPassed) {
    const auto redsAfter = [](int ticks) {
        fg_waitfor(ticks);
        xUpdateColorCycle();
        std::vector<int> reds;
        for (int i = 1; i <= 7; ++i) reds.push_back(xGetRGB(i).r);
        return reds;
    };
    xSetPal(kRamp);
    xAddGroupColorCycle(1, 3, 0);
    // The negative count turns the three colours the other way. A step needs more ticks than the
    // delay of 2: it comes after 3, not after 2 more, and again when 1 further tick makes 3.
    xAddGroupColorCycle(4, -3, 2);
    xAddSingleColorCycle(7, 0, std::array{Rgb{50}, Rgb{60}});
    // An empty cycle and one that runs past entry 255 must not disturb the others.
    xAddSingleColorCycle(8, 0, {});
    xAddGroupColorCycle(250, 100, 0);
    EXPECT_EQ(redsAfter(3), (std::vector{2, 3, 1, 6, 4, 5, 50}));
    EXPECT_EQ(redsAfter(2), (std::vector{3, 1, 2, 6, 4, 5, 60}));
    xStopColorCycle(1);
    EXPECT_EQ(redsAfter(1), (std::vector{3, 1, 2, 5, 6, 4, 50}));
    xSuspendAllColorCycle();
    EXPECT_EQ(redsAfter(9), (std::vector{3, 1, 2, 5, 6, 4, 50}));
    xRestartAllColorCycle();
    // The ticks that passed while suspended count, so both cycles step at once, though by one step
    // only. The stopped cycle stays as it was.
    EXPECT_EQ(redsAfter(0), (std::vector{3, 1, 2, 4, 5, 6, 60}));
}

TEST_F(Graphics, CopiesWorkBetweenAllKindsOfMemory) {
    for (const int source : {kSharedA, kSmallTwin}) {
        for (const int target : {kSharedB, kInBlock, kFar}) {
            SCOPED_TRACE(strf("%d to %d", source, target));
            xFillBmap(target, 2);
            // Source column 0 lands in column 1 and row 0 in row 1; what lies outside either
            // bitmap is cut. The 0 in the source's first row is transparent and leaves a 2, which
            // gives "2121".
            EXPECT_EQ(xTrans(source, -1, 0, 9, 2, target, 0, 1), kNoError);
            expectBitmap(target, {"2222", "2121", "2111"});
        }
    }
}

TEST_F(Graphics, BitmapsThatTakeTurnsAreReadAgainAndAlwaysHaveRoom) {
    xFillBmap(kSharedA, 5);
    EXPECT_EQ(xGetPixelBM(kSharedB, 0, 0), 2);
    EXPECT_EQ(xGetPixelBM(kSharedA, 0, 0), 1);

    // A failed load has still taken the page.
    removePath("B.PCX");
    EXPECT_EQ(xLoadPic(kSharedB), kErrFileNotOpened);
    EXPECT_EQ(xGetBmapAddress(kSharedA).pixels, nullptr);

    const int freeKb = emmKbFree();
    xFillBmap(kSmallTwin, 5);
    xFillBmap(kLargeTwin, 6);
    EXPECT_EQ(xGetPixelBM(kLargeTwin, 199, 199), 6);
    EXPECT_EQ(xGetPixelBM(kSmallTwin, 0, 0), 1);
    // The larger twin has 200 * 200 = 40000 bytes, or three pages of 16 KB. The 48 KB serve both
    // twins, so unloading either one gives back the whole.
    EXPECT_EQ(emmKbFree(), freeKb - 48);
    xUnloadPic(kSmallTwin);
    EXPECT_EQ(emmKbFree(), freeKb);

    EXPECT_EQ(xLoadPic(kHuge), kErrBitmapMemory);
    EXPECT_EQ(xLoadPic(kMissing), kErrBitmap);
}

TEST_F(Graphics, ANewNameShowsAtTheNextUse) {
    for (const int id : {kSharedA, kSmallTwin}) {
        // A name that is too long is refused and the old one stays, so the next read still finds
        // A's pixels.
        EXPECT_NE(xSetBmapName(id, std::string(20, 'B')), kNoError);
        EXPECT_EQ(xGetPixelBM(id, 0, 0), 1);
        EXPECT_EQ(xSetBmapName(id, "B"), kNoError);
        EXPECT_EQ(xGetPixelBM(id, 0, 0), 2);
    }
}

TEST_F(Graphics, APictureComesFromItsFileOrElseFromTheContainerOfItsFolder) {
    xRegisterPathnameFn([](int kind, std::string_view) { return strf("KIND%d\\", kind); });
    const int freeKb = emmKbFree();
    const auto withMember = [this](const Bytes& data) {
        Bytes container;
        content::appendMember(container, "M.PIC", data);
        writeFile("KIND3\\ART\\PIC.FGI", container);
        return xLoadPic(kMember);
    };
    // A member is bare pixels and must have exactly 2 * 1 = 2 bytes. When three are refused, the
    // memory taken for them must be given back.
    EXPECT_EQ(withMember({3, 4, 5}), kErrFileNotOpened);
    EXPECT_EQ(emmKbFree(), freeKb);
    EXPECT_EQ(withMember({3, 4}), kNoError);
    expectBitmap(kMember, {"34"});

    writePicture("KIND3\\ART\\M.PCX", 2, {5, 6});
    // Without this the bitmap would still be in memory and the new file, which goes before the
    // container, would not be read.
    xUnloadPic(kMember);
    expectBitmap(kMember, {"56"});
}

TEST_F(Graphics, PicturesGoFromFileToScreenAndBack) {
    xSetColor(3);
    xFillRect(0, 0, 5, 1);
    xMove(1, 0);
    // Draws at the pen, so column 0 keeps its 3, and so does column 2, where A has its 0.
    EXPECT_EQ(xShowTransPCX("A.PCX", kShowKeepPalette), kNoError);
    expectScreen({"313113", "311113"});
    EXPECT_EQ(xGetRGB(0), Rgb{});

    EXPECT_EQ(xMakePCX("SHOT.PCX", 1, 0, 3, 1), kNoError);
    // The 8s are lost because xLoadPCX uses the memory that kSharedA was in. The surface must
    // therefore be read before kSharedA is fetched again.
    xFillBmap(kSharedA, 8);
    const Surface shot = xLoadPCX("SHOT.PCX");
    EXPECT_EQ(asDigits(Bytes(shot.pixels, shot.row(shot.height)), 3), (Rows{"131", "111"}));
    EXPECT_EQ(xGetPixelBM(kSharedA, 3, 2), 1);

    g_xOffsetX = 50;
    EXPECT_EQ(xShowPCX("B.PCX", kShowInDialog), kNoError);
    expectScreen({"2222."});
    EXPECT_EQ(xGetRGB(0), (Rgb{9, 9, 9}));

    xPCXHEADER header;
    EXPECT_EQ(xGetPCXHeader("RESOURCE.FGI", header), kErrNotPcx);
    EXPECT_EQ(xGetPCXHeader("NONE.PCX", header), kErrFileNotOpened);
    EXPECT_EQ(xMakePCXBM(kFar, "D:\\A.PCX", 0, 0, 1, 1), kErrFileNotCreated);
    // The corners are inclusive: 257 by 256 pixels can be written to a file but are too many to
    // load.
    EXPECT_EQ(xMakePCX("BIG.PCX", 0, 0, 256, 255), kNoError);
    EXPECT_EQ(xLoadPCX("BIG.PCX").pixels, nullptr);
}

}  // namespace
