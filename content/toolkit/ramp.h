#pragma once

#include <algorithm>

#include "content/toolkit/noise.h"

namespace content {

// Neighbouring palette entries that run from dark to light, upwards or downwards.
struct Ramp {
    int darkest;
    int lightest;

    constexpr int size() const {
        return (lightest > darkest ? lightest - darkest : darkest - lightest) + 1;
    }

    // The entry `step` places above the darkest, stopping at either end.
    constexpr int operator[](int step) const {
        step = std::clamp(step, 0, size() - 1);
        return lightest > darkest ? darkest + step : darkest - step;
    }

    constexpr Ramp part(int first, int last) const { return {(*this)[first], (*this)[last]}; }

    // The entry for a lightness from 0 to 1: the nearest, or dithered for the pixel (x, y).
    constexpr int at(double light) const {
        return (*this)[static_cast<int>(light * (size() - 1) + 0.5)];
    }
    constexpr int at(double light, int x, int y) const {
        return (*this)[static_cast<int>(light * (size() - 1) + ditherThreshold(x, y))];
    }
};

}  // namespace content
