/*
 * Makes smooth, repeatable noise by blending random values at whole grid points, and sums finer,
 * weaker layers of it for detail.
 */
#include "content/toolkit/noise.h"

#include <cmath>

namespace content {

double smoothNoise(double x, double y, int seed, int period) {
    // The remainder of a negative number is negative in C++, so the period is added: -1 with
    // period 8 gives 7.
    const auto wrap = [period](int n) { return period == 0 ? n : (n % period + period) % period; };
    const auto corner = [&](int cx, int cy) { return whiteNoise(wrap(cx), wrap(cy), seed); };
    const auto blend = [](double a, double b, double t) {
        // The weight flattens out at both ends, so the grid does not show as creases.
        return a + (b - a) * t * t * (3 - 2 * t);
    };

    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    return blend(blend(corner(left, top), corner(left + 1, top), x - left),
                 blend(corner(left, top + 1), corner(left + 1, top + 1), x - left), y - top);
}

double fractalNoise(double x, double y, int seed, int octaves, int period) {
    double sum = 0;
    double weights = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int scale = 1 << octave;
        // The period grows with the scale, so all layers repeat over the same distance.
        sum += smoothNoise(x * scale, y * scale, seed + octave * 101, period * scale) / scale;
        weights += 1.0 / scale;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the range of a single
    // layer. There must be at least one octave.
    return sum / weights;
}

}  // namespace content
