/*
 * Reads a bitmap font through FreeType into one small canvas per printable ASCII character, then
 * measures and draws text with them or packs them into a font resource. FreeType is needed only
 * while a font loads; the finished fonts stay in a cache. Each picture is as high as the font's
 * cell, so text needs just a pen that moves right by each glyph's advance. Ink is colour 1 in the
 * pictures and gets its real colour when a text is rendered.
 */
#include "content/toolkit/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>

#include "content/toolkit/require.h"
#include "platform/kit/formats.h"

namespace content {
namespace {

// FreeType measures in 64ths of a pixel, so 768 is 12 pixels.
constexpr int kFixedPointShift = 6;

bool bitAt(const std::uint8_t* row, int column) {
    // The leftmost pixel is the highest bit: column 10 is bit 0x20 of byte 1.
    return (row[column / 8] & 0x80 >> column % 8) != 0;
}

}  // namespace

const Font& Font::named(std::string_view name) {
    static std::map<std::string, Font, std::less<>> fonts;
    const auto known = fonts.find(name);
    // A std::map leaves its elements in place, so references given out earlier survive the adding
    // of fonts.
    return known != fonts.end() ? known->second : fonts.emplace(name, Font(name)).first->second;
}

Font::Font(std::string_view name) {
    FT_Library library = nullptr;
    require(FT_Init_FreeType(&library) == 0, "cannot start FreeType");
    // Closing the library also frees its faces, so `face` needs no guard of its own.
    const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> guard(library,
                                                                          FT_Done_FreeType);
    const std::string path = strf("%s/%s-ISO8859-1.pcf.gz", QK_FONT_FOLDER, name);
    FT_Face face = nullptr;
    require(FT_New_Face(library, path.c_str(), 0, &face) == 0 && FT_Select_Size(face, 0) == 0,
            "cannot read %s (package xfonts-75dpi)", path);

    const auto ascent = static_cast<int>(face->size->metrics.ascender >> kFixedPointShift);
    ascent_ = ascent;
    // The descender is negative below the baseline: an ascent of 12 and a descender of -3 make 15
    // rows.
    height_ = ascent - static_cast<int>(face->size->metrics.descender >> kFixedPointShift);

    for (int code = kFirst; code <= kLast; ++code) {
        require(FT_Load_Char(face, code, FT_LOAD_RENDER) == 0, "%s lacks '%c'", path, code);
        const FT_GlyphSlotRec& slot = *face->glyph;
        const FT_Bitmap& bits = slot.bitmap;

        // The glyph painter cannot reach back, so a glyph that overhangs to the left moves right.
        const int overhang = std::max(-slot.bitmap_left, 0);
        // `bitmap_top` counts upwards from the baseline, canvas rows downwards from the top of the
        // cell. A glyph with `bitmap_left` -1 gets an overhang of 1, so its ink starts at 0 and
        // its advance grows by 1.
        const Rect ink{slot.bitmap_left + overhang, ascent - slot.bitmap_top,
                       static_cast<int>(bits.width), static_cast<int>(bits.rows)};
        Glyph& glyph = glyphs_[code];
        glyph.advance = static_cast<int>(slot.advance.x >> kFixedPointShift) + overhang;
        // Otherwise its arm runs into the next letter, and "rn" reads as "m".
        if (code == 'r') glyph.advance = std::max(glyph.advance, ink.x + ink.w + 1);
        // Only as wide as the ink reaches; blank space to its right exists in the advance alone.
        glyph.picture = Canvas(ink.x + ink.w, height_);
        glyph.picture.paint(ink, [&](int x, int y) {
            // `x` and `y` are canvas positions, so the ink's corner is taken off to index the
            // bitmap. Its rows lie `pitch` bytes apart, which may be more than the pixels fill.
            return bitAt(bits.buffer + std::ptrdiff_t{y - ink.y} * bits.pitch, x - ink.x) ? 1 : 0;
        });
    }
}

Font Font::lowered() const {
    // The tail's second row is left out: the first joins it to the letter, the last ends it.
    const int dropped = ascent_ + 1;
    require(height_ - ascent_ >= 3, "a font with tails of %d rows", height_ - ascent_);
    Font font = *this;
    for (Glyph& glyph : font.glyphs_) {
        const Canvas& old = glyph.picture;
        if (old.width() == 0) continue;
        glyph.picture = painted(old.width(), height_, [&](int x, int y) {
            // With an ascent of 9, `dropped` is 10: row 10 takes old row 9, row 11 keeps its own,
            // and old row 10 is gone. Row 0 has no source and stays clear.
            const int from = y <= dropped ? y - 1 : y;
            return from < 0 ? 0 : old.get(x, from);
        });
    }
    return font;
}

const Font::Glyph& Font::glyph(char c) const {
    // Also keeps the array index in range, as a char beyond ASCII may be negative.
    require(c >= kFirst && c <= kLast, "no glyph for character %d", c);
    return glyphs_[c];
}

int Font::width(std::string_view text) const {
    int pen = 0;
    int extent = 0;
    for (const char c : text) {
        // Ink can reach past its glyph's advance, so the furthest ink counts as well as the final
        // pen.
        extent = std::max(extent, pen + glyph(c).picture.width());
        pen += glyph(c).advance;
    }
    return std::max(extent, pen);
}

Canvas Font::render(std::string_view text, int colour) const {
    Canvas canvas(width(text), height_);
    int pen = 0;
    for (const char c : text) {
        canvas.draw(glyph(c).picture, {pen, 0});
        pen += glyph(c).advance;
    }
    canvas.replace(1, colour);
    return canvas;
}

void Font::draw(Canvas& canvas, Point at, std::string_view text, int colour, TextAlign align,
                int shadow) const {
    // `align` counts half widths to step back: 1 moves a text of 30 pixels left by 15.
    at.x -= width(text) * align / 2;
    if (shadow != 0) canvas.draw(render(text, shadow), at + Point{1, 1});
    canvas.draw(render(text, colour), at);
}

Bytes Font::resource(int id) const {
    FontHeader header{.id = id,
                      .height = static_cast<std::uint8_t>(height_),
                      .rows = height_,
                      .spaceWidth = glyphs_[' '].advance};
    // All glyphs stand side by side in one wide bitmap, and `bitPosition` is the column where each
    // begins. After widths of 3 and 5, the next begins 8 columns further on.
    int columns = 0;
    for (int code = kFirst; code <= kLast; ++code) {
        header.width[code] = static_cast<std::uint8_t>(glyphs_[code].picture.width());
        header.advance[code] = static_cast<std::uint8_t>(glyphs_[code].advance);
        header.bitPosition[code] = columns;
        columns += header.width[code];
    }
    // Rounded up to whole bytes: 17 columns take 3.
    header.bytesPerRow = (columns + 7) / 8;

    Bytes resource;
    append(resource, bytesOf(header));
    for (int y = 0; y < height_; ++y) {
        Bytes row(header.bytesPerRow);
        for (int code = kFirst; code <= kLast; ++code) {
            for (int x = 0; x < header.width[code]; ++x) {
                const int column = header.bitPosition[code] + x;
                if (glyphs_[code].picture.get(x, y) != 0) row[column / 8] |= 0x80 >> column % 8;
            }
        }
        append(resource, row);
    }
    return resource;
}

}  // namespace content
