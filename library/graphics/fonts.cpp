/*
 * Measures and paints texts in bitmap fonts, on the screen, into a bitmap or into a surface. A
 * draw call turns its arguments into a Lettering, which prepare measures and aligns, and paint
 * then draws it once for each effect pass that applies. While l_block holds a block, screen text
 * is first composed there and copied out in bands. The xString calls pass on the defaults that
 * xSetFont keeps, and a mode asked for before start-up waits for xCheckFontDrawingMode.
 */
#include "library/graphics/fonts.h"

#include "library/core/errors.h"
#include "library/core/resources.h"
#include "library/core/startup.h"
#include "library/emm/memory.h"
#include "library/graphics/bitmaps.h"
#include "library/graphics/lines.h"
#include "library/graphics/palette.h"
#include "library/ui/mouse.h"
#include "platform/kit/escapes.h"

namespace {

constexpr int kBlockSize = 16 * 1024;

struct Style {
    int colour = 255;
    int shadowColour = 0;
    int thirdColour = 0;
    int effects = kPlainText;
};

// A text ready to be painted. It owns copies, since both may lie in blocks that painting unmaps.
struct Lettering {
    std::string text;
    Bytes font;
    Style style;
    Rect box;
};

// An effect's extra copy of the text.
struct Pass {
    int effect;
    Point offset;
    int Style::*colour;
};

// The order is the painting order: shadows and embossing come first, so that the text itself
// covers them. kPlainText is 0, so its pass matches whatever the effects are, and kBold adds a
// second copy one pixel to the right.
constexpr Pass kPasses[] = {
    {kShadowBelow, {1, 1}, &Style::shadowColour}, {kShadowAbove, {-1, -1}, &Style::shadowColour},
    {kEmbossed, {-1, -1}, &Style::shadowColour},  {kEmbossed, {0, -1}, &Style::shadowColour},
    {kEmbossed, {0, 1}, &Style::thirdColour},     {kEmbossed, {1, 1}, &Style::thirdColour},
    {kPlainText, {0, 0}, &Style::colour},         {kBold, {1, 0}, &Style::colour},
};

int l_font = 0;
Style l_style;
std::optional<int> l_askedMode;
int l_background = 0;
xMHANDLE l_block = 0;  // held exactly while the mode is buffered

// Leaves the page frame as it was, for it may hold the caller's text or target.
Bytes loadFont(int id) {
    xPushBlock();
    // The bytes are copied out of g_res before xPopBlock changes the mapping again. A missing font
    // gives empty bytes, which prepare refuses.
    Bytes font = xGetResource(kResFont, id) ? Bytes(g_res.begin(), g_res.end()) : Bytes{};
    xPopBlock();
    return font;
}

// Gives nothing when the font is missing or shorter than its header. The box stays in the caller's
// coordinates, without the pixel that effects add around it. Centring halves in integers: a width
// of 45 centred on x 100 starts at 78.
std::optional<Lettering> prepare(int font, Point at, std::string_view text, Style style,
                                 int align) {
    Lettering lettering{std::string(text), loadFont(font), style};
    if (lettering.font.size() < sizeof(FontHeader)) return std::nullopt;

    const int width = xStringLength(lettering.text, lettering.font);
    if (align == kAlignCentre) at.x -= width / 2;
    if (align == kAlignRight) at.x -= width;
    lettering.box = {at.x, at.y, width, xStringHeight(lettering.text, lettering.font)};
    return lettering;
}

// Paints on the screen unless there is a target.
void paint(const Lettering& lettering, Point at, std::optional<Surface> target) {
    // The passes change the drawing colour, so the caller's is put back at the end.
    const int colour = xGetColor();
    for (const Pass& pass : kPasses) {
        if ((lettering.style.effects & pass.effect) != pass.effect) continue;
        xSetColor(lettering.style.*pass.colour);
        const auto [x, y] = at + pass.offset;
        const bool mainPass = pass.colour == &Style::colour;
        if (target) {
            fg_drawmfnt(*target, x, y, lettering.text, lettering.font, mainPass);
        } else {
            fg_drawfont(x, y, lettering.text, lettering.font, mainPass);
        }
    }
    xSetColor(colour);
}

// A text too large for the block goes through it in bands.
void paintBuffered(Lettering lettering) {
    Style& style = lettering.style;
    // The band is cleared to 0, so text in colour 0 would be lost among its empty pixels.
    for (int* colour : {&style.colour, &style.shadowColour, &style.thirdColour}) {
        if (*colour == 0) *colour = l_background;
    }
    // Grown by the one pixel that effects reach beyond the text, hence the text's origin at 1, 1
    // in the first band.
    const Rect box = lettering.box.grown(1);
    const int width = std::min(box.w, kBlockSize);
    // As many whole rows as the block holds: a width of 322 allows 16384 / 322 = 50, so a box 60
    // high takes two bands, the second painting the text at y 1 - 50 = -49.
    const Surface band{xLockBlock(l_block), width, std::min(box.h, kBlockSize / width)};
    for (int top = 0; top < box.h; top += band.height) {
        band.fill(band.bounds(), 0);
        paint(lettering, {1, 1 - top}, band);
        xMove(box.x, box.y + top);
        fg_transms(band, {0, 0, width, box.h - top});
    }
    xUnlockBlock(l_block);
}

int darkestColour() {
    const auto brightness = [](int index) {
        const Rgb colour = xGetRGB(index);
        return colour.r + colour.g + colour.b;
    };
    // Starts at 1, since 0 is the value a buffered band is cleared to. Equal brightness keeps the
    // lower index, and entries from kSteadyColours up are left out because cycles may change them.
    int darkest = 1;
    for (int index = 2; index < kSteadyColours; ++index) {
        if (brightness(index) < brightness(darkest)) darkest = index;
    }
    return darkest;
}

void drawWithDefaults(int x, int y, std::string_view text, int align) {
    xDrawFont(l_font, x, y, text, l_style.colour, l_style.shadowColour, l_style.thirdColour,
              l_style.effects, align);
}

void drawWithDefaults(int bitmap, int x, int y, std::string_view text, int align) {
    xDrawFontBM(bitmap, l_font, x, y, text, l_style.colour, l_style.shadowColour,
                l_style.thirdColour, l_style.effects, align);
}

}  // namespace

void xSetFont(int font, int colour, int shadowColour, int thirdColour, int effects) {
    if (font >= 0) l_font = font;
    if (colour >= 0) l_style.colour = colour;
    if (shadowColour >= 0) l_style.shadowColour = shadowColour;
    if (shadowColour >= 0 && thirdColour >= 0) l_style.thirdColour = thirdColour;
    if (effects >= 0) l_style.effects = effects;
}

void xStringL(int x, int y, std::string_view text) { drawWithDefaults(x, y, text, kAlignLeft); }
void xStringC(int x, int y, std::string_view text) { drawWithDefaults(x, y, text, kAlignCentre); }
void xStringR(int x, int y, std::string_view text) { drawWithDefaults(x, y, text, kAlignRight); }

void xStringLBM(int bitmap, int x, int y, std::string_view text) {
    drawWithDefaults(bitmap, x, y, text, kAlignLeft);
}

void xStringCBM(int bitmap, int x, int y, std::string_view text) {
    drawWithDefaults(bitmap, x, y, text, kAlignCentre);
}

void xStringRBM(int bitmap, int x, int y, std::string_view text) {
    drawWithDefaults(bitmap, x, y, text, kAlignRight);
}

int xDrawFont(int font, int x, int y, std::string_view text, int colour, int shadowColour,
              int thirdColour, int effects, int align) {
    if (text.empty()) return kNoError;
    auto lettering =
        prepare(font, {x, y}, text, {colour, shadowColour, thirdColour, effects}, align);
    if (!lettering) return kErrFont;

    const Rect box = lettering->box;
    const PointerHidden hidden(box.grown(1));
    if (l_block != 0) {
        paintBuffered(std::move(*lettering));
    } else {
        // Direct painting needs screen coordinates; paintBuffered keeps the dialog's, as xMove
        // converts them.
        paint(*lettering, xScreenPoint(box.x, box.y), std::nullopt);
    }
    return kNoError;
}

int xDrawFontBM(int bitmap, int font, int x, int y, std::string_view text, int colour,
                int shadowColour, int thirdColour, int effects, int align) {
    // Copied before xLoadPic, whose mapping may replace the block that the text lies in.
    const std::string kept(text);
    if (xLoadPic(bitmap) != kNoError) return kErrBitmap;
    return xDrawFontDirect(xCurrentBmapPixels(), font, x, y, kept, colour, shadowColour,
                           thirdColour, effects, align);
}

int xDrawFontDirect(Surface target, int font, int x, int y, std::string_view text, int colour,
                    int shadowColour, int thirdColour, int effects, int align) {
    // loadFont puts the page frame back, so a target lying there is still mapped when paint
    // starts.
    const auto lettering =
        prepare(font, {x, y}, text, {colour, shadowColour, thirdColour, effects}, align);
    if (!lettering) return kErrFont;
    paint(*lettering, lettering->box.origin(), target);
    return kNoError;
}

int xStringLengthId(std::string_view text, int font) {
    return xStringLength(text, loadFont(font == kCurrent ? l_font : font));
}

int xStringHeightId(std::string_view text, int font) {
    return xStringHeight(text, loadFont(font == kCurrent ? l_font : font));
}

// The pen is where the next character starts and the extent is the furthest column reached so far;
// the larger of the two is the length.
int xStringLength(std::string_view text, ByteView font) {
    const auto header = recordAt<FontHeader>(font);
    if (!header) return kErrFont;

    int pen = 0;
    int extent = 0;
    bool first = true;
    while (const auto piece = takePiece(text)) {
        // A colour change takes no width and does not count as the first character.
        if (piece->kind == TextPiece::Kind::Colour) continue;
        const int code = piece->value;
        if (piece->kind == TextPiece::Kind::Tab) {
            pen += kTabWidth;
        } else if (code == ' ') {
            pen += header->spaceWidth;
            extent = std::max(extent, pen);
        } else {
            // A glyph may reach back to the left of the pen, but by no more than the extent so
            // far. With extent 5, pen 6, left 2, width 5 and advance 6, back is 2, the extent
            // becomes 9 and the pen 10. For the first glyph the extent is 0, so a positive left is
            // ignored.
            const int back = std::min<int>(header->left[code], extent);
            extent = std::max(extent, header->width[code] + pen - back);
            pen += header->advance[code] - back;
        }
        // Spacing is added from the second character on, tabs and spaces included.
        if (!std::exchange(first, false)) {
            pen += header->spacing;
            extent = std::max(extent, pen);
        }
    }
    return std::max(extent, pen);
}

int xStringHeight(std::string_view, ByteView font) {
    const auto header = recordAt<FontHeader>(font);
    return header ? int{header->height} : kErrFont;
}

void xSetFontDrawingMode(int mode, int background) {
    if (background >= 0) l_background = background;
    if (!g_vexa3Active) {
        l_askedMode = mode;
    } else if (mode == kFontModeDirect) {
        xFreeBlock(std::exchange(l_block, 0));
    } else if (l_block == 0) {
        // kDarkestColour is negative, so the test at the top passes over it and it is resolved
        // here, from the palette of the moment; later palette changes do not move it.
        if (background == kDarkestColour) l_background = darkestColour();
        l_block = xAllocBlock(kBlockSize);
    }
}

void xCheckFontDrawingMode() {
    l_block = 0;  // a block from an earlier start went with its pool
    if (l_askedMode) xSetFontDrawingMode(*std::exchange(l_askedMode, {}), l_background);
}
