// The resources that all four tools number alike.
#pragma once

namespace common {

constexpr int kTextFont = 1;
constexpr int kTitleFont = 2;
constexpr int kSmallFont = 3;
constexpr int kMenuFont = 4;  // the text font, set lower in its rows

constexpr int kGamePalette = 1;
constexpr int kBlackPalette = 2;

// The builder shares only the arrow.
constexpr int kArrowPointer = 1;
constexpr int kHandPointer = 2;
constexpr int kBusyPointer = 3;

constexpr int kMainScreen = 1;

// The screen has view 1, and each dialog the view after its own number.
constexpr int kMainView = 1;
constexpr int viewOfDialog(int dialog) { return dialog + 1; }

}  // namespace common
