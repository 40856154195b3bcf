// The look of the four tools: fonts, colours, panels and the faces of controls.
#pragma once

#include <array>

#include "common/resource_ids.h"
#include "content/theme/palette.h"
#include "content/toolkit/font.h"
#include "content/toolkit/resources.h"
#include "library/ui/records.h"

namespace content {

// By font resource id.
const Font& themeFont(int id);

// Adds the three fonts, the game's and the black palette, and the arrow pointer.
void addTheme(Resources& resources);

void addPalette(Resources& resources, int id, const Palette& palette);

constexpr int kBrightGold = kGold[14];

// The colours of a dialog's face and of what is written on it.
struct Skin {
    int face;
    int grain;  // speckles the face
    int lit;    // edges that catch the light
    int shade;
    int text;
    int label;
    int value;
    int textShadow;  // 0 for none
    int well;        // the ground of fields and lists
    int wellText;
};

constexpr Skin kDarkSkin{.face = kSlate[4],
                         .grain = kSlate[3],
                         .lit = kSlate[9],
                         .shade = kSlate[0],
                         .text = kGrey[15],
                         .label = kGrey[10],
                         .value = kBrightGold,
                         .textShadow = kGrey[0],
                         .well = kGrey[0],
                         .wellText = kGrey[15]};

// For the installer, whose code writes in black on colour 41.
constexpr Skin kLightSkin{.face = kGrey[9],
                          .grain = kGrey[9],
                          .lit = kGrey[13],
                          .shade = kGrey[6],
                          .text = kGrey[0],
                          .label = kGrey[2],
                          .value = kBlue[2],
                          .textShadow = 0,
                          .well = kGrey[14],
                          .wellText = kGrey[0]};

// --- Panels ---

// The dark ground of a main screen.
Canvas screenGround();

void paintFace(Canvas& canvas, Rect area, const Skin& skin);

// A gilt frame of `kFrameWidth` pixels round the outside of `inside`.
constexpr int kFrameWidth = 3;
void paintFrame(Canvas& canvas, Rect inside);

// A sunken edge of one pixel round the outside of `inside`.
void paintWell(Canvas& canvas, Rect inside, const Skin& skin);

// The dark band that carries a title, with a gold rule below.
void paintTitleBand(Canvas& canvas, Rect area);

// --- Buttons ---

// Up, down or chosen, disabled, hovered: in the order of the button states.
using Faces = std::array<Canvas, 4>;

struct ButtonLook {
    std::string_view caption;
    Canvas icon;             // to the left of the caption, or alone
    bool iconAbove = false;  // above a small caption instead
    bool primary = false;    // the one that Enter presses
};

// A caption or icon that does not fit fails the build.
Faces buttonFaces(int width, int height, const ButtonLook& look);

// For choices whose current one the program shows by disabling it.
Faces disabledAsChosen(Faces faces);

// A tick box with its caption, painted on `ground`. One set of faces shows one value.
Faces tickBoxFaces(const Canvas& ground, std::string_view caption, bool ticked, const Skin& skin);

// A round option with its caption, marked while chosen.
Faces optionFaces(const Canvas& ground, std::string_view caption, const Skin& skin);

// The round mark alone, filled in the pressed state.
Canvas optionMark(ButtonState state, const Skin& skin);

enum class Symbol { Plus, Minus, Up, Down, Left, Right, Tick };
Canvas symbol(Symbol which, int colour = kGrey[15]);

Canvas scrollThumb(bool horizontal);

}  // namespace content
