// "The Empty Throne": a theme in D minor that travels with the beacons and comes home in D major.

#include <sstream>

#include "content/show/soundtrack.h"

namespace content {
namespace {

// A bar lasts two and a half seconds.
constexpr double kTempo = 96;
// The eight half-beat steps in `ripple` fill exactly four beats, so this number and that figure
// must change together.
constexpr int kBeats = 4;
constexpr int kOctave = 12;

constexpr Instrument kPad{0, kSlowStrings, 84, 54};
constexpr Instrument kBasses{1, kContrabass, 92, 76};
constexpr Instrument kHarpist{2, kHarp, 100, 36};
constexpr Instrument kOboist{3, kOboe, 104, 70};
constexpr Instrument kFlautist{4, kFlute, 104, 58};
constexpr Instrument kHorns{5, kFrenchHorn, 110, 46};
constexpr Instrument kTrumpets{6, kTrumpet, 100, 80};
constexpr Instrument kTrombones{7, kTrombone, 104, 88};
constexpr Instrument kKettles{8, kTimpani, 116, 64};
constexpr Instrument kDrums{kDrumChannel, 0, 88, 64};
constexpr Instrument kViolins{10, kStrings, 98, 44};
constexpr Instrument kShiver{11, kTremoloStrings, 98, 74};
constexpr Instrument kVoices{12, kChoir, 92, 64};
constexpr Instrument kChimes{13, kCelesta, 100, 84};

// On the drum channel a key picks a sound and not a pitch, so this is a cymbal struck once and
// left for a whole bar.
constexpr std::string_view kCymbal = "C#3:4";

// A note without a length keeps the last one given, even across a bar line: "A4 F4 D4 F4" takes
// the 1 from "G4:1" and so fills its four beats.
constexpr std::string_view kLament =
    "D4:1.5 E4:.5 F4:1 A4 | G4:1.5 F4:.5 E4:2 | F4:1 G4:.5 A4 Bb4:1 D5 | C5:1.5 Bb4:.5 A4:2 | "
    "Bb4:1.5 A4:.5 G4:1 Bb4 | A4 F4 D4 F4 | G4 F4:.5 E4 A4:1 C#4 | D4:4";
// One chord for each of the eight bars of the lament. `eachChord` splits at spaces, so these
// strings carry no bar lines.
constexpr std::string_view kLamentChords =
    "D3+A3+F4 C3+G3+E4 Bb2+F3+D4 F3+A3+C4 G2+Bb3+D4 D3+A3+F4 A2+A3+E4 D3+A3+F4";

// Keeps the lament's rhythm with F, Bb and C each raised a semitone. Only the close moves
// elsewhere: it climbs through C#5 to D5 where the lament falls to D4.
constexpr std::string_view kAnthem =
    "D4:1.5 E4:.5 F#4:1 A4 | G4:1.5 F#4:.5 E4:2 | F#4:1 G4:.5 A4 B4:1 D5 | C#5:1.5 B4:.5 A4:2 | "
    "B4:1.5 A4:.5 G4:1 B4 | A4 F#4 D4 F#4 | G4 F#4:.5 E4 A4:1 C#5 | D5:4";
constexpr std::string_view kAnthemChords =
    "D3+A3+F#4 E3+B3+G4 B2+F#3+D4 F#3+A3+C#4 G2+B3+D4 D3+A3+F#4 A2+A3+E4 D3+A3+F#4";
constexpr std::string_view kCounterTune =
    "F#3:2 A3 | B3 G3 | D4 F#4 | F#4:1 E4 C#4:2 | D4 B3:1 D4 | F#4 D4 A3:2 | C#4 E4 | F#4:4";

// Bars count from 0, so bar 6 starts at beat 24, fifteen seconds in.
constexpr double bar(int number) { return number * kBeats; }

// Calls `play(beat, keys)` for each bar, whose chord has three keys with the bass first.
template <class Play>
void eachChord(int firstBar, std::string_view chords, Play play) {
    std::istringstream words{std::string(chords)};
    // The number of words decides how many bars are filled. A chord added to a string therefore
    // runs into the bars of whatever follows.
    for (std::string chord; words >> chord;) play(bar(firstBar++), keysOf(chord));
}

// Holds the whole chord for its bar and doubles the bass an octave lower on `kBasses`. The
// sections call this for bars 0 to 49 without overlap, so the basses have one note in each bar.
void sustain(Score& score, const Instrument& instrument, int firstBar, std::string_view chords,
             int velocity) {
    eachChord(firstBar, chords, [&](double beat, const std::vector<int>& keys) {
        for (const int key : keys) score.note(instrument, beat, kBeats, key, velocity);
        score.note(kBasses, beat, kBeats, keys[0] - kOctave, velocity);
    });
}

// Quavers that climb through the chord and come down again.
void ripple(Score& score, const Instrument& instrument, int firstBar, std::string_view chords,
            int velocity, int transpose = 0) {
    eachChord(firstBar, chords, [&](double beat, const std::vector<int>& keys) {
        // D3+A3+F4 becomes D3 A3 F4 A4 F5 A4 F4 A3: eight notes half a beat apart, each held for a
        // whole beat so that neighbours overlap.
        const int top = keys[1] + kOctave;
        for (int i = 0; const int key : {keys[0], keys[1], keys[2], top, keys[2] + kOctave, top,
                                         keys[2], keys[1]}) {
            // The velocity drops by 5 for each step and recovers on every fourth, which marks
            // beats 0 and 2: 78, 73, 68, 63, 78 and so on.
            score.note(instrument, beat + i * 0.5, 1, key + transpose, velocity - i % 4 * 5);
            ++i;
        }
    });
}

// A drum roll that swells.
void roll(Score& score, const Instrument& drum, std::string_view key, double beat, double beats) {
    // An eighth of a beat is exact in binary, so the sum does not drift. Two beats give 16
    // strokes, with velocities from 36 up to 96.
    for (double t = 0; t < beats; t += 0.125) {
        score.note(drum, beat + t, 0.125, keysOf(key)[0], static_cast<int>(36 + 64 * t / beats));
    }
}

void fanfare(Score& score) {
    sustain(score, kViolins, 0, "D3+A3+D4 Bb2+F3+D4 C3+G3+E4 D3+A3+F4", 78);
    roll(score, kKettles, "D2", 0, 2);
    // Starts on beat 2, where the roll ends. The opening D2:2 fills the rest of bar 0 and brings
    // the part into step with the bars.
    score.play(kKettles, 2, "D2:2 | Bb2:3 F2:1 | C3:3 A2:.5 A2 | D2:4", 104);
    score.play(kHorns, 0, "r:1 A3 D4:1.5 E4:.5 | F4:3 D4:1 | E4:1.5 F4:.5 G4:1 E4 | F4:4", 100);
    score.play(kTrumpets, bar(1), "r:1 F4:.5 F4 Bb4:1.5 A4:.5 | G4:1.5 A4:.5 C5:2 | A4+D5:4", 92);
    score.play(kDrums, bar(3), kCymbal, 84);
}

// Two bars lead in, the lament takes bars 6 to 13, and two more bars lead to the ice at bar 16.
void ostmere(Score& score) {
    constexpr std::string_view kOpening = "Bb2+F3+D4 A2+A3+E4";
    sustain(score, kPad, 4, kOpening, 58);
    ripple(score, kHarpist, 4, kOpening, 78);
    sustain(score, kPad, 6, kLamentChords, 60);
    ripple(score, kHarpist, 6, kLamentChords, 74);
    score.play(kOboist, bar(6), kLament, 88);

    constexpr std::string_view kKindling = "G2+Bb3+D4 A2+A3+E4";
    sustain(score, kShiver, 14, kKindling, 64);
    // The second chord has only A and E. The flute's C#6 supplies the third that makes it A major.
    score.play(kFlautist, bar(14), "G5:1.5 A5:.5 Bb5:1 D6 | C#6:2 A5", 74);
}

void ice(Score& score) {
    constexpr std::string_view kChords = "A2+E3+C4 F3+A3+C4 D3+A3+F4 E3+G#3+B3";
    sustain(score, kVoices, 16, kChords, 62);
    ripple(score, kChimes, 16, kChords, 84, 2 * kOctave);
    score.play(kFlautist, bar(16),
               "A4:1.5 B4:.5 C5:1 E5 | F5:1.5 E5:.5 C5:2 | D5:1 E5:.5 F5 A5:1 F5 | E5:4", 86);
}

void storm(Score& score) {
    constexpr std::string_view kChords = "A2+E3+C4 Bb2+F3+D4 G2+Bb3+D4 A2+A3+C#4";
    sustain(score, kShiver, 20, kChords, 88);
    ripple(score, kViolins, 20, kChords, 84, kOctave);
    score.play(kHorns, bar(20), "A3:1.5 B3:.5 C4:1 E4 | F4:3 D4:1 | G4:1.5 A4:.5 Bb4:1 G4 | A4:4",
               104);
    score.play(kKettles, bar(20), "A2:3 A2:1 | Bb2:3 Bb2:1 | G2:3 G2:1", 96);
    // The tune for the kettles stops after three bars, which leaves bar 23 free for this roll on
    // the bass of the last chord.
    roll(score, kKettles, "A2", bar(23), kBeats);
}

void bane(Score& score) {
    constexpr std::string_view kChords =
        "D3+A3+F4 Eb3+Bb3+G4 D3+A3+F4 Bb2+Db4+F4 G2+Bb3+Eb4 A2+C#4+E4";
    sustain(score, kVoices, 24, kChords, 92);
    eachChord(24, kChords, [&](double beat, const std::vector<int>& keys) {
        // The closest strokes are half a beat apart and each lasts 0.4, so the repeated bass note
        // is always cut short before the next.
        for (const double stroke : {0.0, 0.75, 1.5, 2.0, 3.0, 3.5}) {
            score.note(kViolins, beat + stroke, 0.4, keys[0], 96);
        }
        for (const double stroke : {0.0, 1.5, 3.0})
            score.note(kKettles, beat + stroke, 1, keys[0] - kOctave, 104);
    });
    score.play(kTrombones, bar(26),
               "D3:1.5 E3:.5 F3:1 Ab3 | Bb3:1.5 Ab3:.5 F3:2 | G3:1.5 Bb3:.5 Eb4:2 | C#4+A3:4", 112);
    score.play(kDrums, bar(26), kCymbal, 96);
    // The six chords end with bar 29. This one holds bar 30 under the drum roll until the anthem
    // enters at bar 31.
    sustain(score, kShiver, 30, "A2+A3+E4", 70);
    roll(score, kDrums, "D2", bar(30), kBeats);
}

void muster(Score& score) {
    sustain(score, kViolins, 31, kAnthemChords, 74);
    score.play(kTrumpets, bar(31), kAnthem, 98);
    score.play(kFlautist, bar(31), kAnthem, 78, kOctave);
    score.play(kHorns, bar(31), kCounterTune, 88);
    eachChord(31, kAnthemChords, [&](double beat, const std::vector<int>& keys) {
        // The lengths add up to 4 beats, so the pattern joins onto itself from bar to bar.
        score.play(kDrums, beat, "C2+D2:1 D2:.5 D2:.25 D2 C2+D2:1 D2:.5 D2", 66);
        for (const double stroke : {0, 2}) score.note(kTrombones, beat + stroke, 0.8, keys[0], 82);
    });
    for (const int number : {31, 35, 38}) score.play(kDrums, bar(number), kCymbal, 80);

    // Two bars follow the eight of the anthem. The trumpets wait on C#5, and the D major chord of
    // bar 41 resolves it.
    sustain(score, kVoices, 39, "G2+B3+D4 A2+A3+E4", 90);
    score.play(kTrumpets, bar(39), "B4:1.5 C#5:.5 D5:2 | D5 C#5", 94);
    roll(score, kKettles, "A2", bar(40) + 2, 2);
}

void farewell(Score& score) {
    sustain(score, kPad, 41, kAnthemChords, 62);
    ripple(score, kHarpist, 41, kAnthemChords, 76);
    score.play(kKettles, bar(41), "D2:4", 96);
    score.play(kFlautist, bar(41), kAnthem, 84, kOctave);
    score.play(kHorns, bar(41), kCounterTune, 66);
    // The anthem's chords end with bar 48, so the last bar needs a chord of its own.
    sustain(score, kPad, 49, "D3+A3+F#4", 50);
    score.play(kChimes, bar(49), "D5:.5 F#5 A5 D6:2.5", 76);
}

}  // namespace

Score showMusic() {
    Score score(kTempo);
    // Each section writes at fixed bar numbers. Lengthening one means renumbering all that come
    // later, up to the end after 50 bars, or 125 seconds.
    for (const auto section : {fanfare, ostmere, ice, storm, bane, muster, farewell})
        section(score);
    return score;
}

}  // namespace content
