/*
 * Packs files into an archive and expands them from it, to a file or to memory. The compressor
 * reaches its data through callbacks, so the open files, the remaining input and the memory target
 * are globals that must be set before each run, and only one run can be under way. Packing goes
 * through a scratch file because the packed size stands in front of the data; expanding reads the
 * archive directly, held to the entry's length. `xInitZip` has to come before packing or
 * expanding, while naming and skipping entries need no work area.
 */
#include "library/files/zip.h"

#include "library/core/errors.h"
#include "library/core/startup.h"
#include "library/emm/memory.h"
#include "platform/base/text.h"
#include "platform/compression/compression.h"

namespace {

constexpr int kWorkAreaSize = 35256;
constexpr int kLongestName = 80;
// Has the same number as bad data found by the decompressor, so a caller sees no difference
// between a broken header and broken contents.
constexpr int kBadEntry = kZipDamaged + compression::kBadData;

std::string l_zipPrefix;
// Null means that there is no work area, which is what the calls below test. With a block it
// serves only as that mark, and `workArea` locks the block to get at the memory.
std::uint8_t* zipBuffer = nullptr;
bool l_zipInEms = false;
xMHANDLE l_zipBlock = 0;

xFHANDLE InFile = -1;
int l_inLeft = -1;  // how much of `InFile` the read callback may still read; -1 for all of it
xFHANDLE OutFile = -1;
bool l_writeFailed = false;
ByteSpan zMem;  // what is left of the memory target

struct Entry {
    std::string name;
    int packedSize = 0;
};

std::string scratchName() { return xScratchName('Z', 0); }

// The scratch file lasts for one call, however that ends.
struct ScratchRemover {
    ~ScratchRemover() { xFileDelete(scratchName()); }
};

ByteSpan workArea() {
    return l_zipInEms ? xLockBytes(l_zipBlock) : ByteSpan(zipBuffer, kWorkAreaSize);
}

template <Record T>
bool readField(xFHANDLE file, T& field) {
    return xFileRead(file, writableBytesOf(field)) == sizeof(T);
}

int bytesLeft(xFHANDLE file) { return xFileLength(file) - xFileSeek(file, 0, kFromHere); }

// Leaves the file at the entry's data.
int readEntry(xFHANDLE archive, Entry& entry) {
    // A stream that stops exactly between two entries has ended normally and is not damaged.
    if (bytesLeft(archive) <= 0) return kZipNoEntry;
    UInt16 nameLength;
    // The length is checked before it decides how much is read into `name`.
    if (!readField(archive, nameLength) || nameLength > kLongestName) return kBadEntry;

    Text<kLongestName> name;
    Int32 packedSize;
    if (xFileRead(archive, writableBytesOf(name).first(nameLength)) != nameLength ||
        !readField(archive, packedSize)) {
        return kBadEntry;
    }
    entry = {name.str(), packedSize};
    // The stored length counts a closing zero, so A.TXT has length 6 but a name of 5; a name as
    // long as its field lacks the zero. The size check keeps a skip or an expansion within the
    // archive.
    const bool sound = std::ssize(entry.name) < nameLength && dos::isPlainFileName(entry.name) &&
                       packedSize >= 0 && packedSize <= bytesLeft(archive);
    return sound ? kZipDone : kBadEntry;
}

// All of an entry but its data.
bool writeEntry(xFHANDLE archive, const Entry& entry) {
    Bytes head;
    append(head, bytesOf(UInt16(static_cast<int>(entry.name.size()) + 1)));
    append(head, textBytes(entry.name));
    head.push_back(0);
    append(head, bytesOf(Int32(entry.packedSize)));
    return xFileWrite(archive, head) == std::ssize(head);
}

int resultOf(compression::Result result) {
    return result == compression::kDone ? kZipDone : kZipDamaged + result;
}

// Runs the compressor or the decompressor from one file into another, which it then closes. The
// source is read from where it stands, `length` bytes of it, or to its end.
int convert(decltype(compression::implode) operation, xFHANDLE from, xFile& to, int length = -1) {
    InFile = from;
    l_inLeft = length;
    OutFile = to.handle();
    l_writeFailed = false;
    const compression::Result result = operation(READBUFF, WRITEBUFF, workArea());
    // Either callback can stop the run, and the flag tells which of them it was.
    if (result == compression::kAborted) return l_writeFailed ? kZipNotWritten : kZipNotRead;
    // On a failure `to` stays open, so the destructor in the caller throws the partial file away.
    if (result != compression::kDone) return resultOf(result);
    return to.close() ? kZipDone : kZipNotWritten;
}

}  // namespace

int READBUFF(ByteSpan buffer) {
    // With 100 bytes left, a request for 4096 becomes one for 100 and the next one gives 0, as at
    // the end of a file. Without this the decompressor could read into the following entry.
    if (l_inLeft >= 0) buffer = buffer.first(std::min(buffer.size(), std::size_t(l_inLeft)));
    const int count = xFileRead(InFile, buffer);
    // A failed read gives -1, which must not raise the count.
    if (l_inLeft >= 0 && count > 0) l_inLeft -= count;
    return count;
}

int WRITEBUFF(ByteView data) {
    const int count = xFileWrite(OutFile, data);
    if (count != std::ssize(data)) l_writeFailed = true;
    return count;
}

int MWRITEBUFF(ByteView data) {
    // Data that does not fit is refused as a whole, so nothing is written past the target.
    if (data.size() > zMem.size()) return -1;
    std::ranges::copy(data, zMem.begin());
    zMem = zMem.subspan(data.size());
    return static_cast<int>(data.size());
}

int xInitZip() {
    // Gives back an earlier work area first. This also clears the prefix, so `xZipPrefix` belongs
    // after this call.
    xCloseZip();
    zipBuffer = xAllocMem(kWorkAreaSize);
    if (zipBuffer != nullptr) return kNoError;

    // A block is taken only when ordinary memory cannot be had.
    l_zipBlock = emmAlloc32();
    if (l_zipBlock == 0) return kErrBufferMemory;
    l_zipInEms = true;
    zipBuffer = g_emmAddress;
    return kNoError;
}

int xCloseZip() {
    if (std::exchange(l_zipInEms, false)) {
        emmFree(l_zipBlock);
    } else {
        xFreeMem(zipBuffer);
    }
    zipBuffer = nullptr;
    l_zipPrefix.clear();
    return kNoError;
}

void xZipPrefix(std::string_view folder) { l_zipPrefix = folder; }

int xZipFile2File(std::string_view name, xFHANDLE archive) {
    if (zipBuffer == nullptr) return kErrBufferMemory;
    const xFile source(strf("%s%s", l_zipPrefix, name));
    if (!source) return kZipNoEntry;
    if (!dos::isPlainFileName(name)) return kZipNotRead;  // its entry could never be extracted

    // Declared before `packed` and so destroyed after it: the scratch file is no longer open when
    // it is deleted.
    const ScratchRemover remover;
    xFile packed(scratchName(), kOpenCreate);
    if (!packed) return kZipNotWritten;
    if (const int result = convert(compression::implode, source.handle(), packed)) return result;

    // The scratch file is opened again to learn its length. If that fails the length is -1, and
    // nothing is added to the archive.
    const Entry entry{std::string(name), xFileLength(xFile(scratchName()).handle())};
    const bool written = entry.packedSize >= 0 && writeEntry(archive, entry) &&
                         xFileFile2Handle(scratchName(), archive);
    return written ? kZipDone : kZipNotWritten;
}

std::string xUnzipNextName(xFHANDLE archive) {
    const int start = xFileSeek(archive, 0, kFromHere);
    Entry entry;
    const int result = readEntry(archive, entry);
    // The position is restored after a failure too, so looking ahead does not move the archive.
    xFileSeek(archive, start, kFromStart);
    return result == kZipDone ? entry.name : "";
}

int xUnzipSkipFile(xFHANDLE archive) {
    Entry entry;
    const int result = readEntry(archive, entry);
    if (result == kZipDone) xFileSeek(archive, entry.packedSize, kFromHere);
    return result;
}

int xUnzipFile2File(xFHANDLE archive) {
    if (zipBuffer == nullptr) return kErrBufferMemory;
    Entry entry;
    if (const int result = readEntry(archive, entry); result != kZipDone) return result;

    // The data is expanded straight from the archive, and what follows it is never read.
    const int end = xFileSeek(archive, 0, kFromHere) + entry.packedSize;
    xFile target(l_zipPrefix + entry.name, kOpenCreate);
    const int result =
        target ? convert(compression::explode, archive, target, entry.packedSize) : kZipNotWritten;
    xFileSeek(archive, end, kFromStart);
    return result;
}

int xUnzipFile2Mem(std::string_view path, std::string_view name, ByteSpan target) {
    if (zipBuffer == nullptr) return kErrBufferMemory;
    const xFile archive(path);
    if (!archive) return kZipNoEntry;
    Entry entry;
    // The step runs only after a name that did not match, and skips that entry's data. When the
    // entries run out, `readEntry` ends the loop with `kZipNoEntry`.
    for (;; xFileSeek(archive.handle(), entry.packedSize, kFromHere)) {
        if (const int result = readEntry(archive.handle(), entry)) return result;
        if (equalNoCase(entry.name, name)) break;
    }
    InFile = archive.handle();
    l_inLeft = entry.packedSize;
    zMem = target;
    return resultOf(compression::explode(READBUFF, MWRITEBUFF, workArea()));
}
