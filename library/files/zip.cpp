#include "library/files/zip.h"

#include "library/core/errors.h"
#include "library/emm/memory.h"
#include "platform/base/text.h"
#include "platform/compression/compression.h"

namespace {

constexpr int kWorkAreaSize = 35256;
constexpr int kLongestName = 80;
constexpr int kBadEntry = kZipDamaged + compression::kBadData;

std::string l_zipPrefix;
std::uint8_t* zipBuffer = nullptr;

struct Entry {
    std::string name;
    int packedSize = 0;
};

ByteSpan workArea() { return {zipBuffer, kWorkAreaSize}; }

template <Record T>
bool readField(xFHANDLE file, T& field) {
    return xFileRead(file, writableBytesOf(field)) == sizeof(T);
}

int bytesLeft(xFHANDLE file) { return xFileLength(file) - xFileSeek(file, 0, kFromHere); }

// Leaves the file at the entry's data.
int readEntry(xFHANDLE archive, Entry& entry) {
    if (bytesLeft(archive) <= 0) return kZipNoEntry;
    UInt16 nameLength;
    if (!readField(archive, nameLength) || nameLength > kLongestName) return kBadEntry;

    Text<kLongestName> name;
    Int32 packedSize;
    if (xFileRead(archive, writableBytesOf(name).first(nameLength)) != nameLength ||
        !readField(archive, packedSize)) {
        return kBadEntry;
    }
    entry = {name.str(), packedSize};
    const bool sound = std::ssize(entry.name) < nameLength && dos::isPlainFileName(entry.name) &&
                       packedSize >= 0 && packedSize <= bytesLeft(archive);
    return sound ? kZipDone : kBadEntry;
}

// Expands the entry's data, and leaves the file behind it.
int expand(xFHANDLE archive, const Entry& entry, const compression::WriteFn& write) {
    if (zipBuffer == nullptr) return kErrBufferMemory;
    int left = entry.packedSize;
    const auto read = [&](ByteSpan buffer) {
        const int count =
            xFileRead(archive, buffer.first(std::min<std::size_t>(buffer.size(), left)));
        left -= std::max(count, 0);
        return count;
    };
    const compression::Result result = compression::explode(read, write, workArea());
    xFileSeek(archive, left, kFromHere);
    return result == compression::kDone ? kZipDone : kZipDamaged + result;
}

}  // namespace

int xInitZip() {
    l_zipPrefix.clear();
    if (zipBuffer == nullptr) zipBuffer = xAllocMem(kWorkAreaSize);
    return zipBuffer == nullptr ? kErrBufferMemory : 0;
}

int xCloseZip() {
    xFreeMem(std::exchange(zipBuffer, nullptr));
    return 0;
}

void xZipPrefix(std::string_view folder) { l_zipPrefix = folder; }

int xZipFile2File(std::string_view name, xFHANDLE archive) {
    if (zipBuffer == nullptr) return kErrBufferMemory;
    const xFile source(strf("%s%s", l_zipPrefix, name));
    if (!source) return kZipNoEntry;

    Bytes packed;
    const auto read = [&](ByteSpan buffer) { return xFileRead(source.handle(), buffer); };
    const auto write = [&](ByteView data) {
        append(packed, data);
        return static_cast<int>(data.size());
    };
    if (compression::implode(read, write, workArea()) != compression::kDone) return kZipNotRead;

    Bytes entry;
    append(entry, bytesOf(UInt16(static_cast<int>(name.size()) + 1)));
    append(entry, textBytes(name));
    entry.push_back(0);
    append(entry, bytesOf(Int32(static_cast<int>(packed.size()))));
    append(entry, packed);
    return xFileWrite(archive, entry) == std::ssize(entry) ? kZipDone : kZipNotWritten;
}

int xUnzipSkipFile(xFHANDLE archive) {
    Entry entry;
    const int result = readEntry(archive, entry);
    if (result == kZipDone) xFileSeek(archive, entry.packedSize, kFromHere);
    return result;
}

int xUnzipFile2File(xFHANDLE archive) {
    Entry entry;
    if (const int result = readEntry(archive, entry); result != kZipDone) return result;

    xFile target(l_zipPrefix + entry.name, kOpenCreate);
    bool written = static_cast<bool>(target);
    const int result = expand(archive, entry, [&](ByteView data) {
        written = written && target.write(data);
        return written ? static_cast<int>(data.size()) : -1;
    });
    if (!written) return kZipNotWritten;
    if (result != kZipDone) return result;
    return target.close() ? kZipDone : kZipNotWritten;
}

int xUnzipFile2Mem(std::string_view path, std::string_view name, ByteSpan target) {
    const xFile archive(path);
    if (!archive) return kZipNoEntry;
    Entry entry;
    for (;;) {
        if (const int result = readEntry(archive.handle(), entry); result != kZipDone)
            return result;
        if (equalNoCase(entry.name, name)) break;
        xFileSeek(archive.handle(), entry.packedSize, kFromHere);
    }
    return expand(archive.handle(), entry, [&](ByteView data) {
        if (data.size() > target.size()) return -1;
        std::ranges::copy(data, target.begin());
        target = target.subspan(data.size());
        return static_cast<int>(data.size());
    });
}
