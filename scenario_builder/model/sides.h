// The sides of `gScenario`: who is in play, with what gold and which capital.
#pragma once

#include <optional>
#include <string_view>

namespace builder {

constexpr std::string_view kUnusedSideName = "Not Used";

bool isInPlay(int side);
std::optional<int> firstSideInPlay();

// Stops at 0 and at the most that the record holds.
void addGold(int side, int amount);

// The city passes to the side. Whose capital it was has none, and the side's old one is neutral.
void makeCapital(int side, int citySlot);

// The sides that are not in play lose their names and their capitals.
void retireUnusedSides();

}  // namespace builder
