// From paintings to a palette and pictures in it.
#pragma once

#include "content/show/painting.h"
#include "platform/base/colour.h"

namespace content {

class Quantiser {
public:
    // Chooses `count` colours that suit the samples, for the palette entries from `first` on.
    Quantiser(std::span<const Painting> samples, int first, int count);

    const std::vector<Rgb>& colours() const { return colours_; }

    // The colours in their entries; all others are black.
    Palette palette() const;

    // The entry for an ink, dithered for the pixel. 0 for one that covers less than half.
    int entry(Ink ink, int x, int y);
    Canvas convert(const Painting& painting);

private:
    // A wanted colour is shown by two entries; `share` 16ths of the pixels take the second.
    struct Blend {
        std::uint8_t nearest = 0;
        std::uint8_t second = 0;
        std::int8_t share = -1;
    };

    Blend blendFor(Rgb wanted) const;

    int first_;
    std::vector<Rgb> colours_;
    std::vector<Blend> blends_;  // by colour, filled as they are met
};

}  // namespace content
