// The ids of the builder's modal boxes, for their code and their layouts.
#pragma once

#include "common/id_range.h"

namespace builder::ids {

using common::IdRange;

// Also the wait box.
namespace message_box {
constexpr int kDialog = 2;
constexpr int kHint = 1;
constexpr int kOnlyLine = 2;
constexpr IdRange kLines{3, 2};
constexpr int kLineWidth = 400;
constexpr int kScreenPad = 1;
}  // namespace message_box

namespace yes_no_box {
constexpr int kDialog = 3;
constexpr IdRange kLines{1, 5};
constexpr int kYes = 1;
constexpr int kNo = 2;
}  // namespace yes_no_box

namespace string_box {
constexpr int kDialog = 7;
constexpr IdRange kLines{1, 3};
constexpr int kField = 1;
constexpr int kOk = 1;
constexpr int kCancel = 2;
}  // namespace string_box

namespace choice_box {
constexpr int kDialog = 23;
constexpr IdRange kLines{1, 3};
constexpr IdRange kButtons{1, 3};
}  // namespace choice_box

}  // namespace builder::ids
