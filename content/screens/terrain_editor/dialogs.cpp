/*
 * Builds the four dialogs of the terrain editor: names, settings, strategic map colors and the
 * scheme of one color entry. The functions in the unnamed namespace each fill one part of a form
 * that their caller has opened, and the four public ones place these parts, add OK and Cancel and
 * finish the form. Pictures, values and many texts are added as controls with ids but no content.
 * Positions are mostly fixed numbers, so a part that grows can run into its neighbour.
 */
#include "content/screens/editors.h"
#include "content/screens/terrain_editor/terrain_screens.h"
#include "content/sets/terrain/terrain.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/swatches.h"

namespace content::terrain_screens {
namespace {

namespace ids = terrain::ids;
using ids::kCancel;
using ids::kOk;
using ids::kSwatchSide;

constexpr int kRowHeight = 20;
constexpr int kRowPitch = 27;
constexpr int kEditWidth = 40;

// The item is the index, in the same order as the captions in addNames. A list cut short would
// still compile and give tile 0 for the items at its end.
Canvas sampleOfItem(int item) {
    constexpr int kTiles[common::kTerrainItemCount] = {9, 133, 39, 20, 55, 71, 93, 9, 13, 0};
    Canvas sample = grassTile(kTiles[item]);
    // Road uses the same tile as Plain, so without the road drawn over it the two samples would
    // look alike.
    if (item == common::kItemRoad) sample.draw(grassRoad(1), {});
    return sample;
}

// Two buttons side by side, of which the program disables the one that is chosen.
void addPair(Form& form, Rect first, Answer on, Answer off) {
    for (const Answer& answer : {on, off}) {
        form.button(answer.id, first.origin(),
                    disabledAsChosen(buttonFaces(first.w, first.h, {answer.caption})));
        first.x += first.w + 2;
    }
}

void addSetNames(Form& form, int width) {
    using namespace ids::settings;
    constexpr int kValueLeft = kMargin + 50;
    // What is left of the group after the 50 pixels for labels: a width of 236 gives 186.
    const int valueWidth = kMargin + width - kValueLeft;
    form.group({kMargin, kBodyTop}, width, "Names");
    form.label({kMargin, 66, 50, kFieldHeight}, "Terrain");
    form.field(kNameField, {kValueLeft, 66}, valueWidth, 19);
    form.label({kMargin, 90, 50, kFieldHeight}, "Flying");
    form.field(kFlightField, {kValueLeft, 90}, valueWidth, 19);

    form.group({kMargin, 120}, width, "Sets that go with it");
    for (int i = 0; const std::string_view kind : {"Armies", "Cities", "Shields"}) {
        const int y = 140 + 24 * i;
        form.label({kMargin, y, 50, kRowHeight}, kind);
        // Well and button share the value column. At a width of 186 the well takes 116, then come
        // 5 free pixels, and the button of 64 ends flush with the fields above.
        form.well({kValueLeft + 1, y + 1, valueWidth - 70, kRowHeight - 2});
        form.text(kSetNames[i], {kValueLeft + 5, y, valueWidth - 76, kRowHeight}, Style::Value);
        // i moves on here, in its last use for the row. Anything that needs the index must come
        // before this call.
        form.button(kSetButtons[i++], {kMargin + width - 64, y, 64, kRowHeight}, "Change");
    }
}

void addBackdrop(Form& form, int left) {
    using namespace ids::settings;
    const Rect preview{left, 67, common::kOverviewWidth, kPreviewHeight};
    form.group({left, kBodyTop}, preview.w, "Strategic map backdrop");
    form.well(preview);
    // The words and the drawn image fill the same rectangle, so the words belong to the state in
    // which there is no picture to cover them.
    form.label(preview, "No backdrop", Style::Small, kAlignCentre);
    form.drawnImage(kPreview, preview);
    addHints(form, {left, 171}, preview.w, {"It shows wherever the map has color 0."});
    addPair(form, {left - 1, 188, 66, kRowHeight}, {kBackdropOn, "Picture"},
            {kBackdropOff, "None"});
    form.button(kImportBackdrop, {preview.right() - 70, 188, 72, kRowHeight}, "Import");
}

void addRules(Form& form, int top) {
    using namespace ids::settings;
    // Adds one rule: a Yes and No pair and its text. The pair is 86 wide and the text starts at
    // 96, which leaves a gap of 10. With top at 218 the rows stand at 238, 261, 284 and so on.
    const auto rule = [&](int row, int onId, int offId, int textId) {
        const int y = top + 20 + 23 * row;
        addPair(form, {kMargin, y, 42, kRowHeight}, {onId, "Yes"}, {offId, "No"});
        form.text(textId, {kMargin + 96, y, kRuleWidth, kRowHeight});
    };
    form.group({kMargin, top}, form.bounds().w - 2 * kMargin, "Rules");
    // One index runs through three ranges, so kMoveOn, kMoveOff and kMoveTexts need equal counts.
    // The rule for hills takes the row after the last of them.
    for (int i = 0; i < kMoveOn.count; ++i) rule(i, kMoveOn[i], kMoveOff[i], kMoveTexts[i]);
    rule(kMoveOn.count, kHillsOn, kHillsOff, kHillsText);
}

void addSlots(Form& form) {
    using namespace ids::scheme;
    form.group({kMargin, kBodyTop}, 214, "Colors");
    for (int slot = 0; slot < common::kSchemeSlots; ++slot) {
        // Seven slots fit above the types, which addColourScheme puts at 238: the seventh ends at
        // 198 + 20 = 218, while an eighth would end at 240.
        const int y = 66 + 22 * slot;
        form.button(kSlotButtons[slot], {kMargin, y, 56, kRowHeight}, "Select");
        form.drawnImage(kSwatches[slot], {86, y + 1, kSwatchSide, kSwatchSide});
        form.text(kSlotLabels[slot], {114, y, 70, kRowHeight});
        form.text(kSlotValues[slot], {190, y, 40, kRowHeight}, Style::Value, kAlignRight);
    }
}

void addPaletteAndPattern(Form& form) {
    using namespace ids::scheme;
    const Rect chart = ids::bitmaps::kPalette;
    // The chart gives only the size. The place is worked back from the area that takes clicks, so
    // that the chart's rim lies outside the pad and a click on it picks no color.
    const Rect palette{kPaletteArea.x - kPaletteInset, kPaletteArea.y - kPaletteInset, chart.w,
                       chart.h};
    form.group({252, kBodyTop}, 98, "Palette");
    addHints(form, {252, 65}, 100, {"Click to change the", "selected color."});
    form.well(palette);
    form.drawnImage(kPaletteImage, palette);
    form.pad(kPalettePad, kPaletteArea);

    // The picture is one pixel larger on each side than the pad, so its border cannot be painted
    // on.
    const Rect pattern = kPatternArea.grown(1);
    form.group({pattern.x, kBodyTop}, pattern.w, "Pattern");
    form.drawnImage(kPatternImage, pattern);
    form.pad(kPatternPad, kPatternArea);
    addHints(form, {pattern.x, pattern.bottom() + 4}, pattern.w + 10,
             {"Paint with the first four colors."});
}

void addTypes(Form& form, int top) {
    using namespace ids::scheme;
    form.group({kMargin, top}, 324, "Type");
    for (int type = 0; type < common::kSchemeTypeCount; ++type) {
        form.button(kTypeButtons[type],
                    {kMargin + type % 3 * 109, top + 20 + type / 3 * 25, 106, 22},
                    terrain::kTypeNames[type]);
    }

    // Takes its place and width from the pattern, so that the fractal controls stand right below
    // it.
    const Rect room{kPatternArea.x - 1, top, kPatternArea.w + 2, 16};
    form.group(room.origin(), room.w, "Fractal");
    form.label(room.moved(0, 18), "Elevation");
    // Shares its rectangle with the label: caption at the left, value at the right.
    form.text(kElevation, room.moved(0, 18), Style::Value, kAlignRight);
    form.scrollBar(kElevationBar, room.moved(0, 40));
    form.label({room.x, top + 70, 34, 22}, "Peak");
    form.text(kPeak, {room.x + 36, top + 70, 26, 22}, Style::Value);
    form.button(kPeakOn, {room.right() - 73, top + 70, 36, 22}, "On");
    form.button(kPeakOff, {room.right() - 35, top + 70, 36, 22}, "Off");
}

}  // namespace

void addNames(Resources& resources) {
    using namespace ids::names;
    // These captions are fixed names for the rows, while the names being edited are the texts in
    // kNames.
    constexpr std::string_view kItems[common::kTerrainItemCount] = {
        "Road", "Bridge", "Water", "Shore", "Woods", "Hills", "Peaks", "Plain", "Marsh", "Sign"};
    constexpr int kNameLeft = 88;
    // Follows from the widths before it, so a wider name column pushes the descriptions to the
    // right. Their heading ends at 596, 20 pixels short of the dialog's edge.
    constexpr int kDescriptionLeft = kNameLeft + kEditWidth + kNameWidth + 12;

    Form form(resources, {.id = kDialog, .width = 616, .height = 388});
    form.title("Terrain Names");
    form.group({kMargin, kBodyTop}, kNameLeft - kMargin - 8, "Item");
    form.group({kNameLeft, kBodyTop}, kDescriptionLeft - kNameLeft - 8, "Name");
    form.group({kDescriptionLeft, kBodyTop}, 596 - kDescriptionLeft, "Description");
    for (int item = 0; item < common::kTerrainItemCount; ++item) {
        const int y = 68 + kRowPitch * item;
        // The sample is 24 high against 20 for the row, so it starts 2 pixels higher to stay
        // centred. The pitch of 27 leaves 3 pixels between samples.
        addTileSample(form, {kMargin, y - 2, 24, 24}, sampleOfItem(item));
        form.label({kMargin + 29, y, 36, kRowHeight}, kItems[item], Style::Small);
        form.button(kNameButtons[item], {kNameLeft, y, kEditWidth, kRowHeight}, "Edit");
        form.text(kNames[item], {kNameLeft + kEditWidth + 6, y, kNameWidth, kRowHeight},
                  Style::Value);
        form.button(kDescriptionButtons[item], {kDescriptionLeft, y, kEditWidth, kRowHeight},
                    "Edit");
        form.text(kDescriptions[item],
                  {kDescriptionLeft + kEditWidth + 6, y, kDescriptionWidth, kRowHeight});
    }
    form.okCancel(kOk, kCancel);
    form.finish();
}

void addSettings(Resources& resources) {
    // Unlike the other dialogs here, this one is given a position of its own.
    Form form(resources,
              {.id = ids::settings::kDialog, .width = 520, .height = 398, .at = Point{60, 60}});
    form.title("Terrain Settings");
    addSetNames(form, 236);
    addBackdrop(form, 276);
    // Both parts above end at 208: the last set row at 188 + 20 and the backdrop buttons at 188 +
    // 20. The rules can therefore span the full width from 218.
    addRules(form, 218);
    form.okCancel(kOk, kCancel);
    form.finish();
}

void addStrategicColours(Resources& resources) {
    using namespace ids::strat;
    constexpr int kButtonLeft = kMargin + kLabelWidth + 11;
    constexpr int kSummaryLeft = kButtonLeft + kEditWidth + 10;

    Form form(resources, {.id = kDialog, .width = 608, .height = 388});
    form.title("Strategic Map Colors");
    for (int index = 0; index < common::kSchemeCount; ++index) {
        const int y = kBodyTop + 2 + 28 * index;
        // The road scheme is chosen with a scroll bar and has no Edit button, so its row is laid
        // out differently.
        const bool base = index == common::kRoadScheme;
        form.well({kSummaryLeft - 5, y - 1, kSummaryWidth + 5, kRowHeight + 2});
        form.text(kLabels[index], {kMargin + 4, y, kLabelWidth, kRowHeight}, Style::Text,
                  kAlignRight);
        if (base) {
            form.drawnImage(kSummaries[index], {kSummaryLeft + 90, y + 1, kBaseWidth, kSwatchSide});
            form.label({kSummaryLeft, y + 2, 86, kRowHeight}, "Slide to choose", Style::Small);
            form.scrollBar(kBaseBar, {kSummaryLeft + 140, y + 2, 257, kScrollBarWidth});
        } else {
            // Edit buttons skip the road scheme, so button 0 belongs to index 1. This holds only
            // while the road scheme is index 0; elsewhere the first row would ask for button -1.
            form.button(kEditButtons[index - 1], {kButtonLeft, y, kEditWidth, kRowHeight}, "Edit");
            form.drawnImage(kSummaries[index], {kSummaryLeft, y + 1, kSummaryWidth, kSwatchSide});
        }
    }
    form.label({kMargin, form.answersTop(), 360, kButtonHeight},
               "A checkered swatch is color 0, which lets the backdrop show through.",
               Style::Small);
    form.okCancel(kOk, kCancel);
    form.finish();
}

void addColourScheme(Resources& resources) {
    Form form(resources, {.id = ids::scheme::kDialog, .width = 526, .height = 386});
    // The title is given as an id, not as words, so the text can differ with the scheme being
    // edited.
    form.title(ids::scheme::kTitle);
    addSlots(form);
    addPaletteAndPattern(form);
    addTypes(form, 238);
    form.okCancel(kOk, kCancel);
    form.finish();
}

}  // namespace content::terrain_screens
