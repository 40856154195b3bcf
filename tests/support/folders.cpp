/*
 * Gives tests host files and folders to work on, and ways to read, write and compare them.
 * contentsOf turns a folder into a map and differences compares two such maps, so a test can tell
 * what a step changed.
 */
#include "tests/support/folders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace rig {

namespace fs = std::filesystem;

fs::path mediumFolder() { return QK_MEDIUM; }

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "qk-test-XXXXXX";
    // mkdtemp writes the chosen name over the Xs, so path_ is taken from the pattern afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure without throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

Bytes readHostFile(const fs::path& file) {
    if (!fs::is_regular_file(file)) return {};
    Bytes bytes(fs::file_size(file));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

void writeHostFile(const fs::path& file, ByteView data) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytesText(data);
}

FolderContents contentsOf(const fs::path& folder) {
    FolderContents contents;
    if (!fs::is_directory(folder)) return contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // A folder is no regular file, so it is entered with no bytes.
        contents[entry.is_directory() ? name + '/' : name] = readHostFile(entry);
    }
    return contents;
}

std::vector<std::string> differences(const FolderContents& a, const FolderContents& b) {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : a) {
        if (!b.contains(path) || b.at(path) != bytes) paths.push_back(path);
    }
    // Paths in both maps were compared above; here only those missing from `a` are added.
    for (const auto& [path, bytes] : b) {
        if (!a.contains(path)) paths.push_back(path);
    }
    std::ranges::sort(paths);
    return paths;
}

void installInto(const fs::path& folder) {
    fs::create_directories(folder);
    fs::copy(mediumFolder() / "VIRURIZI", folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    writeHostFile(folder / "INSTALL.QKL", {});
}

}  // namespace rig
