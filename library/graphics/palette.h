// The drawing colour, the screen's palette, fades and colour cycling.
// Entries that a range names beyond the palette are left out.
#pragma once

#include <span>
#include <string_view>

#include "library/graphics/records.h"

// The entries above these are left to colour cycles, so no search for a colour finds them.
constexpr int kSteadyColours = 224;

// The darker-colour table in force.
extern DarkerTable g_darker;

void xSetColor(int colour);
int xGetColor();

// --- Entries ---

void xSetRGB(int index, Rgb colour);
Rgb xGetRGB(int index);
void xSetPalettePortion(int first, std::span<const Rgb> colours);
void xGetPalettePortion(int first, std::span<Rgb> colours);
void xSetPalette(const Palette& palette);
Palette xGetPalette();

// The closest steady colour. A negative bias prefers darker ones, a positive one brighter.
int xFindClosestColor(const Palette& palette, int r, int g, int b, int bias);

// --- From palette resources, darker table included: 0, or the error for a missing one ---

int xSetPal(int id);
int xSetPalPortion(int id, int first, int n);
int xFadeToPal(int id);
int xFadePortionToPal(int id, int first, int n);

// --- From palette files. A missing file changes nothing and gives 0; one that cannot be opened
// or is cut short gives an error. A file without a darker table clears the one in force. ---

int xSetPaletteFile(std::string_view path);
int xFadeToPaletteFile(std::string_view path);
int xFadePortionToPaletteFile(int first, int n, std::string_view path);  // to its first n colours

// --- Fades, which take a tick a step ---

void xSetFadeSpeed(int steps);
void xFadeToPalette(const Palette& target);
void xFadePortionToPalette(int first, std::span<const Rgb> target);

// To the colour at each entry's own brightness. All but the last clear the darker table.
void xFadeToBlack();
void xFadePortionToBlack(int first, int n);
void xFadeToColor(int r, int g, int b);
void xFadePortionToColor(int first, int n, int r, int g, int b);

// --- Colour cycles, eight at most. A cycle steps once more than `delay` ticks have passed. ---

// One entry runs through a list of up to 16 colours.
void xAddSingleColorCycle(int index, int delay, std::span<const Rgb> colours);

// The colours of |kind| entries rotate: towards lower indices, or higher ones for a negative kind.
void xAddGroupColorCycle(int first, int kind, int delay);

void xStopColorCycle(int index);
void xStopAllColorCycle();
void xSuspendAllColorCycle();
void xRestartAllColorCycle();

// Steps the cycles that are due and asks to be woken for the next.
void xUpdateColorCycle();
