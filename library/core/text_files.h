// Lines of text files by number, counting from 0. A line keeps its first 79 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing when the file cannot be opened or an empty line comes up to or at `line`; an empty text
// beyond the end of the file.
std::optional<std::string> xTextFile(std::string_view path, int line);

// The same in the .TEX file that a text-file resource names.
std::optional<std::string> xText(int id, int line);

// The text of a library error number, from VEXA3.ERR.
std::optional<std::string> xVexaError(int code);
