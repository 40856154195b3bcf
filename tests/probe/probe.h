// The probe: a small library program that prints the events it gets, one a line.
#pragma once

namespace probe {

constexpr int kMenu = 1;
constexpr int kPad = 7;
constexpr const char* kResourceFile = "PROBE.FGI";

// This key starts work that paints the screen in `kWorkColour` and never waits.
constexpr int kWorkKey = '!';
constexpr int kWorkColour = 53;

// This one plays a second of silence, and then prints "played".
constexpr int kPlayKey = '#';

}  // namespace probe
