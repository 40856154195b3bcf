// Splits a text into characters and tilde escapes, for painting and for measuring.
#pragma once

#include <optional>
#include <string_view>

constexpr int kTabWidth = 16;

struct TextPiece {
    enum class Kind { Character, Tab, Colour, UnknownEscape };

    Kind kind = Kind::Character;
    int value = 0;  // the colour, or else the character
};

// Removes the first piece from the text. Nothing at its end, or for an escape that the end cuts.
std::optional<TextPiece> takePiece(std::string_view& text);
