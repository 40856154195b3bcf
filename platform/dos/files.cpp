// Open files, and the failures that tests can ask of them.
#include "platform/dos/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <map>

#include "platform/base/text.h"
#include "platform/dos/changes.h"
#include "platform/dos/faults.h"
#include "platform/dos/journal.h"
#include "platform/host/host.h"

namespace dos {
namespace {

constexpr int kFailed = -1;
constexpr int kReadAhead = 16384;

// One record serves both uses: a file being created has a temporary name, and a file being read
// has none.
struct OpenFile {
    int descriptor = kFailed;
    // Kept here because pread and pwrite do not move the descriptor's own offset.
    int position = 0;
    // For reading, the size found at opening; for a new file, the end of the farthest write.
    int length = 0;

    // Reading: a stretch of the file.
    Bytes ahead;
    int aheadStart = 0;

    // Creating.
    std::string temporary;
    std::string host;
    std::string path;
    bool spoilt = false;

    bool isNew() const { return !temporary.empty(); }
};

// By descriptor plus one, which makes every handle positive.
std::map<int, OpenFile> l_files;

int l_stepsToFailure = 0;
bool l_stepFailed = false;
std::vector<std::string> l_failingEndings;

// Counts one step. After failWriteStep(2) the first call lowers the count to 1 and passes, the
// second reaches 0 and fails, and later ones pass again.
bool stepFails() {
    if (l_stepsToFailure <= 0 || --l_stepsToFailure > 0) return false;
    l_stepFailed = true;
    return true;
}

bool openFails(std::string_view path) {
    return std::ranges::any_of(l_failingEndings, [&](const std::string& ending) {
        return upperCase(path).ends_with(ending);
    });
}

OpenFile* fileOf(int handle) {
    const auto found = l_files.find(handle);
    return found == l_files.end() ? nullptr : &found->second;
}

int keep(OpenFile file) {
    const int handle = file.descriptor + 1;
    l_files[handle] = std::move(file);
    return handle;
}

int openToRead(std::string_view path) {
    const std::optional<Place> place = locate(path);
    if (!place || openFails(path)) return kFailed;
    // Not blocking, since a pipe under that name would wait for its writer.
    const int descriptor =
        ::open(contentOf(place->host).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // A file whose deletion is held ends here too, since contentOf gives an empty name for it.
    if (descriptor < 0) return kFailed;
    struct stat status {};
    // Positions and lengths are ints, so a larger file is refused, as is anything but a plain
    // file.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > INT_MAX) {
        ::close(descriptor);
        return kFailed;
    }
    return keep({.descriptor = descriptor, .length = static_cast<int>(status.st_size)});
}

int create(std::string_view path) {
    const std::optional<Place> place = locateForChange(path);
    // stepFails stands first so that every attempt to create counts as a step, even one refused
    // for another reason.
    if (stepFails() || openFails(path) || !place || !canBeReplaced(place->host)) return kFailed;
    // Paired with one release: below if the open fails, otherwise in finish or discard.
    journal::holdTemporaries();
    const std::string temporary = journal::temporaryBeside(place->host);
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0) {
        journal::releaseTemporaries();
        return kFailed;
    }
    struct stat old {};
    // The new file takes over the permissions of the one it will replace.
    if (stat(place->host.c_str(), &old) == 0) fchmod(descriptor, old.st_mode & ACCESSPERMS);
    return keep({.descriptor = descriptor,
                 .temporary = temporary,
                 .host = place->host,
                 .path = std::string(path)});
}

// Repeats pread or pwrite until all is done or the file ends. Returns the count, or a failure.
template <class Call, class Span>
int transfer(Call call, const OpenFile& file, Span bytes, int offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = call(file.descriptor, &bytes[done], bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        // For a read this is the end of the file, so the count returned may fall short of the
        // request.
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return kFailed;
        if (count > 0) done += count;
    }
    return static_cast<int>(done);
}

// Serves small reads from a stretch of up to kReadAhead bytes that starts at the position of the
// refill. With 100-byte reads in a long file, the first 163 share one pread; the next would run to
// 16400, past 16384, so it refills from 16300. The caller has already cut the buffer to what is
// left of the file.
int readBuffered(OpenFile& file, ByteSpan buffer) {
    if (file.position < file.aheadStart ||
        file.position + std::ssize(buffer) > file.aheadStart + std::ssize(file.ahead)) {
        file.ahead.resize(std::min(kReadAhead, file.length - file.position));
        file.aheadStart = file.position;
        const int count = transfer(pread, file, ByteSpan(file.ahead), file.position);
        // A failed read empties the stretch, so that no later read takes its bytes for the file's.
        file.ahead.resize(std::max(count, 0));
        if (count < 0) return kFailed;
    }
    const ByteView ready = ByteView(file.ahead).subspan(file.position - file.aheadStart);
    const std::size_t count = std::min(ready.size(), buffer.size());
    std::copy_n(ready.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

// Flushing comes before the rename, so that the target's name does not lead to content that has
// not reached the disk. The close runs even for a spoilt file, to free the descriptor.
bool finish(const OpenFile& file) {
    // In a transaction the commit flushes all its files at once, before the journal names them.
    const bool whole = !stepFails() && !file.spoilt &&
                       (isScratch(file.host) || isHeld() || fsync(file.descriptor) == 0);
    const bool closed = ::close(file.descriptor) == 0;
    const bool placed = whole && closed && putInPlace(file.temporary, file.host, file.path);
    if (!placed) {
        unlink(file.temporary.c_str());
        noteFailure(file.path);
    }
    journal::releaseTemporaries();
    return placed;
}

}  // namespace

int open(std::string_view path, int mode) {
    host::presentIfDue();  // a wait box is often followed by nothing but work on files
    if (mode != kOpenCreate) return mode == kOpenRead ? openToRead(path) : kFailed;
    const int handle = create(path);
    // Only a failed creation dooms a transaction; a file that cannot be opened for reading does
    // not.
    if (handle < 0) noteFailure(path);
    return handle;
}

bool close(int handle) {
    // The handle leaves the table first, so it is gone even when the close fails.
    const auto entry = l_files.extract(handle);
    if (!entry) return false;
    const OpenFile& file = entry.mapped();
    return file.isNew() ? finish(file) : ::close(file.descriptor) == 0;
}

// Unlike a failed close, this does not doom a transaction.
void discard(int handle) {
    const auto entry = l_files.extract(handle);
    if (!entry) return;
    ::close(entry.mapped().descriptor);
    if (!entry.mapped().isNew()) return;
    unlink(entry.mapped().temporary.c_str());
    journal::releaseTemporaries();
}

int read(int handle, ByteSpan buffer) {
    OpenFile* file = fileOf(handle);
    if (!file || file->isNew()) return kFailed;
    // A seek may have gone past the end, which leaves 0 and not a negative count.
    const std::size_t left = std::max(file->length - file->position, 0);
    buffer = buffer.first(std::min(buffer.size(), left));
    if (buffer.empty()) return 0;
    const int count = buffer.size() < kReadAhead ? readBuffered(*file, buffer)
                                                 : transfer(pread, *file, buffer, file->position);
    if (count > 0) file->position += count;
    return count;
}

int write(int handle, ByteView data) {
    OpenFile* file = fileOf(handle);
    if (!file || !file->isNew()) return kFailed;
    if (stepFails() || std::ssize(data) > INT_MAX - file->position ||
        transfer(pwrite, *file, data, file->position) != std::ssize(data)) {
        // A short or failed write cannot be made good by later ones: the mark makes close drop the
        // file.
        file->spoilt = true;
        noteFailure(file->path);
        return kFailed;
    }
    file->position += static_cast<int>(data.size());
    // An empty write past the end does not lengthen the file: after a seek to 100 in a new file,
    // its length stays 0.
    if (!data.empty()) file->length = std::max(file->length, file->position);
    return static_cast<int>(data.size());
}

int seek(int handle, int offset, int whence) {
    OpenFile* file = fileOf(handle);
    if (!file || whence < kFromStart || whence > kFromEnd) return kFailed;
    const std::int64_t origins[] = {0, file->position, file->length};
    // Summed in 64 bits, so that a large offset is caught by the range test instead of
    // overflowing. A position past the end is allowed.
    const std::int64_t position = origins[whence] + offset;
    if (position < 0 || position > INT_MAX) return kFailed;
    return file->position = static_cast<int>(position);
}

int length(int handle) {
    const OpenFile* file = fileOf(handle);
    return file ? file->length : kFailed;
}

std::optional<Bytes> loadFile(std::string_view path) {
    const int handle = open(path, kOpenRead);
    if (handle < 0) return std::nullopt;
    Bytes bytes(length(handle));
    // An empty file counts as whole and gives empty bytes, not a failure.
    const bool whole = read(handle, bytes) == std::ssize(bytes);
    close(handle);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

bool saveFile(std::string_view path, ByteView data) {
    const int handle = open(path, kOpenCreate);
    // The result can be ignored: a failed write spoils the file, and a handle of -1 is refused by
    // both calls, so close reports either failure.
    write(handle, data);
    return close(handle);
}

namespace faults {

void failWriteStep(int n) {
    l_stepsToFailure = n;
    l_stepFailed = false;
}

bool writeStepFailed() { return l_stepFailed; }

void failOpen(std::string_view ending) { l_failingEndings.push_back(upperCase(ending)); }

void clear() {
    // This also resets what writeStepFailed reports.
    failWriteStep(0);
    l_failingEndings.clear();
}

}  // namespace faults
}  // namespace dos
