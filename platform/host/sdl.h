// What the files of the SDL back end share.
#pragma once

#include <SDL.h>

#include "platform/host/host.h"

namespace host::sdl {

// --- The window ---

// Null while it is closed.
SDL_Window* window();

// Where the screen lies in the window.
Rect view();

// Has the next showing fill the whole window, which was resized or uncovered.
void invalidateWindow();

// Shows the frame and the pointer's shape. A pointer that the program hides only while it draws
// should not blink, so whether it is visible is followed by `present` alone.
void showFrame();

// Takes in what the window has to tell: input, and changes to the window itself.
void gatherEvents();

// --- Keys ---

int shiftFlagsOf(int modifiers);

// The press of a key, given the text that the keyboard layout made of it, if any. Nothing for a
// key that the BIOS does not know.
std::optional<Input> translateKey(const SDL_Keysym& key, std::string_view text);

// Takes the first character off a UTF-8 text, less its accent. 0 when it has no ASCII form.
int takeCharacter(std::string_view& text);

}  // namespace host::sdl
