/*
 * Builds the dialogs for cities, ruins and temples, signposts and capitals, which share a small
 * map at the left and a column of controls at the right. overviewForm opens the form and hands it
 * back unfinished; the caller fills the column and must then call finish(), directly or through
 * finishWithRandom. The signpost also paints its wood with planks, which lies outside the unnamed
 * namespace.
 */
#include "scenario_builder/ids/site_editors.h"

#include <cmath>

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/theme/form.h"
#include "scenario_builder/ids/main_screen.h"
#include "scenario_builder/model/scenario.h"

namespace content::builder_screens {
namespace {

namespace ids = builder::ids;
using common::IdRange;
using ids::main_screen::kDialogOverviewArea;
using ids::site_editor::kClose;

// The column beside the overview.
constexpr int kLeft = 268;
// With the column starting at 268, the three wide dialogs reach to 600, plus the margin.
constexpr int kWideColumn = 332;
constexpr int kHeight = 370;

// Starts a dialog and returns it open, so the caller owns it and can go on adding controls. The
// map pad has the same id in all four dialogs.
Form overviewForm(Resources& resources, int id, int column, std::string_view title,
                  std::string_view hint) {
    // The form's own title is turned off because the band added below covers just the right
    // column, level with the outer edge of the map's frame.
    Form form(resources,
              {.id = id, .width = kLeft + column + kMargin, .height = kHeight, .titled = false});
    const Rect map = kDialogOverviewArea;
    form.frame(map);
    form.pad(ids::site_editor::kOverviewPad, map);
    form.label({map.x, map.bottom() + 10, map.w, 14}, hint, Style::Small, kAlignCentre);

    form.titleBand({kLeft, map.y - kFrameWidth, column, 30}, title);
    return form;
}

// Needs a range of at least four ids: fields[0] is the name and fields[1] to fields[3] are the
// description, at 254, 276 and 298. The height between the name and 235 is left to the caller.
void addNameAndDescription(Form& form, IdRange fields, int nameLength) {
    form.label({kLeft, 58, 44, kFieldHeight}, "Name");
    form.field(fields[0], {kLeft + 44, 58}, 180, nameLength);
    form.group({kLeft, 235}, kWideColumn, "Description");
    for (int line = 0; line < 3; ++line) {
        form.field(fields[line + 1], {kLeft, 254 + 22 * line}, kWideColumn, ItemText::kMaxLength);
    }
}

// Must come last, since it finishes the form.
void finishWithRandom(Form& form, int randomId) {
    form.button(randomId, {kLeft, form.answersTop(), kButtonWidth, kButtonHeight}, "Random");
    form.answers({{kClose, "Close", kKeyEscape}});
    form.finish();
}

void addCityEditor(Resources& resources) {
    using namespace ids::city_editor;
    Form form =
        overviewForm(resources, kDialog, kWideColumn, "City", "Click to go to another city");
    addNameAndDescription(form, kFields, decltype(builder::CITYREC::name)::kMaxLength);
    form.group({kLeft, 86}, kGrid.area().w, "Production (up to four)");
    form.well(kGrid.area());
    form.pad(kProductionPad, kGrid.area());

    // The box starts 13 pixels right of the grid and one pixel above it, so it follows when the
    // grid in the ids is moved or resized.
    constexpr Rect kIncomeArea{kGrid.area().right() + 13, kGrid.origin.y - 1, 96, 22};
    form.group({kIncomeArea.x, 86}, kIncomeArea.w, "Income");
    form.stepper(kLessIncome, kIncome, kMoreIncome, kIncomeArea);
    finishWithRandom(form, kRandom);
}

void addRuinEditor(Resources& resources) {
    using namespace ids::ruin_editor;
    Form form = overviewForm(resources, kDialog, kWideColumn, "Ruin or Temple",
                             "Click to go to another ruin or temple");
    addNameAndDescription(form, kFields, decltype(builder::RUINREC::name)::kMaxLength);
    form.group({kLeft, 98}, kWideColumn, "Kind");
    // The note sits right under its option and is indented by 20. The kind at 122 thus ends at
    // 156, and the one at 170 ends at 204, clear of the description at 235.
    const auto kind = [&](int id, int y, std::string_view name, std::string_view note) {
        form.option(id, {kLeft, y, kWideColumn, 20}, name);
        form.label({kLeft + 20, y + 20, kWideColumn - 20, 14}, note, Style::Small);
    };
    kind(kMakeRuin, 122, "Ruin", "Monsters guard a treasure here.");
    kind(kMakeTemple, 170, "Temple", "Gives blessings and quests. A map has four at most.");
    finishWithRandom(form, kRandom);
}

void addSignEditor(Resources& resources) {
    using namespace ids::sign_editor;
    Form form = overviewForm(resources, kDialog, kWideColumn, "Signpost",
                             "Click to go to another signpost");
    constexpr Rect kBoard{kLeft, 104, kWideColumn, 96};
    // The post is centred on the board, 434 - 13 = 421, and runs from 80 to 292, so it shows above
    // and below the board.
    constexpr Rect kPost{kBoard.centre().x - 13, 80, 26, 212};
    // Painted from back to front: the ground, the post, then the board over the post. All of it
    // goes on the form's canvas, beneath the fields.
    form.canvas().fillEllipse({kPost.x - 50, kPost.bottom() - 12, kPost.w + 100, 24}, kMoss[4]);
    form.canvas().fillEllipse({kPost.x - 44, kPost.bottom() - 12, kPost.w + 88, 18}, kMoss[7]);
    // The post is a single plank made lying down, 212 by 26, and then turned upright, so its grain
    // runs along its length.
    form.canvas().draw(planks(kPost.h, kPost.w, 1).transposed(), kPost.origin());
    form.canvas().draw(planks(kBoard.w, kBoard.h, 3), kBoard.origin());
    for (int line = 0; line < kFields.count; ++line) {
        // Fields start at 128 and 157 for the first two lines. The limit of line1 serves for each
        // of them, so the lines of the record have to be equally long.
        form.field(kFields[line], {kBoard.x + 12, kBoard.y + 24 + 29 * line}, kBoard.w - 24,
                   decltype(builder::SIGNREC::line1)::kMaxLength);
    }
    finishWithRandom(form, kRandom);
}

void addCapitals(Resources& resources) {
    using namespace ids::capitals;
    constexpr int kColumn = 216;
    Form form = overviewForm(resources, kDialog, kColumn, "Capitals",
                             "Choose a side, then click its capital");
    for (int side = 0; side < kSideButtons.count; ++side) {
        // The button is clear but for its mark, so that the name shows through and takes clicks.
        const Rect row{kLeft, shieldPlace(side).y, kColumn, 27};
        form.button(kSideButtons[side], row.origin(),
                    optionFaces(Canvas(row.w, row.h), "", kDarkSkin));
        form.text(kNames[side], {shieldPlace(side).x + 36, row.y, kColumn - 58, row.h});
    }
    // There is no Random button here, so the form is closed without finishWithRandom.
    form.answers({{kClose, "Close", kKeyEscape}});
    form.finish();
}

}  // namespace

// Paints a board of count planks, one above the other. The count must be from 1 to height, or
// pitch becomes zero or cannot be worked out. A board 96 high with 3 planks has a pitch of 32 and
// dark seams at 0, 32 and 64.
Canvas planks(int width, int height, int count) {
    const int pitch = height / count;
    Canvas board = painted(width, height, [&](int x, int y) {
        // The whole division y / pitch gives the number of the plank, and 2.4 times that shifts
        // the wave, so that the grain breaks at each seam. The sine keeps the shade between 0.24
        // and 0.36.
        const double grain = std::sin(y * 1.9 + 2 * std::sin(x / 37.0 + y / pitch * 2.4));
        return y % pitch == 0 ? kBrown[1] : kBrown.at(0.3 + 0.06 * grain, x, y);
    });
    board.frame(board.bounds(), kBlack);
    board.bevel(board.bounds().grown(-1), kBrown[10], kBrown[1]);
    // Two nails per plank, halfway down it: at 16, 48 and 80 for a pitch of 32. The light square
    // covers all but the right and lower edge of the dark one, which stays as a shadow.
    for (const int x : {5, width - 7}) {
        for (int y = pitch / 2; y < height; y += pitch) {
            board.fill({x, y, 3, 3}, kGrey[1]);
            board.fill({x, y, 2, 2}, kGrey[11]);
        }
    }
    return board;
}

void addSiteEditors(Resources& resources) {
    addCityEditor(resources);
    addRuinEditor(resources);
    addSignEditor(resources);
    addCapitals(resources);
}

}  // namespace content::builder_screens
