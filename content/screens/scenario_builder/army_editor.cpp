/*
 * Builds two dialogs of the scenario builder: the editor of an army set, and the chooser that
 * copies a picture from another set. The editor is put together from a part for the selected
 * type's name, picture, numbers and movement, a part for its kind and combat bonus, and the grid
 * of types below. Captions are matched to ids by position alone, so a list of captions and its
 * range of ids must keep the same order. The grids come with the ids and are not laid out again
 * here.
 */
#include "scenario_builder/ids/army_editor.h"

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/theme/form.h"
#include "platform/base/text.h"
#include "scenario_builder/model/army_rules.h"

namespace content::builder_screens {
namespace {

using builder::CellGrid;

// The middle and the right column of the editor.
constexpr int kMiddle = 202;
// The middle column is 118 wide and ends at 320, which leaves 14 before this one.
constexpr int kRight = 334;
constexpr int kRightWidth = 270;

// Needs an id and a cell for each caption, as neither is checked here.
void addOptions(Form& form, common::IdRange ids, const CellGrid& places,
                std::initializer_list<std::string_view> captions) {
    int index = 0;
    for (const std::string_view caption : captions) {
        // They run down the first column, and then down the next.
        form.option(ids[index], places.cell(Point{index / places.rows, index % places.rows}),
                    caption);
        ++index;
    }
}

void addTypeItems(Form& form) {
    using namespace builder::ids::army_editor;
    form.well(kPictureArea.grown(2));
    // Covers the same rectangle as the well and so follows it; in the other order the well could
    // paint over this colour.
    form.canvas().fill(kPictureArea.grown(2), kSlate[11]);
    form.label({72, 46, 150, 14}, "Name");
    // The limit is taken from the record's own field, so one cannot type a name longer than the
    // record holds.
    form.field(kNameField, {72, 63}, 160, decltype(builder::ARMYREC::name)::kMaxLength);
    form.button(kEditPicture, {240, 60, 80, kButtonHeight}, "Picture...");

    constexpr std::string_view kCaptions[] = {"Strength", "Movement", "Time (turns)", "Cost",
                                              "Build price"};
    form.group({kMargin, 94}, 170, "Numbers");
    // The step buttons come in pairs around their number: number 2 has buttons 4 and 5, at y = 111
    // + 42 = 153. Each number needs a caption in kCaptions.
    for (int number = 0; number < kNumbers.count; ++number) {
        const int y = 111 + 21 * number;
        form.label({kMargin, y, 88, 20}, kCaptions[number]);
        form.stepper(kStepButtons[2 * number], kNumbers[number], kStepButtons[2 * number + 1],
                     {110, y, 80, 20});
    }

    form.group({kMiddle, 94}, 118, "Moves well in");
    // One column of 5 rows, which start at 111 and are 21 apart like the numbers beside them, so
    // both groups line up.
    addOptions(form, kMoveButtons, {{kMiddle, 111}, 1, 5, 118, 21},
               {"No terrain", "Woods", "Hills", "Woods and hills", "The air: it flies"});
}

void addKindAndCombat(Form& form) {
    using namespace builder::ids::army_editor;
    using enum builder::KindChange;
    constexpr int kHalf = kRightWidth / 2;
    form.group({kRight, 42}, kRightWidth, "Kind");
    // A tick box takes two ids, one for each way of changing it. KindChange gives their places in
    // kKindButtons, so its order has to match that range.
    form.tickBox(kKindButtons[MakeAlly], kKindButtons[MakeNormal], {kRight, 58, kHalf, 18}, "Ally");
    form.tickBox(kKindButtons[MakeTemple], kKindButtons[LeaveTemple],
                 {kRight + kHalf, 58, kHalf, 18}, "Temple ally");

    form.group({kRight, 82}, kRightWidth, "Combat bonus");
    // Two columns of 4 rows, each half the group wide: 135 pixels.
    addOptions(form, kEffectButtons, {{kRight, 98}, 2, 4, kHalf, 18},
               {"None", "To its strength", "To its stack", "Enemy penalty", "Siege", "Cancel hero",
                "Cancel non-hero", "Fortified"});

    constexpr std::string_view kPlaces[] = {"Cities", "Open", "Woods", "Hills", "All"};
    constexpr int kLabelWidth = 42;
    form.label({kRight, 173, kLabelWidth, 20}, "Where", Style::Small);
    for (int place = 0; place < kPlaceButtons.count; ++place) {
        form.button(kPlaceButtons[place], {kRight + kLabelWidth + 46 * place, 173, 45, 20},
                    kPlaces[place]);
    }
    form.label({kRight, 195, kLabelWidth, 20}, "Amount", Style::Small);
    for (int index = 0; index < kAmountButtons.count; ++index) {
        // Buttons 37 wide stand 38 apart. The 2 extra pixels move the positive amounts away from
        // the negative ones, which works as a divider only while the negative amounts come first.
        const int gap = kAmounts[index] > 0 ? 2 : 0;
        form.button(kAmountButtons[index], {kRight + kLabelWidth + 38 * index + gap, 195, 37, 20},
                    strf("%+d", kAmounts[index]));
    }
}

void addEditor(Resources& resources) {
    using namespace builder::ids::army_editor;
    Form form(resources, {.id = kDialog, .width = kRight + kRightWidth + kMargin, .height = 352});
    form.title("Army Set");
    addTypeItems(form);
    addKindAndCombat(form);

    form.group({kMargin, 221}, form.bounds().w - 2 * kMargin, "Army types");
    form.well(kGrid.area());
    // The pad puts the whole grid under one id, so which type was clicked has to be worked out
    // from the position.
    form.pad(kGridPad, kGrid.area());
    // Both buttons end at 496 + 108 = 604, the right edge of the right column, 334 + 270. These
    // numbers do not follow kRight by themselves.
    form.button(kMoveUp, {496, 242, 108, kButtonHeight},
                {.caption = "Move Earlier", .icon = symbol(Symbol::Left)});
    form.button(kMoveDown, {496, 272, 108, kButtonHeight},
                {.caption = "Move Later", .icon = symbol(Symbol::Right)});

    // Shares the height of the row of answers, and stays as narrow as the grid to leave room for
    // the Close button.
    form.label({kGrid.origin.x, form.answersTop(), kGrid.area().w, kButtonHeight},
               "Click a type to edit it. Closing asks whether to save your changes.", Style::Small);
    form.answers({{kClose, "Close...", kKeyEscape}});
    form.finish();
}

void addChooser(Resources& resources) {
    using namespace builder::ids::army_chooser;
    const Rect grid = kGrid.area();
    // Adding the grid's left edge twice gives the same margin on both sides of it.
    Form form(resources, {.id = kDialog, .width = grid.w + 2 * grid.x, .height = 260});
    form.title("Copy a Picture");
    form.label({grid.x, 43, 60, kLineHeight}, "Army set");
    form.text(kSetName, {grid.x + 62, 43, grid.w - 62, kLineHeight}, Style::Value);

    form.pad(kPads[0], grid);
    // The last row has a pad for each cell besides the pad over the whole grid, so kPads needs one
    // id more than the row has cells.
    for (int column = 0; column < kLastRow.count(); ++column) {
        form.pad(kPads[1 + column], kLastRow.cell(column));
    }
    // Given by its corners, so that its right edge stays level with the grid's.
    form.button(kPickSet, Rect::fromCorners(grid.x + 128, 175, grid.right(), 198),
                "Pick Another Army Set");
    form.okCancel(kOk, kCancel, "Copy");
    form.finish();
}

}  // namespace

void addArmyEditor(Resources& resources) {
    addEditor(resources);
    addChooser(resources);
}

}  // namespace content::builder_screens
