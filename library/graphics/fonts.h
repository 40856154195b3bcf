// Texts in proportional bitmap fonts. In a text "~T" moves on to the next tab stop, "~C" and three
// digits change the colour, and "~~" is a tilde.
#pragma once

#include <string_view>

#include "library/graphics/records.h"
#include "platform/kit/surface.h"

// For any argument of `xSetFont`, and for the font of `xStringLengthId` and `xStringHeightId`.
constexpr int kCurrent = -1;

// The defaults of the xString operations. A negative value keeps the current one, and the third
// colour is taken only together with a shadow colour.
void xSetFont(int font, int colour, int shadowColour, int thirdColour, int effects);

// With the defaults: starting at x, centred on it, ending at it. y is the top of the text.
void xStringL(int x, int y, std::string_view text);
void xStringC(int x, int y, std::string_view text);
void xStringR(int x, int y, std::string_view text);
void xStringLBM(int bitmap, int x, int y, std::string_view text);
void xStringCBM(int bitmap, int x, int y, std::string_view text);
void xStringRBM(int bitmap, int x, int y, std::string_view text);

// On the screen from the current dialog's origin, into a bitmap, into memory. They return 0, or
// the error number for a missing font or bitmap.
int xDrawFont(int font, int x, int y, std::string_view text, int colour, int shadowColour,
              int thirdColour, int effects, int align);
int xDrawFontBM(int bitmap, int font, int x, int y, std::string_view text, int colour,
                int shadowColour, int thirdColour, int effects, int align);
int xDrawFontDirect(Surface target, int font, int x, int y, std::string_view text, int colour,
                    int shadowColour, int thirdColour, int effects, int align);

// In pixels, by a font resource or by its id. A missing font measures as its error number.
int xStringLength(std::string_view text, ByteView font);
int xStringHeight(std::string_view text, ByteView font);
int xStringLengthId(std::string_view text, int font);
int xStringHeightId(std::string_view text, int font);

constexpr int kFontModeDirect = 0;
constexpr int kFontModeBuffered = 1;  // through a block, where colour 0 becomes `background`
constexpr int kDarkestColour = -1;

// Before start-up the mode is only remembered, until `xCheckFontDrawingMode` applies it.
void xSetFontDrawingMode(int mode, int background);
void xCheckFontDrawingMode();
