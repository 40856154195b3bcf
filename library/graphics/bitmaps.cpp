// Loading bitmaps, and the memory that they lie in.

#include "library/graphics/bitmaps.h"

#include <map>

#include "library/core/errors.h"
#include "library/core/resources.h"
#include "library/core/startup.h"
#include "library/emm/memory.h"
#include "library/files/file.h"
#include "platform/base/text.h"
#include "platform/kit/kit.h"

xBITMAP g_currentBM{.id = kNoBitmap};
std::array<int, 5> g_extraScreen{};

namespace {

// The bitmaps that are not resident take turns in this one page, and `l_sharedOwner` is the one
// that has it now.
xMHANDLE l_sharedPage = 0;
int l_sharedOwner = kNoBitmap;
int l_extraScreenLimit = 4000;
std::map<int, Bytes> l_farMemory;  // by bitmap id

// Prefers the copy in `g_currentBM` to the resource; `store` writes to both to keep them in step.
std::optional<xBITMAP> findRecord(int id) {
    if (id != kNoBitmap && g_currentBM.id == id) return g_currentBM;
    return xGetResource<xBITMAP>(kResBitmap, id);
}

void store(const xBITMAP& bitmap) {
    xSetResource(kResBitmap, bitmap.id, bytesOf(bitmap));
    if (g_currentBM.id == bitmap.id) g_currentBM = bitmap;
}

void markUnloaded(xBITMAP bitmap) {
    bitmap.loaded = 0;
    store(bitmap);
}

bool isFar(const xBITMAP& bitmap) { return bitmap.resident && bitmap.farMem; }
int sizeOf(const xBITMAP& bitmap) { return bitmap.width * bitmap.height; }

// For a block this is the window at `g_emmAddress`, which shows the bitmap only while its block is
// mapped. A far bitmap without memory gets an empty entry here, which is too small for `pixelsOf`.
ByteSpan memoryOf(const xBITMAP& bitmap) {
    if (isFar(bitmap)) return l_farMemory[bitmap.id];
    return {g_emmAddress, static_cast<std::size_t>(emmBlockSize(bitmap.block))};
}

Surface pixelsOf(const xBITMAP& bitmap) {
    const ByteSpan memory = memoryOf(bitmap);
    // A bitmap of 320 by 200 needs 64000 bytes; with less memory the surface is empty instead of
    // running past the end.
    if (!bitmap.loaded || sizeOf(bitmap) > std::ssize(memory)) return {};
    return {memory.data(), bitmap.width, bitmap.height};
}

void releaseMemory(const xBITMAP& bitmap) {
    if (isFar(bitmap)) {
        l_farMemory.erase(bitmap.id);
    } else if (bitmap.resident) {
        emmFree(bitmap.block);
    }
}

void evictSharedOwner() {
    const int owner = std::exchange(l_sharedOwner, kNoBitmap);
    // The record has to say unloaded, or the next use would take another bitmap's pixels for its
    // own.
    if (const auto bitmap = findRecord(owner)) markUnloaded(*bitmap);
}

// Unloads the bitmap that has the same share id, and takes over its memory if that will do.
bool takeOverMemory(xBITMAP& bitmap) {
    const auto other = xGetMutexBitmap(bitmap.shareId);
    if (!other || !other->resident) return false;
    // Only the stored record changes; `other` keeps its block number, which the lines below still
    // need.
    markUnloaded(*other);
    // The memory must be of the same kind and large enough. That of a 100 by 100 bitmap has room
    // for 80 by 60, but not the other way round, and then it is freed.
    if (isFar(*other) != isFar(bitmap) || std::ssize(memoryOf(*other)) < sizeOf(bitmap)) {
        releaseMemory(*other);
        return false;
    }
    bitmap.block = other->block;
    if (isFar(bitmap)) l_farMemory[bitmap.id] = std::exchange(l_farMemory[other->id], {});
    return true;
}

bool takeMemory(xBITMAP& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return false;
    if (!bitmap.resident) {
        // Checked before the eviction, so a bitmap that is too large does not cost the present
        // owner its place.
        if (sizeOf(bitmap) > emmBlockSize(l_sharedPage)) return false;
        evictSharedOwner();
        l_sharedOwner = bitmap.id;
        bitmap.block = l_sharedPage;
        return true;
    }
    // Comes before any new allocation, since it frees the other bitmap's memory when it cannot use
    // it.
    if (takeOverMemory(bitmap)) return true;
    if (isFar(bitmap)) {
        if (sizeOf(bitmap) > fg_memavail()) return false;
        // `copyBetween` relies on this 0 to tell that the pixels do not lie in a block.
        bitmap.block = 0;
        l_farMemory[bitmap.id].resize(sizeOf(bitmap));
        return true;
    }
    bitmap.block = xAllocBlock(sizeOf(bitmap));
    return bitmap.block != 0;
}

Surface mappedPixelsOf(const xBITMAP& bitmap) {
    emmMap(bitmap.block);
    return pixelsOf(bitmap);
}

int readFromContainer(const xBITMAP& bitmap) {
    // The name ART\HERO leads to the picture HERO.PIC in the container PIC.FGI of the folder ART.
    const dos::PathParts name = dos::splitPath(bitmap.name);
    const int container = fg_open(xKindPath(bitmap.pathKind, name.drive + name.folder + "PIC.FGI"));
    if (container == 0) return kErrFileNotOpened;
    const int size = fg_filesize(name.name + ".PIC", container);
    // Only the number of bytes is compared, and it must be exactly width times height.
    const bool read = size == sizeOf(bitmap) &&
                      fg_readnext(ByteSpan(mappedPixelsOf(bitmap).pixels, size), container);
    fg_close(container);
    return read ? kNoError : kErrFileNotOpened;
}

int readPicture(const xBITMAP& bitmap) {
    // Succeeds without reading anything, so such a bitmap gets memory but no picture.
    if (equalNoCase(bitmap.name, kNoPictureName)) return kNoError;
    const std::string path = xKindPath(bitmap.pathKind, bitmap.name) + ".PCX";
    return xFileExists(path) ? fg_loadpcx(path, mappedPixelsOf(bitmap)) : readFromContainer(bitmap);
}

int load(xBITMAP& bitmap) {
    if (!takeMemory(bitmap)) return kErrBitmapMemory;
    // Set before the reading, because `pixelsOf` gives an empty surface for an unloaded bitmap.
    // The record is stored only on success, so after a failure the next use tries again.
    bitmap.loaded = 1;
    const int error = readPicture(bitmap);
    error == kNoError ? store(bitmap) : releaseMemory(bitmap);
    return error;
}

}  // namespace

void xSetExtraScreenLimit(int kb) { l_extraScreenLimit = kb; }

int xInitPic() {
    g_currentBM = {.id = kNoBitmap};
    g_extraScreen = {};
    l_farMemory.clear();
    l_sharedOwner = kNoBitmap;
    l_sharedPage = emmAlloc64();
    if (l_sharedPage == 0) return kErrPicturePages;
    // Too small a pool is no error; the extra screens then stay 0.
    if (emmKbTotal() < l_extraScreenLimit) return kNoError;
    for (xMHANDLE& page : g_extraScreen) {
        page = emmAlloc64();
        if (page == 0) return kErrPicturePages;
    }
    return kNoError;
}

int xLoadPic(int id) {
    auto bitmap = findRecord(id);
    if (!bitmap) return kErrBitmap;
    if (!bitmap->loaded) {
        if (const int error = load(*bitmap)) return error;
    }
    // A bitmap that was already loaded needs this too, since another block may have been mapped in
    // the meantime.
    emmMap(bitmap->block);
    g_currentBM = *bitmap;
    return kNoError;
}

Surface xCurrentBmapPixels() { return pixelsOf(g_currentBM); }

int xUnloadPic(int id) {
    const auto bitmap = findRecord(id);
    if (!bitmap) return kErrBitmap;
    // A bitmap in the shared page has no memory of its own to free, so it is left loaded.
    if (bitmap->loaded && bitmap->resident) {
        releaseMemory(*bitmap);
        markUnloaded(*bitmap);
        // No bitmap is current after this, whichever was before.
        g_currentBM = {.id = kNoBitmap};
    }
    return kNoError;
}

int xDirtyTempBM() {
    // The caller may overwrite the page, so its owner has to read its picture again.
    evictSharedOwner();
    return l_sharedPage;
}

int xSetBmapName(int id, std::string_view name) {
    using Name = decltype(xBITMAP::name);
    if (std::ssize(name) > Name::kMaxLength) return kErrFileNotOpened;
    // Copied before the unloading, which resets `g_currentBM`, in case `name` points into that
    // record.
    const Name kept = name;
    if (const int error = xUnloadPic(id)) return error;
    // `xUnloadPic` leaves the owner of the shared page loaded, and its old picture would stay in
    // use.
    if (l_sharedOwner == id) evictSharedOwner();

    // Fetched only after the unloading, so that storing it does not bring the loaded flag back.
    auto bitmap = findRecord(id);
    if (!bitmap) return kErrBitmap;
    bitmap->name = kept;
    store(*bitmap);
    return kNoError;
}

std::optional<xBITMAP> xGetBmap(int id) {
    return xLoadPic(id) == kNoError ? std::optional(g_currentBM) : std::nullopt;
}

Surface xGetBmapAddress(int id) {
    const auto bitmap = findRecord(id);
    return bitmap ? pixelsOf(*bitmap) : Surface{};
}

// Changes the memory and not the picture: once the bitmap is unloaded or evicted, its next use
// reads the picture again. If loading fails, nothing is filled.
void xFillBmap(int id, int colour) {
    if (xLoadPic(id) != kNoError) return;
    const Surface pixels = xCurrentBmapPixels();
    pixels.fill(pixels.bounds(), colour);
}

void xClearBmap(int id) { xFillBmap(id, 0); }
