/*
 * Builds the show's sounds from bells, horns, drums and shaped noise, layered in a sample of fixed
 * length. showSound picks the recipe for an id, adds the echo and turns the result into bytes.
 * Times are in seconds from the sample's start, and keys are MIDI note numbers, which may be
 * fractional. The length is given apart from the layers, so moving or stretching a layer may call
 * for a longer sample.
 */
#include "content/show/soundtrack.h"
#include "content/toolkit/noise.h"

namespace content {
namespace {

// The pitched sounds keep to the notes that the music's keys share.
constexpr double kD2 = 38;
constexpr double kA2 = 45;
constexpr double kD3 = 50;
constexpr double kA3 = 57;
constexpr double kD4 = 62;
constexpr double kE4 = 64;
constexpr double kA4 = 69;
constexpr double kD5 = 74;

struct Blast {
    double key;
    double seconds;
};

// Each blast stops 0.05 seconds short of its slot, so that repeated notes are heard apart. A slot
// must therefore be longer than that.
void call(Sample& sample, double start, double loudness, std::initializer_list<Blast> blasts) {
    for (const auto [key, seconds] : blasts) {
        sample.horn(start, seconds - 0.05, key, loudness);
        start += seconds;
    }
}

// Low noise that comes in uneven waves and dies away.
void rumble(Sample& sample, double start, double seconds, double loudness) {
    sample.noise(
        start, seconds, 1, [](double t) { return 70 + 190 * std::exp(-t); },
        [=](double t) {
            return loudness * (0.3 + smoothNoise(t * 6, 0, 1)) *
                   envelope(t, 0.03, seconds * 0.9, seconds);
        });
}

void steel(Sample& sample, double start, double loudness) {
    sample.noise(
        start, 0.5, 6, [](double t) { return 900 + 1700 * t; },
        [=](double t) { return loudness * envelope(t, 0.35, 0.1, 0.5); });
    // The noise climbs from 900 to 1750 in its half second, and the ring sets in just before it
    // ends. The middle key lies between two semitones, which keeps the ring from sounding like a
    // plain chord.
    for (const double key : {86.0, 93.1, 98.0}) sample.bell(start + 0.42, key, loudness * 0.4, 1.4);
}

Sample knell() {
    Sample sample(5.2);
    for (const double start : {0.0, 1.25, 2.5}) sample.bell(start, kD4, 1);
    return sample;
}

Sample alarm() {
    Sample sample(4.6);
    call(sample, 0, 1, {{kD4, 0.45}, {kA4, 1.0}, {kD4, 0.25}, {kA4, 0.9}});
    // The first call fills 2.6 seconds, so this fainter answer follows a short gap and is over by
    // 4.1.
    call(sample, 2.9, 0.25, {{kD4, 0.3}, {kA4, 0.9}});
    return sample;
}

// The beacon catches, and the wind carries on into the north. Long enough to be streamed.
Sample fireAndWind() {
    Sample sample(11);
    sample.noise(
        0, 2.5, 1, [](double t) { return 180 + 700 * envelope(t, 0.3, 1.5, 2); },
        [](double t) { return envelope(t, 0.15, 2.2, 2.5); });
    for (int i = 0; i < 46; ++i) {
        // The index gives each crackle its own moment and strength. By the cut at 0.02 seconds the
        // decay has reached exp(-5), under one percent, so the end makes no click.
        sample.noise(
            whiteNoise(i, 0, 2) * 4.5, 0.02, 2, [](double) { return 1500; },
            [i](double t) { return 1.6 * whiteNoise(i, 1, 2) * std::exp(-t * 250); });
    }
    // The wind takes over at 2.5, where the fire's noise ends, and lasts to the sample's end at
    // 11. Each number picks its own noise and base pitch, 270 or 360, so the two layers wander
    // apart.
    for (const int gust : {3, 4}) {
        sample.noise(
            2.5, 8.5, 14, [=](double t) { return 90 * gust + 420 * smoothNoise(t * 0.7, 0, gust); },
            [=](double t) {
                return 0.5 * smoothNoise(t * 0.9, 3, gust) * envelope(t, 2, 2.5, 8.5);
            });
    }
    return sample;
}

Sample thunder() {
    Sample sample(4.3);
    // The cracks overlap, each falling from 1700 towards 300. After 1.2 seconds the decay is below
    // a thousandth, so they need no closing fade.
    for (const double crack : {0.0, 0.09, 0.26}) {
        sample.noise(
            crack, 1.2, 0.8, [](double t) { return 300 + 1400 * std::exp(-t * 5); },
            [](double t) { return std::exp(-t * 6); });
    }
    rumble(sample, 0.1, 4.2, 1.3);
    return sample;
}

Sample roar() {
    Sample sample(4.3);
    sample.drum(0, kD2, 1.5);
    rumble(sample, 0, 4.3, 0.7);
    const auto breath = [](double t) { return envelope(t, 0.35, 1.5, 2.9); };
    // The phase is a running sum because the pitch changes with each sample; multiplying the time
    // by a changing pitch would make the wave jump. It relies on the function being called once
    // per sample, in order.
    double cycles = 0;
    sample.add(0.6, 2.9, [&](double t) {
        cycles += (62 + 75 * breath(t) + 34 * smoothNoise(t * 40, 0, 5)) / kSampleRate;
        // A sine at half the rate bends the phase, more deeply as the breath swells, which adds a
        // growl an octave down. The noise below shares the breath and the flutter of 27 beats a
        // second, so both layers move as one.
        return breath(t) * (0.75 + 0.25 * sine(t * 27)) *
               sine(cycles + (0.5 + breath(t)) * sine(cycles / 2));
    });
    sample.noise(
        0.6, 2.9, 4, [&](double t) { return 450 + 650 * breath(t); },
        [&](double t) { return 0.7 * breath(t) * (0.6 + 0.4 * sine(t * 27)); });
    return sample;
}

Sample muster() {
    Sample sample(5.6);
    call(sample, 0, 0.8, {{kA3, 0.3}, {kA3, 0.15}, {kA3, 0.15}, {kE4, 0.6}, {kA4, 1.2}});
    // The call's slots add up to 2.4 seconds, so the drums follow straight on. Every other stroke
    // is accented, and the last falls at 4.5875.
    for (int step = 0; step < 8; ++step)
        sample.drum(2.4 + step * 0.3125, kA2, step % 2 == 0 ? 0.9 : 0.5);
    return sample;
}

// A blow on a great drum under ringing bells, as the crown is shown.
Sample omen(double seconds, std::initializer_list<double> bells) {
    Sample sample(seconds);
    sample.drum(0, kD2, 2);
    // The first bell falls on the drum stroke. Five bells put the last one at 1.25.
    for (double start = 0; const double key : bells) {
        sample.bell(start, key, 0.6, 2.4);
        start += 0.3125;
    }
    return sample;
}

Sample drawnSwords() {
    Sample sample(5.6);
    // The eighth sword starts at 3.29 and rings at 3.71, so the drum at 3.7 lands with its ring.
    for (int sword = 0; sword < 8; ++sword) steel(sample, sword * 0.47, 0.6 + sword * 0.05);
    sample.drum(3.7, kD3, 1);
    return sample;
}

}  // namespace

Bytes showSound(show::SoundId id) {
    const auto finish = [](Sample sample, double wetness, double peak) {
        // The echo goes in before the peak is applied, so the peak covers the sound with its echo.
        sample.reverberate(wetness);
        return sample.bytes(peak);
    };
    switch (id) {
        case show::kSoundKnell: return finish(knell(), 0.4, 0.7);
        case show::kSoundAlarm: return finish(alarm(), 0.8, 0.55);
        case show::kSoundWind: return finish(fireAndWind(), 0.2, 0.8);
        case show::kSoundThunder: return finish(thunder(), 0.7, 1);
        case show::kSoundRoar: return finish(roar(), 0.6, 1);
        case show::kSoundMuster: return finish(muster(), 0.6, 0.6);
        case show::kSoundFirstOmen: return finish(omen(2.5, {kD3}), 0.5, 0.8);
        case show::kSoundSecondOmen: return finish(omen(3.6, {kA4, kD5}), 0.5, 0.7);
        case show::kSoundArms: return finish(drawnSwords(), 0.5, 0.9);
        case show::kSoundLastOmen: return finish(omen(4.7, {kD5, kA4, kE4, kA4, kD4}), 0.5, 0.7);
    }
    // Reached only by an id without a case. A new sound needs one above, or its file is written
    // without any bytes.
    return {};
}

}  // namespace content
