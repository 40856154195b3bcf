#include "platform/dos/claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/dos/places.h"

namespace dos {
namespace {

// A name that does not fit 8.3, so no search lists it and no program can open it.
constexpr std::string_view kClaimPrefix = ".qk-running-";

// Never through a link, and never waiting for a writer, whatever lies under the name.
constexpr int kSafe = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

// Nothing but a plain file serves as a claim.
int openClaim(const std::string& host, bool create) {
    int descriptor = create ? ::open(host.c_str(), O_RDWR | O_CREAT | kSafe, kNewFileMode) : -1;
    if (descriptor < 0 && errno != ELOOP) descriptor = ::open(host.c_str(), O_RDONLY | kSafe);
    struct stat status {};
    if (descriptor >= 0 && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Held while a claim is made or the claims are read, so that a program that starts is never
// taken for one that has gone.
class ClaimsLock {
public:
    ClaimsLock()
        : descriptor_(::open(currentHostFolder().c_str(), O_RDONLY | O_DIRECTORY | kSafe)) {
        while (descriptor_ >= 0 && flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~ClaimsLock() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    ClaimsLock(const ClaimsLock&) = delete;
    ClaimsLock& operator=(const ClaimsLock&) = delete;

private:
    int descriptor_;
};

}  // namespace

FolderClaim::FolderClaim(std::string_view program, char scratchTag) {
    const ClaimsLock lock;
    descriptor_ = openClaim(
        joined(currentHostFolder(), std::string(kClaimPrefix) + std::string(program)), true);
    // A folder in which the claim cannot even be made is one in which nothing can be written.
    if (descriptor_ < 0) {
        held_ = true;
        return;
    }
    // The lock belongs to this open file: a second one conflicts with it in any process.
    held_ = flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
    // The claim says whose scratch files a later start may remove once this program has gone.
    if (held_ && scratchTag != 0 && pwrite(descriptor_, &scratchTag, 1, 0) == 1) {
        static_cast<void>(ftruncate(descriptor_, 1));
    }
}

FolderClaim::~FolderClaim() {
    // The file stays: removing it would let a later copy lock a file that a newer one replaced.
    if (descriptor_ >= 0) ::close(descriptor_);
}

void forIdlePrograms(const std::function<void(char scratchTag)>& tidy) {
    const ClaimsLock lock;
    for (const std::string& name : namesIn(currentHostFolder())) {
        if (!name.starts_with(kClaimPrefix)) continue;
        const int descriptor = openClaim(joined(currentHostFolder(), name), false);
        if (descriptor < 0) continue;
        char tag = 0;
        // A tag is a capital letter: anything else, such as a wildcard, names no program.
        if (flock(descriptor, LOCK_SH | LOCK_NB) == 0 && pread(descriptor, &tag, 1, 0) == 1 &&
            tag >= 'A' && tag <= 'Z') {
            tidy(tag);
        }
        ::close(descriptor);
    }
}

}  // namespace dos
