/*
 * Builds the screens and dialogs of the theme from two kinds of parts. Fixed parts, such as
 * labels, frames and wells, are painted straight into the form's canvas, while live parts, such as
 * buttons, variable texts and lists, are added to the layout as records with an id. Some controls
 * copy the canvas under them into their own pictures, so the ground has to be painted before they
 * are added. finish() comes last and hands the form over as a dialog or as a screen.
 */
#include "content/theme/form.h"

#include "content/toolkit/require.h"
#include "platform/host/host.h"

namespace content {
namespace {

using common::kSmallFont;
using common::kTextFont;
using common::kTitleFont;

constexpr int kAnswerGap = 10;
// Used for the selected row of a list and for the highlighted menu title or item, so that they
// look alike.
constexpr int kSelection = kBlue[4];

// How one style is drawn. A shadow of 0 means none, so colour 0 can't be used for a shadow.
struct Lettering {
    int font;
    int colour;
    int shadow;
};

// Style::Text leaves the switch and gets the return at the end. There is no default label, so a
// compiler can warn when a new style has no case here.
Lettering letteringOf(Style style, const Skin& skin) {
    switch (style) {
        case Style::Text: break;
        case Style::Label: return {kTextFont, skin.label, skin.textShadow};
        case Style::Value: return {kTextFont, skin.value, skin.textShadow};
        case Style::Title: return {kTitleFont, kBrightGold, kBlack};
        case Style::Heading: return {kTitleFont, skin.value, skin.textShadow};
        case Style::Small: return {kSmallFont, skin.label, 0};
        case Style::SmallValue: return {kSmallFont, skin.value, 0};
    }
    return {kTextFont, skin.text, skin.textShadow};
}

// Gives the point from which a text is aligned, not its left end. The values 0, 1 and 2 of align
// pick the left edge, the middle and the right edge: a room at x 10 that is 100 wide gives 10, 60
// and 110. The height of the font is centred in the room.
Point anchorIn(Rect room, const Font& font, TextAlign align) {
    return {room.x + room.w * align / 2, room.y + (room.h - font.height()) / 2};
}

void paintStud(Canvas& canvas, Point centre) {
    const auto diamond = [&](int radius, int colour) {
        canvas.fillPolygon({centre + Point{-radius, 0}, centre + Point{0, -radius},
                            centre + Point{radius, 0}, centre + Point{0, radius}},
                           colour);
    };
    // Each diamond is smaller than the one before and painted over it, which leaves a dark rim, a
    // gold body and a bright point.
    diamond(4, kGrey[0]);
    diamond(3, kGold[7]);
    diamond(1, kGold[15]);
}

Canvas dialogBackground(const DialogShape& shape) {
    Canvas canvas(shape.width, shape.height);
    // The frame is painted round this rectangle, so the canvas is shrunk by the frame's width to
    // keep all of it in the picture. The title band starts at the inner edge too, and so is
    // shorter than kTitleBottom.
    const Rect inside = canvas.bounds().grown(-kFrameWidth);
    paintFace(canvas, inside, shape.skin);
    paintFrame(canvas, inside);
    if (shape.titled) {
        const Rect band{inside.x, inside.y, inside.w, kTitleBottom - inside.y};
        paintTitleBand(canvas, band);
        paintStud(canvas, {band.x + 10, band.centre().y - 1});
        paintStud(canvas, {band.right() - 10, band.centre().y - 1});
    }
    return canvas;
}

}  // namespace

Form::Form(Resources& resources, int viewId, Canvas background, const Skin& skin)
    : layout_(resources, viewId, std::move(background)), skin_(skin) {}

Form::Form(Resources& resources, const DialogShape& shape)
    : Form(resources, common::viewOfDialog(shape.id), dialogBackground(shape), shape.skin) {
    // Setting this is what makes the form a dialog: finish() looks at it, and a form made by the
    // other constructor leaves it empty.
    dialog_ = shape;
}

// A menu id of 0 stands for a screen without a menu bar. With a bar, dialogs are kept below it and
// below the gold line of one pixel under it, hence the + 1.
Form Form::screen(Resources& resources, int menuId, const Skin& skin) {
    Form form(resources, common::kMainView, screenGround(), skin);
    form.menuId_ = menuId;
    if (menuId != 0) resources.keepDialogsBelow(kMenuBarHeight + 1);
    if (menuId != 0) form.canvas().fill({0, kMenuBarHeight, host::kScreenWidth, 1}, kGold[6]);
    return form;
}

void Form::finish() {
    if (dialog_) {
        // Used when the dialog has no place of its own. A dialog of 300 by 200 on a screen of 640
        // by 480 would go to 320 - 150 = 170 and 240 - 100 = 140.
        const Point centred = host::kScreenRect.centre() - bounds().centre();
        layout_.finishDialog(dialog_->id, dialog_->at.value_or(centred));
    } else {
        layout_.finishScreen(common::kMainScreen, menuId_);
    }
}

void Form::title(std::string_view text) { label(titleRoom(), text, Style::Title, kAlignCentre); }

// The band is painted on a canvas of its own so that it can be turned over for the foot of a form.
// The text leaves out one row at the band's inner edge, which is the lowest row at the head and
// the uppermost at the foot.
void Form::titleBand(Rect band, std::string_view text, bool atFoot) {
    layout_.requireInside(band, text);
    Canvas painted(band.w, band.h);
    paintTitleBand(painted, painted.bounds());
    canvas().paste(atFoot ? painted.upsideDown() : painted, band.origin());
    label({band.x, band.y + (atFoot ? 1 : 0), band.w, band.h - 1}, text, Style::Title,
          kAlignCentre);
}

// Paints a fixed text into the canvas. The room has to lie inside the form, and the text has to
// fit its width; one that fills it exactly still passes.
void Form::label(Rect room, std::string_view text, Style style, TextAlign align) {
    const auto [fontId, colour, shadow] = letteringOf(style, skin_);
    const Font& font = themeFont(fontId);
    layout_.requireInside(room, text);
    require(font.width(text) <= room.w, "\"%s\" needs %d pixels and has %d", text, font.width(text),
            room.w);
    font.draw(canvas(), anchorIn(room, font, align), text, colour, align, shadow);
}

void Form::group(Point at, int width, std::string_view caption) {
    const Font& font = themeFont(kTextFont);
    label({at.x, at.y, width, font.height()}, caption, Style::Value);
    // The caption and a gap of 8. In a width of 200, a caption of 60 leaves a rule of 132 pixels;
    // the dark line with a light one below it looks cut into the face.
    const int used = font.width(caption) + 8;
    // A caption that nearly fills its width would leave a stub of a rule that reads as a stray
    // mark.
    constexpr int kShortestRule = 12;
    if (width - used < kShortestRule) return;
    const Rect rule{at.x + used, at.y + font.height() / 2, width - used, 1};
    canvas().fill(rule, skin_.shade);
    canvas().fill(rule.moved(0, 1), skin_.lit);
}

void Form::panel(Rect inside) {
    paintFace(canvas(), inside, skin_);
    frame(inside);
}

void Form::frame(Rect inside) {
    // The rectangle is the opening and the frame goes round it, so the check is made on the outer
    // edge. well() does the same for its border of one pixel.
    layout_.requireInside(inside.grown(kFrameWidth), "a frame");
    paintFrame(canvas(), inside);
}

void Form::well(Rect inside) {
    layout_.requireInside(inside.grown(1), "a well");
    canvas().fill(inside, skin_.well);
    paintWell(canvas(), inside, skin_);
}

void Form::title(int id) { text(id, titleRoom(), Style::Title, kAlignCentre); }

// Adds a text that the program fills in later, so its width can't be checked against the room here
// as label() does. The style gives the same font and colours in both.
void Form::text(int id, Rect room, Style style, TextAlign align) {
    const auto [font, colour, shadow] = letteringOf(style, skin_);
    const Point anchor = anchorIn(room, themeFont(font), align);
    layout_.addVariable({.id = id,
                         .x = anchor.x,
                         .y = anchor.y,
                         .align = static_cast<std::uint8_t>(align),
                         .font = font,
                         .colour = colour,
                         .shadowColour = shadow,
                         .effects = shadow != 0 ? kShadowBelow : kPlainText},
                        room);
}

// The first id is the title and the others are centred lines below it, one line height apart: id 1
// is at kBodyTop and id 3 two lines lower. A range of one id gives just the title.
void Form::titleAndLines(common::IdRange ids) {
    title(ids[0]);
    for (int line = 1; line < ids.count; ++line) {
        const Rect room{kMargin, kBodyTop, bounds().w - 2 * kMargin, kLineHeight};
        text(ids[line], room.moved(0, (line - 1) * kLineHeight), Style::Text, kAlignCentre);
    }
}

void Form::button(int id, Rect area, std::string_view caption, int key) {
    // The button that answers to Enter gets the primary look, so the key also decides how it is
    // painted.
    button(id, area, ButtonLook{.caption = caption, .primary = key == kKeyEnter}, key);
}

void Form::button(int id, Rect area, const ButtonLook& look, int key) {
    button(id, area.origin(), buttonFaces(area.w, area.h, look), key);
}

void Form::button(int id, Rect area, Symbol which, int key) {
    button(id, area, ButtonLook{.icon = symbol(which)}, key);
}

// The other overloads end here. The faces, one for each state, are stacked from top to bottom in
// one sprite, with state n at n times the height. There has to be at least one, and all must be as
// large as the first, which gives the button its size.
void Form::button(int id, Point at, const Faces& faces, int key) {
    const Rect face = faces.front().bounds();
    Canvas stack(face.w, face.h * static_cast<int>(faces.size()));
    for (int state = 0; state < std::ssize(faces); ++state) {
        stack.paste(faces[state], {0, state * face.h});
    }
    // The stack may land anywhere in a bitmap, so the button gets both the bitmap and the corner
    // of the stack within it.
    const auto [bitmap, source] = layout_.resources().addSprite(stack);
    layout_.add(xBUTTON{.id = id,
                        .x = at.x,
                        .y = at.y,
                        .w = face.w,
                        .h = face.h,
                        .srcx = source.x,
                        .srcy = source.y,
                        .bitmap = bitmap,
                        .transparent = 1,
                        .shortcut = key});
}

// All the buttons get the same width, that of the widest caption or kButtonWidth if that is more.
// There is one gap fewer than there are buttons: two of 80 take 2 * 90 - 10 = 170 pixels. What is
// left between the margins goes before the row, by align: none, half or all of it.
void Form::answers(std::initializer_list<Answer> answers, TextAlign align) {
    int width = kButtonWidth;
    for (const Answer& answer : answers) {
        width = std::max(width, themeFont(kTextFont).width(answer.caption) + kMargin);
    }
    const int total = static_cast<int>(answers.size()) * (width + kAnswerGap) - kAnswerGap;
    int x = kMargin + (bounds().w - 2 * kMargin - total) * align / 2;
    for (const Answer& answer : answers) {
        button(answer.id, {x, answersTop(), width, kButtonHeight}, answer.caption, answer.key);
        x += width + kAnswerGap;
    }
}

void Form::okCancel(int okId, int cancelId, std::string_view okCaption) {
    answers({{okId, okCaption, kKeyEnter}, {cancelId, "Cancel", kKeyEscape}});
}

void Form::option(int id, Rect area, std::string_view caption) {
    // The faces are painted on a copy of what the canvas shows here now, so a panel or well under
    // the option has to be painted first. The same holds for a tick box.
    button(id, area.origin(), optionFaces(canvas().cropped(area), caption, skin_));
}

// Two buttons in the same place, one with the empty box and one with the ticked. Both are added,
// and neither is hidden here, so the program has to choose which is in view.
void Form::tickBox(int offId, int onId, Rect area, std::string_view caption) {
    const Canvas ground = canvas().cropped(area);
    button(offId, area.origin(), tickBoxFaces(ground, caption, false, skin_));
    button(onId, area.origin(), tickBoxFaces(ground, caption, true, skin_));
}

void Form::stepper(int minusId, int textId, int plusId, Rect area) {
    const int side = area.h;
    // Leaves room for the well's border and a gap of one pixel to each button. For an area at 0
    // that is 100 wide and 20 high, the minus ends at 19, the border runs from 21 to 78 with the
    // number inside it, and the plus starts at 80.
    const Rect number = Rect{area.x + side + 1, area.y, area.w - 2 * side - 2, side}.grown(-1);
    button(minusId, {area.x, area.y, side, side}, Symbol::Minus);
    well(number);
    text(textId, number, Style::Value, kAlignCentre);
    button(plusId, {area.right() - side + 1, area.y, side, side}, Symbol::Plus);
}

// A request for more characters than an ItemText holds is lowered to its limit without an error.
void Form::field(int id, Point at, int width, int maxChars) {
    const Rect area{at.x, at.y, width, kFieldHeight};
    layout_.add(xSTRE{.id = id,
                      .x1 = area.x,
                      .y1 = area.y,
                      .x2 = area.right(),
                      .y2 = area.bottom(),
                      .font = kTextFont,
                      .colour = skin_.wellText,
                      .maxChars = std::min(maxChars, ItemText::kMaxLength),
                      .fillColour = skin_.well,
                      .frameColour = kGrey[6],
                      .cursorColourA = skin_.value,
                      .cursorColourB = skin_.well,
                      .enabled = 1});
}

// Returns the whole area with the scroll bar, so that the caller can place things beside or below
// it. The 5 extra pixels of height are the border above and below, 2 above the first row and 1
// below the last.
Rect Form::list(int id, Point at, int width, int rows, bool takesKeys) {
    const Rect whole{at.x, at.y, width, rows * kListRowHeight + 5};
    const Rect box = Rect{at.x, at.y, width - kScrollBarWidth, whole.h}.grown(-1);
    canvas().frame(box.grown(1), kGrey[6]);
    // The list and its scroll bar share one id, and sbarId links them.
    layout_.add(xLBOX{.id = id,
                      .x = box.x,
                      .y = box.y,
                      .w = box.w,
                      .h = box.h,
                      .backColour = skin_.well,
                      .selColour = kSelection,
                      .rows = rows,
                      .textX = box.x + 5,
                      .textY = box.y + 2,
                      .rowHeight = kListRowHeight,
                      .font = kTextFont,
                      .colour = skin_.wellText,
                      .selTextColour = kWhite,
                      .sbarId = id});
    const int keys = takesKeys ? kTakesUpDown | kTakesPageKeys | kTakesHomeEnd : 0;
    // The box was shrunk by 1 on each side, so its right edge + 2 is the first column after its
    // border. The bar then ends exactly at the given width.
    scrollBar(id, {box.right() + 2, at.y, kScrollBarWidth, whole.h}, kScrollsListbox | keys);
    return whole;
}

// The longer side decides the direction, and a square counts as vertical. The shorter side must be
// exactly kScrollBarWidth, because the arrows are squares of that size. A track colour of 0 means
// the skin's own shade, so colour 0 itself can't be asked for.
void Form::scrollBar(int id, Rect area, int flags, int trackColour) {
    const bool horizontal = area.w > area.h;
    require(std::min(area.w, area.h) == kScrollBarWidth, "scroll bar %d is too thick or thin", id);
    const auto arrow = [](Symbol which) {
        return buttonFaces(kScrollBarWidth, kScrollBarWidth, {.icon = symbol(which)});
    };
    const Faces less = arrow(horizontal ? Symbol::Left : Symbol::Up);
    const Faces more = arrow(horizontal ? Symbol::Right : Symbol::Down);
    Resources& resources = layout_.resources();
    layout_.add(xSBAR{.id = id,
                      .horizontal = horizontal,
                      .x = area.x,
                      .y = area.y,
                      .w = area.w,
                      .h = area.h,
                      .arrow1Cell = resources.addCell(less[kButtonUp]),
                      .arrow1DownCell = resources.addCell(less[kButtonDown]),
                      .arrow1OffCell = resources.addCell(less[kButtonDisabled]),
                      .arrow2Cell = resources.addCell(more[kButtonUp]),
                      .arrow2DownCell = resources.addCell(more[kButtonDown]),
                      .arrow2OffCell = resources.addCell(more[kButtonDisabled]),
                      .thumbCell = resources.addCell(scrollThumb(horizontal)),
                      .trackColour = trackColour != 0 ? trackColour : skin_.shade,
                      .trackFrameColour = kGrey[0],
                      .flags = flags});
}

void Form::pad(int id, Rect area, bool userDrawn) {
    layout_.add(xPAD{id, area.x, area.y, area.w, area.h, 0, userDrawn});
}

// A cell can be changed in place for one of another shape, which must not show the old one's edges.
void Form::image(int id, Point at, int cell) {
    xIMAGE image{id, cell, at.x, at.y};
    image.alwaysErase = 1;
    layout_.add(image);
}

// The cell has a size but no picture, as the program draws it. It gets a fresh id, which the image
// on the form then refers to.
void Form::drawnImage(int id, Rect area) {
    Resources& resources = layout_.resources();
    const xIMAGECELL cell{.id = resources.freshId(), .w = area.w, .h = area.h, .userDrawn = 1};
    resources.add(kResImageCell, cell);
    layout_.add(xIMAGE{id, cell.id, area.x, area.y});
}

// Fills a menu record with tables of fixed size, so the numbers of titles and of items are checked
// before anything is stored. The title ids count from 1, not from 0.
void addMenu(Resources& resources, int id, const std::vector<MenuTitle>& titles) {
    xMENU menu{.id = id,
               .font = common::kMenuFont,
               .textColour = kGrey[14],
               .hiTextColour = kWhite,
               .backColour = kSlate[0],
               .hiBackColour = kSelection,
               .numtitles = static_cast<int>(titles.size())};
    require(menu.numtitles <= kMaxMenuTitles, "menu %d has too many titles", id);
    for (int t = 0; t < menu.numtitles; ++t) {
        const auto& [title, items] = titles[t];
        require(items.size() <= kMaxMenuItems, "the menu %s has too many items", title);
        menu.titles[t] = title;
        menu.titleid[t] = t + 1;
        menu.titleon[t] = 1;
        menu.numitems[t] = static_cast<std::uint8_t>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const MenuItem& item = items[i];
            // Both formats take the same two arguments; with no key name the second is empty and
            // adds nothing. "Save" with the key name "F2" becomes "Save - F2".
            const std::string text =
                strf(item.keyName.empty() ? "%s%s" : "%s - %s", item.text, item.keyName);
            menu.items[t][i] = text;
            // The record holds texts of limited length, so the text is read back and compared: one
            // that was cut would differ.
            require(menu.items[t][i].view() == text, "the menu item \"%s\" is too long", text);
            menu.code[t][i] = item.code;
            // An item with the code 0 starts switched off, so an entry that is there only to be
            // seen needs no flag of its own.
            menu.itemon[t][i] = item.code != 0;
            menu.key[t][i] = static_cast<std::uint8_t>(item.key);
        }
    }
    resources.add(kResMenu, menu);
}

}  // namespace content
