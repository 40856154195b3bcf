/*
 * Turns a text with escapes into glyphs on a surface. Both the drawing loop and the search for the
 * first left offset read the text through takePiece, which cuts one piece off the front of the
 * view, so they agree on what counts as a character. The drawing loop holds the pen and the
 * colour; painting a glyph changes neither.
 */
#include <charconv>

#include "platform/kit/escapes.h"
#include "platform/kit/frame.h"

namespace {

using Kind = TextPiece::Kind;

constexpr char kEscape = '~';
constexpr std::size_t kColourDigits = 3;
constexpr int kDelete = 127;

// A zero byte ends the text as its real end does. It is not removed, so later calls on the same
// view also answer nothing.
std::optional<int> takeByte(std::string_view& text) {
    if (text.empty() || text.front() == '\0') return std::nullopt;
    const auto byte = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    return byte;
}

std::optional<TextPiece> takeColour(std::string_view& text) {
    if (text.size() < kColourDigits) return std::nullopt;
    TextPiece piece{Kind::Colour};
    // Parsing stops at the first character that is no digit, yet all three are removed: "012"
    // gives 12, and "07x" gives 7.
    std::from_chars(text.data(), text.data() + kColourDigits, piece.value);
    text.remove_prefix(kColourDigits);
    return piece;
}

void paintGlyph(Surface target, Point at, const FontHeader& font, ByteView bitmap, int code,
                int colour) {
    const int rowBytes = font.bytesPerRow;
    if (rowBytes <= 0) return;
    const int firstBit = font.bitPosition[code];
    // The pixels the bitmap can really supply: with 4 bytes a row and a first bit of 10, 22
    // across. Clipping to this keeps the loops from reading past a row or the end of the data.
    const Rect stored{at.x, at.y, rowBytes * 8 - firstBit,
                      static_cast<int>(bitmap.size()) / rowBytes};
    const Rect shown =
        Rect{at.x, at.y, font.width[code], font.rows}.clippedTo(stored).clippedTo(target.bounds());

    for (int y = shown.y; y <= shown.bottom(); ++y) {
        const ByteView bits = bitmap.subspan(static_cast<std::size_t>(y - at.y) * rowBytes);
        for (int x = shown.x; x <= shown.right(); ++x) {
            // Bits run from the high end of each byte. With a first bit of 10, the fourth pixel is
            // bit 13: byte 1, mask 0x04.
            const int bit = firstBit + x - at.x;
            if (bits[bit / 8] & 0x80 >> bit % 8)
                target.row(y)[x] = static_cast<std::uint8_t>(colour);
        }
    }
}

int firstLeftOffset(std::string_view text, const FontHeader& font) {
    while (const auto piece = takePiece(text)) {
        if (piece->kind == Kind::Character) return font.left[piece->value];
    }
    return 0;
}

}  // namespace

std::optional<TextPiece> takePiece(std::string_view& text) {
    auto code = takeByte(text);
    // A doubled escape falls through as an ordinary character, while a lone one at the end
    // finishes the text.
    if (code == kEscape) {
        code = takeByte(text);
        if (code == 'T') return TextPiece{Kind::Tab};
        if (code == 'C') return takeColour(text);
        if (code && code != kEscape) return TextPiece{Kind::UnknownEscape, *code};
    }
    if (!code) return std::nullopt;
    return TextPiece{Kind::Character, *code};
}

void fg_drawmfnt(Surface target, int x, int y, std::string_view text, ByteView font,
                 bool mainPass) {
    const auto header = recordAt<FontHeader>(font);
    if (!header) return;
    const ByteView bitmap = font.subspan(sizeof(FontHeader));

    int colour = fg_getcolor();
    int pen = x + firstLeftOffset(text, *header);
    while (const auto piece = takePiece(text)) {
        const int code = piece->value;
        // Goes to the next multiple of the tab width, a whole tab when already on one. The mask
        // works only for a power of two; with a width of 8, 13 and 8 both lead to 16.
        if (piece->kind == Kind::Tab) pen = (pen & -kTabWidth) + kTabWidth;
        if (piece->kind == Kind::Colour && mainPass) colour = piece->value;
        if (piece->kind != Kind::Character || code < ' ' || code == kDelete) continue;

        if (code == ' ') {
            pen += header->spaceWidth + header->spacing;
        } else {
            paintGlyph(target, {pen, y}, *header, bitmap, code, colour);
            pen += header->advance[code] + header->spacing - header->left[code];
        }
    }
}

void fg_drawfont(int x, int y, std::string_view text, ByteView font, bool mainPass) {
    fg_drawmfnt(frame(), x, y, text, font, mainPass);
    frameChanged();
}
