// The disc being made, or any other folder that receives game data.
#pragma once

#include <filesystem>

#include "content/toolkit/canvas.h"
#include "platform/base/colour.h"

namespace content {

class Medium {
public:
    // `folder` is the host folder that mirrors the game folder: VIRURIZI on the disc.
    explicit Medium(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }

    // Lets the file layer see the folder as the current one.
    void mountAsGameFolder() const;

    // Paths are DOS paths below the folder. Missing folders are made.
    void write(std::string_view path, ByteView data) const;

    // Every line end becomes CR LF.
    void writeText(std::string_view path, std::string_view text) const;

    // A PCX file, by default in the game's palette.
    void writePicture(std::string_view path, const Canvas& picture) const;
    void writePicture(std::string_view path, const Canvas& picture, const Palette& palette) const;

private:
    std::filesystem::path folder_;
};

}  // namespace content
