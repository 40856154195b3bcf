// Sets and scenarios packed into one file: a header, and a section for each folder. A section is a
// run of compressed entries, or of plain records that ends in a closing one.
//
// Both packing and unpacking are all or nothing. They need `xInitZip` and no screen.
#pragma once

#include <functional>

#include "installer/files/items.h"
#include "platform/base/fields.h"

namespace installer {

struct PACKHDR {
    Int16 Type;  // an `ItemKind`
    Int16 Compressed;
    Text<22> Name;
    Text<10> Directory;
};
static_assert(sizeof(PACKHDR) == 36);

struct PACKSCNHDR : PACKHDR {
    std::uint8_t IncludeArmy = 0, IncludeCity = 0, IncludeShield = 0, IncludeTerrain = 0;
    Int16 NumCities, NumRuins, NumSides;
    Text<10> ArmyName, CityName, ShieldName, TerrainName;
    Int16 ScenarioFiles, ArmyFiles, CityFiles, ShieldFiles, TerrainFiles;
};
static_assert(sizeof(PACKSCNHDR) == 96);

// In front of each file of a plain section.
struct FILEHDR {
    Int16 Last;  // 1 in the closing record
    Text<14> Name;
    Int32 Length;
};
static_assert(sizeof(FILEHDR) == 20);

using SetChoice = PerSet<bool>;

// "VALDREN.ARZ".
std::string packedFileName(ItemKind kind, const OBJREC& item);

// Write the packed file into the folder `dest`. A scenario's sets are taken from `source`.
// A folder in which no file is found counts as one that cannot be read.
Outcome packSet(ItemKind kind, const OBJREC& set, std::string_view dest, bool compress);
Outcome packScenario(const OBJREC& scenario, std::string_view source, std::string_view dest,
                     bool compress, const SetChoice& included);

// A header that is short or names anything but plain folders is damaged.
Outcome readScenarioHeader(std::string_view file, PACKSCNHDR& header);
SetNames setNamesOf(const PACKSCNHDR& header);
bool hasSection(const PACKSCNHDR& header, SetKind kind);

// The sets of a packed scenario that can be unpacked into the game folder `dest`: those that it
// holds, but not a locked one that is there already, which is passed over.
SetChoice unpackableSets(const PACKSCNHDR& header, std::string_view dest);

// Told after each file how much of the packed file has been read, in percent.
using Progress = std::function<void(int)>;

// Unpack into the game folder `dest`, which must have the folder of each kind that is written.
// A set goes where `kind` says, whatever its header does. A locked item that is there already
// is refused, and nothing is written.
Outcome unpackSet(ItemKind kind, std::string_view file, std::string_view dest,
                  const Progress& progress = {});
Outcome unpackScenario(std::string_view file, std::string_view dest, const SetChoice& wanted,
                       const Progress& progress = {});

}  // namespace installer
