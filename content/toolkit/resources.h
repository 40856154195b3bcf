// Gathers one program's resources and pictures, and writes them as its two containers.
#pragma once

#include <algorithm>
#include <map>

#include "content/toolkit/canvas.h"
#include "content/toolkit/container.h"
#include "content/toolkit/medium.h"

namespace content {

// Where a small picture has been put.
struct Sprite {
    int bitmap = 0;
    Rect area;
};

class Resources {
public:
    // The pictures go into PIC.FGI of `pictureFolder` ("QKTERR\\"). With a path kind, the program's
    // path callback must name that folder; without one, the bitmaps' names do.
    Resources(std::string containerPath, std::string pictureFolder, int pathKind = 0);

    // An id that is used twice for one type fails the build.
    void add(ResourceType type, int id, ByteView bytes);
    template <Record T>
    void add(ResourceType type, const T& record) {
        add(type, record.id, bytesOf(record));
    }

    // An id for a bitmap or cell that no code names. They start above all that do.
    int freshId() { return nextId_++; }

    // A bitmap of at most 64 KB that comes from the picture container.
    void addPicture(int id, const Canvas& picture);

    // A bitmap that comes from a PCX file, found through its path kind.
    void addFilePicture(int id, std::string_view name, int pathKind, int width, int height);

    // A bitmap without a file, for the program to draw on.
    void addWorkPicture(int id, int width, int height);

    // Packs a picture into a sheet with others. Equal pictures share a place.
    Sprite addSprite(const Canvas& picture);

    // An image cell that shows the picture, transparently if that has such pixels.
    void addCell(int id, const Canvas& picture);
    int addCell(const Canvas& picture);

    // The size of a cell that has been added.
    Rect cellBounds(int id) const;

    // A dialog that would cover any of the rows above `rows` fails the build, unless it covers the
    // whole screen.
    void keepDialogsBelow(int rows) { menuBarRows_ = std::max(menuBarRows_, rows); }

    void write(const Medium& medium) const;

private:
    static constexpr int kFirstFreshId = 1000;

    std::string containerPath_;
    std::string pictureFolder_;
    int pathKind_;
    int nextId_ = kFirstFreshId;
    int menuBarRows_ = 0;
    ResourceTable table_;
    std::map<int, Canvas> pictures_;

    std::vector<std::pair<Canvas, Sprite>> sprites_;
    int sheet_ = 0;
    Rect shelf_;  // the sprites of the sheet's last row
};

}  // namespace content
