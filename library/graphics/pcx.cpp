/*
 * Shows, writes and loads PCX pictures through the graphics kit and turns its answers into the
 * library's error numbers. The calls that show a picture differ in container and transparency and
 * meet in show, while xLoadPCX decodes into the shared bitmap page.
 */
#include "library/graphics/pcx.h"

#include "library/core/errors.h"
#include "library/emm/memory.h"
#include "library/files/file.h"
#include "library/graphics/bitmaps.h"
#include "library/graphics/lines.h"
#include "library/ui/mouse.h"

namespace {

int readError(int kitAnswer) {
    if (kitAnswer == kPcxNotOpened) return kErrFileNotOpened;
    return kitAnswer == kPcxNotPcx ? kErrNotPcx : kNoError;
}

int writeError(int kitAnswer) { return kitAnswer == kPcxDone ? kNoError : kErrFileNotCreated; }

// Shows a file, or a member when there is a container.
int show(std::string_view name, std::optional<int> container, int flags, bool transparent) {
    int options = flags & kShowKeepPalette ? kPcxKeepPalette : 0;
    if (flags & kShowInDialog) {
        xMove(0, 0);
    } else {
        options |= kPcxAtPosition;
    }
    const host::Drawing drawing;
    const PointerHidden hidden;
    // Transparency reaches the kit through a global, so it is set for this one call and cleared
    // again; left set, it would carry over to later pictures.
    g_pcxtrans = transparent;
    const int answer =
        container ? fg_display(name, options, *container) : fg_showpcx(name, options);
    g_pcxtrans = false;
    return readError(answer);
}

}  // namespace

int xShowPCX(std::string_view path, int flags) { return show(path, {}, flags, false); }
int xShowTransPCX(std::string_view path, int flags) { return show(path, {}, flags, true); }

int xShowLibPCX(int container, std::string_view member, int flags) {
    return show(member, container, flags, false);
}

int xShowTransLibPCX(int container, std::string_view member, int flags) {
    return show(member, container, flags, true);
}

int xMakePCX(std::string_view path, int x1, int y1, int x2, int y2) {
    const PointerHidden hidden;
    // The kit takes both x corners first, then both y corners. No dialog offset is added.
    return writeError(fg_makepcx(x1, x2, y1, y2, path));
}

int xMakePCXBM(int id, std::string_view path, int x1, int y1, int x2, int y2) {
    if (const int error = xLoadPic(id)) return error;
    return writeError(fg_makepcxbm(x1, x2, y1, y2, path, xCurrentBmapPixels()));
}

int xGetPCXHeader(std::string_view path, xPCXHEADER& header) {
    // The answer is negated to fit the kPcx codes that readError compares with.
    return readError(-fg_pcxhead(path, header));
}

Surface xLoadPCX(std::string_view path) {
    const dos::PathParts parts = dos::splitPath(path);
    const std::string file = parts.drive + parts.folder + parts.name + ".PCX";
    xPCXHEADER header;
    if (!xFileExists(path) || xGetPCXHeader(file, header) != kNoError) return {};

    const int width = header.xmax - header.xmin + 1;
    const int height = header.ymax - header.ymin + 1;
    // Dividing avoids a product that could overflow: 64 KB at a width of 320 leaves room for 204
    // rows.
    if (height > kMaxBlockSize / width) return {};

    const Surface page{xLockBlock(xDirtyTempBM()), width, height};
    // The page's old content is about to be overwritten, so the record names no bitmap from here
    // on, even if the load fails.
    g_currentBM = {.id = kNoBitmap, .width = width, .height = height};
    return fg_loadpcx(file, page) == kPcxDone ? page : Surface{};
}
