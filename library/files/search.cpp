// The two searches that hand out one name at a time.
#include "library/files/file.h"

namespace {

constexpr int kMaxBelowDepth = 3;

// Names are taken from the back.
using Names = std::vector<std::string>;

struct Unvisited {
    std::string folder;
    int depth = 0;
};

Names l_found;

std::string l_belowPattern;
std::string l_belowPath;
Names l_belowFound;
std::vector<Unvisited> l_belowUnvisited;

// Turns a sorted list round, so that taking from the back, which moves no other element, gives the
// names in order.
Names reversed(Names names) {
    std::ranges::reverse(names);
    return names;
}

std::optional<std::string> take(Names& names) {
    if (names.empty()) return std::nullopt;
    std::string name = std::move(names.back());
    names.pop_back();
    return name;
}

// Fills the list of matches from the folder on top of the stack and then stacks its subfolders, so
// a folder's own files come before those below it. The subfolders go on in reverse, which leaves
// the first name on top.
void visitNextFolder() {
    // These are copies, since the element itself is gone after the next line.
    const auto [folder, depth] = l_belowUnvisited.back();
    l_belowUnvisited.pop_back();
    l_belowPath = folder;
    l_belowFound = reversed(xFileList(folder + l_belowPattern));
    // The start has depth 0, so folders at depths 1, 2 and 3 are searched, but nothing below them.
    if (depth == kMaxBelowDepth) return;
    for (const std::string& name : reversed(xFileListFolders(folder))) {
        if (dos::isPlainName(name)) l_belowUnvisited.push_back({folder + name + '\\', depth + 1});
    }
}

}  // namespace

std::optional<std::string> xFileFindFirst(std::string_view pattern) {
    l_found = reversed(xFileList(pattern));
    return xFileFindNext();
}

std::optional<std::string> xFileFindNext() { return take(l_found); }

std::optional<std::string> xFileFindFirstBelow(std::string_view folder, std::string_view pattern) {
    l_belowPattern = pattern;
    l_belowFound.clear();
    l_belowUnvisited = {{std::string(folder)}};
    return xFileFindNextBelow();
}

// Passes over folders without a match, and moves on only when the names of the present folder are
// used up, so `l_belowPath` fits the name just returned.
std::optional<std::string> xFileFindNextBelow() {
    while (l_belowFound.empty() && !l_belowUnvisited.empty()) visitNextFolder();
    return take(l_belowFound);
}

std::string xFileBelowPath() { return l_belowPath; }
