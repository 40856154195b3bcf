// The ids of the installer's screen, dialogs and items, and the places that its code draws in.
#pragma once

#include <string_view>

#include "common/id_range.h"
#include "installer/files/items.h"
#include "platform/base/geometry.h"

namespace installer::ids {

using common::IdRange;

constexpr std::string_view kResourceFile = "INST\\INST.FGI";
constexpr std::string_view kNotesFile = "READ.ME";

constexpr int kPanelColour = 41;
constexpr int kInkColour = 1;

// Of every dialog: the button that does its work, or closes one that has none; and Cancel.
constexpr int kOk = 1;
constexpr int kCancel = 2;

// The two faces of a switch.
struct SwitchIds {
    int off;
    int on;
};

namespace main_screen {
constexpr int kInstall = 1;
constexpr int kSound = 2;
constexpr int kLibrary = 3;
constexpr int kExit = 4;

constexpr int kProcessor = 1;
constexpr int kMemory = 2;
constexpr int kExpandedMemory = 3;
constexpr int kMusicCard = 4;
constexpr int kMidiPort = 5;
constexpr int kEffectsCard = 6;
constexpr int kEffectsPort = 7;
constexpr int kGraphicsCard = 8;
constexpr int kVideoMemory = 9;
}  // namespace main_screen

namespace install_options {
constexpr int kDialog = 5;
constexpr IdRange kScriptButtons{3, 5};
constexpr IdRange kNames{1, 5};
constexpr int kDescription = 6;
constexpr IdRange kSizes{7, 5};
}  // namespace install_options

namespace progress {
constexpr int kDialog = 1;
constexpr int kTitle = 1;
constexpr int kItem = 2;
constexpr int kPercent = 3;
constexpr int kHeading = 4;
constexpr int kBar = 1;

// The full bar above the empty one.
constexpr int kBarBitmap = 12;
constexpr int kBarWidth = 280;
constexpr int kBarHeight = 23;
}  // namespace progress

namespace sound {
constexpr int kDialog = 2;
constexpr int kTestMusic = 3;
constexpr int kTestEffects = 4;
constexpr SwitchIds kSpeech{5, 6};
constexpr int kMusicList = 1;
constexpr int kEffectsList = 2;

struct SettingIds {
    int text;
    int bar;
};
constexpr SettingIds kMidiPort{1, 3};
constexpr SettingIds kPort{2, 4};
constexpr SettingIds kIrq{3, 5};
constexpr SettingIds kDma{4, 6};
}  // namespace sound

namespace librarian {
constexpr int kDialog = 6;
constexpr IdRange kModes{2, 5};  // by `ItemKind`
constexpr int kCopy = 7;
constexpr int kDelete = 8;
constexpr int kPack = 9;
constexpr int kUnpack = 10;
constexpr int kUsedBy = 11;
constexpr int kInfo = 12;
constexpr int kDriveIcon = 1;

constexpr int kRows = 7;
constexpr int kPaneColour = 46;  // the ground of a pane's rows
constexpr int kPathWidth = 180;
constexpr int kNameWidth = 131;

struct PaneIds {
    int choose;
    int path;
    int scrollBar;
    IdRange rows, names, icons, locks;
    int left;

    constexpr Rect rowFrame(int row) const { return {left, 119 + 26 * row, 179, 26}; }
};
constexpr PaneIds kSourcePane{13, 1, 1, {15, kRows}, {3, kRows}, {3, kRows}, {18, kRows}, 25};
constexpr PaneIds kDestPane{14, 2, 2, {22, kRows}, {10, kRows}, {10, kRows}, {25, kRows}, 225};

constexpr int kindCell(int kind, bool packed) { return 15 + 2 * kind + packed; }
constexpr int kFloppyCell = 25;
constexpr int kDiskCell = 26;
constexpr int kCdCell = 27;
constexpr int kNetworkCell = 28;
constexpr int kLockCell = 31;
}  // namespace librarian

// The strings of the dialogs that pack and unpack. Those for scenarios have only the first.
constexpr IdRange kPackingLines{1, 3};

// The room of a folder's path in the two dialogs that unpack.
constexpr int kDestWidth = 300;

namespace pack_set {
constexpr int kDialog = 9;
constexpr SwitchIds kCompress{3, 5};
constexpr SwitchIds kDelete{4, 6};
}  // namespace pack_set

namespace unpack_set {
constexpr int kDialog = 10;
constexpr SwitchIds kDelete{3, 4};
}  // namespace unpack_set

namespace pack_scenario {
constexpr int kDialog = 11;
constexpr SwitchIds kCompress{3, 4};
constexpr SwitchIds kDelete{5, 6};
constexpr PerSet<SwitchIds> kSets{{{{9, 10}, {7, 8}, {11, 12}, {13, 14}}}};
}  // namespace pack_scenario

namespace unpack_scenario {
constexpr int kDialog = 12;
constexpr SwitchIds kDelete{11, 12};
constexpr PerSet<SwitchIds> kSets{{{{5, 6}, {3, 4}, {7, 8}, {9, 10}}}};
}  // namespace unpack_scenario

namespace scenario_info {
constexpr int kDialog = 13;
constexpr int kTitle = 1;
constexpr int kFigures = 2;
constexpr IdRange kSets{3, 4};  // by `SetKind`
}  // namespace scenario_info

namespace scenario_list {
constexpr int kDialog = 14;
constexpr IdRange kLines{1, 2};
constexpr int kList = 1;
}  // namespace scenario_list

namespace viewer {
constexpr int kDialog = 15;
constexpr int kFileName = 1;
constexpr int kPage = 1;
constexpr int kScrollBar = 1;
constexpr Rect kPageArea = Rect::fromCorners(28, 42, 480, 305);
constexpr int kTextInset = 5;
constexpr int kTextWidth = kPageArea.w - 2 * kTextInset;
}  // namespace viewer

}  // namespace installer::ids
