/*
 * Packs resources into members, each within a size limit, and writes them behind a directory that
 * lists them. The input map is sorted by type and id, and the members keep that order. The
 * directory is built after the members, because it records their names, sizes and types, but goes
 * into the container first. Directory and members share one table layout, and both go out with a
 * lead and a member header in front.
 */
#include "content/toolkit/container.h"

#include "content/toolkit/require.h"
#include "platform/kit/formats.h"

namespace content {
namespace {

struct Item {
    int id;
    ByteView bytes;
};

struct Member {
    ResourceType type;
    std::string name;
    int id;  // of its first resource
    Bytes payload;
};

std::size_t tableSize(std::size_t entries) {
    return sizeof(xRESHEAD) + entries * sizeof(xRESENTRY);
}

// The directory and every member have this shape: a head, an entry for each item, the items.
Bytes table(xRESHEAD head, std::span<const Item> items) {
    head.count = static_cast<int>(items.size());
    Bytes payload;
    append(payload, bytesOf(head));
    // Offsets count from the start of the payload, so the first item lies behind the head and all
    // entries. If those take T bytes, items of 10 and 6 bytes lie at T and T + 10.
    auto offset = static_cast<int>(tableSize(items.size()));
    for (const Item& item : items) {
        const auto size = static_cast<int>(item.bytes.size());
        append(payload, bytesOf(xRESENTRY{.id = item.id, .offset = offset, .size = size}));
        offset += size;
    }
    for (const Item& item : items) append(payload, item.bytes);
    // Grouping cannot split a resource, so one that is too large by itself is stopped here.
    require(payload.size() <= kMaxResourcePayload, "a resource member is too large");
    return payload;
}

void addMembers(std::vector<Member>& members, ResourceType type,
                const std::map<int, Bytes>& resources) {
    std::vector<Item> group;
    std::size_t bytes = 0;
    const auto closeGroup = [&] {
        // The very first resource can ask to close before there is a group.
        if (group.empty()) return;
        const int id = group.front().id;
        members.push_back({type, strf("R%02d_%d.RES", type, id), id, table({}, group)});
        group.clear();
        bytes = 0;
    };
    for (const auto& [id, resource] : resources) {
        // The member's size if this resource joined it, with one more entry; `bytes` counts item
        // data alone.
        const std::size_t grown = tableSize(group.size() + 1) + bytes + resource.size();
        if (isSingleMemberType(type) || grown > kMaxResourcePayload) closeGroup();
        group.push_back({id, resource});
        bytes += resource.size();
    }
    closeGroup();
}

Bytes directory(const std::vector<Member>& members) {
    xRESHEAD head;
    // Sized up front because the items keep views into it, which would dangle if it grew in the
    // loop.
    std::vector<xRESMEMBER> records(members.size());
    std::vector<Item> items;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Member& member = members[i];
        const auto size = static_cast<int>(member.payload.size());
        // Relies on members of one type standing together: types A, A, B give first entries 0 and
        // 2.
        if (i == 0 || member.type != members[i - 1].type) {
            head.types[head.typeCount] = member.type;
            head.firstEntry[head.typeCount++] = static_cast<int>(i);
        }
        head.largestMember = std::max<int>(head.largestMember, size);
        records[i] = {.name = member.name, .size = size};
        if (!isSingleMemberType(member.type)) records[i].flags = kPreload;
        items.push_back({member.id, bytesOf(records[i])});
    }
    return table(head, items);
}

void appendWithLead(Bytes& container, std::string_view name, int type, ByteView payload) {
    Bytes data;
    // This size covers the payload alone; the one in the member header includes the lead.
    append(data, bytesOf(xRESLEAD{.type = type, .size = static_cast<int>(payload.size())}));
    append(data, payload);
    appendMember(container, name, data);
}

}  // namespace

void appendMember(Bytes& container, std::string_view name, ByteView data) {
    const MemberHeader header{upperCase(name), static_cast<int>(data.size())};
    // Comparing lengths shows whether the header kept the whole name.
    require(header.name.view().size() == name.size(), "member name %s is too long", name);
    append(container, bytesOf(header));
    append(container, data);
}

Bytes resourceContainer(const ResourceTable& table) {
    std::vector<Member> members;
    for (const auto& [type, resources] : table) addMembers(members, type, resources);

    Bytes container;
    appendWithLead(container, kResourceDirectoryName, 0, directory(members));
    for (const Member& member : members) {
        appendWithLead(container, member.name, member.type, member.payload);
    }
    return container;
}

}  // namespace content
