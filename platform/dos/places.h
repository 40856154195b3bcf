// Inside the DOS layer: where on the host a DOS path leads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

struct Place {
    std::string host;  // a name that does not exist yet is in upper case
    int drive = 0;
    bool isRoot = false;
};

// Nothing for a drive that is missing or empty, a name that DOS cannot spell, a missing folder on
// the way, or a link that leads out of the drive.
std::optional<Place> locate(std::string_view path);

// The same, and nothing on a CD, also when it is reached through another drive.
std::optional<Place> locateForChange(std::string_view path);

std::string currentHostFolder();

// A host path as a journal names it, so that it stays right when the folders move: "." for the
// current folder or the letter of the drive that holds it, a colon, and the names below that, as
// in ".:SET/A.DAT". Nothing for a path outside every drive that can change.
std::optional<std::string> anchoredPath(const std::string& host);

// Where such a path starts: the root of a drive that can change; nothing for any other letter.
std::optional<std::string> anchorFolder(char anchor);

// Where a host path really is, unless that lies outside the drive.
std::optional<std::string> followInside(int drive, const std::string& host);

enum class Node { Missing, File, Folder, Other };
Node nodeAt(const std::string& host);

// The host's names in a folder, without "." and "..".
std::vector<std::string> namesIn(const std::string& host);

// The host's spelling of a name in a folder, compared without regard to case; of several, the first
// in order. A large folder is read once, and then followed as it changes.
std::optional<std::string> nameInAnyCase(const std::string& folder, std::string_view name);

std::string joined(std::string_view folder, std::string_view name);
std::string parentOf(std::string_view host);

// What a new file may be, before the user's mask takes its share.
inline constexpr unsigned kNewFileMode = 0666;

}  // namespace dos
