// The file layer. Paths are DOS paths. A file that is created takes the old one's place only in a
// successful close, so no failure destroys what was there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/files.h"

// Negative when the open failed.
using xFHANDLE = int;

using dos::kFromEnd;
using dos::kFromHere;
using dos::kFromStart;
using dos::kOpenCreate;
using dos::kOpenRead;

// Makes the writes and deletions of its scope happen together or not at all.
using xFileTransaction = dos::Transaction;

// --- Handles. Counts and positions are -1 on failure. ---

bool xFileExists(std::string_view path);
xFHANDLE xFileOpen(std::string_view path, int mode);

// False when any write to the file failed or it could not be put in place.
bool xFileClose(xFHANDLE file);

int xFileRead(xFHANDLE file, ByteSpan buffer);
int xFileWrite(xFHANDLE file, ByteView data);
int xFileSeek(xFHANDLE file, int offset, int whence);
int xFileLength(xFHANDLE file);

// Holds a file open for a scope. One that is being created is thrown away unless `close` is called.
class xFile {
public:
    explicit xFile(std::string_view path, int mode = kOpenRead) : handle_(xFileOpen(path, mode)) {}
    xFile(const xFile&) = delete;
    xFile& operator=(const xFile&) = delete;
    ~xFile();

    explicit operator bool() const { return handle_ >= 0; }
    xFHANDLE handle() const { return handle_; }

    // Whether all of it was read or written.
    bool read(ByteSpan buffer) const;
    bool write(ByteView data) const;

    [[nodiscard]] bool close();

    // Hands the open file over to the caller.
    xFHANDLE release() { return std::exchange(handle_, -1); }

private:
    xFHANDLE handle_;
};

// --- Files and folders. True is success. ---

bool xFileDelete(std::string_view path);
bool xFileMakeDir(std::string_view path);    // false also when it exists
bool xFileRemoveDir(std::string_view path);  // only an empty one

// --- Whole files ---

std::optional<Bytes> xFileLoad(std::string_view path);
bool xFileSave(std::string_view path, ByteView data);

// Every LF that has no CR before it is given one.
bool xFileSaveText(std::string_view path, std::string_view text);

// The record that starts the file; nothing when the file is missing or too short.
template <Record T>
std::optional<T> xFileLoadRecord(std::string_view path) {
    const std::optional<Bytes> bytes = xFileLoad(path);
    return bytes ? recordAt<T>(*bytes) : std::nullopt;
}

template <Record T>
bool xFileSaveRecord(std::string_view path, const T& record) {
    return xFileSave(path, bytesOf(record));
}

// --- Text ---

// Reads up to a CR, drops the byte after it and keeps at most `max` - 1 characters. LF alone is an
// ordinary character. Returns the kept length, or -1 at the end of the file.
int xFileReadLine(xFHANDLE file, std::string& line, int max);

// Finds the first line that starts with "key=" in any case, and gives the rest of it as a text and,
// if it is one, as a number. Lines that start with // do not count.
bool xFileReadVariable(std::string_view path, std::string_view key, std::string& value,
                       int& number);

// --- Searches. Names come in upper case and sorted. One search of each kind runs at a time. ---

std::optional<std::string> xFileFindFirst(std::string_view pattern);
std::optional<std::string> xFileFindNext();

// Searches `folder`, which ends in a backslash, and its folders without an extension three deep.
std::optional<std::string> xFileFindFirstBelow(std::string_view folder, std::string_view pattern);
std::optional<std::string> xFileFindNextBelow();

// Where the last file was found, with a trailing backslash.
std::string xFileBelowPath();

// All at once, disturbing no search: the files that match, and the folders in a folder.
std::vector<std::string> xFileList(std::string_view pattern);
std::vector<std::string> xFileListFolders(std::string_view folder);

// --- Copies. False after any failed or short read or write; the old target then stands, and a
// transaction that is under way is doomed. ---

bool xFileCopy(std::string_view source, std::string_view target);

// Creates `target` from the next `count` bytes of an open file.
bool xFileHandle2File(xFHANDLE source, std::string_view target, int count);

// Appends all of `source` to an open file.
bool xFileFile2Handle(std::string_view source, xFHANDLE target);

// All files of a folder, or none. Folders are named with or without their trailing backslash, and
// the target is made if it is missing.
bool xFileCopyAll(std::string_view sourceFolder, std::string_view targetFolder);
bool xFileDeleteAll(std::string_view folder);

// --- The check value: the XOR of all whole 32-bit words. It serves to compare two
// files and is no CRC. ---

std::uint32_t xFileCRC32(std::string_view path);  // 0 when it cannot be opened
std::uint32_t xHandleCRC32(xFHANDLE file);        // from the position to the end
std::uint32_t xDataCRC32(ByteView data);
