// Keys as the BIOS reports them. Characters come from the keyboard layout's text; the tables serve
// for the keys and combinations that make none.

#include "platform/host/sdl.h"

namespace host::sdl {
namespace {

// The characters of a US keyboard, each at the place of its scan code.
constexpr std::string_view kCharacterKeys =
    "\1\1"
    "1234567890-=\1\1"
    "qwertyuiop[]\1\1"
    "asdfghjkl;'`\1\\"
    "zxcvbnm,./\1\1\1 ";

// The letters from U+00C0 on without their accents, and a blank for those that have no such form.
constexpr std::string_view kUnaccented =
    "AAAAAAACEEEEIIIIDNOOOOO OUUUUY saaaaaaaceeeeiiiidnooooo ouuuuy y";

constexpr int kDelete = 127;
constexpr int kScanOne = 2;
constexpr int kScanEquals = 13;
constexpr int kScanAltOne = 120;
constexpr int kScanShiftF1 = 84;
constexpr int kScanCtrlF1 = 94;
constexpr int kScanAltF1 = 104;
constexpr int kScanF1 = 59;
constexpr int kScanLimit = 128;  // a code from here on would read as a release

struct SpecialKey {
    SDL_Keycode key;
    int scan;
    int ascii = 0;
    int ctrlScan = 0;  // where Ctrl makes it another key
    SDL_Keycode keypadTwin = SDLK_UNKNOWN;
};

constexpr SpecialKey kSpecialKeys[] = {
    {SDLK_ESCAPE, 1, 27},
    {SDLK_BACKSPACE, 14, 8},
    {SDLK_TAB, 15, 9},
    {SDLK_RETURN, 28, 13, 0, SDLK_KP_ENTER},
    {SDLK_LCTRL, 29},
    {SDLK_RCTRL, 29},
    {SDLK_LSHIFT, 42},
    {SDLK_KP_DIVIDE, 53, '/'},
    {SDLK_RSHIFT, 54},
    {SDLK_KP_MULTIPLY, 55, '*'},
    {SDLK_LALT, 56},
    {SDLK_HOME, 71, 0, 119, SDLK_KP_7},
    {SDLK_UP, 72, 0, 0, SDLK_KP_8},
    {SDLK_PAGEUP, 73, 0, 0, SDLK_KP_9},
    {SDLK_KP_MINUS, 74, '-'},
    {SDLK_LEFT, 75, 0, 115, SDLK_KP_4},
    {SDLK_KP_5, 76},
    {SDLK_RIGHT, 77, 0, 116, SDLK_KP_6},
    {SDLK_KP_PLUS, 78, '+'},
    {SDLK_END, 79, 0, 117, SDLK_KP_1},
    {SDLK_DOWN, 80, 0, 0, SDLK_KP_2},
    {SDLK_PAGEDOWN, 81, 0, 118, SDLK_KP_3},
    {SDLK_INSERT, 82, 0, 0, SDLK_KP_0},
    {SDLK_DELETE, 83, 0, 0, SDLK_KP_PERIOD},
};

struct Code {
    int ascii = 0;
    int scan = 0;
};

Code functionKey(int index, int modifiers) {
    if (modifiers & KMOD_ALT) return {0, kScanAltF1 + index};
    if (modifiers & KMOD_CTRL) return {0, kScanCtrlF1 + index};
    return {0, (modifiers & KMOD_SHIFT ? kScanShiftF1 : kScanF1) + index};
}

Code specialKey(const SpecialKey& key, int modifiers, int typed) {
    if (key.key == SDLK_TAB && (modifiers & KMOD_ALT)) return {};  // the desktop's
    if (key.key == SDLK_TAB && (modifiers & KMOD_SHIFT)) return {0, key.scan};
    if (key.ctrlScan != 0 && (modifiers & KMOD_CTRL)) return {0, key.ctrlScan};
    return {typed != 0 ? typed : key.ascii, key.scan};  // the keypad types while Num Lock is on
}

// What the layout has on a key, or else, as on a Greek one, what a US keyboard has in its place.
int characterOn(const SDL_Keysym& key) {
    if (key.sym >= ' ' && key.sym < kDelete) return key.sym;
    const bool letter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    return letter ? 'a' + (key.scancode - SDL_SCANCODE_A) : 0;
}

Code characterKey(int character, int modifiers, int typed) {
    const std::size_t place = kCharacterKeys.find(static_cast<char>(character));
    const int scan = place == std::string_view::npos ? 0 : static_cast<int>(place);
    const bool letter = character >= 'a' && character <= 'z';

    if (modifiers & KMOD_LALT) {
        if (scan >= kScanOne && scan <= kScanEquals) return {0, kScanAltOne + scan - kScanOne};
        return {0, letter ? scan : 0};
    }
    if (modifiers & KMOD_CTRL) return letter ? Code{character - 'a' + 1, scan} : Code{};
    return typed != 0 ? Code{typed, scan} : Code{};
}

Code codeOf(const SDL_Keysym& key, int typed) {
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) return functionKey(key.sym - SDLK_F1, key.mod);
    for (const SpecialKey& special : kSpecialKeys) {
        if (key.sym != SDLK_UNKNOWN && (key.sym == special.key || key.sym == special.keypadTwin)) {
            return specialKey(special, key.mod, typed);
        }
    }
    return characterKey(characterOn(key), key.mod, typed);
}

}  // namespace

int shiftFlagsOf(int modifiers) {
    return (modifiers & KMOD_RSHIFT ? kRightShiftFlag : 0) |
           (modifiers & KMOD_LSHIFT ? kLeftShiftFlag : 0) |
           (modifiers & KMOD_CTRL ? kCtrlFlag : 0) | (modifiers & KMOD_ALT ? kAltFlag : 0);
}

std::optional<Input> translateKey(const SDL_Keysym& key, std::string_view text) {
    if (key.mod & KMOD_GUI) return std::nullopt;
    const Code code = codeOf(key, takeCharacter(text));
    if ((code.ascii == 0 && code.scan == 0) || code.scan >= kScanLimit) return std::nullopt;

    // On many layouts the right Alt key only picks a key's third character.
    const int modifiers = code.ascii != 0 ? key.mod & ~KMOD_RALT : key.mod;
    return Input{.kind = Input::Kind::KeyDown,
                 .ascii = code.ascii,
                 .scan = code.scan,
                 .shiftFlags = shiftFlagsOf(modifiers)};
}

int takeCharacter(std::string_view& text) {
    constexpr int kAccentedLead = 0xC3;
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    if (text.empty()) return 0;

    const auto end = std::find_if_not(text.begin() + 1, text.end(), continues);
    const std::string_view bytes(text.begin(), end);
    text.remove_prefix(bytes.size());

    const int lead = static_cast<std::uint8_t>(bytes.front());
    if (lead >= ' ' && lead < kDelete) return lead;
    if (lead != kAccentedLead || bytes.size() != 2) return 0;
    const char plain = kUnaccented[bytes[1] & 0x3F];
    return plain == ' ' ? 0 : plain;
}

}  // namespace host::sdl
