// The two editors, through their real windows.
#include <gmock/gmock.h>

#include "geomorph_editor/geomorphs.h"
#include "tests/window/desktop.h"

namespace {

using testing::HasSubstr;

// The order matters: the second editor adds its block to the DUNES set that the first one has
// created in the same game folder.
TEST(EditorWindows, ASetIsCreatedInOneAndGivenABlockInTheOther) {
    constexpr Point kCreate{370, 133}, kNames{370, 349}, kRenameWater{120, 184};
    constexpr Point kSelect{126, 134}, kBlocks{126, 324}, kNewBlock{470, 352};
    constexpr Point kSave{475, 456}, kExit{577, 456};
    const rig::TemporaryFolder game;
    rig::installInto(game.path());
    const auto text = [&](const char* file) {
        return std::string(bytesText(rig::readHostFile(game.path() / file)));
    };

    // Each editor gets a desktop of its own, gone before the next begins, so clicks cannot land in
    // the wrong window. Save and Exit lie at the same place in both programs.
    const auto use = [&](const char* program, const auto& steps) {
        rig::Desktop desktop;
        rig::Process& editor = desktop.start({program}, game.path(), {"QK_DRIVES"});
        steps(desktop);
        desktop.click(kSave);
        desktop.click(kExit);
        EXPECT_EQ(editor.finish(), 0) << editor.errors();
    };
    use(QK_TERRAIN_EDITOR, [&](rig::Desktop& desktop) {
        desktop.click(kCreate);
        desktop.run("xdotool type dunes && xdotool key Return");
        desktop.click(kNames);
        desktop.click(kRenameWater);
        // Home puts the cursor before the old name, so the new text begins the line. That is why
        // the check below looks for it right after a line break.
        desktop.run("xdotool key Home && xdotool type Oasis && xdotool key Return Return");
    });
    EXPECT_THAT(text("TERRAIN/DUNES/TERRINFO.DAT"), HasSubstr("\r\nOasis"));
    EXPECT_THAT(text("DATA/TERRAIN.DAT"), HasSubstr("Dunes"));

    use(QK_GEOMORPH_EDITOR, [&](rig::Desktop& desktop) {
        desktop.click(kSelect);
        desktop.run("xdotool key Return");
        desktop.click(kBlocks);
        desktop.click(kNewBlock);
        desktop.run("xdotool key Escape");
    });
    const auto blocks = [&](const char* file) {
        return int{geomorph::parseGeomorphs(textBytes(text(file))).value().header.numBlock};
    };
    // The new set begins with as many blocks as GRASS has, so one added block makes the difference
    // exactly 1.
    EXPECT_EQ(blocks("TERRAIN/DUNES/GEOMORPH.DAT"), blocks("TERRAIN/GRASS/GEOMORPH.DAT") + 1);
}

}  // namespace
