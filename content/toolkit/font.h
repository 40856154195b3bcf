// The system's bitmap fonts, for lettering on a canvas and as font resources.
#pragma once

#include <array>

#include "content/toolkit/canvas.h"
#include "library/graphics/records.h"

namespace content {

class Font {
public:
    // One of the X11 fonts of 75 dpi by its short name, such as "helvB12". It is read once.
    static const Font& named(std::string_view name);

    // The same letters a row lower in as high a cell, with tails a row shorter. In a menu's rows,
    // which have room below the cell, they then stand in the middle.
    Font lowered() const;

    int height() const { return height_; }
    int width(std::string_view text) const;

    // The text in one colour on a transparent ground.
    Canvas render(std::string_view text, int colour) const;

    // `at` is the top of the text at its left end, middle or right end. Shadow 0 is none.
    void draw(Canvas& canvas, Point at, std::string_view text, int colour,
              TextAlign align = kAlignLeft, int shadow = 0) const;

    Bytes resource(int id) const;

private:
    struct Glyph {
        Canvas picture;
        int advance = 0;
    };

    static constexpr int kFirst = ' ';
    static constexpr int kLast = '~';

    explicit Font(std::string_view name);
    const Glyph& glyph(char c) const;

    int height_ = 0;
    int ascent_ = 0;
    std::array<Glyph, kLast + 1> glyphs_;
};

}  // namespace content
