// Writers for the two kinds of .FGI file.
#pragma once

#include <map>

#include "library/core/resource_format.h"

namespace content {

// Adds a named member to the end of a container.
void appendMember(Bytes& container, std::string_view name, ByteView data);

// The bytes of each resource, by type and id.
using ResourceTable = std::map<ResourceType, std::map<int, Bytes>>;

// A resource container with its directory. Views and menus are read on demand; the rest is
// preloaded.
Bytes resourceContainer(const ResourceTable& table);

}  // namespace content
