// Key codes: a key's character, or 128 + its scan code when it has none.
#pragma once

constexpr int kScanCodeBase = 128;

constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyShiftTab = 143;
constexpr int kKeyHome = 199;
constexpr int kKeyUp = 200;
constexpr int kKeyPageUp = 201;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyEnd = 207;
constexpr int kKeyDown = 208;
constexpr int kKeyPageDown = 209;
constexpr int kKeyDelete = 211;

// F1 to F10.
constexpr int functionKey(int n) { return 186 + n; }
constexpr int altFunctionKey(int n) { return 231 + n; }

// A capital letter with Ctrl.
constexpr int ctrlKey(char letter) { return letter - 'A' + 1; }
