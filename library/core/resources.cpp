/*
 * Finds resources by type and number in a container file and hands out views of their bytes.
 * `xInitResources` reads the directory into `l_resDir` and `l_members` and preloads the flagged
 * members; the others are read into the one shared `l_resBuffer` whenever they are asked for.
 * Lookups go through `findResource`, which checks that every resource of a member lies inside its
 * payload before it gives one out. The bitmap set in force decides which bitmap type is preloaded
 * and searched.
 */
#include "library/core/resources.h"

#include <map>
#include <unordered_map>

#include "library/core/errors.h"
#include "library/emm/memory.h"
#include "platform/kit/kit.h"

// A view, not a copy. If the member was not preloaded it points into `l_resBuffer`, where the next
// load overwrites it; `xCloseResources` ends it in any case.
ByteSpan g_res;
int g_rsize = 0;

namespace {

constexpr int kLargestInSmallBlock = 15999;

// A member with its payload in `memory` or in `block` once it has been preloaded.
struct Member {
    xRESMEMBER record;
    int size = 0;
    Bytes memory;
    xBlock block;

    bool isLoaded() const { return size > 0; }
    ByteSpan payload() { return block ? block.lock().first(size) : ByteSpan(memory); }
};

struct DirectoryEntry {
    int type = 0;
    int id = 0;  // of a member that holds one resource
    Member* member = nullptr;
};

// Where a resource lies in a payload.
struct Extent {
    int id = 0;
    int offset = 0;
    int size = 0;
};

struct Preloaded {
    Member* member = nullptr;
    Extent extent;
};

std::string l_resFile = "RESOURCE.FGI";
int l_bitmapSet = 0;
// The directory and `l_foundBefore` keep pointers to these members. A `std::map` leaves its
// elements in place as it grows, which a vector would not.
std::map<int, Member> l_members;  // by the offset of their record, which entries may share
std::vector<DirectoryEntry> l_resDir;
Bytes l_resBuffer;
int l_resBufferUsed = 0;
std::unordered_map<std::int64_t, Preloaded> l_foundBefore;

class Container {
public:
    // Opens whatever `l_resFile` names at that moment, so a path set after `xInitResources`
    // already applies to members that are loaded on demand.
    Container() : handle_(fg_open(l_resFile)) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container() {
        if (handle_ != 0) fg_close(handle_);
    }

    // The member's lead, with its payload next to be read. Nothing if that could not be whole.
    std::optional<xRESLEAD> seek(std::string_view member) const {
        if (handle_ == 0) return std::nullopt;
        // What the member can hold behind its 12-byte lead. With 112 bytes there is room for 100,
        // and a lead that claims 101 is refused; a member shorter than a lead gives a negative
        // number.
        const int room = fg_filesize(member, handle_) - static_cast<int>(sizeof(xRESLEAD));
        xRESLEAD lead;
        if (room < 0 || !read(writableBytesOf(lead))) return std::nullopt;
        if (lead.size < 0 || lead.size > std::min(room, kMaxResourcePayload)) return std::nullopt;
        return lead;
    }

    bool read(ByteSpan buffer) const { return fg_readnext(buffer, handle_); }

private:
    int handle_;
};

// Set 0 is type 2, set 1 is 24 + 1 - 1 = 24, and set 3 is 26.
int activeBitmapType() { return l_bitmapSet == 0 ? kResBitmap : kResBitmapSet1 + l_bitmapSet - 1; }

bool isUnusedBitmapType(int type) {
    const bool bitmaps = type == kResBitmap || (type >= kResBitmapSet1 && type <= kResBitmapSet3);
    return bitmaps && type != activeBitmapType();
}

// The entries behind the head of a directory or a group; nothing when they are not all there.
std::optional<std::vector<xRESENTRY>> entriesOf(ByteView payload) {
    const std::optional<xRESHEAD> head = recordAt<xRESHEAD>(payload);
    if (!head || head->count < 0) return std::nullopt;
    std::vector<xRESENTRY> entries;
    for (int i = 0; i < head->count; ++i) {
        const auto entry = recordAt<xRESENTRY>(payload, sizeof(xRESHEAD) + i * sizeof(xRESENTRY));
        if (!entry) return std::nullopt;
        entries.push_back(*entry);
    }
    return entries;
}

// The resources in a member's payload; nothing when any of them would lie outside it.
std::optional<std::vector<Extent>> resourcesIn(const DirectoryEntry& entry, ByteView payload) {
    std::vector<Extent> extents;
    if (isSingleMemberType(entry.type)) {
        // The payload starts with a head of 96 bytes and one entry of 12, so a record size of 308
        // leaves 200 bytes from offset 108. A size below 108 turns negative and is refused by the
        // check below.
        const int size = std::max<int>(entry.member->record.size, 0) - kSingleResourceOffset;
        extents.push_back({entry.id, kSingleResourceOffset, size});
    } else if (const auto group = entriesOf(payload)) {
        for (const xRESENTRY& each : *group) extents.push_back({each.id, each.offset, each.size});
    } else {
        return std::nullopt;
    }
    for (const Extent& extent : extents) {
        // Subtracting the offset, rather than adding it to the size, cannot overflow on a huge
        // size from the file. An offset behind the end makes the right side negative, so even an
        // empty resource is refused there.
        if (extent.size < 0 || extent.size > std::ssize(payload) - extent.offset) {
            return std::nullopt;
        }
    }
    return extents;
}

// No bitmap is in memory yet, whatever the file says: the block that it names would be another's.
void markBitmapsUnloaded(const DirectoryEntry& entry, ByteSpan payload) {
    if (entry.type != activeBitmapType()) return;
    for (const Extent& extent : resourcesIn(entry, payload).value_or(std::vector<Extent>())) {
        constexpr int kFlag = offsetof(xBITMAP, loaded);
        // A resource too short to reach the flag is left alone, as the write would land outside
        // it.
        if (extent.size > kFlag) payload[extent.offset + kFlag] = 0;
    }
}

bool readDirectory(const Container& container) {
    const std::optional<xRESLEAD> lead = container.seek(kResourceDirectoryName);
    if (!lead) return false;
    Bytes payload(lead->size);
    const auto entries = container.read(payload) ? entriesOf(payload) : std::nullopt;
    if (!entries) return false;

    const xRESHEAD head = *recordAt<xRESHEAD>(payload);
    if (head.typeCount < 0 || head.typeCount > kMaxResourceTypes) return false;
    for (int t = 0; t < head.typeCount; ++t) {
        const int first = head.firstEntry[t];
        // A type owns the entries up to the first one of the next type, and the last type those up
        // to `count`. With first entries 0 and 5 and a count of 8, the types own 0 to 4 and 5 to
        // 7.
        const int end = t + 1 < head.typeCount ? head.firstEntry[t + 1] : head.count;
        if (first < 0 || first > end || end > head.count) return false;
        for (const xRESENTRY& entry : std::span(*entries).subspan(first, end - first)) {
            const auto record = recordAt<xRESMEMBER>(payload, entry.offset);
            if (!record) return false;
            // Entries with the same offset get the same member, so its payload is preloaded only
            // once.
            Member& member = l_members[entry.offset];
            member.record = *record;
            l_resDir.push_back({head.types[t], entry.id, &member});
        }
    }
    // Room for the largest member that the directory announces; `xLoadResource` refuses one that
    // is larger.
    l_resBuffer.resize(std::clamp<int>(head.largestMember, 0, kMaxResourcePayload));
    return true;
}

int preload(const Container& container, const DirectoryEntry& entry) {
    Member& member = *entry.member;
    const std::optional<xRESLEAD> lead = container.seek(member.record.name);
    if (!lead) return kErrResourceFile;
    // Bitmaps of the sets not in force take no memory. The member keeps size 0, which means not
    // loaded.
    if (isUnusedBitmapType(lead->type)) return kNoError;

    // The size must be set before the read, since `payload` cuts the block to it. It also makes
    // the member count as loaded even if the read then fails, so an error here has to end in
    // `xCloseResources`.
    member.size = lead->size;
    if ((member.record.flags & kPreloadIntoEms) != 0) {
        member.block = xBlock(member.size > kLargestInSmallBlock ? kMaxBlockSize : member.size);
        if (!member.block) return kErrResourceMemory;
    } else {
        member.memory.resize(member.size);
    }
    const bool sound = container.read(member.payload()) && resourcesIn(entry, member.payload());
    markBitmapsUnloaded(entry, member.payload());
    return sound ? kNoError : kErrResourceFile;
}

int openResources() {
    const Container container;
    if (!readDirectory(container)) return kErrResourceFile;
    for (const DirectoryEntry& entry : l_resDir) {
        if ((entry.member->record.flags & kPreload) == 0 || entry.member->isLoaded()) continue;
        if (const int error = preload(container, entry)) return error;
    }
    return kNoError;
}

// Empty when the member cannot be read.
ByteSpan payloadOf(const DirectoryEntry& entry) {
    Member& member = *entry.member;
    if (member.isLoaded()) return member.payload();
    if (xLoadResource(member.record) != kNoError) return {};
    const ByteSpan payload = ByteSpan(l_resBuffer).first(l_resBufferUsed);
    markBitmapsUnloaded(entry, payload);
    return payload;
}

std::optional<ByteSpan> findResource(int type, int id) {
    // The type fills the upper 32 bits and the number the lower. Without the unsigned cast a
    // negative number would spread its sign over the type.
    const std::int64_t key = std::int64_t{type} << 32 | static_cast<std::uint32_t>(id);
    if (const auto known = l_foundBefore.find(key); known != l_foundBefore.end()) {
        const auto& [member, extent] = known->second;
        // What is remembered is the member and the place in it, not a view, so a block is locked
        // anew for each lookup.
        return member->payload().subspan(extent.offset, extent.size);
    }
    for (const DirectoryEntry& entry : l_resDir) {
        if (entry.type != type || (isSingleMemberType(type) && entry.id != id)) continue;
        const ByteSpan payload = payloadOf(entry);
        const auto extents = resourcesIn(entry, payload);
        // A member that cannot be read or is malformed ends the search, even if a later one of the
        // type holds the number. A sound member without the number only moves it on.
        if (!extents) break;
        const auto extent = std::ranges::find(*extents, id, &Extent::id);
        if (extent == extents->end()) continue;
        // A place in `l_resBuffer` is not remembered, because the next load puts another member
        // there.
        if (entry.member->isLoaded()) l_foundBefore[key] = {entry.member, *extent};
        return payload.subspan(extent->offset, extent->size);
    }
    return std::nullopt;
}

void copyWhatFits(ByteView from, ByteSpan to) {
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

}  // namespace

void xSetResourceFile(std::string_view path) { l_resFile = path; }

// Belongs before `xInitResources`, which preloads by the set in force. Bitmaps of a set chosen
// later are read from the file at each lookup.
void xSetResourceBitmapFile(int selector) { l_bitmapSet = selector; }

int xInitResources() {
    xCloseResources();
    const int error = openResources();
    // Drops what was read before the error, so later lookups find nothing rather than half a
    // directory.
    if (error != kNoError) xCloseResources();
    return error;
}

int xCloseResources() {
    g_res = {};
    g_rsize = 0;
    l_foundBefore.clear();
    l_resDir.clear();
    l_members.clear();
    l_resBuffer = Bytes();
    return kNoError;
}

bool xGetResource(int type, int id, ByteSpan buffer) {
    const auto resource = findResource(type == kResBitmap ? activeBitmapType() : type, id);
    g_res = resource.value_or(ByteSpan());
    g_rsize = static_cast<int>(g_res.size());
    // A short buffer gets the beginning only, while `g_rsize` still tells the full size. The
    // caller can pass no buffer and use `g_res` instead.
    copyWhatFits(g_res, buffer);
    return resource.has_value();
}

// Changes the bytes in memory, not the file, and sets `g_res` and `g_rsize` like any lookup. In a
// preloaded member the change lasts until `xCloseResources`, otherwise until the next load into
// the buffer. Longer data is cut to the resource's size.
void xSetResource(int type, int id, ByteView data) {
    if (xGetResource(type, id)) copyWhatFits(data, g_res);
}

int xLoadResource(const xRESMEMBER& member) {
    const Container container;
    const std::optional<xRESLEAD> lead = container.seek(member.name);
    if (!lead || lead->size > std::ssize(l_resBuffer)) return kErrResourceFile;
    l_resBufferUsed = lead->size;
    return container.read(ByteSpan(l_resBuffer).first(lead->size)) ? kNoError : kErrResourceFile;
}

// Looks for a bitmap with this share number that is marked as loaded, and returns a copy of its
// record. Only preloaded members are searched: a member read into the buffer has its marks cleared
// on each load. The number 0 stands for no sharing and matches nothing.
std::optional<xBITMAP> xGetMutexBitmap(int shareId) {
    if (shareId == 0) return std::nullopt;
    for (const DirectoryEntry& entry : l_resDir) {
        if (entry.type != activeBitmapType() || !entry.member->isLoaded()) continue;
        const ByteView payload = entry.member->payload();
        for (const Extent& extent : resourcesIn(entry, payload).value_or(std::vector<Extent>())) {
            const auto bitmap = recordAt<xBITMAP>(payload.subspan(extent.offset, extent.size));
            if (bitmap && bitmap->shareId == shareId && bitmap->loaded) return bitmap;
        }
    }
    return std::nullopt;
}
