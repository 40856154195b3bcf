// Screens and dialogs in the theme's look, one line an item. Labels, frames and wells are painted
// into the background; the rest becomes items of the view. Whatever does not fit fails the build.
#pragma once

#include <optional>

#include "common/id_range.h"
#include "content/theme/theme.h"
#include "content/toolkit/layout.h"
#include "library/core/keys.h"

namespace content {

constexpr int kMargin = 20;       // between a dialog's edge and its items
constexpr int kTitleBottom = 33;  // the first row below the title band
constexpr int kBodyTop = 46;      // where the items of a titled dialog start
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 24;
constexpr int kFieldHeight = 19;
constexpr int kLineHeight = 18;  // from one variable string to the next
constexpr int kListRowHeight = 16;
constexpr int kScrollBarWidth = 16;

enum class Style {
    Text,
    Label,    // names what stands beside it
    Value,    // a figure or name that the user looks for
    Title,    // on the title band
    Heading,  // the title font on the face
    Small,    // a hint
    SmallValue,
};

struct DialogShape {
    int id = 0;
    int width = 0;
    int height = 0;
    std::optional<Point> at;  // centred when absent
    bool titled = true;       // has the title band
    Skin skin = kDarkSkin;
};

// One of the buttons along a dialog's foot.
struct Answer {
    int id;
    std::string_view caption;
    int key = 0;
};

class Form {
public:
    Form(Resources& resources, const DialogShape& shape);

    // The program's main screen. The skin is that of its panels.
    static Form screen(Resources& resources, int menuId = 0, const Skin& skin = kDarkSkin);

    // Adds the form to the resources. Nothing may be added afterwards.
    void finish();

    // For what the theme does not cover.
    Canvas& canvas() { return layout_.background(); }
    Layout& layout() { return layout_; }
    Rect bounds() { return canvas().bounds(); }

    // --- Painted. A text is centred between the top and bottom of its room. ---

    void title(std::string_view text);
    // For a dialog whose top is taken in part or whole: a title band over one column, or at the
    // foot with its gold rule above.
    void titleBand(Rect band, std::string_view text, bool atFoot = false);
    void label(Rect room, std::string_view text, Style style = Style::Label,
               TextAlign align = kAlignLeft);

    // A caption with a rule after it that heads a group of items. It is 14 pixels high.
    void group(Point at, int width, std::string_view caption);

    // The face within a gilt frame; the frame alone; a sunken edge. All lie outside `inside`.
    void panel(Rect inside);
    void frame(Rect inside);
    void well(Rect inside);

    // --- Items ---

    // Variable strings. Drawing one first restores the background from 1 above its text to 3 below.
    void title(int id);
    void text(int id, Rect room, Style style = Style::Text, TextAlign align = kAlignLeft);

    // The first as the title, and the others as centred lines below it.
    void titleAndLines(common::IdRange ids);

    // The button whose key is Enter is shown as the primary one.
    void button(int id, Rect area, std::string_view caption, int key = 0);
    void button(int id, Rect area, const ButtonLook& look, int key = 0);
    void button(int id, Rect area, Symbol which, int key = 0);
    void button(int id, Point at, const Faces& faces, int key = 0);

    // Buttons at the right of the dialog's foot, or in its middle.
    void answers(std::initializer_list<Answer> answers, TextAlign align = kAlignRight);
    void okCancel(int okId, int cancelId, std::string_view okCaption = "OK");
    int answersTop() { return bounds().h - kButtonHeight - 16; }

    // One option of a group, marked while in the chosen state.
    void option(int id, Rect area, std::string_view caption);

    // A tick box as two buttons in one place, of which the program shows one.
    void tickBox(int offId, int onId, Rect area, std::string_view caption);

    // A minus button, a number in a well, a plus button.
    void stepper(int minusId, int textId, int plusId, Rect area);

    // `kFieldHeight` high. Typing stops 16 pixels short of the width.
    void field(int id, Point at, int width, int maxChars);

    // A list box with its scroll bar inside `width`, both under one id. Only one list of a dialog
    // should take the arrow and page keys. Returns the area that they cover.
    Rect list(int id, Point at, int width, int rows, bool takesKeys = true);

    // Horizontal when wider than high. The short side must be `kScrollBarWidth`. The track is in
    // the skin's shade unless a colour is given.
    void scrollBar(int id, Rect area, int flags = 0, int trackColour = 0);

    void pad(int id, Rect area, bool userDrawn = false);

    // An image item that shows a cell (0 for none yet), or that the Draw callback paints.
    void image(int id, Point at, int cell = 0);
    void drawnImage(int id, Rect area);

private:
    Form(Resources& resources, int viewId, Canvas background, const Skin& skin);

    Rect titleRoom() { return {kMargin, kFrameWidth, bounds().w - 2 * kMargin, 29}; }

    Layout layout_;
    Skin skin_;
    std::optional<DialogShape> dialog_;
    int menuId_ = 0;
};

struct MenuItem {
    int code = 0;  // 0 makes a separator
    std::string_view text;
    int key = 0;
    std::string_view keyName;
};

struct MenuTitle {
    std::string_view text;
    std::vector<MenuItem> items;
};

// The titles get the ids 1, 2 and so on. The bar covers the rows above `kMenuBarHeight`.
constexpr int kMenuBarHeight = 18;
void addMenu(Resources& resources, int id, const std::vector<MenuTitle>& titles);

}  // namespace content
