// The geomorph editor's resources and items, and the places that its code computes with.
#pragma once

#include "common/id_range.h"
#include "geomorph_editor/geomorphs.h"

namespace geomorph::ids {

using common::IdRange;

constexpr char kResourceFile[] = "QKGEO\\QKG.FGI";

// Neighbouring cells share their frames, so one alone is a pixel larger.
constexpr int kCellPitch = 15;
constexpr int kCellSide = kCellPitch + 1;

// On the main screen and in the editors.
constexpr IdRange kKindNames{1, kKindCount};
constexpr int kKindNameWidth = 116;

namespace main_screen {
constexpr int kSelect = 1;
constexpr int kSave = 2;
constexpr int kHorizontal = 3;
constexpr int kVertical = 4;
constexpr int kBlocks = 5;
constexpr int kExit = 6;
constexpr IdRange kBackgroundButtons{7, kKindCount};
constexpr int kTitle = 7;
constexpr int kCounts = 8;
constexpr int kChance = 9;
constexpr IdRange kColourValues{10, kKindCount};
constexpr int kHint = 16;
constexpr IdRange kSwatches{1, kKindCount};
constexpr IdRange kColourBars{1, kKindCount};
constexpr int kChanceBar = 7;
}  // namespace main_screen

namespace editor {
constexpr IdRange kDialogs{1, 3};  // by `Table`
constexpr int kClose = 1;
constexpr int kEdit = 2;
constexpr int kNew = 3;
constexpr int kDelete = 4;
constexpr IdRange kKindButtons{5, kKindCount};
constexpr IdRange kSideButtons{11, 4};  // by `Side`
constexpr int kCopy = 15;
constexpr IdRange kSideNames{7, 4};
constexpr int kSideNameWidth = 130;
constexpr int kList = 1;
constexpr int kNameField = 1;
constexpr int kCellsImage = 1;
constexpr IdRange kSwatches{2, kKindCount};
constexpr int kCellsPad = 1;

// The names of the kinds to paint with, on the dark ground of their rows.
constexpr int kPaintNameColour = 45;
constexpr int kChosenPaintNameColour = 222;

constexpr Rect cellsArea(Table table) {
    constexpr Point kOrigins[] = {{111, 65}, {56, 127}, {52, 48}};
    const Point origin = kOrigins[static_cast<int>(table)];
    return {origin.x, origin.y, shapeOf(table).x * kCellPitch + 1,
            shapeOf(table).y * kCellPitch + 1};
}
}  // namespace editor

namespace edge_list {
constexpr int kDialog = 6;
}

}  // namespace geomorph::ids
