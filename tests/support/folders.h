// Host folders and files for tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/base/fields.h"

namespace rig {

// The medium that the build has made.
std::filesystem::path mediumFolder();

// An empty folder that goes, with all in it, at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Empty for a file that is missing.
Bytes readHostFile(const std::filesystem::path& file);
void writeHostFile(const std::filesystem::path& file, ByteView data);

// Everything below a folder, by its path from there. A folder's path ends in a slash.
using FolderContents = std::map<std::string, Bytes>;
FolderContents contentsOf(const std::filesystem::path& folder);

// The paths that only one side has or whose bytes differ.
std::vector<std::string> differences(const FolderContents& a, const FolderContents& b);

// Makes `folder` a complete installation of the medium.
void installInto(const std::filesystem::path& folder);

}  // namespace rig
