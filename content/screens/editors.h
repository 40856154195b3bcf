// The resource files of the terrain editor and the geomorph editor, and what their layouts share.
#pragma once

#include "content/theme/form.h"

namespace content {

// The first also makes the empty sheet for exports.
void makeTerrainEditorResources(const Medium& medium);
void makeGeomorphEditorResources(const Medium& medium);

// The ids of the items that both main screens have.
struct EditorFrame {
    std::string_view title;
    std::string_view purpose;
    int setTextId;
    int hintId;
    int saveId;
    int exitId;
};

// A main screen with its heading, the line for the current set, and Save and Exit at its foot.
// The room between is `kEditorBody`.
constexpr Rect kEditorBody{20, 94, 600, 336};
Form editorScreen(Resources& resources, const EditorFrame& frame);

// A button with two short lines about it to its right.
void addCommand(Form& form, int id, Rect row, std::string_view caption, std::string_view line1,
                std::string_view line2 = "");

// Small lines of text, one below the other.
void addHints(Form& form, Point at, int width, std::initializer_list<std::string_view> lines);

// A framed piece of a tile.
void addTileSample(Form& form, Rect area, const Canvas& tile);

// A picker dialog. The line under the title and the third button are optional.
void addPicker(Resources& resources, int id, bool subtitled, std::string_view thirdButton = "");

}  // namespace content
