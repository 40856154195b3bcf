// The controls of the headless host, whose clock stands still while the program works and jumps
// ahead when it waits.
#pragma once

#include <vector>

#include "platform/host/host.h"

namespace host::headless {

enum class Wait { ForInput, ForClock };

// Called in place of every wait, and again until the wait is over. It may inject input and move
// the clock. Without a handler the clock jumps to the deadline, and a wait for input that has no
// deadline is answered with a close request.
using WaitHandler = std::function<void(Wait wait, Time deadline)>;
void setWaitHandler(WaitHandler handler);

// Called with each changed frame as it is shown, by the rule that a window follows: the clock
// decides as it does there, and it stands still while the program works.
using PresentHandler = std::function<void(const Display& shown)>;
void setPresentHandler(PresentHandler handler);

// Moves the clock forward, drawing on the audio source for the time that passes.
void advanceTo(Time time);

void inject(const Input& input);
void requestClose();

void setHasDisplay(bool present);
bool windowIsOpen();
void setRandomSeed(std::uint32_t seed);

// From now on, keeps what the audio source plays.
void captureAudio();
const std::vector<std::int16_t>& capturedAudio();

}  // namespace host::headless
