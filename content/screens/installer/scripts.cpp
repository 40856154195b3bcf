/*
 * Writes the install scripts, one for each size of installation, from what is found on the medium.
 * listMedium gathers files, folders and items once, and marks each with the smallest size that
 * includes it. scriptText then filters that list for one size and groups it by section. Files have
 * to be on the medium before makeInstallScripts runs, or no script will name them.
 */
#include "common/catalogues.h"
#include "content/screens/installer/installer_screens.h"
#include "installer/files/install_script.h"
#include "library/files/file.h"
#include "platform/base/text.h"

namespace content {
namespace {

using namespace installer;

// Each size has all that the one before it has.
enum Size : int { kMinimal, kMinor, kMajor, kTotal, kNetwork };

// Indexed by Size, as kScriptNames is, so the three must keep the same order.
constexpr struct {
    std::string_view name;
    std::string_view description;
} kSizes[kScriptCount] = {
    {"Minimal", "The tools alone; all else stays on the disc"},
    {"Minor", "The tools and the default sets"},
    {"Major", "The tools, every set and every scenario"},
    {"Total", "Everything, so that the disc is not needed"},
    {"Network", "Everything, with the install scripts as well"},
};

constexpr int kMegabyte = 1024 * 1024;

// One line of a script.
struct Line {
    // Points into kScriptSections. Lines are matched to their section by this address, so it must
    // never point to a copy.
    const ScriptSection* section;
    std::string name;
    Size from = kMinimal;
    int bytes = 0;
};

// Finds the first section with the action. Several sections share CopyItem, one for each kind, so
// listItemFolders passes its section on instead of calling this.
const ScriptSection* sectionFor(Action action) {
    return std::ranges::find(kScriptSections, action, &ScriptSection::action);
}

bool holdsItems(std::string_view folder) {
    return std::ranges::any_of(kScriptSections, [&](const ScriptSection& section) {
        return section.action == Action::CopyItem && namesOf(section.kind).folder == folder;
    });
}

// The folder is either empty or ends in a backslash, since names are joined straight to it. A
// folder is listed before those inside it, so a script names parents first.
void listFolder(const std::string& folder, std::vector<Line>& lines) {
    for (const dos::Entry& file : dos::find(folder + "*.*", dos::kFilesOnly)) {
        // Films wait for kTotal. The comparison minds case and relies on names in capitals.
        const bool film = file.name.ends_with(".FLC") || file.name.ends_with(".FLI");
        lines.push_back({sectionFor(Action::CopyFile), folder + file.name, film ? kTotal : kMinimal,
                         file.size});
    }
    for (const std::string& name : xFileListFolders(folder)) {
        lines.push_back({sectionFor(Action::MakeFolder), folder + name});
        // Item folders get their own line but are not entered: listItemFolders adds their contents
        // as whole items.
        if (!holdsItems(folder + name)) listFolder(folder + name + '\\', lines);
    }
}

void listItemFolders(const ScriptSection& section, std::vector<Line>& lines) {
    const ItemKind kind = section.kind;
    for (const OBJREC& item : listItems(kind, "")) {
        // A locked scenario still counts as kMajor; only locked sets come with kMinor.
        const bool defaultSet = kind != ItemKind::Scenario && isLocked(kind, item.Directory);
        Line line{&section, item.Directory, defaultSet ? kMinor : kMajor};
        for (const dos::Entry& file : dos::find(item.path + "\\*.*", dos::kFilesOnly)) {
            line.bytes += file.size;
        }
        lines.push_back(line);
    }
}

std::vector<Line> listMedium() {
    std::vector<Line> lines;
    listFolder("", lines);
    for (const ScriptSection& section : kScriptSections) {
        if (section.action == Action::CopyItem) listItemFolders(section, lines);
    }
    for (const std::string_view script : kScriptNames) {
        // The scripts are named without looking for them, as they are written only after this list
        // is made. Their bytes stay 0 and are not in the stated size.
        lines.push_back({sectionFor(Action::CopyFile), std::string(script), kNetwork});
    }
    return lines;
}

std::string scriptText(std::vector<Line> lines, int size) {
    // The list is a copy, so the caller's stays whole for the next size. A film marked kTotal (3)
    // is dropped for sizes 0 to 2 and kept for 3 and 4.
    std::erase_if(lines, [&](const Line& line) { return line.from > size; });
    std::string sections;
    int bytes = 0;
    for (const ScriptSection& section : kScriptSections) {
        // A section without lines still gets its header, with a count of 0.
        sections +=
            strf("%s %td\n", section.header, std::ranges::count(lines, &section, &Line::section));
        for (const Line& line : lines) {
            if (line.section != &section) continue;
            sections += line.name + '\n';
            bytes += line.bytes;
        }
    }
    // Megabytes are rounded up: 1 byte gives 1 MB, and 1048577 bytes give 2 MB. The count in the
    // first line leaves out the section headers.
    return strf("%s %zu\n%s - %d MB\n%s\n%s", kScriptHeader, lines.size(), kSizes[size].name,
                (bytes + kMegabyte - 1) / kMegabyte, kSizes[size].description, sections);
}

}  // namespace

void makeInstallScripts(const Medium& medium) {
    // Has to come first, because the searches in listMedium use paths relative to the game folder.
    medium.mountAsGameFolder();

    // The catalogues come afterwards and so are in no script: an installation makes its own.
    const std::vector<Line> lines = listMedium();
    for (int size = 0; size < kScriptCount; ++size) {
        medium.writeText(kScriptNames[size], scriptText(lines, size));
    }
    common::remakeCatalogues();
    xFileDelete("DATA\\SCENARIO.ALL");
}

}  // namespace content
