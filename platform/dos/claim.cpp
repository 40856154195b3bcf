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
std::string claimFile(std::string_view program) {
    return joined(currentHostFolder(), ".qk-running-" + std::string(program));
}

}  // namespace

FolderClaim::FolderClaim(std::string_view program) {
    const std::string host = claimFile(program);
    // Never through a link, and never waiting for a writer, whatever lies under the name.
    constexpr int kSafe = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    descriptor_ = ::open(host.c_str(), O_RDWR | O_CREAT | kSafe, 0666);
    if (descriptor_ < 0 && errno != ELOOP) descriptor_ = ::open(host.c_str(), O_RDONLY | kSafe);
    struct stat status {};
    if (descriptor_ >= 0 && (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    // A folder in which the claim cannot even be made is one in which nothing can be written.
    if (descriptor_ < 0) {
        held_ = true;
        return;
    }
    // The lock belongs to this open file: a second one conflicts with it in any process.
    held_ = flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
}

FolderClaim::~FolderClaim() {
    // The file stays: removing it would let a later copy lock a file that a newer one replaced.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace dos
