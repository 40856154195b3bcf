/*
 * Sets, reads and fades the palette and picks matching colours. Palettes come from resources,
 * files or memory; the first two go through a Change function, so that one path serves both
 * setting at once and fading, and they bring new contents for g_darker too. A fade reads the
 * colours in force and moves them to the target in l_fadeSteps steps, holding up its caller for a
 * tick at each.
 */
#include "library/graphics/palette.h"

#include "library/core/errors.h"
#include "library/core/resources.h"
#include "library/core/startup.h"
#include "library/files/file.h"
#include "library/sound/sound.h"
#include "platform/kit/kit.h"

DarkerTable g_darker{};

namespace {

constexpr int kBrightest = 63;

int l_fadeSteps = 10;

// Sets colours at once or by a fade.
using Change = void (*)(int first, std::span<const Rgb> colours);

// The part of a range that lies in the palette.
struct Range {
    int first;
    int count;

    // Cuts a range at both ends: from -5 with n 10 gives first 0 and count 5, from 250 gives 250
    // and 6, and a negative n gives count 0. first must stay declared before count, which is
    // computed from it.
    Range(int from, int n)
        : first(std::clamp(from, 0, kPaletteSize)),
          count(std::clamp(from + n, first, kPaletteSize) - first) {}
};

int changeToResource(Change change, int id, Range range) {
    const auto palette = xGetResource<xPALETTE>(kResPalette, id);
    if (!palette) return kErrPalette;
    change(range.first, std::span(palette->rgb).subspan(range.first, range.count));
    std::copy_n(palette->darker.begin() + range.first, range.count, g_darker.begin() + range.first);
    return kNoError;
}

int changeToFile(Change change, std::string_view path, int first, int n) {
    if (!xFileExists(path)) return kNoError;
    Palette colours;
    {
        const xFile file(path);
        if (!file) return file.handle();
        // The colours are read in full before anything changes, so a file cut short within them
        // leaves the screen and g_darker as they were.
        if (!file.read(writableBytesOf(colours))) return kErrPalette;
        if (!file.read(g_darker)) g_darker = {};
    }
    // The file's colours count from its start, unlike a resource's: with first 100 and n 20, file
    // colours 0 to 19 go to entries 100 to 119.
    change(first, std::span(colours).first(Range(0, n).count));
    return kNoError;
}

// From 10 to 40 in 10 steps, step 3 gives 10 + 3 * 30 / 10 = 19. Step 0 is the start, and the
// steps end before the target, which the fade sets separately.
std::uint8_t between(int from, int to, int step) {
    return static_cast<std::uint8_t>(from + step * (to - from) / l_fadeSteps);
}

// Serves both as the squared distance of two colours and as brightness, the distance from black.
// Green counts most.
int weighed(int r, int g, int b) { return 3 * r * r + 4 * g * g + 2 * b * b; }

}  // namespace

void xSetColor(int colour) { fg_setcolor(colour); }
int xGetColor() { return fg_getcolor(); }

void xSetRGB(int index, Rgb colour) {
    fg_setrgb(index, colour);
    xNotePaletteChange();
}

Rgb xGetRGB(int index) { return fg_getrgb(index); }

void xSetPalettePortion(int first, std::span<const Rgb> colours) {
    fg_setdacs(first, colours);
    xNotePaletteChange();
}

void xGetPalettePortion(int first, std::span<Rgb> colours) { fg_getdacs(first, colours); }
void xSetPalette(const Palette& palette) { xSetPalettePortion(0, palette); }

Palette xGetPalette() {
    Palette palette;
    xGetPalettePortion(0, palette);
    return palette;
}

int xFindClosestColor(const Palette& palette, int r, int g, int b, int bias) {
    // With components up to 63 a distance can reach 9 * 63 * 63 = 35721, so this limit matters:
    // when no entry comes nearer than 10000, the answer is 0.
    constexpr int kTooFar = 10000;
    constexpr int kSmallGain = 100;

    const int wanted = weighed(r, g, b);
    int best = 0;
    int bestDistance = kTooFar;
    for (int index = 0; index < kSteadyColours; ++index) {
        const Rgb entry = palette[index];
        const int distance = weighed(r - entry.r, g - entry.g, b - entry.b);
        if (distance >= bestDistance) continue;
        const int brightness = weighed(entry.r, entry.g, entry.b);
        const bool suits = bias == 0 || (bias < 0 ? brightness <= wanted : brightness >= wanted);
        if (suits || bestDistance - distance <= kSmallGain) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

int xSetPal(int id) { return xSetPalPortion(id, 0, kPaletteSize); }
int xFadeToPal(int id) { return xFadePortionToPal(id, 0, kPaletteSize); }

int xSetPalPortion(int id, int first, int n) {
    return changeToResource(xSetPalettePortion, id, {first, n});
}

int xFadePortionToPal(int id, int first, int n) {
    return changeToResource(xFadePortionToPalette, id, {first, n});
}

int xSetPaletteFile(std::string_view path) {
    return changeToFile(xSetPalettePortion, path, 0, kPaletteSize);
}

int xFadeToPaletteFile(std::string_view path) {
    return xFadePortionToPaletteFile(0, kPaletteSize, path);
}

int xFadePortionToPaletteFile(int first, int n, std::string_view path) {
    return changeToFile(xFadePortionToPalette, path, first, n);
}

// At least 1, since between divides by it.
void xSetFadeSpeed(int steps) { l_fadeSteps = std::max(steps, 1); }
void xFadeToPalette(const Palette& target) { xFadePortionToPalette(0, target); }

void xFadePortionToPalette(int first, std::span<const Rgb> target) {
    // The target may lie in a block, which sound housekeeping would unmap.
    const std::vector<Rgb> end(target.begin(), target.end());
    std::vector<Rgb> start(end.size());
    xGetPalettePortion(first, start);

    std::vector<Rgb> shown(end.size());
    for (int step = 0; step < l_fadeSteps; ++step) {
        std::ranges::transform(start, end, shown.begin(), [step](Rgb from, Rgb to) {
            return Rgb{between(from.r, to.r, step), between(from.g, to.g, step),
                       between(from.b, to.b, step)};
        });
        xSetPalettePortion(first, shown);
        xSndHousekeep();
        fg_waitfor(1);
    }
    fg_setdacs(first, end);
}

void xFadeToBlack() { xFadePortionToBlack(0, kPaletteSize); }

void xFadePortionToBlack(int first, int n) {
    xFadePortionToColor(first, n, 0, 0, 0);
    g_darker = {};
}

void xFadeToColor(int r, int g, int b) {
    xFadePortionToColor(0, kPaletteSize, r, g, b);
    g_darker = {};
}

void xFadePortionToColor(int first, int n, int r, int g, int b) {
    const Range range(first, n);
    std::vector<Rgb> tints(range.count);
    xGetPalettePortion(range.first, tints);
    for (Rgb& entry : tints) {
        // The entry's average scales the wanted colour: 30, 60, 30 has brightness 40, so a wanted
        // component of 32 becomes 32 * 40 / 63 = 20.
        const int brightness = (entry.r + entry.g + entry.b) / 3;
        const auto dimmed = [brightness](int component) {
            return static_cast<std::uint8_t>(component * brightness / kBrightest);
        };
        entry = {dimmed(r), dimmed(g), dimmed(b)};
    }
    xFadePortionToPalette(range.first, tints);
}
