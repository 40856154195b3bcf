// Sound effects made from tones and noise.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "library/sound/records.h"

namespace content {

// A mono sound. Times are in seconds and pitches are MIDI keys, fractions allowed.
class Sample {
public:
    explicit Sample(double seconds, int rate = kSampleRate)
        : rate_(rate), levels_(static_cast<std::size_t>(seconds * rate)) {}

    // Adds what `level(t)` gives, with t running from 0 at `start`. What runs over the end is lost.
    template <class Level>
    void add(double start, double seconds, Level level) {
        const auto first = static_cast<std::size_t>(start * rate_);
        for (std::size_t i = 0; i < seconds * rate_ && first + i < levels_.size(); ++i) {
            levels_[first + i] += level(static_cast<double>(i) / rate_);
        }
    }

    void bell(double start, double key, double loudness, double ringing = 2);
    void horn(double start, double seconds, double key, double loudness);
    void drum(double start, double key, double loudness);

    // Noise around `hertz(t)`, as loud as `loudness(t)`. A greater `sharpness` makes it whistle.
    template <class Hertz, class Loudness>
    void noise(double start, double seconds, double sharpness, Hertz hertz, Loudness loudness) {
        NoiseBand band{.seed = ++noises_};
        add(start, seconds,
            [&](double t) { return band.next(hertz(t) * (1.0 / rate_), sharpness) * loudness(t); });
    }

    // The sound as heard in a hall or a valley; `wetness` runs from 0 to 1.
    void reverberate(double wetness);

    // Unsigned bytes, as loud as `peak` at their loudest and faded out at the end: an .8SN file.
    Bytes bytes(double peak = 1) const;

private:
    struct NoiseBand {
        int seed;
        int drawn = 0;
        double low = 0;
        double band = 0;

        double next(double cyclesPerSample, double sharpness);
    };

    int rate_;
    int noises_ = 0;
    std::vector<double> levels_;
};

inline double hertzOf(double key) { return 440 * std::exp2((key - 69) / 12); }
inline double sine(double cycles) { return std::sin(2 * std::numbers::pi * cycles); }

// Rises to 1 over `attack`, and falls to 0 over the `release` before `end`.
inline double envelope(double t, double attack, double release, double end) {
    return std::clamp(std::min(t / attack, (end - t) / release), 0.0, 1.0);
}

}  // namespace content
