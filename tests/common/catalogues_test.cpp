/*
 * Tests the catalogues of sets and scenarios, the name files and the sort, working on real files
 * in the folder of the test rig. The catalogue tests write marker files, remake the lists and read
 * them back. The sort is tested on plain numbers and needs no rig.
 */
#include "common/catalogues.h"

#include <random>

#include "common/quick_sort.h"
#include "platform/base/text.h"
#include "tests/support/rig.h"

namespace common {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class Catalogues : public rig::Rig {
protected:
    Catalogues() { std::filesystem::create_directory(hostPath("DATA")); }

    // A set is a folder with a marker file whose text is the long name.
    void addSet(SetKind kind, std::string_view folder, std::string_view longName) {
        writeText(longNamePath(kind, folder), longName);
    }

    // Joins folder and long name as "one=a_b", so one comparison covers the content and the order.
    static std::vector<std::string> listed(SetKind kind, Listing listing) {
        std::vector<std::string> lines;
        for (const SET_INFO& set : readSetCatalogue(kind, listing)) {
            lines.push_back(strf("%s=%s", set.filename, set.longname));
        }
        return lines;
    }
};

// The expected order shows a comparison in upper case: B comes before Z, and Z before the
// underscore. In lower case a_b would come first. Long names are cut to 20 characters.
TEST_F(Catalogues, ListTheMarkedFoldersByLongName) {
    addSet(SetKind::Army, "ONE", "a_b");
    addSet(SetKind::Army, "TWO", "AZ and a name that is cut");
    addSet(SetKind::Army, "THREE", "ab\r\nmore");
    // Neither of these counts as a set: one marker does not bear its folder's name, the other lies
    // in no folder of its own.
    writeText("army\\stray\\other.arm", "x");
    writeText("army\\loose.arm", "x");
    // 0x1A is the end-of-file mark of DOS text, and is not part of the name.
    addSet(SetKind::City, "X", "X\x1A");
    remakeCatalogues();

    EXPECT_THAT(listed(SetKind::Army, Listing::Local),
                ElementsAre("three=ab\r\nmore", "two=AZ and a name that i", "one=a_b"));
    EXPECT_THAT(listed(SetKind::City, Listing::Local), ElementsAre("x=X"));
    EXPECT_FALSE(exists("data\\armyset.all"));

    // With no sets left, the remake has to remove the old list rather than leave it.
    removePath("army");
    remakeArmySetList();
    EXPECT_FALSE(exists("data\\armyset.dat"));
}

// Records match by long name without regard to case, so the local Middle replaces MIDDLE from the
// CD and keeps its place in the order. The first remake, without local sets, shows the CD's list
// alone.
TEST_F(Catalogues, TheMergePrefersTheLocalRecordOfAName) {
    Bytes onCD;
    for (const char* name : {"Alpha", "MIDDLE", "Omega"})
        append(onCD, bytesOf(SET_INFO{"cd", name}));
    const std::filesystem::path disc = otherFolder("DISC");
    rig::writeHostFile(disc / "VIRURIZI/DATA/SHIELDS.DAT", onCD);
    mountDrives("D:cd=" + disc.string());
    gHasCDRom = true;

    remakeShieldSetList();
    EXPECT_THAT(listed(SetKind::Shield, Listing::Merged),
                ElementsAre("cd=Alpha", "cd=MIDDLE", "cd=Omega"));

    addSet(SetKind::Shield, "A", "Middle");
    addSet(SetKind::Shield, "B", "Beta");
    remakeShieldSetList();
    EXPECT_THAT(listed(SetKind::Shield, Listing::Merged),
                ElementsAre("cd=Alpha", "b=Beta", "a=Middle", "cd=Omega"));
}

TEST_F(Catalogues, ScenariosStopAtTheLimitAndAlwaysHaveAMergedList) {
    // The loop includes the limit, so it writes one scenario too many. Titles count down as
    // folders count up.
    for (int n = 0; n <= kMaxListedScenarios; ++n) {
        writeText(strf("scenario\\S%03d\\scenario.dat", n), strf("Tale %d", 999 - n));
    }
    remakeScenarioData();
    const auto scenarios = readScenarioCatalogue(Listing::Merged);
    ASSERT_EQ(scenarios.size(), 511);
    // Tale 489 belongs to folder S510, since 999 - 510 = 489. S000 to S510 are the 511 that were
    // kept.
    EXPECT_EQ(scenarios.front().listname.view(), "Tale 489");
    EXPECT_EQ(scenarios.back().listname.view(), "Tale 999");
    // No CD is present, and the merged list is still written, as a copy of the local one.
    EXPECT_EQ(readFile("data\\scenario.all"), readFile("data\\scenario.dat"));
}

TEST_F(Catalogues, ANameFileGivesAPlainNameOrNone) {
    // A name ends at a zero byte, a blank or a line break and is cut to eight characters. One with
    // a path in it gives an empty name.
    const std::pair<std::string, std::string> cases[] = {
        {"Dragon\0old"s, "Dragon"}, {"abc def", "abc"}, {"abc\r\n", "abc"},
        {"abcdefghij", "abcdefgh"}, {"", ""},           {"..\\..\\x", ""}};
    for (const auto& [file, name] : cases) {
        writeText("NAME.DAT", file);
        EXPECT_EQ(readNameFile("NAME.DAT"), name) << file;
    }
    ASSERT_TRUE(writeNameFile("NAME.DAT", "Elves"));
    // The file ends with a zero byte after the name.
    EXPECT_EQ(readText("NAME.DAT"), "Elves\0"s);
}

TEST(QuickSort, SortsListsOfEverySmallLengthWithRepeats) {
    // A fixed seed gives the same lists on each run.
    std::mt19937 chance(1);
    for (int length = 0; length < 60; ++length) {
        std::vector<int> list(length);
        // Only twelve different values, so the longer lists must contain repeats.
        for (int& entry : list) entry = static_cast<int>(chance() % 12);
        std::vector<int> sorted = list;
        std::ranges::sort(sorted);
        // Length 0 passes the range 0 to -1, which must do nothing. at() throws on an index
        // outside the list, so a stray one fails the test.
        QuickSort(
            0, length - 1, [&](int a, int b) { std::swap(list.at(a), list.at(b)); },
            [&](int a, int b) {
                return CompareResults(std::clamp(list.at(a) - list.at(b), -1, 1));
            });
        EXPECT_EQ(list, sorted);
    }
}

}  // namespace
}  // namespace common
