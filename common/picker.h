// A dialog in which the user picks one row of a list, by OK or by a double click.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace common {

struct Picker {
    int dialog = 0;

    // Called once the dialog has closed, and not after Cancel. An empty list gives an empty text.
    std::function<void(int row, std::string_view text)> picked;

    void (*onThirdButton)() = nullptr;  // without it that button is disabled
    int* lastRow = nullptr;             // follows the selection, also when nothing is picked
};

// One may be open at a time. False when it could not be opened.
bool openPicker(std::string_view title, Picker picker);

// Replaces the rows, and selects that row or the nearest one.
void fillPicker(std::span<const std::string> rows, int row = 0, std::string_view subtitle = "");

// Replaces the entries of any list box, and selects one and scrolls it into view.
void fillList(int id, std::span<const std::string> entries, int selected);

}  // namespace common
