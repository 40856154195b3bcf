/*
 * Paints the common look of the tools' screens and controls, and adds its fonts, palettes and
 * arrow pointer to the resources. The faces of a control come from one painter that eachFace runs
 * once for each button state, with colours chosen by plateFor for buttons and by a Skin for tick
 * boxes and options. Captions are measured before they are drawn, so one that is too wide stops
 * the build instead of being cut off.
 */
#include "content/theme/theme.h"

#include <cmath>

#include "content/theme/pointers.h"
#include "content/toolkit/require.h"
#include "library/ui/records.h"
#include "platform/host/host.h"

namespace content {
namespace {

constexpr int kInk = kGrey[0];
constexpr int kMarkSize = 13;
constexpr int kMarkGap = 6;
constexpr int kIconGap = 5;

constexpr ButtonState kFaceStates[] = {kButtonUp, kButtonDown, kButtonDisabled, kButtonHighlighted};

// Stores each picture under the value of its state, so the result does not depend on the order of
// kFaceStates.
template <class Paint>
Faces eachFace(Paint paint) {
    Faces faces;
    for (const ButtonState state : kFaceStates) faces[state] = paint(state);
    return faces;
}

struct Plate {
    Ramp body;
    int edge;
    int lit;
    int shade;
    int text;
};

// Pressed and disabled plates ignore `primary`, so both kinds of button look alike in those
// states. The pressed body takes its ramp from 4 down to 1, which turns the gradient over against
// that of a raised plate.
Plate plateFor(ButtonState state, bool primary) {
    const Ramp body = primary ? kBlue.part(3, 4) : kSlate.part(8, 12);
    switch (state) {
        case kButtonDown: return {kSlate.part(4, 1), kGold[13], kGold[2], kGold[2], kGold[15]};
        case kButtonDisabled: return {kSlate.part(5, 5), kSlate[1], kSlate[7], kSlate[3], kGrey[6]};
        case kButtonHighlighted:
            return primary ? Plate{kBlue.part(4, 6), kGold[9], kBlue[10], kBlue[2], kWhite}
                           : Plate{kSlate.part(11, 15), kGold[9], kGrey[7], kSlate[6], kWhite};
        default:
            return primary ? Plate{body, kInk, kBlue[7], kBlue[1], kWhite}
                           : Plate{body, kInk, kGrey[6], kSlate[4], kGrey[15]};
    }
}

// The gradient starts at 1 in the top row and falls towards 0: row 6 of a plate 24 high gets 0.75.
// The bevel is drawn one pixel in, so it does not cover the edge.
Canvas paintPlate(int width, int height, const Plate& plate) {
    Canvas face = painted(width, height, [&](int x, int y) {
        return plate.body.at(1 - static_cast<double>(y) / height, x, y);
    });
    face.frame(face.bounds(), plate.edge);
    face.bevel(face.bounds().grown(-1), plate.lit, plate.shade);
    return face;
}

// The picture in dull greys.
Canvas dimmed(const Canvas& picture) {
    return painted(picture.width(), picture.height(), [&](int x, int y) {
        // Transparent pixels must be sorted out before the palette lookup, or the icon would
        // become a solid block. For the others, channels that add up to 75 land half-way along the
        // grey ramp.
        if (picture.get(x, y) == kTransparent) return kTransparent;
        const Rgb colour = gamePalette()[picture.get(x, y)];
        return kSlate.part(2, 15).at((colour.r + colour.g + colour.b) / 150.0);
    });
}

Canvas buttonFace(int width, int height, const ButtonLook& look, ButtonState state) {
    const Plate plate = plateFor(state, look.primary);
    const Font& font = themeFont(look.iconAbove ? common::kSmallFont : common::kTextFont);
    const Canvas icon = state == kButtonDisabled ? dimmed(look.icon) : look.icon;
    const int textWidth = font.width(look.caption);

    Point iconAt;
    Point textAt;
    if (look.iconAbove) {
        // The caption starts one row up into the icon's box, hence the + 1. With a height of 48,
        // an icon of 24 and a font of 13, the icon starts at row 6 and the caption at row 29.
        const int top = (height - icon.height() - font.height() + 1) / 2;
        iconAt = {(width - icon.width()) / 2, std::max(top, 2)};
        textAt = {(width - textWidth + 1) / 2, iconAt.y + icon.height() - 1};
    } else {
        // The gap counts only when there is both an icon and a caption, so that either one alone
        // is truly centred. An icon 9 wide and a caption of 30 on a button of 84 start at 20 and
        // 34.
        const int gap = icon.width() > 0 && textWidth > 0 ? kIconGap : 0;
        iconAt = {(width - icon.width() - gap - textWidth) / 2, (height - icon.height()) / 2};
        textAt = {iconAt.x + icon.width() + gap, (height - font.height()) / 2};
    }
    // Checking the left side is enough for the width, because the contents are centred. A button
    // without a caption skips the test of the text's lower edge.
    require(std::min({iconAt.x, iconAt.y, textAt.x}) >= 1 &&
                (textWidth == 0 || textAt.y + font.height() < height),
            "\"%s\" does not fit a button of %d x %d", look.caption, width, height);

    Canvas face = paintPlate(width, height, plate);
    face.draw(icon, iconAt);
    font.draw(face, textAt, look.caption, plate.text, kAlignLeft,
              state == kButtonDisabled ? 0 : kInk);
    return face;
}

// A mark at the left of `ground` with its caption beside it.
Canvas markedFace(Canvas ground, const Canvas& mark, std::string_view caption, ButtonState state,
                  const Skin& skin) {
    const Font& font = themeFont(common::kTextFont);
    require(kMarkSize + (caption.empty() ? 0 : kMarkGap + font.width(caption)) <= ground.width(),
            "\"%s\" does not fit its option", caption);
    const bool disabled = state == kButtonDisabled;
    // Chosen and hovered captions share the skin's value colour; only the mark can tell them
    // apart.
    const int colour = disabled ? kGrey[6] : state == kButtonUp ? skin.text : skin.value;
    ground.draw(mark, {0, (ground.height() - kMarkSize) / 2});
    font.draw(ground, {kMarkSize + kMarkGap, (ground.height() - font.height()) / 2}, caption,
              colour, kAlignLeft, disabled ? 0 : skin.textShadow);
    return ground;
}

int markEdge(ButtonState state, const Skin& skin) {
    if (state == kButtonUp) return skin.label;
    return state == kButtonDisabled ? kGrey[6] : skin.value;
}

int markGround(ButtonState state, const Skin& skin) {
    return state == kButtonDisabled ? skin.face : skin.well;
}

}  // namespace

const Font& themeFont(int id) {
    switch (id) {
        case common::kTitleFont: return Font::named("timB18");
        case common::kSmallFont: return Font::named("helvR10");
        // The lowered font is made on the first call and kept, because the caller gets a reference
        // that must outlive this function. An unknown id falls through to the text font.
        case common::kMenuFont: {
            static const Font lowered = Font::named("helvB12").lowered();
            return lowered;
        }
        default: return Font::named("helvB12");
    }
}

void addPalette(Resources& resources, int id, const Palette& palette) {
    resources.add(kResPalette, xPALETTE{id, palette, darkerTable(palette)});
}

void addTheme(Resources& resources) {
    for (const int id :
         {common::kTextFont, common::kTitleFont, common::kSmallFont, common::kMenuFont}) {
        resources.add(kResFont, id, themeFont(id).resource(id));
    }
    addPalette(resources, common::kGamePalette, gamePalette());
    // The black palette still carries the darker table of the game's palette, not one worked out
    // from its own colours.
    resources.add(kResPalette, xPALETTE{common::kBlackPalette, {}, darkerTable(gamePalette())});
    addPointer(resources, common::kArrowPointer, PointerShape::Arrow);
}

Canvas screenGround() {
    // Painted once and then copied for each caller, who may draw on the result. Broad noise makes
    // the clouds and fine noise the grain; with both at 0.5 the shade is 0.15 + 0.2 + 0.15 = 0.5.
    static const Canvas ground = painted(host::kScreenWidth, host::kScreenHeight, [](int x, int y) {
        const double cloud = smoothNoise(x / 56.0, y / 40.0, 7);
        return kSlate.part(2, 5).at(0.15 + 0.4 * cloud + 0.3 * whiteNoise(x, y, 8));
    });
    return ground;
}

void paintFace(Canvas& canvas, Rect area, const Skin& skin) {
    canvas.paint(area,
                 [&](int x, int y) { return whiteNoise(x, y, 9) < 0.16 ? skin.grain : skin.face; });
}

void paintFrame(Canvas& canvas, Rect inside) {
    // Three rings, each one pixel further out: ink, gold, ink. The last is placed by kFrameWidth,
    // so another width would need more rings to leave no gap.
    canvas.frame(inside.grown(1), kInk);
    canvas.bevel(inside.grown(2), kGold[11], kGold[5]);
    canvas.frame(inside.grown(kFrameWidth), kInk);
}

void paintWell(Canvas& canvas, Rect inside, const Skin& skin) {
    // The shade goes to the top left and the light to the bottom right, the reverse of a raised
    // plate.
    canvas.bevel(inside.grown(1), skin.shade, skin.lit);
}

void paintTitleBand(Canvas& canvas, Rect area) {
    canvas.paint(area, [&](int x, int y) {
        return kSlate.part(0, 3).at(1 - static_cast<double>(y - area.y) / area.h, x, y);
    });
    const int middle = area.centre().x;
    // The rule takes the last row of `area` itself, so it must be painted after the band. It is
    // brightest in the middle and fades to both ends: in a band 200 wide, a pixel 50 from the
    // middle gets 0.5.
    canvas.paint({area.x, area.bottom(), area.w, 1}, [&](int x, int) {
        return kGold.part(3, 12).at(1 - 2.0 * std::abs(x - middle) / area.w);
    });
}

Faces buttonFaces(int width, int height, const ButtonLook& look) {
    return eachFace([&](ButtonState state) { return buttonFace(width, height, look, state); });
}

Faces disabledAsChosen(Faces faces) {
    faces[kButtonDisabled] = faces[kButtonDown];
    return faces;
}

Faces tickBoxFaces(const Canvas& ground, std::string_view caption, bool ticked, const Skin& skin) {
    return eachFace([&](ButtonState state) {
        Canvas box(kMarkSize, kMarkSize, markGround(state, skin));
        box.frame(box.bounds(), markEdge(state, skin));
        const int tick = state == kButtonDisabled ? kGrey[6] : skin.value;
        // The tick is 9 x 7, so {2, 3} centres it in the box of 13. It appears in every state,
        // since the state changes only the colours here.
        if (ticked) box.draw(symbol(Symbol::Tick, tick), {2, 3});
        return markedFace(ground, box, caption, state, skin);
    });
}

Canvas optionMark(ButtonState state, const Skin& skin) {
    // Discs laid over each other, 13 and 11 wide, leave a ring of one pixel, and the dot of the
    // chosen state is 7 wide. The corners outside the ring are not painted.
    Canvas ring(kMarkSize, kMarkSize);
    ring.fillEllipse(ring.bounds(), markEdge(state, skin));
    ring.fillEllipse(ring.bounds().grown(-1), markGround(state, skin));
    if (state == kButtonDown) ring.fillEllipse(ring.bounds().grown(-3), skin.value);
    return ring;
}

Faces optionFaces(const Canvas& ground, std::string_view caption, const Skin& skin) {
    return eachFace([&](ButtonState state) {
        return markedFace(ground, optionMark(state, skin), caption, state, skin);
    });
}

Canvas symbol(Symbol which, int colour) {
    const std::pair<char, int> legend[] = {{'#', colour}};
    Canvas up = Canvas::fromGrid("...##...\n..####..\n.######.\n########", legend);
    Canvas cross(8, 8);
    cross.fill({0, 3, 8, 2}, colour);
    switch (which) {
        case Symbol::Up: return up;
        case Symbol::Down: return up.upsideDown();
        // Transposing moves the tip from the top row to the left column, so this arrow is 4 wide
        // and 8 high, while the upright ones are 8 x 4.
        case Symbol::Left: return up.transposed();
        case Symbol::Right: return up.transposed().mirrored();
        case Symbol::Tick:
            return Canvas::fromGrid(
                ".......##\n......###\n##...###.\n###.###..\n.#####...\n..###....\n...#.....",
                legend);
        // The horizontal bar is already there and is the whole minus sign. Plus adds the upright,
        // on the same 8 x 8 canvas.
        case Symbol::Plus: cross.fill({3, 0, 2, 8}, colour); break;
        case Symbol::Minus: break;
    }
    return cross;
}

Canvas scrollThumb(bool horizontal) {
    Canvas thumb = paintPlate(14, 21, {kGold.part(7, 10), kInk, kGold[14], kGold[3], 0});
    for (const int y : {7, 10, 13}) thumb.fill({4, y, 6, 1}, kGold[2]);
    // Transposing swaps top with left and bottom with right, so the light still falls from the top
    // left.
    return horizontal ? thumb.transposed() : thumb;
}

}  // namespace content
