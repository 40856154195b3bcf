/*
 * Lays out the two editors for pixel pictures, one for armies and heroes and one for cities. Both
 * keep the places of their zoomed picture, palette and backdrop cells in a kItems, which
 * addPixelItems turns into pads and edges, and both take the faces of their tools from toolLook.
 * The other buttons are placed by each dialog for itself. Both also add work pictures, which get a
 * size here but no content.
 */
#include "scenario_builder/ids/picture_editors.h"

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/theme/form.h"
#include "scenario_builder/ids/bitmaps.h"
#include "scenario_builder/model/scenario.h"

namespace content::builder_screens {
namespace {

using namespace builder;
using namespace builder::ids::bitmap;

// Colours for the two edges of a bevel; kDimLight replaces kLight around the palette and the
// backdrop cells.
constexpr int kShade = 35;
constexpr int kDimLight = 39;
constexpr int kLight = 40;

// Serves the tools and the neutral shield alike. addSideButtons looks for the colours of l and g
// in the finished shield, so a change to either must be made there too.
constexpr std::pair<char, int> kLegend[] = {{'#', kBlack},    {'w', kWhite},    {'l', kGrey[12]},
                                            {'g', kGrey[7]},  {'y', kGold[13]}, {'r', kFire[6]},
                                            {'b', kWater[8]}, {'s', kBrown[14]}};

// By `DrawingTool`.
constexpr std::string_view kToolGrids[] = {R"(
        ##
       #rr#
      #lrrr#
     #yylr#
    #yyyy#
   #yyyy#
  #yyyy#
 #syyy#
 #ssy#
#wss#
####)",
                                           R"(
    ##
   #wl#
  #wwll#
 #wwlllg##
#wwllllgbb#
#wllllgg#bb#
 #lllgg##bb#
  #lgg# #bb#
   #g#  #b#
    #    #)",
                                           R"(
        ###
       #rrr#
     ##rrrr#
     #rrrr#
    #wlrr#
   #wll#r#
  #wll# #
 #bbl#
 #bb#
#b##
 #)"};

constexpr std::string_view kNeutralShieldGrid = R"(
#############
#lllllllllll#
#lgggggggggl#
#lgggggggggl#
#lgggggggggl#
#lgggggggggl#
#lgggggggggl#
#lgggggggggl#
#lgggggggggl#
 #lgggggggl#
 #lgggggggl#
  #lgggggl#
   #lgggl#
    #lll#
     ###)";

// tool picks both the caption and the grid, so it must be 0 to 2, and the two tables must keep the
// same order.
ButtonLook toolLook(int tool, bool iconAbove) {
    constexpr std::string_view kCaptions[] = {"Pencil", "Fill", "Pick"};
    return {.caption = kCaptions[tool],
            .icon = Canvas::fromGrid(kToolGrids[tool], kLegend),
            .iconAbove = iconAbove};
}

// Gives the picture for a step of -1, 0 or 1 along each axis. Straight steps use the theme's
// symbols; slanted ones are made from one triangle by flipping it.
Canvas arrow(Point step) {
    constexpr Symbol kStraight[] = {Symbol::Up, Symbol::Left, Symbol::Right, Symbol::Down};
    // The sum maps the four straight steps to the table: up gives (-3 + 3) / 2 = 0, left (-1 + 3)
    // / 2 = 1, right (1 + 3) / 2 = 2 and down (3 + 3) / 2 = 3.
    if (step.x == 0 || step.y == 0) return symbol(kStraight[(3 * step.y + step.x + 3) / 2]);
    constexpr int kSide = 6;
    // Fills the corner where x + y is below 6: six pixels in the top row, one in the bottom row.
    // Both flips apply for a step down and right.
    const Canvas upLeft =
        painted(kSide, kSide, [](int x, int y) { return x + y < kSide ? kGrey[15] : 0; });
    const Canvas up = step.x > 0 ? upLeft.mirrored() : upLeft;
    return step.y > 0 ? up.upsideDown() : up;
}

// A black line and a sunken edge around an area.
void sink(Form& form, Rect area) {
    // The fill covers the area itself as well as one pixel around it, so anything to be seen
    // inside must be drawn afterwards.
    form.canvas().fill(area.grown(1), kBlack);
    form.canvas().bevel(area.grown(2), kShade, kLight);
}

// The zoomed picture, the palette and the background colours under their heading.
void addPixelItems(Form& form, const PixelItems& items) {
    const Rect zoom = items.zoom.area();
    sink(form, zoom);
    form.pad(items.zoomPad, zoom);
    // The bevel goes round the outline of the cells, while the pad covers just their area.
    for (const auto& [pad, cells] : {std::pair{items.palettePad, items.palette},
                                     std::pair{items.backgroundPad, items.backgrounds}}) {
        form.canvas().bevel(withOutline(cells.area()).grown(1), kShade, kDimLight);
        form.pad(pad, cells.area());
    }
    const Rect backgrounds = items.backgrounds.area();
    form.group({backgrounds.x, backgrounds.y - 17}, backgrounds.w, "Backdrop (not saved)");
}

void addArmyTools(Form& form, int left, int width) {
    using namespace ids::army_picture;
    form.group({left, 42}, width, "Tool");
    // Three rows of 26 from 59 end at 137, just above the box for the grid lines at 138.
    for (int tool = 0; tool < kItems.toolButtons.count; ++tool) {
        form.button(kItems.toolButtons[tool], {left, 59 + 26 * tool, width, kButtonHeight},
                    toolLook(tool, false));
    }
    form.tickBox(kItems.showGrid, kItems.hideGrid, {left, 138, width, 18}, "Grid lines");

    constexpr int kArrowSide = 22;
    // The arrows stand around this place at a pitch of 23. In a column 96 wide from 464 it starts
    // at 464 + 37 = 501, so a step of (1, -1) puts its button at 524, 178.
    const Rect middle{left + (width - kArrowSide) / 2, 201, kArrowSide, kArrowSide};
    form.group({left, 161}, width, "Shift");
    for (int direction = 0; direction < kShiftButtons.count; ++direction) {
        const Point step = kSteps[direction];
        form.button(kShiftButtons[direction],
                    middle.moved(step.x * (kArrowSide + 1), step.y * (kArrowSide + 1)),
                    ButtonLook{.icon = arrow(step)});
    }
    form.button(kClear, {left, 254, width, kButtonHeight}, "Clear");
    form.button(kCopyType, {left, 280, width, kButtonHeight}, "Copy From...");
}

void addArmyPicture(Resources& resources) {
    using namespace ids::army_picture;
    constexpr int kToolsLeft = 464;
    constexpr int kToolsWidth = 96;
    Form form(resources,
              {.id = kDialog, .width = kToolsLeft + kToolsWidth + kMargin, .height = 362});
    form.title("Army Picture");
    form.text(kTypeName, {kItems.zoom.origin.x, 46, kItems.zoom.area().w, kLineHeight},
              Style::Value, kAlignCentre);
    addPixelItems(form, kItems);
    addArmyTools(form, kToolsLeft, kToolsWidth);

    form.button(kOneVariant, {284, 44, 81, kButtonHeight}, "One Side");
    form.button(kAllVariants, {368, 44, 81, kButtonHeight}, "All Sides");
    sink(form, kVariantsArea);
    // kVariants counts from the corner of kVariantsArea, so its area is moved to where that lies
    // in the dialog.
    form.pad(kVariantsPad, kVariants.area().moved(kVariantsArea.x, kVariantsArea.y));
    form.label({284, 229, 172, 13}, "Choose a colour: B only erases.", Style::Small);
    form.label({284, 242, 172, 13}, "U takes on each side's colour.", Style::Small);

    for (int picture = 0; picture < kHeroPads.count; ++picture) {
        form.pad(kHeroPads[picture], kHeroPictures.cell(picture));
    }
    form.label({88, 319, 284, 13}, "All Sides remakes all ten pictures from the cyan one.",
               Style::Small);
    form.text(kHint, {88, 333, 284, 13}, Style::Small);
    form.okCancel(kKeep, kCancel, "Keep");
    form.answers({{kCloseBoat, "Close...", kKeyEnter}});
    form.finish();

    // One work picture for each hero pad, with ids that run on from kFirstWorkBitmap; that many
    // ids from there must be kept for them.
    for (int picture = 0; picture < kHeroPads.count; ++picture) {
        resources.addWorkPicture(kFirstWorkBitmap + picture, kVariantsArea.w, kVariantsArea.h);
    }
}

void addSideButtons(Form& form) {
    using namespace ids::city_picture;
    for (int side = 0; side < kSideCount; ++side) {
        const Rect area = sideButtonArea(side);
        const Rect face = shieldFace(side, kButtonUp);
        // Added straight to the layout because its picture is cut from kGridCells: srcx and srcy
        // give the corner of the up face.
        form.layout().add(xBUTTON{.id = kSideButtons[side],
                                  .x = area.x,
                                  .y = area.y,
                                  .w = area.w,
                                  .h = area.h,
                                  .srcx = face.x,
                                  .srcy = face.y,
                                  .bitmap = kGridCells});
    }

    // The number after the last side stands for neutral, so kSideButtons needs one id more than
    // kSideCount, and sideButtonArea must accept that number.
    const Rect area = sideButtonArea(kSideCount);
    const Canvas shield = Canvas::fromGrid(kNeutralShieldGrid, kLegend);
    Faces faces;
    // The faces differ just in the ground around the shield, so kShieldGrounds needs a colour for
    // each of them, in the order of the faces.
    for (int face = 0; face < kFaceCount; ++face) {
        faces[face] = Canvas(area.w, area.h, kShieldGrounds[face]);
        faces[face].draw(shield, {});
    }
    form.button(kSideButtons[kSideCount], area.origin(), faces);

    Canvas dull = shield;
    dull.replace(kGrey[12], kSlate[8]);
    dull.replace(kGrey[7], kSlate[5]);
    // The dull button looks the same in every face and lies exactly where the neutral one does, so
    // the two must not be shown together.
    faces.fill(dull);
    form.button(kNoNeutral, area.origin(), faces);
}

void addCityPicture(Resources& resources) {
    using namespace ids::city_picture;
    constexpr int kLeft = 417;
    constexpr int kWidth = 146;
    // Three buttons of 48 at a pitch of 49 end at 2 * 49 + 48 = 146, the full width.
    constexpr int kThird = 49;
    // The picture fills the top, so the title has the band at the foot. Below the menu bar.
    Form form(resources, {.id = kDialog,
                          .width = 574,
                          .height = 458,
                          .at = Point{33, kMenuBarHeight + 2},
                          .titled = false});
    form.titleBand({kFrameWidth, 414, 410, 27}, "City Pictures", true);
    form.label({kMargin, 441, 370, 13}, "Choose a colour: B, or the right button, erases.",
               Style::Small, kAlignCentre);
    addPixelItems(form, kItems);
    form.canvas().bevel(kPreviewArea.grown(1), kShade, kLight);
    addSideButtons(form);

    constexpr std::string_view kKinds[] = {"City", "Razed", "Tower"};
    form.label({kLeft, 117, kWidth, 13}, "Click a side's shield.", Style::Small, kAlignCentre);
    // Kinds and tools share the loop, so both id ranges must have the same count, with an entry
    // for each in kKinds and in the tables of toolLook.
    for (int index = 0; index < kKindButtons.count; ++index) {
        const int x = kLeft + kThird * index;
        form.button(kKindButtons[index], {x, 135, kThird - 1, kButtonHeight}, kKinds[index]);
        form.button(kItems.toolButtons[index], {x, 268, kThird - 1, 31}, toolLook(index, true));
    }
    form.group({kLeft, 170}, kWidth, "Colour");
    form.tickBox(kItems.showGrid, kItems.hideGrid, {kLeft, 346, kWidth, 18}, "Grid lines");
    form.button(kCopyToRazed, {kLeft, 366, kWidth, 22}, "Copy City to Razed");
    form.button(kClear, {kLeft, 391, kWidth, 22}, "Clear...");
    form.button(kClose, {kLeft, 422, kWidth, kButtonHeight}, "Close...", kKeyEscape);
    form.finish();

    // Has the size of kPreviewArea, the place that the bevel above surrounds.
    resources.addWorkPicture(kCityPreview, kPreviewArea.w, kPreviewArea.h);
}

}  // namespace

void addPictureEditors(Resources& resources) {
    addArmyPicture(resources);
    addCityPicture(resources);
}

}  // namespace content::builder_screens
