// Compressed entries: files that follow each other in an open file, each as the length of its
// name, the name, the packed size and the packed data. Packed data is made in a temporary file of
// the program's own in the current folder (`xScratchName`), which no call leaves behind, and is
// expanded straight from the archive.
#pragma once

#include <string>
#include <string_view>

#include "library/files/file.h"

constexpr int kZipDone = 0;
constexpr int kZipNoEntry = -1;  // no such file, or the stream has ended
constexpr int kZipNotRead = 1;   // the source, or the archive, could not be read
constexpr int kZipNotWritten = 2;

// Plus the decompressor's error. An entry that is cut short or badly named counts as bad data.
constexpr int kZipDamaged = 1000;

// Takes the work area, in a block if it must: 0, or the error number for no memory. Closing is
// always safe.
int xInitZip();
int xCloseZip();

// The folder, with its trailing backslash, that is put in front of entry names.
void xZipPrefix(std::string_view folder);

// Appends the file of that name as an entry. The name must be a plain 8.3 name.
int xZipFile2File(std::string_view name, xFHANDLE archive);

// The name of the next entry, which is not passed. Empty if there is no sound one.
std::string xUnzipNextName(xFHANDLE archive);

// Each of these passes the next entry. Its name must be a plain 8.3 name. A failed extraction
// leaves no file, and an older one of that name as it was.
int xUnzipSkipFile(xFHANDLE archive);
int xUnzipFile2File(xFHANDLE archive);

// Expands the entry of that name, whatever its case, which must fit `target`.
int xUnzipFile2Mem(std::string_view path, std::string_view name, ByteSpan target);

// What the compressor calls to read, to write to a file and to write to memory during the calls
// above. Each gives the number of bytes, or -1.
int READBUFF(ByteSpan buffer);
int WRITEBUFF(ByteView data);
int MWRITEBUFF(ByteView data);
