// The files of the medium that the build has made, by their path below VIRURIZI.
#pragma once

#include "content/toolkit/canvas.h"
#include "platform/kit/pcx.h"
#include "tests/support/folders.h"

namespace content {

inline Bytes storedFile(const std::string& path) {
    return rig::readHostFile(rig::mediumFolder() / "VIRURIZI" / path);
}

inline Canvas storedPicture(const std::string& path) {
    const PcxPicture picture = decodePcx(storedFile(path)).value();
    return painted(picture.width, picture.height,
                   [&](int x, int y) { return picture.pixels[y * picture.width + x]; });
}

}  // namespace content
