/*
 * Wraps the DOS layer in handle calls, whole-file calls and copies, and turns short reads and
 * writes into failures. The copies move their data in pieces through one helper and report a
 * failed step, with its path, to the transaction that may be under way, so that code further up
 * learns of it at the commit. The folder calls put a transaction round their loops, so one bad
 * file undoes the rest. The check values fold their words through one function, whether the data
 * comes from a file or from memory.
 */
#include "library/files/file.h"

#include <array>
#include <utility>

#include "platform/base/text.h"

namespace {

constexpr int kPieceSize = 16384;
constexpr int kVariableLineSize = 254;

using Piece = std::array<std::uint8_t, kPieceSize>;

// A count of 40000 moves as 16384, 16384 and 7232 bytes. A source that ends early makes this
// false, though the pieces before that are already written.
bool copyBytes(xFHANDLE source, xFHANDLE target, int count) {
    Piece buffer;
    for (; count > 0; count -= kPieceSize) {
        const ByteSpan piece = ByteSpan(buffer).first(std::min(count, kPieceSize));
        if (xFileRead(source, piece) != std::ssize(piece) ||
            xFileWrite(target, piece) != std::ssize(piece)) {
            return false;
        }
    }
    return true;
}

// Passes the outcome of a copy on to the transaction that may be under way.
bool reported(bool succeeded, std::string_view path) {
    if (!succeeded) xFileTransaction().fail(path);
    return succeeded;
}

// A name that ends in a colon is left alone, since C: with a backslash would mean the root and not
// the drive's current folder. An empty name stays empty and so means the current folder.
std::string asFolder(std::string_view folder) {
    const bool complete = folder.empty() || folder.find_last_of("\\/:") == folder.size() - 1;
    return std::string(folder) + (complete ? "" : "\\");
}

// Ten bytes give the words at 0 and 4, and the last two bytes do not count. The callers start from
// all ones and invert the result, which cancels out: a single word 5 gives 5.
std::uint32_t xorWords(ByteView data, std::uint32_t value) {
    for (std::size_t at = 0; const auto word = recordAt<UInt32>(data, at); at += sizeof(UInt32)) {
        value ^= *word;
    }
    return value;
}

}  // namespace

// Opens the file for reading to find out, so one that cannot be opened counts as absent.
bool xFileExists(std::string_view path) { return static_cast<bool>(xFile(path)); }

xFHANDLE xFileOpen(std::string_view path, int mode) { return dos::open(path, mode); }

bool xFileClose(xFHANDLE file) { return dos::close(file); }

int xFileRead(xFHANDLE file, ByteSpan buffer) { return dos::read(file, buffer); }

int xFileWrite(xFHANDLE file, ByteView data) { return dos::write(file, data); }

int xFileSeek(xFHANDLE file, int offset, int whence) { return dos::seek(file, offset, whence); }

int xFileLength(xFHANDLE file) { return dos::length(file); }

xFile::~xFile() { dos::discard(handle_); }

bool xFile::read(ByteSpan buffer) const { return xFileRead(handle_, buffer) == std::ssize(buffer); }

bool xFile::write(ByteView data) const { return xFileWrite(handle_, data) == std::ssize(data); }

// The handle is given up before it is closed, so the destructor does not discard it a second time.
bool xFile::close() { return xFileClose(release()); }

bool xFileDelete(std::string_view path) { return dos::remove(path); }

bool xFileMakeDir(std::string_view path) { return dos::makeFolder(path); }

bool xFileRemoveDir(std::string_view path) { return dos::removeFolder(path); }

std::optional<Bytes> xFileLoad(std::string_view path) { return dos::loadFile(path); }

bool xFileSave(std::string_view path, ByteView data) { return dos::saveFile(path, data); }

bool xFileSaveText(std::string_view path, std::string_view text) {
    std::string lines;
    for (const char c : text) {
        // Looks at the output so far, so an LF at the very start gets its CR too, and a CR LF pair
        // stays as it is.
        if (c == '\n' && !lines.ends_with('\r')) lines += '\r';
        lines += c;
    }
    return xFileSave(path, textBytes(lines));
}

int xFileReadLine(xFHANDLE file, std::string& line, int max) {
    line.clear();
    char c = 0;
    while (xFileRead(file, writableBytesOf(c)) == 1) {
        if (c == '\r') {
            // This read may meet the end of the file; the line before it still counts.
            xFileRead(file, writableBytesOf(c));
            return static_cast<int>(line.size());
        }
        // Characters beyond the limit are read but dropped, so the next call starts at the next
        // line and not in the rest of this one.
        if (std::ssize(line) < max - 1) line += c;
    }
    // Text after the last CR is a line too; only when none is left is this the end.
    return line.empty() ? -1 : static_cast<int>(line.size());
}

bool xFileReadVariable(std::string_view path, std::string_view key, std::string& value,
                       int& number) {
    const xFile file(path);
    const std::string start = strf("%s=", key);
    // An empty line has length 0 and does not end the search.
    for (std::string line; xFileReadLine(file.handle(), line, kVariableLineSize) >= 0;) {
        if (line.starts_with("//") || !equalNoCase(line.substr(0, start.size()), start)) continue;
        value = line.substr(start.size());
        // Nine digits fit an `int`, so 1234567890 is read as 123456789. When the text does not
        // start with a number, `number` keeps what the caller put there.
        std::sscanf(value.c_str(), "%9d", &number);
        return true;
    }
    return false;
}

bool xFileCopy(std::string_view source, std::string_view target) {
    const xFile from(source);
    // A source that does not open is reported under its own name, a later failure under the
    // target's. A length of -1 is refused by the count check in `xFileHandle2File`.
    return reported(static_cast<bool>(from), source) &&
           xFileHandle2File(from.handle(), target, xFileLength(from.handle()));
}

bool xFileHandle2File(xFHANDLE source, std::string_view target, int count) {
    xFile to(target, kOpenCreate);
    // The close has to come last: if a test before it fails, `to` is still open and its destructor
    // throws the new file away.
    return reported(to && count >= 0 && copyBytes(source, to.handle(), count) && to.close(),
                    target);
}

bool xFileFile2Handle(std::string_view source, xFHANDLE target) {
    const xFile from(source);
    return reported(from && copyBytes(from.handle(), target, xFileLength(from.handle())), source);
}

bool xFileCopyAll(std::string_view sourceFolder, std::string_view targetFolder) {
    const std::string from = asFolder(sourceFolder);
    const std::string to = asFolder(targetFolder);
    xFileTransaction transaction;
    // A failure here does not return but dooms the transaction, so `commit` gives false at the
    // end. The added dot names the folder itself and turns an empty name into the current folder.
    if (!dos::isFolder(from + ".")) transaction.fail(sourceFolder);
    if (!dos::isFolder(to + ".") && !xFileMakeDir(to)) transaction.fail(targetFolder);
    for (const std::string& name : xFileList(from + "*.*")) {
        // `xFileCopy` has already failed the transaction, so leaving the loop is enough.
        if (!xFileCopy(from + name, to + name)) break;
    }
    return transaction.commit();
}

bool xFileDeleteAll(std::string_view folder) {
    const std::string from = asFolder(folder);
    xFileTransaction transaction;
    for (const std::string& name : xFileList(from + "*.*")) {
        // A search still lists what the transaction has already deleted.
        if (!xFileDelete(from + name) && xFileExists(from + name)) transaction.fail(from + name);
    }
    return transaction.commit();
}

std::vector<std::string> xFileList(std::string_view pattern) {
    std::vector<std::string> names;
    for (const dos::Entry& entry : dos::find(pattern, dos::kFilesOnly)) names.push_back(entry.name);
    return names;
}

std::vector<std::string> xFileListFolders(std::string_view folder) {
    std::vector<std::string> names;
    for (const dos::Entry& entry : dos::find(asFolder(folder) + "*.*", dos::kFolderAttribute)) {
        // Leaves out the entries . and .. , which lead back to the folder itself and to its
        // parent.
        if (entry.isFolder() && !entry.name.starts_with('.')) names.push_back(entry.name);
    }
    return names;
}

// A failed open hands on -1, from which nothing is read, and the two inversions leave 0. An empty
// file gives 0 as well.
std::uint32_t xFileCRC32(std::string_view path) { return xHandleCRC32(xFile(path).handle()); }

std::uint32_t xHandleCRC32(xFHANDLE file) {
    std::uint32_t value = ~0u;
    Piece buffer;
    // The piece size is a multiple of four, so full pieces split no word and the value can be
    // carried from one to the next. A read error ends the loop just like the end of the file.
    for (int count = 0; (count = xFileRead(file, buffer)) > 0;) {
        value = xorWords(ByteView(buffer).first(count), value);
    }
    return ~value;
}

std::uint32_t xDataCRC32(ByteView data) { return ~xorWords(data, ~0u); }
