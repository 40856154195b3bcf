#pragma once

namespace installer {

// Opens the sound set-up with the saved choice.
void initSound();

}  // namespace installer
