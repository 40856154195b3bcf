/*
 * Builds bells, horns and drums from sines and filtered noise and turns the sum into bytes. The
 * instruments add to levels_, so sounds may overlap and exceed 1 until bytes scales everything by
 * the loudest level. reverberate echoes what is there when it is called, so sounds added later
 * stay dry.
 */
#include "content/toolkit/sample.h"

#include "content/toolkit/noise.h"
#include "content/toolkit/require.h"
#include "platform/sound/digital.h"

namespace content {

void Sample::bell(double start, double key, double loudness, double ringing) {
    // The partials of a cast bell, each with its strength: hum, prime, minor third, fifth, octave.
    constexpr std::pair<double, double> kPartials[] = {{0.5, 0.5},   {1, 1},     {1.004, 0.4},
                                                       {1.19, 0.45}, {1.5, 0.3}, {2, 0.6},
                                                       {3.01, 0.3},  {4.1, 0.2}};
    for (const auto& partial : kPartials) {
        const double hertz = hertzOf(key) * partial.first;
        // Higher partials die away sooner: with a ringing of 2, the prime fades with a time of 1
        // second and the octave with 0.67. After five such times less than 1% is left, so the
        // partial can stop there unheard.
        const double decay = ringing / (1 + partial.first);
        // A tone at or above half the sample rate would fold back as a wrong, lower one.
        if (hertz * 2 >= rate_) continue;
        add(start, decay * 5, [&](double t) {
            return loudness * partial.second * sine(hertz * t) * std::exp(-t / decay) *
                   std::min(1.0, t * 400);
        });
    }
}

void Sample::horn(double start, double seconds, double key, double loudness) {
    const double hertz = hertzOf(key);
    const double end = seconds + 0.12;
    add(start, end, [&](double t) {
        const double breath = envelope(t, 0.06, 0.16, end);
        const double scoop = 0.0016 * std::exp(-t * 25);
        // The scoop shifts the phase, so its slope bends the pitch: 0.0016 * 25 = 0.04, a start 4%
        // flat that soon rises to the key.
        const double cycles = hertz * (t + scoop + 0.00008 * sine(5.2 * t));
        // Brass grows brighter as it grows louder.
        return loudness * breath *
               std::sin(2 * std::numbers::pi * cycles + 2.2 * breath * sine(cycles));
    });
}

void Sample::drum(double start, double key, double loudness) {
    const double hertz = hertzOf(key);
    add(start, 1.2, [&](double t) {
        // The pitch starts at 1 + 0.03 * 30 = 1.9 times `hertz` and drops to it, like a struck
        // skin.
        const double cycles = hertz * (t + 0.03 * (1 - std::exp(-t * 30)));
        return loudness * (sine(cycles) + 0.5 * sine(cycles * 1.59) * std::exp(-t * 8)) *
               std::exp(-t * 5);
    });
    noise(
        start, 0.2, 1, [&](double) { return hertz * 7; },
        [&](double t) { return loudness * std::exp(-t * 35); });
}

void Sample::reverberate(double wetness) {
    const std::vector<double> dry = levels_;
    for (const double seconds : {0.0437, 0.0611, 0.0893, 0.1279, 0.1831}) {
        std::vector<double> line(static_cast<std::size_t>(seconds * rate_));
        // Echoes fall to 2% in 1.3 seconds whatever the length of the line; the shortest keeps
        // about 0.88 per round.
        const double feedback = std::pow(0.02, seconds / 1.3);
        double dulled = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was stored one line length ago, so it must be read before
            // it is overwritten below.
            double& echo = line[i % line.size()];
            dulled += (echo - dulled) * 0.6;
            levels_[i] += dulled * wetness / 3;
            echo = dry[i] + dulled * feedback;
        }
    }
}

Bytes Sample::bytes(double peak) const {
    // Above zero, so that a silent sound is not divided by zero.
    double loudest = 1e-9;
    for (const double level : levels_) {
        require(std::isfinite(level), "a sound has run out of bounds");
        loudest = std::max(loudest, std::abs(level));
    }
    const double end = static_cast<double>(levels_.size()) / rate_;
    Bytes bytes;
    for (const double level : levels_) {
        const double fade = envelope(static_cast<double>(bytes.size()) / rate_, 0.001, 0.3, end);
        const long step = std::lround(level / loudest * peak * fade * (kSilence - 1));
        bytes.push_back(static_cast<std::uint8_t>(kSilence + step));
    }
    return bytes;
}

double Sample::NoiseBand::next(double cyclesPerSample, double sharpness) {
    // The cap at 0.16 keeps `tuning` just below 1, where this feedback filter stays stable.
    const double tuning = 2 * sine(std::min(cyclesPerSample, 0.16) / 2);
    low += tuning * band;
    band += tuning * (whiteNoise(drawn++, 0, seed) * 2 - 1 - low - band / sharpness);
    return band / std::sqrt(tuning * sharpness);
}

}  // namespace content
