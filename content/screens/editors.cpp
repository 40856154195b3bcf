/*
 * Lays out what the main screens and dialogs of the editors have in common. editorScreen returns a
 * form that is still open: the caller fills kEditorBody and must finish it. addPicker, in
 * contrast, builds and finishes a whole dialog, and the other functions add their items to a form
 * that they are given.
 */
#include "content/screens/editors.h"

#include "common/dialog_ids.h"
#include "platform/host/host.h"

namespace content {
namespace {

constexpr int kHintHeight = 12;
constexpr int kCommandWidth = 92;

}  // namespace

Form editorScreen(Resources& resources, const EditorFrame& frame) {
    Form form = Form::screen(resources);
    paintTitleBand(form.canvas(), {0, 0, host::kScreenWidth, 44});
    form.label({kEditorBody.x, 6, 200, 32}, frame.title, Style::Title);
    form.label({220, 7, 400, 32}, frame.purpose, Style::Label, kAlignRight);

    form.panel({kEditorBody.x, 56, kEditorBody.w, 26});
    form.text(frame.setTextId, {kEditorBody.x + 10, 57, 340, 24}, Style::Value);
    form.text(frame.hintId, {380, 58, 230, 24}, Style::Small, kAlignRight);

    // Below the end of kEditorBody, which reaches down to 94 + 336 = 430.
    constexpr int kFoot = 444;
    form.label({kEditorBody.x, kFoot, 380, kButtonHeight},
               "Save before you leave or change to another set: nothing is asked.", Style::Small);
    form.button(frame.saveId, {429, kFoot, kCommandWidth, kButtonHeight},
                {.caption = "Save", .primary = true});
    form.button(frame.exitId, {531, kFoot, kCommandWidth, kButtonHeight}, "Exit");
    return form;
}

void addCommand(Form& form, int id, Rect row, std::string_view caption, std::string_view line1,
                std::string_view line2) {
    constexpr int kIndent = kCommandWidth + 10;
    form.button(id, {row.x, row.y, kCommandWidth, row.h}, caption);
    const int top = row.centre().y - (line2.empty() ? kHintHeight / 2 : kHintHeight);
    addHints(form, {row.x + kIndent, top}, row.w - kIndent, {line1, line2});
}

// An empty string still takes up its height, so callers can use one as a blank line.
void addHints(Form& form, Point at, int width, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
        form.label({at.x, at.y, width, kHintHeight}, line, Style::Small);
        at.y += kHintHeight;
    }
}

void addTileSample(Form& form, Rect area, const Canvas& tile) {
    // Cuts the piece from the middle of the tile: a 30 by 30 area starts 15 pixels left of and
    // above the centre. The tile must be at least as large as the area.
    const Point corner = tile.bounds().centre() - Point{area.w / 2, area.h / 2};
    form.canvas().paste(tile.cropped({corner.x, corner.y, area.w, area.h}), area.origin());
    // Drawn after the paste, which would otherwise cover it.
    form.canvas().frame(area, kBlack);
}

void addPicker(Resources& resources, int id, bool subtitled, std::string_view thirdButton) {
    using namespace common::ids::picker;
    constexpr int kWidth = kSubtitleWidth + 12;
    // A third button costs two rows of the list and makes the foot 32 pixels deeper to hold it.
    const int rows = thirdButton.empty() ? 10 : 8;
    const int listTop = kBodyTop + (subtitled ? 28 : 0);
    const int listBottom = listTop + rows * kListRowHeight + 5;
    const int foot = thirdButton.empty() ? 54 : 86;

    Form form(resources, {.id = id, .width = kWidth + 2 * kMargin, .height = listBottom + foot});
    form.title(kTitle);
    if (subtitled) {
        form.well({kMargin + 1, kBodyTop, kWidth - 2, 20});
        form.text(kSubtitle, {kMargin + 6, kBodyTop, kSubtitleWidth, 20}, Style::Value);
    }
    form.list(kList, {kMargin, listTop}, kWidth, rows);
    if (!thirdButton.empty()) {
        form.button(kThirdButton, {kMargin, listBottom + 8, kWidth, kButtonHeight}, thirdButton);
    }
    form.okCancel(common::ids::kOk, common::ids::kCancel);
    form.finish();
}

}  // namespace content
