// Searches with DOS wildcards.
#include <sys/stat.h>

#include <climits>

#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/dos/places.h"

namespace dos {
namespace {

// `*` stands for all the rest, and `?` for one character or, at the end, for none.
bool partMatches(std::string_view pattern, std::string_view text) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*') return true;
        if (pattern[i] != '?' && (i >= text.size() || pattern[i] != text[i])) return false;
    }
    // Text left over after the pattern has ended is a mismatch: "A?" takes "A" and "AB", but not
    // "ABC".
    return text.size() <= pattern.size();
}

// Name and extension are matched apart, the extension without its dot, so the pattern "SET." finds
// "SET". The comparison is exact, so both sides must come in the same case.
bool matches(const PathParts& pattern, std::string_view name) {
    const auto undotted = [](std::string_view text) { return text.substr(text.empty() ? 0 : 1); };
    const PathParts parts = splitPath(name);
    return partMatches(pattern.name, parts.name) &&
           partMatches(undotted(pattern.extension), undotted(parts.extension));
}

std::optional<Entry> entryOf(const Place& folder, const std::string& name) {
    const std::string host = joined(folder.host, name);
    struct stat status {};
    // lstat looks at the link itself, so that its target is checked against the drive before stat
    // replaces the status with the target's.
    if (lstat(host.c_str(), &status) != 0) return std::nullopt;
    if (S_ISLNK(status.st_mode) &&
        (!followInside(folder.drive, host) || stat(host.c_str(), &status) != 0)) {
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) return Entry{upperCase(name), kFolderAttribute};
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    // A file larger than an int can hold is reported as INT_MAX bytes.
    return Entry{upperCase(name), kFilesOnly,
                 static_cast<int>(std::min<off_t>(status.st_size, INT_MAX))};
}

}  // namespace

std::vector<Entry> find(std::string_view pattern, int attributes) {
    const PathParts parts = splitPath(upperCase(pattern));
    // The dot names the folder itself, so locate never sees the wildcards.
    const std::optional<Place> folder = locate(parts.drive + parts.folder + ".");
    if (!folder || nodeAt(folder->host) != Node::Folder) return {};

    const bool withFolders = (attributes & kFolderAttribute) != 0;
    std::vector<Entry> entries;
    for (const char* name : {".", ".."}) {
        if (withFolders && !folder->isRoot && matches(parts, name)) {
            entries.push_back({name, kFolderAttribute});
        }
    }

    // Of names that differ only in case, the one in upper case comes first and is the one kept.
    std::vector<std::string> names = namesIn(folder->host);
    std::ranges::sort(names);
    for (const std::string& name : names) {
        // The pattern is in upper case by now, so the name must be too.
        if (!isPlainFileName(name) || name.ends_with('.') || !matches(parts, upperCase(name))) {
            continue;
        }
        const std::optional<Entry> entry = entryOf(*folder, name);
        if (entry && (withFolders || !entry->isFolder())) entries.push_back(*entry);
    }
    // Upper-casing can upset the order: "B" and "a" come sorted that way from the host, but must
    // be listed as A, B. The sort has to be stable, since unique keeps the first of equal names.
    std::ranges::stable_sort(entries, {}, &Entry::name);
    entries.erase(std::ranges::unique(entries, {}, &Entry::name).begin(), entries.end());
    return entries;
}

}  // namespace dos
