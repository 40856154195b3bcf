// What the sound set-up plays: a herald's call, and a march that fills the music test.
#include "content/screens/installer/installer_screens.h"
#include "content/toolkit/sample.h"
#include "content/toolkit/score.h"
#include "installer/files/sound_choice.h"

namespace content::installer_screens {
namespace {

Bytes heraldsCall() {
    Sample call(2.6, installer::kTestSampleRate);
    call.drum(0, 38, 0.8);
    call.horn(0.05, 0.2, 62, 0.6);
    call.horn(0.28, 0.2, 69, 0.6);
    call.horn(0.51, 0.2, 66, 0.6);
    call.drum(0.74, 38, 0.8);
    call.horn(0.74, 0.9, 74, 0.6);
    call.horn(0.74, 0.9, 69, 0.3);
    call.bell(0.74, 86, 0.25, 1.6);
    call.reverberate(0.3);
    return call.bytes();
}

// Each type of card has its own instrument for the tune, so that one can hear which is playing.
Score march(int musicType) {
    constexpr Patch kLeads[kMusicTypes] = {kFlute, kOboe, kTrumpet, kFrenchHorn};
    Score score(112);
    score.play({0, kLeads[musicType], 110}, 0,
               "G4:.75 A4:.25 Bb4:1 D5 C5:.5 Bb4 | C5:.75 D5:.25 C5:.5 A4 F4:2 | "
               "Bb4:.75 C5:.25 D5:1 G5 F5:.5 Eb5 | D5:.75 Eb5:.25 D5:.5 C5 A4:1 F#4 | G4:4");
    score.play({1, kStrings, 80, 44}, 0,
               "G3+Bb3+D4:4 | F3+A3+C4 | G3+Bb3+D4:2 G3+C4+Eb4 | F#3+A3+D4:4 | G3+B3+D4", 70);
    score.play({2, kPizzicato, 100, 84}, 0,
               "G2:1 D3 G2 D3 | F2 C3 F2 C3 | G2 Bb2 C3 C2 | D2 A2 D3 D2 | G2:4");
    score.play({3, kTimpani, 90}, 0, "G2:4 | F2 | G2 | D2:3 D2:.5 D2 | G2:4", 80);
    return score;
}

}  // namespace

void writeSoundTests(const Medium& medium) {
    medium.write(installer::kTestSample, heraldsCall());
    for (int type = 0; type < kMusicTypes; ++type) {
        medium.write(installer::testSong(type), xmiFile(march(type)));
    }
}

}  // namespace content::installer_screens
