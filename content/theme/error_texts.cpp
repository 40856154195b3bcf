/*
 * Turns a table of error texts into one text file with a line for each. The place of a text in the
 * table is the number of its error, and the file itself holds no numbers, so the order of the
 * table is all that links a text to its error. Each text is checked for length while the lines are
 * joined, and the file is written in one go at the end.
 */
#include "content/theme/error_texts.h"

#include "content/toolkit/require.h"

namespace content {
namespace {

// Counted without the line break: a text of 79 characters passes and one of 80 does not.
constexpr std::size_t kLongestLine = 79;

// The reader stops at an empty line, so numbers that are not in use have a text too.
constexpr std::string_view kUnused = "An unknown error. Please report its number.";

// The numbers in the comments are only a help for the reader; the position counts. A text that is
// no longer needed must be replaced by kUnused and not removed: without entry 9, the text of error
// 10 would be shown for error 9, and all later ones would be off by one too.
constexpr std::string_view kTexts[] = {
    /* 0 */ "No error.",
    /* 1 */ "No display was found. Start the program from a desktop, or set DISPLAY.",
    /* 2 */ "Working memory could not be reserved. Close other programs and try again.",
    /* 3 */ "The window could not be opened. Check that your desktop is running.",
    /* 4 */ "No mouse was found. Connect one and start the program again.",
    /* 5 */ "A picture file could not be opened. Install again to restore it.",
    /* 6 */ "A picture is not a whole PCX file of 256 colours. Save it again as one.",
    /* 7 */ "A file could not be written. Check the folder's permissions and free space.",
    /* 8 */ "The resource file is missing or damaged. Start in the game folder, or use ./run",
    /* 9 */ kUnused,
    /* 10 */ "The resources do not fit in memory. Close other programs and try again.",
    /* 11 */ "No memory is left for the screen pages. Close other programs and try again.",
    /* 12 */ "No memory is left for a picture. Close other programs and try again.",
    /* 13 */ "The resource file lacks a picture. Install again to restore it.",
    /* 14 */ "No memory is left for a work buffer. Close other programs and try again.",
    /* 15 */ "The resource file lacks a mouse pointer. Install again to restore it.",
    /* 16 */ kUnused,
    /* 17 */ kUnused,
    /* 18 */ "The resource file lacks a font. Install again to restore it.",
    /* 19 */ "The resource file lacks a menu. Install again to restore it.",
    /* 20 */ "The resource file lacks a screen. Install again to restore it.",
    /* 21 */ "The resource file lacks a dialog's controls. Install again to restore it.",
    /* 22 */ "The resource file lacks a dialog. Install again to restore it.",
    /* 23 */ "The resource file lacks an image. Install again to restore it.",
    /* 24 */ "Sound could not be started. Choose Sound in the installer to set it up.",
    /* 25 */ "The resource file lacks a palette. Install again to restore it.",
    /* 26 */ kUnused,
    /* 27 */ kUnused,
    /* 28 */ "This program cannot take part in a multiplayer game.",
    /* 29 */ "No multiplayer link is available on this machine.",
};

}  // namespace

void makeErrorTexts(const Medium& medium) {
    std::string file;
    for (const std::string_view text : kTexts) {
        require(text.size() <= kLongestLine, "the error text \"%s\" is too long", text);
        file += strf("%s\n", text);
    }
    // Comes after the loop, so that what is written is the whole table.
    medium.writeText("VEXA3.ERR", file);
}

}  // namespace content
