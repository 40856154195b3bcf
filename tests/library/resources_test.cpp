/*
 * Tests the lookup of resources by type and id in a container file that each test writes itself.
 * open() stores a container and starts the resource system on it; resource() then turns a lookup
 * into text that can be compared. The tests vary how members are loaded, which bitmap set is in
 * use and where text files lie, and finally damage or cut the container at each of its bytes.
 */
#include "library/core/resources.h"

#include "content/toolkit/container.h"
#include "library/core/errors.h"
#include "library/core/startup.h"
#include "library/core/text_files.h"
#include "library/emm/memory.h"
#include "platform/base/text.h"
#include "platform/kit/formats.h"
#include "tests/support/rig.h"

namespace {

Bytes owned(ByteView bytes) { return {bytes.begin(), bytes.end()}; }
Bytes owned(std::string_view text) { return owned(textBytes(text)); }

class Resources : public rig::Rig {
protected:
    // Expanded memory must be ready before open(), since a container may ask for a group to be
    // preloaded there.
    Resources() { emmInit(); }

    int open(ByteView container) const {
        writeFile("RESOURCE.FGI", container);
        return xInitResources();
    }

    // A successful lookup leaves its bytes in g_res; they are copied at once, so a later lookup
    // cannot change the result.
    static std::string resource(int type, int id) {
        return std::string(xGetResource(type, id) ? bytesText(g_res) : "missing");
    }

    // One preloaded group and two members that are read on demand.
    Bytes container_ = content::resourceContainer({
        {kResFont, {{1, owned("font one")}, {2, owned("font two")}}},
        {kResView, {{1, owned("view one")}, {7, owned("view seven")}}},
    });
};

TEST_F(Resources, AreFoundByTypeAndIdAndChangesLastWhenPreloaded) {
    // The first member record follows the headers and three entries, although the container has
    // two groups. Its flags decide how the fonts are loaded.
    const std::size_t firstRecord =
        sizeof(MemberHeader) + sizeof(xRESLEAD) + sizeof(xRESHEAD) + 3 * sizeof(xRESENTRY);
    for (const int flags : {0, kPreload, kPreload | kPreloadIntoEms}) {
        container_[firstRecord + offsetof(xRESMEMBER, flags)] = flags;
        ASSERT_EQ(open(container_), kNoError);
        EXPECT_EQ(emmKbFree() < emmKbTotal(), (flags & kPreloadIntoEms) != 0);
        // The member holds 8 bytes, so the longer text is cut to "FONT ONE". With flags 0 the
        // change is lost, because the next lookup reads the file again.
        xSetResource(kResFont, 1, textBytes("FONT ONE and more"));
        xSetResource(kResView, 7, textBytes("lost"));
        const xBlock takesTheFrame(1);

        EXPECT_EQ(resource(kResFont, 1), flags != 0 ? "FONT ONE" : "font one");
        EXPECT_EQ(resource(kResFont, 2), "font two");
        EXPECT_EQ(resource(kResView, 7), "view seven");
        EXPECT_EQ(resource(kResView, 2), "missing");
        EXPECT_EQ(resource(kResMenu, 1), "missing");
        // The eight bytes of text do not make a bitmap record, so the typed lookup comes back
        // empty.
        EXPECT_FALSE(xGetResource<xBITMAP>(kResFont, 2));
    }

    // Members read on demand need the file at each lookup, not just at the start.
    removePath("RESOURCE.FGI");
    EXPECT_EQ(resource(kResView, 1), "missing");
    EXPECT_EQ(xInitResources(), kErrResourceFile);
}

TEST_F(Resources, ABitmapSetStandsInForThePlainBitmaps) {
    const auto bitmap = [](const char* name, bool loaded) {
        return owned(bytesOf(xBITMAP{.name = name, .loaded = loaded, .shareId = 3}));
    };
    xSetResourceBitmapFile(2);
    ASSERT_EQ(open(content::resourceContainer({
                  {kResBitmap, {{5, bitmap("plain", true)}}},
                  {kResBitmapSet2, {{5, bitmap("second", false)}, {6, bitmap("holder", true)}}},
              })),
              kNoError);
    EXPECT_EQ(xGetResource<xBITMAP>(kResBitmap, 5).value().name.view(), "second");
    // Bitmap 6 comes from the file with its loaded mark set, yet it does not count; the same
    // record set at run time does.
    EXPECT_FALSE(xGetMutexBitmap(3)) << "a file cannot claim that a bitmap is in memory";
    xSetResource(kResBitmap, 6, bitmap("holder", true));
    EXPECT_EQ(xGetMutexBitmap(3).value().name.view(), "holder");
    EXPECT_FALSE(xGetMutexBitmap(4));
}

TEST_F(Resources, TextFilesAreLookedForWhereTheProgramSays) {
    ASSERT_EQ(open(content::resourceContainer({{kResTextFile,
                                                {{1, owned(bytesOf(xTEXTREF{"help", 0}))},
                                                 {2, owned(bytesOf(xTEXTREF{"help", 4}))}}}})),
              kNoError);
    // For kind 4 this yields "4HELP.TEX\", the folder of the second file. Kind 0 finds the plain
    // HELP.TEX instead.
    xRegisterPathnameFn([](int kind, std::string_view name) { return strf("%d%s\\", kind, name); });
    writeText("HELP.TEX", "here");
    writeText("4HELP.TEX\\HELP.TEX", "there");
    EXPECT_EQ(xText(1, 0), "here");
    EXPECT_EQ(xText(2, 0), "there");
    EXPECT_EQ(xText(3, 0), std::nullopt);
}

// A wild read shows as a crash or a size that no member has, and to the sanitizers.
TEST_F(Resources, NoDamageLeadsOutsideTheContainer) {
    const auto expectSound = [&](ByteView damaged) {
        const int error = open(damaged);
        EXPECT_THAT(error, testing::AnyOf(kNoError, kErrResourceFile));
        for (const auto& [type, id] : {std::pair(kResFont, 2), std::pair(kResView, 7)}) {
            EXPECT_LT(resource(type, id).size(), 150u);
        }
        return error;
    };
    for (std::size_t at = 0; at < container_.size(); ++at) {
        SCOPED_TRACE(at);
        // As the top byte of a signed number, 0x7F gives a huge value and 0xFF a negative one.
        for (const int value : {0x7F, 0xFF}) {
            Bytes damaged = container_;
            damaged[at] = value;
            expectSound(damaged);
        }
        // The preloaded fonts end with the 8 characters of "font two". A cut before that point
        // must fail at the start; a later one hits just the views, which are not read until they
        // are asked for.
        const bool preloadIsCut = at < bytesText(container_).find("font two") + 8;
        EXPECT_EQ(expectSound(ByteView(container_).first(at)) != kNoError, preloadIsCut);
    }
}

}  // namespace
