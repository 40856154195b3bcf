// What holds for the whole medium.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/text.h"
#include "platform/kit/pcx.h"
#include "tests/support/folders.h"

namespace {

// The picture as a binary PPM file. Its palette has six bits a component, so only those count.
Bytes expectedPpm(const PcxPicture& picture) {
    Bytes ppm;
    append(ppm, textBytes(strf("P6\n%d %d\n255\n", picture.width, picture.height)));
    for (const int index : picture.pixels) {
        const Rgb colour = picture.palette.value()[index];
        ppm.insert(ppm.end(), {colour.r, colour.g, colour.b});
    }
    return ppm;
}

TEST(Medium, NetpbmSeesInEveryPictureWhatWeSee) {
    const rig::TemporaryFolder scratch;
    const auto converted = scratch.path() / "picture.ppm";
    int pictures = 0;
    for (const auto& [path, file] : rig::contentsOf(rig::mediumFolder())) {
        if (!path.ends_with(".PCX")) continue;
        SCOPED_TRACE(path);
        ++pictures;
        const std::string command =
            strf("pcxtoppm '%s' > '%s'", (rig::mediumFolder() / path).string(), converted.string());
        // Needs pcxtoppm on the search path; without it the command fails and the test stops here.
        ASSERT_EQ(std::system(command.c_str()), 0);

        const PcxPicture picture = decodePcx(file).value();
        Bytes ppm = rig::readHostFile(converted);
        ASSERT_GT(ppm.size(), 3 * picture.pixels.size());
        // The colours are the last three bytes for each pixel. The header before them must stay as
        // it is, and reducing the tool's 8-bit values to six bits makes them comparable.
        for (auto& component : std::span(ppm).last(3 * picture.pixels.size())) {
            component = toSixBits(component);
        }
        EXPECT_TRUE(ppm == expectedPpm(picture));
    }
    // Without this a medium with no pictures would pass, as nothing would be compared.
    EXPECT_GT(pictures, 0);
}

TEST(Medium, MakingItAgainGivesTheSameBytes) {
    const rig::TemporaryFolder again;
    // The maker is run with the new folder as its argument; a clock value or random order in what
    // it writes would show as a difference.
    ASSERT_EQ(std::system(strf("'%s' '%s'", QK_MAKE_MEDIUM, again.path().string()).c_str()), 0);

    EXPECT_THAT(
        rig::differences(rig::contentsOf(rig::mediumFolder()), rig::contentsOf(again.path())),
        testing::IsEmpty());
}

}  // namespace
