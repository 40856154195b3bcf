// The ids of the dialogs that the installer and the two editors share.
#pragma once

#include "common/id_range.h"

namespace common {

// Each program numbers them in its own way. 0 is one that it lacks.
struct SharedDialogs {
    int message = 0;
    int yesNo = 0;
    int string = 0;
    int directory = 0;

    friend constexpr bool operator==(SharedDialogs, SharedDialogs) = default;
};

constexpr SharedDialogs kInstallerDialogs{.message = 7, .yesNo = 3, .string = 4, .directory = 8};
constexpr SharedDialogs kTerrainDialogs{.message = 3, .yesNo = 1, .string = 2, .directory = 5};
constexpr SharedDialogs kGeomorphDialogs{.message = 5};

namespace ids {

// Of every dialog here that has buttons; also Yes and No.
constexpr int kOk = 1;
constexpr int kCancel = 2;

namespace message {
constexpr IdRange kLines{1, 3};
constexpr int kHint = 4;
}  // namespace message

// The string and the yes/no dialog.
namespace question {
constexpr IdRange kLines{1, 4};
constexpr int kField = 1;
}  // namespace question

namespace directory {
constexpr int kTitle = 1;
constexpr int kPath = 2;
constexpr int kDrives = 1;
constexpr int kFolders = 2;
constexpr int kPathWidth = 320;
}  // namespace directory

// The editors' lists of sets and of edges.
namespace picker {
constexpr int kTitle = 1;
constexpr int kSubtitle = 2;
constexpr int kList = 1;
constexpr int kThirdButton = 3;
constexpr int kSubtitleWidth = 280;
}  // namespace picker

}  // namespace ids
}  // namespace common
