/*
 * Copies rectangles between surfaces, and between a surface and the frame at the graphics
 * position. All copies go through blit, which clips them and leaves the treatment of colour 0 to a
 * row function. Calls that write to the frame report it with frameChanged.
 */
#include "platform/kit/frame.h"

namespace {

void copyAll(const std::uint8_t* from, std::uint8_t* to, int count) {
    std::memcpy(to, from, count);
}

// Colour 0 in the source is transparent: 0 5 0 over 7 7 7 gives 7 5 7.
void copyOpaque(const std::uint8_t* from, std::uint8_t* to, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint8_t over = from[i];
        const std::uint8_t under = to[i];
        to[i] = over != 0 ? over : under;
    }
}

// Here the target's colour 0 is the mask, and a 0 from the source is copied: 4 5 0 onto 7 0 7
// gives 4 0 0.
void copyOntoOpaque(const std::uint8_t* from, std::uint8_t* to, int count) {
    for (int i = 0; i < count; ++i) {
        if (to[i] != 0) to[i] = from[i];
    }
}

template <auto copyRow>
void blit(Surface source, Rect area, Surface target, Point to) {
    const Point shift = to - area.origin();
    // Clips in source coordinates. An area from x = 10 drawn at -3 has a shift of -13, so it is
    // cut to start at 13 and lands on 0.
    area = area.clippedTo(source.bounds()).clippedTo(target.bounds().moved(-shift.x, -shift.y));
    if (area.empty()) return;

    // Within one surface the copy could read what it has just written.
    Bytes lifted;
    Point from = area.origin();
    if (source.pixels == target.pixels) {
        lifted.resize(static_cast<std::size_t>(area.w) * area.h);
        const Surface spare{lifted.data(), area.w, area.h};
        // Goes no deeper than this, as the spare surface has pixels of its own.
        fg_blitmm(source, area, spare, {});
        source = spare;
        from = {};
    }

    to = area.origin() + shift;
    for (int y = 0; y < area.h; ++y) {
        copyRow(source.row(from.y + y) + from.x, target.row(to.y + y) + to.x, area.w);
    }
}

// Where an image lies that has the graphics position as its bottom-left corner.
Rect placeOf(Surface image) {
    // At y = 19 an image 10 high covers rows 10 to 19.
    return {fg_getxpos(), fg_getypos() - image.height + 1, image.width, image.height};
}

}  // namespace

void fg_blitmm(Surface source, Rect area, Surface target, Point to) {
    blit<copyAll>(source, area, target, to);
}

void fg_transmm(Surface source, Rect area, Surface target, Point to) {
    blit<copyOpaque>(source, area, target, to);
}

void fg_blitmmd(Surface source, Rect area, Surface target, Point to) {
    blit<copyOntoOpaque>(source, area, target, to);
}

void fg_blitms(Surface source, Rect area) {
    fg_blitmm(source, area, frame(), graphicsPosition());
    frameChanged();
}

void fg_transms(Surface source, Rect area) {
    fg_transmm(source, area, frame(), graphicsPosition());
    frameChanged();
}

void fg_blitsm(Surface target, Rect area) {
    fg_blitmm(frame(), {fg_getxpos(), fg_getypos(), area.w, area.h}, target, area.origin());
}

void fg_getimage(Surface image) { fg_blitmm(frame(), placeOf(image), image, {}); }

void fg_putimage(Surface image) {
    fg_blitmm(image, image.bounds(), frame(), placeOf(image).origin());
    frameChanged();
}
