/*
 * Runs the drawing side shared by two picture editors: a zoomed working picture, its tools, a
 * palette and the background swatches. An editor hands over its items and callbacks through
 * startPixelEditor, then passes its events and button updates on to the functions here. Pad events
 * change the picture, redraw what changed and tell the editor through its callbacks. In the
 * working picture the background colour takes the place of colour 0, and the two are exchanged
 * when reading from a sheet and writing to it.
 */
#include "scenario_builder/dialogs/pixel_editor.h"

#include "scenario_builder/dialogs/dialog.h"
#include "scenario_builder/model/scenario.h"

namespace builder {
namespace {

constexpr int kFirstBackground = 129;
constexpr int kUsualBackground = 131;
constexpr int kUnusedZoomColour = 35;

// The palette's entries that do not give the colour of their own number.
constexpr int kBackgroundEntry = 0;
constexpr int kWhiteEntry = 1;
constexpr int kOutlineEntry = 127;

// How far the mark of the current colour reaches beyond its outline.
constexpr int kMarkReach = 2;

// This and the two values below outlast a dialog, since startPixelEditor does not reset them.
int l_colour = kUsualBackground;
int l_background = kUsualBackground;
bool l_gridLines = false;

PixelEditor l_editor;
Picture l_picture;
DrawingTool l_tool = DrawingTool::Pencil;
// Holds a tool other than the picker, to which the Tab and c keys go back.
DrawingTool l_toolBeforePicker = DrawingTool::Pencil;

// The stroke under way.
bool l_rightButton = false;
Point l_lastPoint;

// With the background at 131, entry 0 gives 131, while entry 5 simply gives 5.
int colourOfEntry(int entry) {
    switch (entry) {
        case kBackgroundEntry: return l_background;
        case kWhiteEntry: return kWhiteColour;
        case kOutlineEntry: return kOutlineColour;
        default: return entry;
    }
}

// --- Drawing ---

void drawZoomedPixel(Point at) {
    Rect square = l_editor.items.zoom.cell(at);
    // One pixel less each way leaves the grid colour, laid down by drawZoom, showing along the
    // right and bottom edges.
    if (l_gridLines) square = {square.x, square.y, square.w - 1, square.h - 1};
    // The picture may be smaller than the zoomed area; squares beyond it get a colour of their own
    // and are never read from the picture.
    paintArea(square, l_picture.bounds().contains(at) ? l_picture.at(at) : kUnusedZoomColour);
}

void drawSwatch(Rect cell, int colour) {
    paintArea(withOutline(cell), colour);
    paintOutline(withOutline(cell), kOutlineColour);
}

void markSwatch(Rect cell) {
    for (int ring = 0; ring <= kMarkReach; ++ring) {
        // Rings 0, 1 and 2 come out white, outline colour and white, so the mark stands out on
        // light and dark swatches alike.
        paintOutline(withOutline(cell).grown(ring), ring % 2 == 0 ? kWhiteColour : kOutlineColour);
    }
}

void eraseMark(const CellGrid& swatches) {
    // The outermost marks reach past the swatches, so the area to restore is grown by the same
    // amount.
    const Rect area = withOutline(swatches.area()).grown(kMarkReach);
    xRefreshDialog(area.x, area.y, area.right(), area.bottom());
}

void drawLetter(int entry, std::initializer_list<std::string_view> rows) {
    Point at = l_editor.items.palette.cell(entry).origin() + Point{3, 2};
    xSetColor(kOutlineColour);
    for (const std::string_view row : rows) {
        for (int x = 0; x < std::ssize(row); ++x) {
            // Blanks are skipped, which leaves the swatch's own colour around the letter.
            if (row[x] != ' ') xSetPixel(at.x + x, at.y);
        }
        ++at.y;
    }
}

void drawPalette() {
    const CellGrid& palette = l_editor.items.palette;
    eraseMark(palette);
    for (int entry = 0; entry < palette.count(); ++entry) {
        // Entry 0 is drawn white with a letter on it, though choosing it gives the current
        // background colour.
        drawSwatch(palette.cell(entry),
                   entry == kBackgroundEntry ? kWhiteColour : colourOfEntry(entry));
    }
    drawLetter(kBackgroundEntry, {"### ", "#  #", "### ", "#  #", "#  #", "### "});
    if (l_editor.marksPlaceholder) {
        drawLetter(kSidePlaceholder, {"#  #", "#  #", "#  #", "#  #", "#  #", " ## "});
    }
    // Marks reach beyond their cells, so they wait until all swatches and letters are drawn.
    // Entries that give the same colour are all marked.
    for (int entry = 0; entry < palette.count(); ++entry) {
        if (colourOfEntry(entry) == l_colour) markSwatch(palette.cell(entry));
    }
}

void drawBackgrounds() {
    const CellGrid& swatches = l_editor.items.backgrounds;
    eraseMark(swatches);
    for (int i = 0; i < swatches.count(); ++i) drawSwatch(swatches.cell(i), kFirstBackground + i);
    // The swatches start at colour 129, so background 131 is marked at index 2. The background
    // must stay within the swatches' range.
    markSwatch(swatches.cell(l_background - kFirstBackground));
}

// --- The pads ---

void chooseColour(int colour) {
    // Choosing the current colour again, as a drag over one swatch does, redraws nothing.
    if (std::exchange(l_colour, colour) != colour) drawPalette();
}

void chooseBackground(int colour) {
    const int old = std::exchange(l_background, colour);
    if (old == colour) return;
    // A drawing colour equal to the old background follows it to the new one, so that drawing with
    // it still erases.
    if (l_colour == old) l_colour = colour;
    l_picture.replace(old, colour);
    drawZoom();
    drawColours();
    // Told last, when the working picture already has the new colour; the editor gets the old one
    // to find what it must change itself.
    l_editor.onBackgroundChanged(old);
}

bool isPicking() {
    // The right button picks only where the editor asks for it; otherwise useTool goes on to plot
    // the background colour, even with the picker on.
    return l_tool == DrawingTool::Picker && (!l_rightButton || l_editor.rightButtonPicks);
}

void useTool(Point point) {
    const std::optional<Point> at = l_editor.items.zoom.placeAt(point);
    if (!at || !l_picture.bounds().contains(*at)) return;
    const int old = l_picture.at(*at);
    const int colour = l_rightButton ? l_background : l_colour;
    if (isPicking()) {
        // Limits picking to the current background, white and the numbers up to 127. Another
        // background colour, such as 129 while 131 is current, is ignored.
        if (old == l_background || old <= kOutlineEntry || old == kWhiteColour) chooseColour(old);
    } else if (old != colour && l_tool == DrawingTool::Fill) {
        l_picture.floodFill(*at, colour);
        drawZoom();
        l_editor.onPainted(l_picture.bounds());
    } else if (old != colour) {
        l_picture.surface().plot(*at, colour);
        drawZoomedPixel(*at);
        l_editor.onPainted({at->x, at->y, 1, 1});
    }
}

void onZoom(const xEVENT& event) {
    // Updated on each event, so that a drag goes on from where the last event left off.
    const Point last = std::exchange(l_lastPoint, event.where);
    const bool pressed = event.what == kEventPadDown;
    // The button is read on the press alone and holds for the whole stroke.
    if (pressed) l_rightButton = event.data != kLeftButton;
    // Fill and picker act only under the pointer; following the path would fill or pick at each
    // point crossed.
    if (pressed || l_tool == DrawingTool::Fill || isPicking()) return useTool(event.where);
    for (const Point crossed : pathBetween(last, event.where)) useTool(crossed);
}

void onPad(const xEVENT& event) {
    const PixelItems& items = l_editor.items;
    if (event.message == items.zoomPad) {
        onZoom(event);
    } else if (event.message == items.palettePad) {
        if (const auto entry = items.palette.indexAt(event.where)) {
            chooseColour(colourOfEntry(*entry));
        }
    } else if (event.message == items.backgroundPad) {
        const std::optional<int> swatch = items.backgrounds.indexAt(event.where);
        // Unless the editor allows dragging, only a press changes the background, as each change
        // recolours the picture and redraws everything.
        if (swatch && (event.what == kEventPadDown || l_editor.dragsOverBackgrounds)) {
            chooseBackground(kFirstBackground + *swatch);
        }
    }
}

// --- Buttons and keys ---

void chooseTool(DrawingTool tool) {
    // Choosing the picker twice must not overwrite the remembered tool: Fill, picker, picker, then
    // c still returns to Fill.
    if (l_tool != DrawingTool::Picker) l_toolBeforePicker = l_tool;
    l_tool = tool;
    xLegalButtons();
}

void showGridLines(bool on) {
    l_gridLines = on;
    drawZoom();
    xLegalButtons();
}

void onButton(int id) {
    const PixelItems& items = l_editor.items;
    if (DrawingTool tool{}; takeChoice(items.toolButtons, id, tool)) chooseTool(tool);
    if (id == items.showGrid || id == items.hideGrid) showGridLines(id == items.showGrid);
}

void onKey(int key) {
    switch (key) {
        case kKeyTab:
        case 'c':
            return chooseTool(l_tool == DrawingTool::Picker ? l_toolBeforePicker
                                                            : DrawingTool::Picker);
        case '.':
        case 'p': return chooseTool(DrawingTool::Pencil);
        case 'f': return chooseTool(DrawingTool::Fill);
        case '/':
        case 'g': return showGridLines(!l_gridLines);
    }
}

}  // namespace

void startPixelEditor(const PixelEditor& editor) {
    l_editor = editor;
    l_tool = DrawingTool::Pencil;
}

Picture& workingPicture() { return l_picture; }
int backgroundColour() { return l_background; }

Picture readFromSheet(int sheet, Rect region) {
    Picture picture(bitmapPixels(sheet), region);
    picture.replace(0, l_background);
    return picture;
}

void writeToSheet(Picture picture, int sheet, Point to) {
    // The picture is passed by value, so this changes only the copy and the caller's picture keeps
    // its background colour.
    picture.replace(l_background, 0);
    picture.copyTo(bitmapPixels(sheet), to);
}

Surface bitmapPixels(int bitmap) {
    return xLoadPic(bitmap) == kNoError ? xCurrentBmapPixels() : Surface{};
}

void paintArea(Rect area, int colour) {
    xSetColor(colour);
    xFillRect(area.x, area.y, area.right(), area.bottom());
}

void paintOutline(Rect area, int colour) {
    xSetColor(colour);
    xDrawRect(area.x, area.y, area.right(), area.bottom());
}

void drawZoom() {
    const CellGrid& zoom = l_editor.items.zoom;
    // Laid down first, because the squares drawn over it leave their grid lines uncovered.
    if (l_gridLines) paintArea(zoom.area(), kOutlineColour);
    forEachSquare({0, 0, zoom.columns, zoom.rows}, [](int x, int y) { drawZoomedPixel({x, y}); });
}

void drawColours() {
    drawPalette();
    drawBackgrounds();
}

void pixelEditorLegal() {
    const PixelItems& items = l_editor.items;
    showChoice(items.toolButtons, l_tool);
    showSwitch(items.showGrid, items.hideGrid, l_gridLines);
    for (const int pad : {items.zoomPad, items.palettePad, items.backgroundPad}) xEnablePads(pad);
}

void pixelEditorEvent(const xEVENT& event) {
    switch (event.what) {
        case kEventButton: return onButton(event.message);
        case kEventKey: return onKey(event.message);
        case kEventPadDown:
        case kEventPadDrag: return onPad(event);
    }
}

}  // namespace builder
