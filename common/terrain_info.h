// TERRINFO.DAT, the text file that holds a terrain set's information.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/records.h"

namespace common {

constexpr std::string_view kNoBackdrop = "None";

// Any text can be read. What it lacks stays zero or empty, and pattern cells are valid slots; a
// scheme's type, colours and figures are as the text has them.
TERRINFO parseTerrInfo(std::string_view text);

// The 37 lines, each ended by CR LF. A scheme of an unknown type is written as a solid one.
std::string formatTerrInfo(const TERRINFO& info);

// How many of its colour slots a scheme of this type uses; 0 for an unknown type.
int schemeColourCount(int type);
constexpr bool schemeHasPattern(int type) {
    return type == kSchemePattern || type == kSchemePatternRaised;
}

bool hasBackdrop(const TERRINFO& info);

// --- The copy in the terrain editor's work folder ---

// Holds the record from a successful load until it is freed.
extern std::optional<TERRINFO> g_ti;

bool loadTerrInfo();
[[nodiscard]] bool writeTerrInfo();
void freeTerrInfo();

}  // namespace common
