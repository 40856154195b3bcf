/*
 * Makes the titles and the smaller writing of a scene. For a title, capitals looks up its letters
 * in the alphabet, scales their strokes and gathers them in one Shape, which paintMetal can turn
 * into relief. Smaller writing goes another way: writing draws a font into a mask, swaps the
 * mask's values for inks and returns a picture, which drawCentred can put in place. Both writing
 * and loadHands get their fonts through fontOf, so loadHands belongs before any threads that
 * write.
 */
#include "content/show/lettering.h"

#include <map>
#include <ranges>

#include "content/toolkit/font.h"
#include "content/toolkit/require.h"

namespace content {
namespace {

// Letters are drawn 100 high.
constexpr double kThick = 9;
constexpr double kThin = 4;
// Follows a letter in advance, so capitals starts its width at minus one gap to take off the last
// one.
constexpr double kLetterGap = 15;

struct Letter {
    double width;
    std::vector<Path> strokes;
};

Path serif(double x, double y, double reach = 17) {
    // The middle sits 3 units towards the letter: down from the top line, up from the bottom line.
    const double inward = y < 50 ? 1 : -1;
    return {{x - reach, y, 1.3}, {x, y + inward * 3, 4.4}, {x + reach, y, 1.3}};
}

Path stem(double x) { return curved({{x, 8, kThick}, {x, 50, kThick - 1}, {x, 92, kThick}}); }

// `bottom` sets where the bowl closes, which lets one curve serve D at 97, P at 56 and R at 52.
Path bowl(double x, double width, double bottom) {
    return curved({{x, 3, kThin},
                   {x + width * 0.6, 5, kThin + 0.6},
                   {x + width, bottom * 0.32, kThick - 0.6},
                   {x + width * 0.96, bottom * 0.72, kThick - 1},
                   {x + width * 0.55, bottom - 3, kThin + 0.4},
                   {x, bottom, kThin}});
}

// A positive flick turns the end down, as on the top arm of E, and a negative one turns it up.
Path arm(double from, double to, double y, double flick) {
    return {{from, y, kThin},
            {to - 7, y, kThin},
            {to - 3, y + flick * 0.2, kThin + 0.5},
            {to, y + flick, 1}};
}

const std::map<char, Letter>& alphabet() {
    // Built on the first call and not changed afterwards, so the references that letter hands out
    // stay valid.
    static const std::map<char, Letter> letters{
        {' ', {22, {}}},
        {'A',
         {88,
          {{{10, 96, kThin}, {43, 2, kThin}},
           {{45, 9, kThick - 3}, {52, 30, kThick - 1}, {75, 92, kThick}},
           {{24, 63, 3}, {62, 63, 3}},
           serif(10, 100, 14),
           serif(76, 100)}}},
        {'D', {84, {stem(14), bowl(14, 60, 97), serif(14, 0), serif(14, 100)}}},
        {'E',
         {66,
          {stem(14),
           arm(14, 62, 3, 20),
           arm(14, 66, 97, -22),
           {{14, 48, kThin}, {49, 48, 3}},
           {{51, 37, 1}, {50, 48, 3.4}, {51, 59, 1}},
           serif(14, 0),
           serif(14, 100)}}},
        {'I', {28, {stem(14), serif(14, 0), serif(14, 100)}}},
        {'L', {64, {stem(14), arm(14, 66, 97, -24), serif(14, 0), serif(14, 100)}}},
        {'N',
         {86,
          {{{12, 4, kThin}, {12, 96, kThin}},
           {{15, 8, kThick - 1}, {64, 80, kThick - 1}, {75, 99, 3}},
           {{75, 4, kThin}, {75, 98, kThin - 1}},
           serif(8, 0, 12),
           serif(12, 100, 14),
           serif(75, 0, 14)}}},
        {'P', {66, {stem(14), bowl(14, 44, 56), serif(14, 0), serif(14, 100)}}},
        {'R',
         {78,
          {stem(14), bowl(14, 42, 52), serif(14, 0), serif(14, 100),
           curved({{38, 55, 6}, {52, 72, kThick - 1}, {67, 92, 6.5}, {86, 100, 1.2}})}}},
        {'U',
         {84,
          {curved({{14, 8, kThick},
                   {14, 40, kThick - 0.5},
                   {16, 76, kThick - 1},
                   {30, 95, 5.5},
                   {52, 97, kThin},
                   {69, 82, kThin},
                   {73, 48, kThin},
                   {73, 4, kThin}}),
           serif(14, 0), serif(73, 0, 14)}}},
        {'V',
         {84,
          {{{12, 8, kThick}, {36, 72, kThick - 1}, {44, 98, 3.5}},
           {{44, 99, 3}, {76, 4, kThin}},
           serif(11, 0),
           serif(76, 0, 14)}}},
        {'X',
         {80,
          {{{14, 8, kThick}, {67, 92, kThick}},
           {{68, 4, kThin}, {11, 96, kThin}},
           serif(13, 0),
           serif(68, 0, 14),
           serif(11, 100, 14),
           serif(68, 100)}}},
        {'Z',
         {70,
          {{{58, 8, kThick - 1}, {12, 92, kThick - 1}},
           {{62, 3, kThin}, {12, 3, kThin}, {8, 7, 4.5}, {5, 24, 1}},
           arm(8, 69, 97, -23)}}},
    };
    return letters;
}

const Letter& letter(char c) {
    // Comes before the lookup so that the message can name the character. Lower case has no
    // entries either.
    require(alphabet().contains(c), "no capital %c", c);
    return alphabet().at(c);
}

// The slopes of V and A nest into each other.
double advance(std::string_view text, std::size_t i) {
    // Only V before A nests; AV keeps the normal gap. V then takes 84 - 12 = 72 units. At the last
    // letter substr gives a single character, which cannot match.
    return letter(text[i]).width + (text.substr(i, 2) == "VA" ? -12 : kLetterGap);
}

const Font& fontOf(Hand hand) {
    // Indexed by the value of Hand, so the names must stay in the order of the enum.
    constexpr std::string_view kNames[] = {"ncenB12", "ncenB18"};
    return Font::named(kNames[static_cast<int>(hand)]);
}

}  // namespace

const Gradient& goldMetal() {
    static const Gradient gold{0x381804, 0x80480C, 0xC88C24, 0xF4CC5C, 0xFFF8D0};
    return gold;
}

const Gradient& steelMetal() {
    static const Gradient steel{0x1C1C28, 0x4C5064, 0x8C94A8, 0xCCD0DC, 0xFFFFFF};
    return steel;
}

void paintMetal(Painting& painting, const Shape& shape, const Gradient& metal, double bevel) {
    const Rect area = shape.area();
    painting.paint(area, [&](int x, int y) {
        // Looking 2 pixels up and to the left throws the shadow down and to the right. Edge and
        // shadow lie partly outside the shape, so its area needs a margin, such as the 6 pixels
        // that capitals adds.
        const double shadow = 0.6 * ease(-3.5, 1, shape.depth(x - 2, y - 2));
        return solid(0x140804) * std::max(shadow, saturate(shape.depth(x, y) + 1.7));
    });
    // Depth stops counting at `bevel`, so the middle of a thick stroke is flat and just its rim
    // slants. Flat metal takes 0.76 of the gradient at the top of the area and about 0.46 at its
    // foot.
    const auto height = [&](int x, int y) { return std::min(shape.depth(x, y), bevel); };
    painting.paint(shape, [&](int x, int y) {
        const double facing = (height(x + 1, y) - height(x - 1, y)) * 0.14 +
                              (height(x, y + 1) - height(x, y - 1)) * 0.15;
        return along(metal, 0.76 + facing - 0.3 * (y - area.y) / area.h);
    });
}

Shape capitals(std::string_view text, Point top, double height) {
    const double scale = height / 100;
    // For VA this comes to -15 + 72 + 103 = 160 units, or 80 pixels at a height of 50, so the pen
    // starts 40 left of the middle. Measuring and drawing must share advance, or the text would
    // sit off centre.
    double width = -kLetterGap;
    for (std::size_t i = 0; i < text.size(); ++i) width += advance(text, i);

    Spot pen{top.x - width * scale / 2, static_cast<double>(top.y)};
    Shape shape(boundsOf({pen, {pen.x + width * scale, pen.y + height}}).grown(6));
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (const Path& stroke : letter(text[i]).strokes) {
            shape.stroke(placed(stroke, pen, scale, scale));
        }
        pen.x += advance(text, i) * scale;
    }
    return shape;
}

void loadHands() {
    for (const Hand hand : {Hand::Plain, Hand::Large}) fontOf(hand);
}

Painting writing(std::string_view text, Hand hand, Ink ink, Ink edge) {
    constexpr int kLetter = 1;
    constexpr int kEdge = 2;
    const Font& font = fontOf(hand);
    std::vector<std::string_view> lines;
    int width = 0;
    for (const auto line : std::views::split(text, '\n')) {
        width = std::max(width, font.width(lines.emplace_back(line.begin(), line.end())));
    }

    // The extra pixels leave a margin for the edge. Two lines of a font 15 high need 2 * 16 + 3 =
    // 35 rows.
    Canvas mask(width + 4, static_cast<int>(lines.size()) * (font.height() + 1) + 3);
    for (int y = 1; const std::string_view line : lines) {
        font.draw(mask, {mask.width() / 2, y}, line, kLetter, kAlignCentre, kEdge);
        y += font.height() + 1;
    }
    mask.outline(kEdge);

    Painting picture(mask.width(), mask.height());
    picture.paint(picture.bounds(), [&](int x, int y) {
        return mask.get(x, y) == kLetter ? ink : mask.get(x, y) == kEdge ? edge : Ink{};
    });
    return picture;
}

void drawCentred(Painting& painting, const Painting& picture, Point top, double opacity) {
    painting.draw(picture, {top.x - picture.width() / 2, top.y}, opacity);
}

}  // namespace content
