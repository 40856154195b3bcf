/*
 * Lays out four dialogs whose bodies repeat one row of controls: sides, monsters, items and hero
 * names. addRowEditors is the way in, and each builder opens a Form on the shared Resources, adds
 * headings and rows, and ends with finish(). Rows stand at topOfRow, except those of the sides,
 * which follow shieldPlace. Items and hero names also share addScrollingRows, and with it one set
 * of control ids for numbers, names and scroll bar.
 */
#include "scenario_builder/ids/row_editors.h"

#include "content/screens/scenario_builder/builder_screens.h"
#include "content/theme/form.h"
#include "platform/base/text.h"
#include "scenario_builder/model/records.h"

namespace content::builder_screens {
namespace {

namespace ids = builder::ids;
using ids::scrolling_rows::kRowCount;

// Rows start at 66 and repeat every 26 pixels. With controls 21 high, 5 pixels stay free between
// one row and the next.
constexpr int kFirstRow = 66;
constexpr int kRowPitch = 26;
constexpr int kRowHeight = 21;
constexpr int kNumberWidth = 28;

// Row 0 starts at 66 and row 1 at 92. Given the number of rows, this is the place just past the
// last one, which heightFor builds on: ten rows would need 66 + 260 + 50 = 376.
constexpr int topOfRow(int row) { return kFirstRow + kRowPitch * row; }

// Of a dialog with that many rows above its buttons.
constexpr int heightFor(int rows) { return topOfRow(rows) + 50; }

void addSides(Resources& resources) {
    using namespace ids::sides;
    // The height is fixed here, not taken from heightFor, because the rows do not use the common
    // pitch. More sides or another shieldPlace would call for a new height.
    Form form(resources, {.id = kDialog, .width = 436, .height = 356});
    form.title("Sides");
    form.group({kMargin, kBodyTop}, 206, "Name");
    form.group({240, kBodyTop}, 48, "In play");
    form.group({300, kBodyTop}, 116, "Starting gold");
    for (int side = 0; side < kNames.count; ++side) {
        // The row hangs on the place of the side's shield, 3 pixels below its top, so the controls
        // move along when shieldPlace changes.
        const int y = shieldPlace(side).y + 3;
        // The limit is spelled out as Text<20>, so a change to the type that stores the name does
        // not reach this field by itself.
        form.field(kNames[side], {56, y + 1}, 170, Text<20>::kMaxLength);
        form.tickBox(kOutOfPlay[side], kInPlay[side], {254, y, 20, kRowHeight}, "");
        form.stepper(kLessGold[side], kGoldTexts[side], kMoreGold[side], {300, y, 116, kRowHeight});
    }
    form.answers({{kClose, "Close", kKeyEscape}});
    form.finish();
}

void addMonsters(Resources& resources) {
    using namespace ids::monsters;
    // The number of names sets both the height and the loop below, so a longer id range makes the
    // dialog grow with its rows.
    Form form(resources, {.id = kDialog, .width = 304, .height = heightFor(kNames.count)});
    form.title("Monsters");
    form.group({kMargin, kBodyTop}, 170, "Name");
    form.group({204, kBodyTop}, 80, "Strength");
    for (int row = 0; row < kNames.count; ++row) {
        form.field(kNames[row], {kMargin, topOfRow(row) + 1}, 170, Text<16>::kMaxLength);
        form.stepper(kWeaker[row], kStrengths[row], kStronger[row],
                     {204, topOfRow(row), 80, kRowHeight});
    }
    form.okCancel(kOk, kCancel);
    form.finish();
}

// The numbers and names from `left` on, and the scroll bar at the right margin.
void addScrollingRows(Form& form, int left, int nameWidth, int nameLength) {
    using namespace ids::scrolling_rows;
    form.group({left + kNumberWidth, kBodyTop}, nameWidth, "Name");
    for (int row = 0; row < kRowCount; ++row) {
        // The number gets 21 of the 28 pixels and is aligned right, which leaves a gap of 7 before
        // the name.
        form.text(kNumbers[row], {left, topOfRow(row), kNumberWidth - 7, kRowHeight}, Style::Label,
                  kAlignRight);
        form.field(kNames[row], {left + kNumberWidth, topOfRow(row) + 1}, nameWidth, nameLength);
    }
    // The bar runs from the top of the first row to the bottom of the last. With ten rows that
    // would be 26 * 9 + 21 = 255 pixels.
    form.scrollBar(kScrollBar,
                   {form.bounds().w - kMargin - kScrollBarWidth, kFirstRow, kScrollBarWidth,
                    topOfRow(kRowCount - 1) + kRowHeight - kFirstRow},
                   kTakesUpDown | kTakesPageKeys | kTakesHomeEnd);
}

void addItems(Resources& resources) {
    using namespace ids::items;
    // Captions stand in the order of the ids in powerButtons. The widths add up to 266, the width
    // of the Power group below, so a changed width has to be made up for there or in another
    // button.
    constexpr std::pair<std::string_view, int> kPowers[] = {
        {"Battle", 48}, {"Leader", 54}, {"Flying", 48}, {"Movement", 74}, {"Gold", 42}};
    constexpr int kPowersLeft = 212;
    constexpr int kBonusLeft = 490;
    constexpr int kBonusWidth = 28;

    Form form(resources, {.id = kDialog, .width = 620, .height = heightFor(kRowCount)});
    form.title("Items");
    // Names run from 12 + 28 = 40 to 200, which leaves 12 pixels before the powers at 212. Their
    // limit comes from the record itself, so field and record cannot disagree.
    addScrollingRows(form, 12, 160, decltype(builder::ITEMREC::name)::kMaxLength);
    form.group({kPowersLeft, kBodyTop}, 266, "Power");
    form.group({kBonusLeft, kBodyTop}, 3 * kBonusWidth, "Bonus");
    for (int row = 0; row < kRowCount; ++row) {
        // Both x and i start afresh with each row. The buttons touch, since x moves on by the
        // width just used: 212, 260, 314, 362, 436.
        for (int x = kPowersLeft, i = 0; const auto& [caption, width] : kPowers) {
            form.button(powerButtons(row)[i++], {x, topOfRow(row), width, kRowHeight}, caption);
            x += width;
        }
        // Button i stands for a bonus of i + 1. The heading above is three buttons wide, so it
        // fits a range of three.
        for (int i = 0; i < bonusButtons(row).count; ++i) {
            form.button(bonusButtons(row)[i],
                        {kBonusLeft + i * kBonusWidth, topOfRow(row), kBonusWidth, kRowHeight},
                        strf("+%d", i + 1));
        }
    }
    form.label({40, form.answersTop(), 400, kButtonHeight},
               "An item with the power of Gold yields twice its bonus: 2, 4 or 6 gp.",
               Style::Small);

    const Rect close{form.bounds().w - kMargin - kButtonWidth, form.answersTop(), kButtonWidth,
                     kButtonHeight};
    // Close is not made by answers() here, as it is in the other dialogs with a Close button. Its
    // three faces become cells of their own, and an image and a pad share the id kClose, with the
    // up face shown at first.
    const Faces faces = buttonFaces(close.w, close.h, {.caption = "Close"});
    resources.addCell(kCloseUpCell, faces[kButtonUp]);
    resources.addCell(kCloseDownCell, faces[kButtonDown]);
    resources.addCell(kCloseHighlightedCell, faces[kButtonHighlighted]);
    form.image(kClose, close.origin(), kCloseUpCell);
    form.pad(kClose, close);
    form.finish();
}

void addHeroNames(Resources& resources) {
    using namespace ids::hero_names;
    Form form(resources, {.id = kDialog, .width = 500, .height = heightFor(kRowCount)});
    form.title("Hero Names");
    const Rect shields{kMargin + 1, kFirstRow + 1, 104, 182};
    form.group({kMargin, kBodyTop}, shields.w + 2, "Side");
    form.well(shields);
    form.canvas().fill(shields, kSlate[8]);
    // The pad takes its area from the ids, while the well is placed here by hand, so the two have
    // to be moved together.
    form.pad(kShieldsPad, kShieldsArea, true);
    form.label({shields.x, shields.bottom() + 6, shields.w, 14}, "Click a shield", Style::Small,
               kAlignCentre);

    // Names run from 162 to 318, again 12 pixels short of the next column at 330.
    addScrollingRows(form, 134, 156, decltype(builder::HERONAME::name)::kMaxLength);
    form.group({330, kBodyTop}, 124, "Hero");
    for (int row = 0; row < kRowCount; ++row) {
        form.option(kMen[row], {330, topOfRow(row), 54, kRowHeight}, "Man");
        form.option(kWomen[row], {386, topOfRow(row), 72, kRowHeight}, "Woman");
    }

    // One pixel is held back all round, so that the plate with a thin edge is as tall as the
    // buttons beside it.
    const Rect plate{kMargin + 1, form.answersTop() + 1, 360, kButtonHeight - 2};
    form.well(plate);
    form.text(kSideName, plate, Style::Text, kAlignCentre);
    form.answers({{kClose, "Close", kKeyEscape}});
    form.finish();
}

}  // namespace

void addRowEditors(Resources& resources) {
    addSides(resources);
    addMonsters(resources);
    addItems(resources);
    addHeroNames(resources);
}

}  // namespace content::builder_screens
