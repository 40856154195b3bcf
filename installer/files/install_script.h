// The install scripts, one for each size of installation. Reading one needs no screen.
#pragma once

#include "installer/files/items.h"

namespace installer {

constexpr std::string_view kScriptNames[] = {"MINIMAL.DAT", "MINOR.DAT", "MAJOR.DAT", "TOTAL.DAT",
                                             "NETWORK.DAT"};
constexpr int kScriptCount = std::size(kScriptNames);

// Written when a script has run to its end.
constexpr std::string_view kInstalledMarker = "INSTALL.QKL";

std::string installFileName(std::string_view source, int script);

// What the choice of sizes shows of a script. All is empty for one that is missing.
struct ScriptSummary {
    std::string name;  // "Minimal "
    std::string size;  // "- 12 MB"
    int megabytes = 0;
    std::string description;
};
ScriptSummary readScriptSummary(std::string_view path);

enum class Action { MakeFolder, CopyFile, CopyItem };

struct ScriptSection {
    std::string_view header;
    Action action;
    ItemKind kind = ItemKind::Scenario;  // of the items to copy
};

// The first line is this header with the number of all steps; a section's has that of its own.
constexpr std::string_view kScriptHeader = "[Section]";
constexpr ScriptSection kScriptSections[] = {
    {"[Directories]", Action::MakeFolder},
    {"[Files]", Action::CopyFile},
    {"[Scenario]", Action::CopyItem, ItemKind::Scenario},
    {"[Army]", Action::CopyItem, ItemKind::Army},
    {"[City]", Action::CopyItem, ItemKind::City},
    {"[Shield]", Action::CopyItem, ItemKind::Shield},
    {"[Terrain]", Action::CopyItem, ItemKind::Terrain},
};

struct ScriptStep {
    Action action;
    ItemKind kind;
    std::string name;  // a path that stays inside the game folder, or an item's plain name
};

struct Script {
    std::string title;
    int total = 0;
    std::vector<ScriptStep> steps;  // up to the first line that is missing or wrong
    bool complete = false;

    // From 0 to 100, whatever total the script claims.
    int percentAfter(int stepsDone) const;
};

// Nothing when the file cannot be opened.
std::optional<Script> readScript(std::string_view path);

}  // namespace installer
