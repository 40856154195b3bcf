// The librarian and the dialogs that it opens.
#include "content/screens/installer/icons.h"
#include "content/screens/installer/installer_screens.h"
#include "installer/ids.h"
#include "platform/base/text.h"

namespace content::installer_screens {
namespace {

namespace ids = installer::ids;
using ids::kCancel;
using ids::kOk;
using installer::ItemKind;
using installer::kItemKindCount;
using installer::kSetKinds;
using installer::PerSet;
using installer::SetKind;

constexpr int kSmallWidth = 360;
// What the margins leave of a small dialog. Lines, wells, groups and switches are all measured by
// it.
constexpr int kInnerWidth = kSmallWidth - 2 * kMargin;
// Looked up by `SetKind`, so the order must be that of the enumeration.
constexpr PerSet<std::string_view> kSetLabels{
    {"Army set", "City set", "Shield set", "Terrain set"}};

void addCells(Resources& resources) {
    using namespace ids::librarian;
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        // Each kind has two cells, one plain and one in a chest. `kindCell` supplies the number
        // for both, so this loop needs no numbering of its own.
        for (const bool packed : {false, true}) {
            resources.addCell(kindCell(kind, packed), kindIcon(ItemKind(kind), packed));
        }
    }
    resources.addCell(kFloppyCell, icon(Icon::Floppy));
    resources.addCell(kDiskCell, icon(Icon::HardDisk));
    resources.addCell(kCdCell, icon(Icon::Disc));
    resources.addCell(kNetworkCell, icon(Icon::Network));
    resources.addCell(kLockCell, icon(Icon::Lock));
}

Faces rowFaces(Rect card) {
    Faces faces;
    faces.fill(Canvas(card.w, card.h));
    for (const ButtonState state : {kButtonUp, kButtonDown, kButtonDisabled, kButtonHighlighted}) {
        const bool lit = state == kButtonDown || state == kButtonHighlighted;
        // In the up and disabled states the edge has the colour of the well behind it and so
        // cannot be seen. Pressing or pointing turns it blue.
        faces[state].frame(faces[state].bounds(), lit ? kBlue[5] : kLightSkin.well);
    }
    return faces;
}

// A pane is one surface with its scroll bar at the side. The rows are drawn on it: a row's button
// is only an edge that shows while the pointer is on it, so that the name and icons show through.
void addPane(Form& form, const ids::librarian::PaneIds& pane, std::string_view title) {
    using namespace ids::librarian;
    // The pane's colour is also a constant among the installer's ids, and the build fails if it no
    // longer matches the skin.
    static_assert(kPaneColour == kLightSkin.well);
    const Rect first = pane.rowFrame(0);
    // Takes the rows to be equally high and to follow each other without gaps, as only the first
    // frame is asked for.
    const Rect rows{first.x, first.y, first.w, kRows * first.h};
    const Rect bar{rows.right() + 1, rows.y, kScrollBarWidth, rows.h};
    form.label({first.x + 27, 77, 90, 20}, title);
    form.button(pane.choose, {bar.right() - 73, 77, 74, 20}, "Change...");
    form.text(pane.path, {first.x + 3, 100, kPathWidth, 16}, Style::Value);
    // Encloses rows and bar together. It comes before them because they lie on top of it.
    form.well(Rect::fromCorners(rows.x, rows.y, bar.right(), rows.bottom()));
    // Only the destination's bar takes the arrow, page, Home and End keys. The source's gets 0, so
    // the two bars do not compete for the same key.
    form.scrollBar(
        pane.scrollBar, bar,
        pane.scrollBar == kDestPane.scrollBar ? kTakesUpDown | kTakesPageKeys | kTakesHomeEnd : 0,
        kGrey[11]);
    for (int row = 0; row < kRows; ++row) {
        // Two pixels in from the frame on each side, so the edges of neighbouring rows stay four
        // pixels apart.
        const Rect card = pane.rowFrame(row).grown(-2);
        form.button(pane.rows[row], card.origin(), rowFaces(card));
        // The icon is 20 wide and starts at 3, so it ends 5 pixels before the name at 28. The
        // lock, 10 wide, leaves 2 pixels at the right.
        form.image(pane.icons[row], {card.x + 3, card.y + 1});
        form.text(pane.names[row], {card.x + 28, card.y, kNameWidth, card.h});
        form.image(pane.locks[row], {card.right() - 12, card.y + 1});
    }
}

void addLibrarian(Resources& resources) {
    using namespace ids::librarian;
    struct Command {
        int id;
        std::string_view caption;
        Icon picture;
        int key;
    };
    // One entry makes one button in the column at the right, from top to bottom in this order. The
    // last field is its shortcut key.
    constexpr Command kCommands[] = {
        {kCopy, "Copy", Icon::Copy, 'c'},      {kDelete, "Delete", Icon::Cross, kKeyDelete},
        {kPack, "Pack", Icon::Chest, 'p'},     {kUnpack, "Unpack", Icon::OpenChest, 'u'},
        {kUsedBy, "Used by", Icon::Lens, 'b'}, {kInfo, "Info", Icon::Info, 'i'},
    };
    // In the order of `ItemKind`, like the icons from `kindIcon`. There must be a caption for each
    // of the `kItemKindCount` kinds.
    constexpr std::string_view kTabs[] = {"Scenarios", "Armies", "Cities", "Shields", "Terrain"};

    Form form = lightDialog(resources, kDialog, 570, 354);
    form.title("Librarian");
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        // Five tabs of 100 with gaps of 4 run from 27 to 543, which leaves 27 free on both sides
        // of the 570. Keys '1' to '5' choose them.
        form.button(kModes[kind], {27 + 104 * kind, 41, 100, 28},
                    {.caption = kTabs[kind], .icon = kindIcon(ItemKind(kind), false)}, '1' + kind);
    }
    addPane(form, kSourcePane, "Source");
    addPane(form, kDestPane, "Destination");
    form.image(kDriveIcon, {kSourcePane.left + 2, 77});
    // The destination's icon is painted straight onto the form and has no id, whereas the source's
    // is an image with an id of its own.
    form.canvas().draw(icon(Icon::HardDisk), {kDestPane.left + 2, 77});

    Rect area{443, 121, 100, 28};
    form.label({area.x, 100, area.w, 16}, "Selected item", Style::Label, kAlignCentre);
    for (const auto& [id, caption, picture, key] : kCommands) {
        form.button(id, area, {.caption = caption, .icon = icon(picture)}, key);
        // Moves the one rectangle down for the next button. The Close button below reuses its x
        // and width, and so stays in the same column.
        area.y += 30;
    }
    form.canvas().draw(icon(Icon::Chest), {27, form.answersTop() + 2});
    form.label({53, form.answersTop(), 380, kButtonHeight},
               "A chest is a packed file. Pack and Unpack write to the destination.", Style::Small);
    // Closing answers with `kOk`, and Escape is its key.
    form.button(kOk, {area.x, form.answersTop(), area.w, kButtonHeight}, "Close", kKeyEscape);
    form.finish();
}

// --- Packing and unpacking ---

Rect lineAt(int y) { return {kMargin, y, kInnerWidth, kLineHeight}; }

void addSwitch(Form& form, ids::SwitchIds faces, int y, std::string_view caption) {
    form.tickBox(faces.off, faces.on, {kMargin, y, kInnerWidth, 20}, caption);
}

// The name of the file or folder that is written, under the line that announces it.
void addTarget(Form& form, int id) {
    // The well is painted first and the text laid over it, centred in the dialog by its own width,
    // `kDestWidth`.
    form.well({kMargin + 1, 68, kInnerWidth - 2, 22});
    form.text(id, {(kSmallWidth - ids::kDestWidth) / 2, 68, ids::kDestWidth, 22}, Style::Value,
              kAlignCentre);
}

// The common part of the two set dialogs. Title, sentence and target are all texts with ids, so
// they take the first three packing lines. The caller still has to add its switches and buttons
// and call `finish`.
Form setDialog(Resources& resources, int id, int height) {
    Form form = lightDialog(resources, id, kSmallWidth, height);
    form.title(ids::kPackingLines[0]);
    form.text(ids::kPackingLines[1], lineAt(kBodyTop - 2), Style::Text, kAlignCentre);
    addTarget(form, ids::kPackingLines[2]);
    return form;
}

// The common part of the two scenario dialogs, up to and including the buttons. The caller adds
// the switches under "Options" and calls `finish`.
Form scenarioDialog(Resources& resources, int id, int height, std::string_view verb,
                    std::string_view line, const PerSet<ids::SwitchIds>& sets) {
    Form form = lightDialog(resources, id, kSmallWidth, height);
    form.title(strf("%s Scenario", verb));
    form.label(lineAt(kBodyTop - 2), line, Style::Text, kAlignCentre);
    addTarget(form, ids::kPackingLines[0]);
    form.group({kMargin, 104}, kInnerWidth, "Together with its");
    for (const SetKind kind : kSetKinds) {
        const int place = static_cast<int>(kind);
        form.tickBox(sets[kind].off, sets[kind].on,
                     {kMargin + place % 2 * 160, 122 + place / 2 * 22, 150, 20}, kSetLabels[kind]);
    }
    form.group({kMargin, 176}, kInnerWidth, "Options");
    form.okCancel(kOk, kCancel, verb);
    return form;
}

constexpr std::string_view kCompressCaption = "Compress the file";
constexpr std::string_view kDeleteFileCaption = "Delete the packed file afterwards";

void addPackSet(Resources& resources) {
    using namespace ids::pack_set;
    Form form = setDialog(resources, kDialog, 200);
    addSwitch(form, kCompress, 102, kCompressCaption);
    addSwitch(form, kDelete, 124, "Delete the set afterwards");
    form.okCancel(kOk, kCancel, "Pack");
    form.finish();
}

void addUnpackSet(Resources& resources) {
    using namespace ids::unpack_set;
    // 22 less than the dialog for packing, which is the row of the missing compress switch. The
    // two scenario dialogs differ in height by the same amount.
    Form form = setDialog(resources, kDialog, 178);
    addSwitch(form, kDelete, 102, kDeleteFileCaption);
    form.okCancel(kOk, kCancel, "Unpack");
    form.finish();
}

void addPackScenario(Resources& resources) {
    using namespace ids::pack_scenario;
    Form form = scenarioDialog(resources, kDialog, 292, "Pack",
                               "This will pack the scenario to the file", kSets);
    // The first row below the "Options" heading at 176. Switches follow each other at steps of 22.
    addSwitch(form, kCompress, 194, kCompressCaption);
    addSwitch(form, kDelete, 216, "Delete the scenario afterwards");
    form.finish();
}

void addUnpackScenario(Resources& resources) {
    using namespace ids::unpack_scenario;
    Form form = scenarioDialog(resources, kDialog, 270, "Unpack",
                               "This will unpack the scenario to", kSets);
    addSwitch(form, kDelete, 194, kDeleteFileCaption);
    form.finish();
}

// --- Information ---

void addScenarioInfo(Resources& resources) {
    using namespace ids::scenario_info;
    Form form = lightDialog(resources, kDialog, kSmallWidth, 236);
    form.title(kTitle);
    form.text(kFigures, lineAt(kBodyTop - 2), Style::Text, kAlignCentre);
    form.well({kMargin + 1, 70, kInnerWidth - 2, 112});
    for (const SetKind kind : kSetKinds) {
        // The four rows start at 77, 103, 129 and 155. The last ends at 175, so the well from 70
        // to 182 has 7 pixels to spare above and below.
        const int y = 77 + 26 * static_cast<int>(kind);
        // Item kinds also count scenarios, so a set kind has to be converted and cannot simply be
        // cast.
        form.canvas().draw(kindIcon(installer::itemKindOf(kind), false), {64, y});
        form.label({94, y, 100, kIconSize}, kSetLabels[kind]);
        form.text(kSets[kind], {200, y, 120, kIconSize}, Style::Value);
    }
    form.answers({{kOk, "Close", kKeyEnter}}, kAlignCentre);
    form.finish();
}

void addScenarioList(Resources& resources) {
    using namespace ids::scenario_list;
    Form form = lightDialog(resources, kDialog, kSmallWidth, 278);
    form.title("Used By");
    form.text(kLines[0], lineAt(kBodyTop - 2), Style::Text, kAlignCentre);
    form.text(kLines[1], lineAt(kBodyTop + 17), Style::Value, kAlignCentre);
    form.list(kList, {kMargin, 90}, kInnerWidth, 8);
    form.answers({{kOk, "Close", kKeyEnter}}, kAlignCentre);
    form.finish();
}

}  // namespace

void addLibrarianDialogs(Resources& resources) {
    // The cells hold the pictures for the librarian's rows, whose images are placed by id alone
    // without a picture.
    addCells(resources);
    addLibrarian(resources);
    addPackSet(resources);
    addUnpackSet(resources);
    addPackScenario(resources);
    addUnpackScenario(resources);
    addScenarioInfo(resources);
    addScenarioList(resources);
}

}  // namespace content::installer_screens
