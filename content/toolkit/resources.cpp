/*
 * Gathers records in a table by type and id, keeps the pixels of pictures beside them, and writes
 * both out as two containers. Bitmaps and cells of all kinds end in the byte version of add, where
 * a clash of ids fails. Small pictures are packed into shared sheets, which go on changing in
 * pictures_ after their bitmap record has been stored. So write comes last: what is added after it
 * reaches neither container.
 */
#include "content/toolkit/resources.h"

#include "content/toolkit/require.h"
#include "library/graphics/records.h"
#include "library/ui/records.h"
#include "platform/host/host.h"

namespace content {
namespace {

constexpr int kLargestBitmap = 65536;
// A full sheet has 256 * 256 = 65536 pixels, exactly the most that bitmapRecord lets through. A
// greater side would fail the build at the first sheet.
constexpr int kSheetSide = 256;

std::string pictureName(int id) { return strf("P%d", id); }

xBITMAP bitmapRecord(int id, std::string_view name, int pathKind, int width, int height) {
    const xBITMAP bitmap{.id = id,
                         .name = name,
                         .resident = 1,
                         .pathKind = static_cast<std::uint8_t>(pathKind),
                         .width = width,
                         .height = height};
    // The record is asked for its name again, since a name that did not fit comes back different.
    require(bitmap.name.view() == name, "bitmap name %s is too long", name);
    require(width * height <= kLargestBitmap, "bitmap %d is larger than 64 KB", id);
    return bitmap;
}

}  // namespace

Resources::Resources(std::string containerPath, std::string pictureFolder, int pathKind)
    : containerPath_(std::move(containerPath)),
      pictureFolder_(std::move(pictureFolder)),
      pathKind_(pathKind) {}

void Resources::add(ResourceType type, int id, ByteView bytes) {
    // emplace leaves the first record in place when the id is taken, and says so in `second`.
    const bool added = table_[type].emplace(id, Bytes(bytes.begin(), bytes.end())).second;
    require(added, "%s: resource %d of type %d is defined twice", containerPath_, id, type);
}

void Resources::addPicture(int id, const Canvas& picture) {
    // With path kind 0 the name carries the folder, as in "QKTERR\P1000"; otherwise it is "P1000"
    // alone.
    const std::string name = (pathKind_ == 0 ? pictureFolder_ : "") + pictureName(id);
    xBITMAP bitmap = bitmapRecord(id, name, pathKind_, picture.width(), picture.height());
    // In far memory, drawing a control never unmaps the block that its program is working on.
    bitmap.farMem = 1;
    add(kResBitmap, bitmap);
    // Comes after add, so a repeated id has already thrown and cannot replace the pixels of the
    // first picture.
    pictures_[id] = picture;
}

void Resources::addFilePicture(int id, std::string_view name, int pathKind, int width, int height) {
    add(kResBitmap, bitmapRecord(id, name, pathKind, width, height));
}

void Resources::addWorkPicture(int id, int width, int height) {
    addFilePicture(id, kNoPictureName, 0, width, height);
}

Sprite Resources::addSprite(const Canvas& picture) {
    const auto known = std::ranges::find(sprites_, picture, &std::pair<Canvas, Sprite>::first);
    if (known != sprites_.end()) return known->second;

    Sprite sprite{0, picture.bounds()};
    if (picture.width() > kSheetSide || picture.height() > kSheetSide) {
        sprite.bitmap = freshId();
        addPicture(sprite.bitmap, picture);
    } else {
        // The shelf's w is the width used so far and its h the tallest sprite. If 200 pixels are
        // used in a row at y = 0 that is 40 high, a picture 100 wide starts a new row at y = 40.
        if (shelf_.w + picture.width() > kSheetSide) shelf_ = {0, shelf_.y + shelf_.h, 0, 0};
        // Tested after the change of row, because that moves shelf_.y down. A sheet that is left
        // for a new one gets no more sprites.
        if (sheet_ == 0 || shelf_.y + picture.height() > kSheetSide) {
            sheet_ = freshId();
            shelf_ = {};
            addPicture(sheet_, Canvas(kSheetSide, kSheetSide));
        }
        sprite = {sheet_, picture.bounds().moved(shelf_.w, shelf_.y)};
        pictures_[sheet_].paste(picture, sprite.area.origin());
        shelf_.w += picture.width();
        shelf_.h = std::max(shelf_.h, picture.height());
    }
    sprites_.emplace_back(picture, sprite);
    return sprite;
}

void Resources::addCell(int id, const Canvas& picture) {
    const auto [bitmap, area] = addSprite(picture);
    const bool transparent = std::ranges::count(picture.pixels(), 0) > 0;
    add(kResImageCell, xIMAGECELL{id, bitmap, area.x, area.y, area.w, area.h, transparent});
}

int Resources::addCell(const Canvas& picture) {
    const int id = freshId();
    addCell(id, picture);
    return id;
}

Rect Resources::cellBounds(int id) const {
    require(table_.contains(kResImageCell) && table_.at(kResImageCell).contains(id),
            "%s: there is no cell %d yet", containerPath_, id);
    const xIMAGECELL cell = *recordAt<xIMAGECELL>(table_.at(kResImageCell).at(id));
    return {0, 0, cell.w, cell.h};
}

void Resources::write(const Medium& medium) const {
    // Checked here and not in add, so that keepDialogsBelow may be called before or after the
    // dialogs are added. A failure comes before anything is written.
    if (const auto dialogs = table_.find(kResDialog); dialogs != table_.end()) {
        for (const auto& [id, bytes] : dialogs->second) {
            const xDIALOG dialog = recordAt<xDIALOG>(bytes).value();
            // One that fills the screen stands in for it.
            const bool fillsTheScreen =
                dialog.w >= host::kScreenWidth && dialog.h >= host::kScreenHeight;
            require(fillsTheScreen || dialog.y >= menuBarRows_, "%s: dialog %d covers the menu bar",
                    containerPath_, id);
        }
    }
    medium.write(containerPath_, resourceContainer(table_));
    Bytes container;
    // Only pictures with pixels of their own are here, in order of id; file and work pictures have
    // just a record.
    for (const auto& [id, picture] : pictures_) {
        appendMember(container, pictureName(id) + ".PIC", picture.pixels());
    }
    medium.write(pictureFolder_ + "PIC.FGI", container);
}

}  // namespace content
