/*
 * Moves PCX pictures between DOS files or containers and the screen or a surface. Both ways of
 * showing a picture fetch its bytes and pass them to one function that decodes, places and paints
 * them. Saving clips the area, encodes it in memory and then writes the file in one go.
 */
#include "platform/dos/files.h"
#include "platform/kit/frame.h"
#include "platform/kit/pcx.h"

bool g_pcxtrans = false;

namespace {

int show(ByteView file, int options) {
    auto picture = decodePcx(file);
    if (!picture) return kPcxNotPcx;

    Point at = graphicsPosition();
    if (!(options & kPcxAtPosition)) {
        // Cannot be empty, as decodePcx has already accepted this header. A position of 10, 10 and
        // an origin of 5, 0 put the picture at 15, 10.
        const xPCXHEADER header = *decodePcxHeader(file);
        at = at + Point{header.xmin, header.ymin};
    }
    const Surface pixels = picture->surface();
    (g_pcxtrans ? fg_transmm : fg_blitmm)(pixels, pixels.bounds(), frame(), at);
    if (picture->palette && !(options & kPcxKeepPalette)) fg_setdacs(0, *picture->palette);
    // The blit writes straight to the frame's memory, and the palette call above may have been
    // skipped, so the change is announced here.
    frameChanged();
    return kPcxDone;
}

}  // namespace

int fg_loadpcx(std::string_view path, Surface target) {
    const auto file = dos::loadFile(path);
    if (!file) return kPcxNotOpened;

    // The size comes first, so that a huge picture is never unpacked.
    const auto header = decodePcxHeader(*file);
    // Differences of inclusive corners are one less than the size: a picture 320 wide gives 319
    // and fits a width of 320.
    const bool fits = header && header->xmax - header->xmin < target.width &&
                      header->ymax - header->ymin < target.height;
    auto picture = fits ? decodePcx(*file) : std::nullopt;
    if (!picture) return kPcxNotPcx;

    const Surface pixels = picture->surface();
    // A smaller picture lands at the top left, so old pixels around it are cleared first. One of
    // equal size covers everything anyway.
    if (pixels.bounds() != target.bounds()) target.fill(target.bounds(), 0);
    fg_blitmm(pixels, pixels.bounds(), target, {});
    return kPcxDone;
}

int fg_showpcx(std::string_view path, int options) {
    const auto file = dos::loadFile(path);
    return file ? show(*file, options) : kPcxNotOpened;
}

int fg_display(std::string_view member, int options, int container) {
    const int size = fg_filesize(member, container);
    if (size < 0) return kPcxNotOpened;
    // The read must follow fg_filesize directly, since that call leaves the container standing at
    // the member's data.
    Bytes file(size);
    return fg_readnext(file, container) ? show(file, options) : kPcxNotOpened;
}

int fg_makepcx(int x1, int x2, int y1, int y2, std::string_view path) {
    return fg_makepcxbm(x1, x2, y1, y2, path, frame());
}

int fg_makepcxbm(int x1, int x2, int y1, int y2, std::string_view path, Surface source) {
    // Clipping gives encodePcx the inside area it requires. The palette saved is the display's,
    // even for a surface in memory.
    const Rect area = Rect::fromCorners(x1, y1, x2, y2).clippedTo(source.bounds());
    if (area.empty()) return kPcxNotOpened;
    const Bytes file = encodePcx(source.pixels, source.width, area, host::display().palette);
    return dos::saveFile(path, file) ? kPcxDone : kPcxNotOpened;
}

int fg_pcxhead(std::string_view path, xPCXHEADER& header) {
    const auto file = dos::loadFile(path);
    if (!file) return -kPcxNotOpened;
    const auto found = decodePcxHeader(*file);
    if (!found) return -kPcxNotPcx;
    header = *found;
    return kPcxDone;
}
