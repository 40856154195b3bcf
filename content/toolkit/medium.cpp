/*
 * Stores game data in a host folder under upper-case names. Text and pictures are converted first,
 * and all of it goes through one method that turns a DOS path into a host path and makes its
 * folders.
 */
#include "content/toolkit/medium.h"

#include <fstream>

#include "content/theme/palette.h"
#include "content/toolkit/require.h"
#include "platform/dos/files.h"
#include "platform/kit/pcx.h"

namespace content {

void Medium::mountAsGameFolder() const {
    const auto problem = dos::mount("", std::filesystem::absolute(folder_).string());
    require(!problem, "%s", problem.value_or(""));
}

void Medium::write(std::string_view path, ByteView data) const {
    std::string relative = upperCase(path);
    std::ranges::replace(relative, '\\', '/');
    const std::filesystem::path target = (folder_ / relative).lexically_normal();
    std::filesystem::create_directories(target.parent_path());

    // Binary mode keeps the host from changing line ends, which writeText() has already set.
    std::ofstream file(target, std::ios::binary);
    file << bytesText(data);
    // Closed before the check, so that an error in writing out the last buffered bytes is noticed
    // too.
    file.close();
    require(file.good(), "cannot write %s", target.string());
}

void Medium::writeText(std::string_view path, std::string_view text) const {
    std::string converted;
    for (const char c : text) {
        // Expects bare line feeds; a CR already in the text is kept and gets a second one beside
        // it.
        if (c == '\n') converted += '\r';
        converted += c;
    }
    write(path, textBytes(converted));
}

void Medium::writePicture(std::string_view path, const Canvas& picture) const {
    writePicture(path, picture, gamePalette());
}

void Medium::writePicture(std::string_view path, const Canvas& picture,
                          const Palette& palette) const {
    write(path, encodePcx(picture.pixels().data(), picture.width(), picture.bounds(), palette));
}

}  // namespace content
