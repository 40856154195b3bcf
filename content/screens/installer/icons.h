// The installer's small pictures. None is more than 20 pixels wide or high.
#pragma once

#include "content/toolkit/canvas.h"
#include "installer/files/items.h"

namespace content::installer_screens {

constexpr int kIconSize = 20;

enum class Icon {
    Floppy,
    HardDisk,
    Disc,
    Network,
    Lock,
    Horn,
    Books,
    Door,
    Copy,
    Cross,
    Chest,
    OpenChest,
    Lens,
    Info,
};

// In the middle of a square of `kIconSize`, except for the lock, which is narrow.
Canvas icon(Icon which);

// A packed item is the same picture lying in a chest.
Canvas kindIcon(installer::ItemKind kind, bool packed);

}  // namespace content::installer_screens
