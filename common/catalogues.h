// The sorted lists of the installed sets and scenarios, kept as files in the data folder.
#pragma once

#include <vector>

#include "common/records.h"
#include "common/sets.h"

namespace common {

constexpr int kMaxListedSets = 1023;
constexpr int kMaxListedScenarios = 511;

// Rebuild the local list from the folders and merge it with the CD's, where a local record takes
// the place of one of the same name. Without the CD only scenarios have a merged list, and an
// empty local list has no file. A file that cannot be written is passed over.
void remakeSetList(SetKind kind);
void remakeScenarioData();

inline void remakeArmySetList() { remakeSetList(SetKind::Army); }
inline void remakeCitySetList() { remakeSetList(SetKind::City); }
inline void remakeShieldSetList() { remakeSetList(SetKind::Shield); }
inline void remakeTerrainList() { remakeSetList(SetKind::Terrain); }

// All five.
void remakeCatalogues();

enum class Listing { Local, Merged };

// What a program can use: the CD's entries too, if it has the CD.
inline Listing usableListing() { return gHasCDRom ? Listing::Merged : Listing::Local; }

// "data\armyset.all". The catalogues of sets are named in their `SetLayout`.
constexpr std::string_view kScenarioCatalogue = "scenario";
std::string listPath(std::string_view catalogue, Listing listing);

// A list that has no file is empty.
std::vector<SET_INFO> readSetCatalogue(SetKind kind, Listing listing = usableListing());
std::vector<SCENARIO_INFO> readScenarioCatalogue(Listing listing = usableListing());

}  // namespace common
