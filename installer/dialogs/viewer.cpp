/*
 * Shows a text file page by page. initReadFile splits the whole text into lines kept file-wide,
 * and the drawing takes kRows of them from l_line on, which the scroll bar moves. The caller's
 * function runs after the dialog has closed.
 */
#include "installer/dialogs/viewer.h"

#include "installer/dialogs/dialog.h"
#include "installer/files/loaded_file.h"

namespace installer {
namespace {

using namespace ids::viewer;

constexpr int kRows = 14;
constexpr int kRowHeight = 18;
constexpr int kLongestLine = 127;

std::vector<std::string> l_lines;
int l_line = 0;  // the first one shown
void (*l_closed)() = nullptr;

// What follows the last line end does not count.
std::vector<std::string> linesOf(std::string_view text) {
    // A carriage return ends a line and line feeds are dropped, so "one\r\ntwo\r\nrest" gives
    // "one" and "two". Tabs become single blanks, and characters beyond kLongestLine are cut off.
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\r') {
            lines.push_back(std::exchange(line, ""));
        } else if (c != '\n' && line.size() < kLongestLine) {
            line += c == '\t' ? ' ' : c;
        }
    }
    return lines;
}

void rdfileDraw(int) {
    xSetColor(ids::kPanelColour);
    xFillRect(kPageArea.x, kPageArea.y, kPageArea.right(), kPageArea.bottom());
    xSetFont(common::kTextFont, ids::kInkColour, kCurrent, kCurrent, kPlainText);
    for (int row = 0; row < kRows && l_line + row < std::ssize(l_lines); ++row) {
        xStringL(kPageArea.x + kTextInset, kPageArea.y + kTextInset + kRowHeight * row,
                 common::fitText(l_lines[l_line + row], common::kTextFont, kTextWidth));
    }
}

int rdfileEvent(const xEVENT& event) {
    // An event that reports the line already shown is ignored, which saves a redraw.
    if (event.what == kEventScroll && event.data != l_line) {
        l_line = event.data;
        xMarkImage(kPage);
        xRefresh();
    } else if (common::answersOnlyButton(event)) {
        xCloseDialog();
        l_closed();
    }
    return 0;
}

}  // namespace

void initReadFile(std::string_view file, void (*closed)()) {
    const LoadedFile text(file);
    if (text.unreadable()) return common::sendMessage("Error!", "File Error", "");
    if (text.outOfMemory()) return common::sendMessage("Error!", "Memory Error", "");
    // The lines are copies, as the loaded file is gone when this function returns.
    l_lines = linesOf(bytesText(text.bytes()));
    l_line = 0;
    l_closed = closed;
    if (!common::openDialog(kDialog, rdfileEvent, closeOnlyLegal, rdfileDraw)) return;

    // 20 lines leave 6 hidden, so the top line can go from 0 to 6. With 14 lines or fewer there is
    // nothing to scroll.
    if (const int hidden = static_cast<int>(l_lines.size()) - kRows; hidden > 0) {
        xSetScrollbarRange(kScrollBar, 0, hidden);
        // A page step of 13 keeps one line of the old page in view.
        xSetScrollbarPage(kScrollBar, kRows - 1);
    } else {
        xDisableScrollbar(kScrollBar);
    }
    xSetStrv(kFileName, file);
    xRefresh();
}

}  // namespace installer
