// What the librarian lists: scenarios and sets, each a folder or a packed file. The game folders
// that these operations take end in a backslash.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/sets.h"
#include "installer/files/outcome.h"

namespace installer {

using common::SetKind;

// The numbers are those of a packed file's header.
enum class ItemKind { Scenario, Army, City, Shield, Terrain };
constexpr int kItemKindCount = 5;

constexpr SetKind kSetKinds[] = {SetKind::Army, SetKind::City, SetKind::Shield, SetKind::Terrain};
constexpr ItemKind itemKindOf(SetKind kind) { return ItemKind(static_cast<int>(kind) + 1); }
constexpr SetKind setKindOf(ItemKind kind) { return SetKind(static_cast<int>(kind) - 1); }

// Something for each kind of set.
template <class T>
struct PerSet {
    std::array<T, std::size(kSetKinds)> values{};

    constexpr T& operator[](SetKind kind) { return values[static_cast<int>(kind)]; }
    constexpr const T& operator[](SetKind kind) const { return values[static_cast<int>(kind)]; }
};

struct KindNames {
    std::string_view folder;  // "ARMY"
    std::string_view marker;  // the pattern of the file that marks an item's folder
    std::string_view packedExtension;
    std::string_view locked;  // the item that cannot be deleted
};
const KindNames& namesOf(ItemKind kind);

// "C:\QK\ARMY\VALDREN".
std::string itemFolder(std::string_view gameFolder, ItemKind kind, std::string_view directory);

struct OBJREC {
    bool Packed = false;
    std::string Name;       // the long name, or the packed file's name in lower case
    std::string Directory;  // the name of the folder in which it was found; empty when packed
    std::string path;       // of that folder, or of the packed file
};

constexpr int kMaxListedItems = 1000;

// The unpacked items and then the packed ones, each sorted by name.
std::vector<OBJREC> listItems(ItemKind kind, std::string_view gameFolder);

bool isLocked(ItemKind kind, std::string_view directory);

// A locked item that stands in `folder` (its own, holding the kind's marker) is neither deleted
// nor written over.
Outcome refuseLocked(ItemKind kind, std::string_view directory, const std::string& folder);

// Either copies or deletes all of the item's files, or none. Folders within it are left alone;
// a deleted folder goes with its files unless it holds some.
Outcome copyItem(ItemKind kind, const OBJREC& item, std::string_view gameFolder);
Outcome deleteItem(ItemKind kind, const OBJREC& item);

using SetNames = PerSet<std::string>;

// Fills in the names that are empty: the terrain is then "Grass", and the other sets are those
// that the terrain set names, if it does.
SetNames withDefaultSets(SetNames names, std::string_view gameFolder);

// The sets that an unpacked scenario uses.
SetNames findNames(const OBJREC& scenario, std::string_view gameFolder);

struct ScenarioFacts {
    std::string name;
    int sides = 0;
    int cities = 0;
    int ruins = 0;
    SetNames sets;
};

// Of a packed or an unpacked scenario. Nothing when its header or record cannot be read.
std::optional<ScenarioFacts> scenarioFacts(const OBJREC& scenario, std::string_view gameFolder);

// How the lists name a set that a scenario names by its folder: the set's own name where the game
// folder holds it, else the folder's name in capitals.
std::string setTitle(SetKind kind, std::string_view directory, std::string_view gameFolder);

// The list names of the unpacked scenarios that use a set.
std::vector<std::string> scenariosUsing(SetKind kind, std::string_view directory,
                                        std::string_view gameFolder);

}  // namespace installer
