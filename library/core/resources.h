// The program's resources, found by type and id in its resource container.
#pragma once

#include <optional>
#include <string_view>

#include "library/core/resource_format.h"
#include "library/graphics/records.h"

// The resource last found, where it lies; empty when the last lookup found nothing. One that is not
// preloaded lasts only until the next lookup, and one preloaded into a block, which the lookup
// maps, until the next mapping.
extern ByteSpan g_res;
extern int g_rsize;

// Before `xInit`. A selector of 1 to 3 puts that bitmap set in place of the plain bitmaps.
void xSetResourceFile(std::string_view path);
void xSetResourceBitmapFile(int selector);

// 0; 8 for a container that is missing or damaged; 10 without memory.
int xInitResources();
int xCloseResources();

// Whether the resource exists and can be read. As much of it as fits is copied into `buffer`.
// For a preloaded resource that has been found before, this is one look into a table.
bool xGetResource(int type, int id, ByteSpan buffer = {});

// The resource as a record; nothing when it is missing or too short for one.
template <Record T>
std::optional<T> xGetResource(int type, int id) {
    return xGetResource(type, id) ? recordAt<T>(g_res) : std::nullopt;
}

// Overwrites the resource where it lies, never beyond its end. That lasts if it is preloaded.
void xSetResource(int type, int id, ByteView data);

// Reads a member into the buffer that all members share which are not preloaded. 0 or 8.
int xLoadResource(const xRESMEMBER& member);

// The first bitmap with this share id that is loaded. Share id 0 has none.
std::optional<xBITMAP> xGetMutexBitmap(int shareId);
