/*
 * Tests the text files for items and hero names from both ends. Formatting and parsing must
 * round-trip, parsing takes what it can from short or odd files, and the isWhole checks judge
 * whether a file fits the expected form. One test ties the three together: what formatting writes
 * must count as whole and read back the same.
 */
#include "scenario_builder/model/list_files.h"

#include <gmock/gmock.h>

namespace builder {
namespace {

TEST(ItemFile, IsWrittenInColumnsAndReadsBack) {
    const ItemList items{{{"Mail of Nine Smiths", kPowerBattle, 2}, {}, {"Key", kPowerGold, 6}}};
    const std::string file = formatItems(items);
    // An item without a name still gets its line, so the ones after it keep their place. Spaces in
    // names become underscores.
    EXPECT_THAT(file, testing::StartsWith("39\r\n"
                                          "Mail_of_Nine_Smiths  1 2\r\n"
                                          "                     0 0\r\n"
                                          "Key                  7 6\r\n"));
    ItemList read;
    EXPECT_EQ(parseItems(file, read), kItemCount);
    // Comparing bytes also catches leftovers behind the end of a shorter name, which a comparison
    // of the text would miss.
    EXPECT_TRUE(std::ranges::equal(bytesOf(read), bytesOf(items)));
}

TEST(ItemFile, FillsOnlyWhatItAnnouncesAndHolds) {
    const std::string line = "Key                  7 6\r\n";
    std::string many;
    for (int i = 0; i < 50; ++i) many += line;
    // An announced 99 is held to 39, -1 counts as 0, and the line cut short after one good one is
    // not counted.
    const std::pair<std::string, int> kCases[] = {{" 2\r\n" + many, 2},
                                                  {"99\r\n" + many, 39},
                                                  {"-1\r\n" + many, 0},
                                                  {"39\r\n" + line + "Cut sho", 1},
                                                  {"", 0}};
    for (const auto& [file, count] : kCases) {
        ItemList items;
        EXPECT_EQ(parseItems(file, items), count) << file;
        EXPECT_EQ(std::ranges::count(items, "Key", [](auto& item) { return item.name.view(); }),
                  count);
    }
}

// What a save would not write back: the editors refuse such a file.
TEST(ListFiles, AFileThatHoldsMoreThanIsReadIsNotWhole) {
    const std::string item = "Mail_of_Nine_Smiths  1 2\r\n";
    // The count must be a plain number and match the item lines that follow; blank lines at the
    // end do no harm.
    const std::pair<std::string, bool> kItemFiles[] = {
        {"", true},
        {" 0\r\n", true},
        {" 1\r\n" + item + "\r\n", true},
        {" 1\r\n" + item + item, false},
        {"-1\r\n" + item, false},
        {"40\r\n" + item, false},
        {"xy\r\n", false},
        {" 1 items\r\n" + item, false},
        {" 2\r\n" + item, false},
        {" 2\r\n" + item + "Cut sho", false},
        {" 1\r\nMail of Nine Smiths  1 2\r\n", false},
        {" 1\r\nKey                  x 2\r\n", false},
        {" 1\r\nKey                  1 2 gold\r\n", false},
        {" 1\r\nKey                 71 2\r\n", false}};
    for (const auto& [file, whole] : kItemFiles) EXPECT_EQ(isWholeItemFile(file), whole) << file;

    // Blank lines between names and a name that will be cut are accepted, but a blank first line
    // is not.
    const std::pair<std::string, bool> kHeroFiles[] = {
        {"", true},
        {"#1 Ylva\r\n\r\n#0 A name far too long\r\n\r\n", true},
        {"#1 Ylva\r\nremark\r\n#0 Orm\r\n", false},
        {"\r\n#1 Ylva\r\n", false},
        {"#x Ylva\r\n", false}};
    for (const auto& [file, whole] : kHeroFiles)
        EXPECT_EQ(isWholeHeroNameFile(file), whole) << file;
    std::string full;
    for (int hero = 0; hero < kHeroNamesPerSide; ++hero) full += "#0 Orm\r\n";
    EXPECT_TRUE(isWholeHeroNameFile(full));
    EXPECT_FALSE(isWholeHeroNameFile(full + "#1 Ylva\r\n"));
}

// No false alarm on what a save writes at its fullest, nor on its lines ended otherwise or followed
// by blank ones, as an editor may leave them.
TEST(ListFiles, WhatASaveWritesIsWholeAtItsFullest) {
    ItemList items;
    for (int i = 0; i < kItemCount; ++i) {
        items[i] = {std::string(ITEMREC{}.name.kMaxLength, static_cast<char>('a' + i % 26)),
                    kPowerGold, 6};
    }
    items[1] = {};
    items[2] = {"Horn of the North", kNoPower, 0};
    HeroNames heroes;
    for (int i = 0; i < kHeroNamesPerSide; ++i) {
        heroes[i] = {std::string(HERONAME{}.name.kMaxLength, static_cast<char>('A' + i % 26)),
                     i % 2};
    }
    // The space at the end belongs to the name and must survive the round trip.
    heroes[3] = {"Orm the Pale ", 1};
    const auto lineEndsAs = [](std::string text, std::string_view end) {
        // Stepping over the inserted ending is essential: with "\r\n" as the new ending, the
        // search would otherwise find the same place forever.
        for (std::size_t at = 0; (at = text.find("\r\n", at)) != text.npos; at += end.size()) {
            text.replace(at, 2, end);
        }
        return text;
    };
    for (const std::string_view end : {"\r\n", "\n"}) {
        for (const std::string_view after : {"", "\r\n", "\n\n  \n"}) {
            const std::string itemFile = lineEndsAs(formatItems(items), end) + std::string(after);
            EXPECT_TRUE(isWholeItemFile(itemFile)) << itemFile;
            ItemList read;
            EXPECT_EQ(parseItems(itemFile, read), kItemCount);
            EXPECT_EQ(formatItems(read), formatItems(items));

            const std::string heroFile =
                lineEndsAs(formatHeroNames(heroes), end) + std::string(after);
            EXPECT_TRUE(isWholeHeroNameFile(heroFile)) << heroFile;
            EXPECT_EQ(formatHeroNames(parseHeroNames(heroFile)), formatHeroNames(heroes));
        }
    }
}

TEST(HeroNameFile, LeavesOutUnnamedEntriesAndStopsAtAStrangeLine) {
    // Besides the empty entry, one whose name begins with a space is left out.
    EXPECT_EQ(formatHeroNames({{{"Orm the Pale", 0}, {}, {" hidden", 1}, {"Ylva", 1}}}),
              "#0 Orm the Pale\r\n#1 Ylva\r\n");

    // The long name is cut to 15 characters, the last one a space. Reading stops at "remark", so
    // Orm is not taken, while the blank line before is skipped and a bare line feed ends a line
    // too.
    const HeroNames read =
        parseHeroNames("#1 Ylva\r\n\r\n#0 A name far too long\nremark\r\n#0 Orm\r\n");
    EXPECT_EQ(formatHeroNames(read), "#1 Ylva\r\n#0 A name far too \r\n");
}

}  // namespace
}  // namespace builder
