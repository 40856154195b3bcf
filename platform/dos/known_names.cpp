// The names in the folders that paths lead through, kept as the host reports each change to them,
// by this program or any other, so that a name in another case is found without reading a large
// folder for every new file. Only a local file system reports every change: on a network drive
// another machine changes a folder without a word, so there the folder is read as it was before.
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <unordered_map>

#include "platform/base/text.h"
#include "platform/dos/faults.h"
#include "platform/dos/places.h"

namespace dos {
namespace {

faults::Notices l_notices = faults::Notices::Host;

// The file systems whose every change, from whichever process, this host sees and reports. Any
// other, above all those that another machine changes (network shares, user-space and virtual
// machine file systems), is read afresh.
bool reportsEveryChange(const std::string& folder) {
    if (l_notices != faults::Notices::Host) return l_notices == faults::Notices::Missed;
    struct statfs status {};
    if (statfs(folder.c_str(), &status) != 0) return false;
    constexpr long kZfs = 0x2fc12fc1;
    constexpr long kNtfs = 0x7366746e;
    constexpr long kBcachefs = 0xca451a4e;
    constexpr long kLocal[] = {EXT4_SUPER_MAGIC,
                               XFS_SUPER_MAGIC,
                               BTRFS_SUPER_MAGIC,
                               TMPFS_MAGIC,
                               RAMFS_MAGIC,
                               F2FS_SUPER_MAGIC,
                               OVERLAYFS_SUPER_MAGIC,
                               REISERFS_SUPER_MAGIC,
                               NILFS_SUPER_MAGIC,
                               kZfs,
                               kBcachefs,
                               MSDOS_SUPER_MAGIC,
                               EXFAT_SUPER_MAGIC,
                               kNtfs,
                               ISOFS_SUPER_MAGIC,
                               UDF_SUPER_MAGIC,
                               SQUASHFS_MAGIC,
                               EROFS_SUPER_MAGIC_V1};
    return std::ranges::find(kLocal, static_cast<long>(status.f_type)) != std::end(kLocal);
}

constexpr std::size_t kMostFolders = 16;
constexpr std::uint32_t kWatched = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::uint32_t kGone = IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;

struct Identity {
    dev_t device = 0;
    ino_t node = 0;

    bool operator==(const Identity&) const = default;
};

std::optional<Identity> identityOf(const std::string& host) {
    struct stat status {};
    if (stat(host.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

struct KnownFolder {
    Identity identity;
    std::unordered_multimap<std::string, std::string> names;  // by the name in upper case

    auto spelt(const std::string& name) {
        const auto [first, last] = names.equal_range(upperCase(name));
        const auto found =
            std::find_if(first, last, [&](const auto& each) { return each.second == name; });
        return found == last ? names.end() : found;
    }
    void add(const std::string& name) {
        if (spelt(name) == names.end()) names.emplace(upperCase(name), name);
    }
    void drop(const std::string& name) {
        if (const auto found = spelt(name); found != names.end()) names.erase(found);
    }
};

struct Known {
    int notices = -1;  // where the host reports the changes; -1 before the first look
    bool unavailable = false;
    std::unordered_map<int, KnownFolder> folders;  // by watch
    std::unordered_map<std::string, int> watches;  // by host path; a folder may have several
};

Known l_known;

void forget(int watch) {
    l_known.folders.erase(watch);
    std::erase_if(l_known.watches, [watch](const auto& each) { return each.second == watch; });
    inotify_rm_watch(l_known.notices, watch);
}

void forgetAll() {
    close(l_known.notices);
    l_known = {};
}

void take(const inotify_event& event) {
    if (l_notices != faults::Notices::Host) return;
    if ((event.mask & IN_Q_OVERFLOW) != 0) return forgetAll();
    const auto found = l_known.folders.find(event.wd);
    if (found == l_known.folders.end()) return;
    if ((event.mask & kGone) != 0) return forget(event.wd);
    const std::string name(event.len > 0 ? event.name : "");
    if ((event.mask & (IN_CREATE | IN_MOVED_TO)) != 0) found->second.add(name);
    if ((event.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) found->second.drop(name);
}

// Brings every known folder up to date with what has happened to it so far.
bool takeNotices() {
    if (l_known.unavailable) return false;
    if (l_known.notices < 0) {
        l_known.notices = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        l_known.unavailable = l_known.notices < 0;
        return !l_known.unavailable;
    }
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t count = read(l_known.notices, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && errno == EAGAIN) return true;
        for (ssize_t at = 0; at < count && l_known.notices >= 0;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            take(*event);
        }
        // After a lost notice nothing known can be trusted.
        if (count <= 0) forgetAll();
        if (l_known.notices < 0) return takeNotices();
    }
}

// Watched before it is read, so that no change between the two is missed.
KnownFolder* learn(const std::string& folder, Identity identity) {
    if (l_known.folders.size() >= kMostFolders) forget(l_known.folders.begin()->first);
    const int watch = inotify_add_watch(l_known.notices, folder.c_str(), kWatched);
    if (watch < 0) return nullptr;
    const auto [entry, isNew] = l_known.folders.try_emplace(watch);
    l_known.watches[folder] = watch;
    KnownFolder& known = entry->second;
    if (!isNew) return known.identity == identity ? &known : nullptr;
    known.identity = identity;
    for (const std::string& name : namesIn(folder)) known.add(name);
    if (identityOf(folder) == identity) return &known;
    forget(watch);
    return nullptr;
}

KnownFolder* knownFolder(const std::string& folder) {
    if (!takeNotices()) return nullptr;
    const std::optional<Identity> identity = identityOf(folder);
    if (!identity) return nullptr;
    if (const auto found = l_known.watches.find(folder); found != l_known.watches.end()) {
        KnownFolder& known = l_known.folders.at(found->second);
        // A folder on the way may have been renamed, and another put in its place.
        if (known.identity == *identity) return &known;
        forget(found->second);
    }
    return reportsEveryChange(folder) ? learn(folder, *identity) : nullptr;
}

}  // namespace

std::optional<std::string> nameInAnyCase(const std::string& folder, std::string_view name) {
    const std::string wanted = upperCase(name);
    std::optional<std::string> first;
    const auto consider = [&](const std::string& other) {
        if (upperCase(other) == wanted && (!first || other < *first)) first = other;
    };
    if (KnownFolder* known = knownFolder(folder)) {
        const auto [from, to] = known->names.equal_range(wanted);
        std::for_each(from, to, [&](const auto& each) { consider(each.second); });
        struct stat status {};
        if (!first || lstat(joined(folder, *first).c_str(), &status) == 0) return first;
        // A notice went astray: read the folder afresh, and learn it again at the next look.
        forget(l_known.watches.at(folder));
        first.reset();
    }
    std::ranges::for_each(namesIn(folder), consider);
    return first;
}

namespace faults {

void setNotices(Notices notices) {
    l_notices = notices;
    if (l_known.notices >= 0) forgetAll();
}

}  // namespace faults

}  // namespace dos
