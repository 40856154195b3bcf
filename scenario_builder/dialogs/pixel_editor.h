// What the army and the city picture editor share: the zoomed picture, the tools, the palette and
// the background colours. The colours and the grid lines stay as they were left in either.
#pragma once

#include "library/core/events.h"
#include "scenario_builder/ids/picture_editors.h"
#include "scenario_builder/model/picture.h"

namespace builder {

struct PixelEditor {
    PixelItems items;

    // Told of what a tool or a new background colour has changed in the working picture.
    void (*onPainted)(Rect area) = nullptr;
    void (*onBackgroundChanged)(int oldColour) = nullptr;

    bool marksPlaceholder = false;  // in the palette
    bool rightButtonPicks = false;  // or else it erases while the picker is on
    bool dragsOverBackgrounds = false;
};

// Takes up the pencil. It must come before the editor's dialog opens.
void startPixelEditor(const PixelEditor& editor);

// It may be smaller than the zoomed area.
Picture& workingPicture();

// Stands for colour 0 in a picture under edit.
int backgroundColour();

// Between a region of a sheet and a picture under edit.
Picture readFromSheet(int sheet, Rect region);
void writeToSheet(Picture picture, int sheet, Point to);

// Loads and maps a bitmap. Empty when that fails, and good until the next mapping.
Surface bitmapPixels(int bitmap);

void paintArea(Rect area, int colour);
void paintOutline(Rect area, int colour);

void drawZoom();
void drawColours();

// The shared items' part of the Legal and Event callbacks. Events for others are passed over.
void pixelEditorLegal();
void pixelEditorEvent(const xEVENT& event);

}  // namespace builder
