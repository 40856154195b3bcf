// Drives, paths and files as DOS shows them. Nothing above this layer sees a host path.
//
// Names match without regard to case and are created in upper case. `/` is a separator like `\`,
// and no path leaves its drive, by `..` or by a symbolic link.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fields.h"

namespace dos {

// --- Drives ---

// Mounts host folders as "D:cd=/some/medium;E:fixed=/other/game" describes them, in place of all
// earlier mounts. The kinds are removable, fixed, ram, cd, network and subst. `current` is the host
// folder that becomes the current one; if no mount holds it, it is the root of C:.
// Returns what is wrong with a malformed description.
std::optional<std::string> mount(std::string_view drives, std::string_view current);

// The same with QK_DRIVES and the process's current folder, unless `mount` has been called.
std::optional<std::string> mountFromEnvironment();

// "C:\" or "C:\GAMES\QK".
std::string currentFolder();

// --- Paths ---

struct PathParts {
    std::string drive;      // "C:"
    std::string folder;     // "\GAMES\"
    std::string name;       // "MAP"
    std::string extension;  // ".PCX"
};
PathParts splitPath(std::string_view path);

// One to eight characters that DOS allows in a name: no separator, dot, colon, blank or wildcard.
bool isPlainName(std::string_view name);

// A plain name, optionally with a dot and up to three more such characters.
bool isPlainFileName(std::string_view name);

// Whether two paths lead to one existing file or folder, also through different drives.
bool isSamePlace(std::string_view a, std::string_view b);

// --- Files. A handle is positive; -1 or false reports a failure. ---

constexpr int kOpenRead = 0x8001;

// The new file is written beside its target and takes its place in a successful `close`. After a
// failed write the close fails and the old file stands.
constexpr int kOpenCreate = 0x8302;

constexpr int kFromStart = 0;
constexpr int kFromHere = 1;
constexpr int kFromEnd = 2;

int open(std::string_view path, int mode);
bool close(int handle);

// Closes a file that is being created without putting it in place.
void discard(int handle);

int read(int handle, ByteSpan buffer);
int write(int handle, ByteView data);
int seek(int handle, int offset, int whence);
int length(int handle);

bool remove(std::string_view path);
bool makeFolder(std::string_view path);    // false also when it exists
bool removeFolder(std::string_view path);  // only an empty one
bool isFolder(std::string_view path);

// A whole file at once. Loading gives nothing for a file that is missing or cannot be read.
std::optional<Bytes> loadFile(std::string_view path);
bool saveFile(std::string_view path, ByteView data);

// Makes several changes happen together or not at all. While one lives, created files, deletions
// and folder removals are held back; `open` already sees them, searches do not. Unless `commit`
// succeeds, all is left as it was and the folders made meanwhile are gone again.
// A folder made meanwhile gets all its files at once; others follow in the order of writing.
// One that begins inside another joins it, and dooms it by ending without a commit. What follows a
// commit is no part of the transaction. Scratch files (*.TMP in the current folder) are neither
// held nor flushed.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Fails if any file could not be created, written or closed since the transaction began.
    [[nodiscard]] bool commit();

    // Dooms the transaction for a reason of the caller's, such as a source that cannot be read.
    void fail(std::string_view path);

    // The path of the first failure as its caller spelled it; empty while there is none.
    std::string failedPath() const;

private:
    bool outermost_ = false;
    bool ended_ = false;
    std::string failedPath_;  // once it has ended
};

// --- Searches ---

constexpr int kFilesOnly = 0;
constexpr int kFolderAttribute = 0x10;

struct Entry {
    std::string name;  // upper case
    int attributes = 0;
    int size = 0;

    bool isFolder() const { return (attributes & kFolderAttribute) != 0; }
};

// What matches a path that ends in a DOS pattern, sorted by name. With `kFolderAttribute` folders
// are listed too, and so are "." and ".." below the root. Only names that fit 8.3 are listed.
std::vector<Entry> find(std::string_view pattern, int attributes);

}  // namespace dos
