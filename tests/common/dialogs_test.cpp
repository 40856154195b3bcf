// The standard dialogs and the search for the medium, as the installer and the editors have them.
#include "common/dialogs.h"

#include "common/directory_chooser.h"
#include "common/install_source.h"
#include "content/screens/shared_dialogs.h"
#include "content/theme/form.h"
#include "library/vexa3.h"
#include "platform/host/headless.h"
#include "tests/support/dialog_rig.h"

namespace common {
namespace {

using namespace ids::directory;
using ids::kCancel;
using ids::kOk;
using testing::ElementsAre;

int idle(const xEVENT&) { return 0; }

// The least program a dialog can stand on: one screen with an idle handler and no other callbacks.
// Sound and communication are switched off before it runs.
int runEmptyScreen(const Arguments& arguments) {
    const auto configure = [] {
        xSetInitSound(false);
        xSetInitComm(false);
        xSetResourceFile("DIALOGS.FGI");
        return true;
    };
    const auto work = [] {
        xSetPal(kGamePalette);
        xRunScreen(
            [] { return xOpenScreen(kMainScreen, nullptr, nullptr, idle, nullptr, nullptr); });
    };
    return xRunProgram({.configure = configure, .work = work}, arguments);
}

class Dialogs : public rig::DialogRig, public testing::WithParamInterface<SharedDialogs> {
protected:
    // The order matters: the resource file must be written and the drives mounted before start(),
    // because the program names DIALOGS.FGI as its resource file when it runs. The same parameter
    // sets g_sharedDialogs and fills the file, so code and resources agree on the variant.
    void SetUp() override {
        g_sharedDialogs = GetParam();
        content::Resources resources("DIALOGS.FGI", "");
        content::addSharedResources(resources, GetParam());
        content::Form::screen(resources).finish();
        resources.write(content::Medium(gameFolder()));
        mountDrives(strf("A:removable=%s;D:cd=%s;E:fixed=%s;N:network=%s", folder("A"), folder("D"),
                         folder("E"), folder("N")));
        start(runEmptyScreen);
    }

    std::string folder(std::string_view name) const { return otherFolder(name).string(); }
    bool inInstaller() const { return GetParam() == kInstallerDialogs; }

    // The 5 limits the length of the answer. A cancelled question hands over no text and is
    // recorded as "cancelled", which keeps it apart from an empty answer.
    void ask(std::string_view defaultText) {
        openStringDialog("Heading", "a", "b", "c", defaultText, 5,
                         [this](auto text) { answers_.emplace_back(text.value_or("cancelled")); });
    }

    // The flag works in opposite senses in the two variants: in GAMES, OK is refused for false in
    // the installer and for true in the terrain dialogs. Hence the tests pass inInstaller() or its
    // negation.
    void choose(bool flag, std::string_view startPath) {
        setDirectory("Folder", flag, startPath, [this](bool ok, auto path) {
            answers_.emplace_back(ok ? path : "cancelled");
        });
    }

    void openFolder(int row) {
        inInstaller() ? clickListRow(kFolders, row) : doubleClickListRow(kFolders, row);
    }

    std::vector<std::string> answers_;
};

TEST_P(Dialogs, AMessageIsUpdatedInPlaceAndGoesWithItsShadowAtAnyKeyOrClick) {
    const Bytes before = frame();
    const std::function<void()> ways[] = {[&] { key('x'); },
                                          [&] {
                                              click({-50, -50});
                                          },
                                          [&] {
                                              click({5, 5}, rig::Button::Right);
                                          }};
    for (const auto& dismiss : ways) {
        sendMessage("Title", "one", "two");
        // An empty argument leaves its line as it was: "one" stays, and "three" replaces "two".
        // The level of 1 shows that no second box was stacked on the first.
        sendMessage({}, {}, "three");
        EXPECT_EQ(g_dialogLevel, 1);
        EXPECT_EQ(shownText(2) + shownText(3), "onethree");
        // A point 7 pixels beyond the lower right corner lies in the shadow but outside the box;
        // its colour must be the darkened form of what was there before.
        const Point shadow = xScreenPoint(g_dialog.w + 7, g_dialog.h + 7);
        const std::size_t at = shadow.y * host::kScreenWidth + shadow.x;
        EXPECT_EQ(frame()[at], g_darker[before[at]]);
        dismiss();
        EXPECT_EQ(dialogId(), 0);
        EXPECT_TRUE(frame() == before);
    }
}

TEST_P(Dialogs, QuestionsAreAnsweredOnceHoweverTheyEnd) {
    ask("ab");
    // "ab" plus "cdefg" would make seven characters; the limit of 5 drops "f" and "g", giving
    // "abcde".
    type("cdefg\r");
    ask("");
    clickButton(kOk);
    ask("ab");
    type("c");
    clickButton(kCancel);
    // One Escape is Cancel, typed over or not.
    for (const std::string_view keys : {"x\033", "\033"}) {
        ask("ab");
        type(keys);
        EXPECT_EQ(dialogId(), 0);
    }
    for (const int button : {kOk, kCancel}) {
        openYesNoDialog("Sure?", "", "", "",
                        [&](bool yes) { answers_.push_back(yes ? "yes" : "no"); });
        clickButton(button);
    }
    EXPECT_THAT(answers_,
                ElementsAre("abcde", "", "cancelled", "cancelled", "cancelled", "yes", "no"));
    EXPECT_EQ(dialogId(), 0);
}

// Opened and filled in, each is first seen whole: no frame shows it without its texts.
TEST_P(Dialogs, EachBoxIsFirstSeenWithItsTexts) {
    std::vector<Bytes> shown;
    host::headless::setPresentHandler([&](const host::Display&) { shown.push_back(frame()); });
    const std::pair<std::string_view, std::function<void()>> boxes[] = {
        {"message", [] { sendMessage("Title", "one", "two"); }},
        {"progress", [] { sendProgress("Title", "one", "two"); }},
        {"string", [&] { ask("ab"); }},
        {"yes or no", [] { openYesNoDialog("Sure?", "a", "b", "c", [](bool) {}); }},
    };
    for (const auto& [name, open] : boxes) {
        shown.clear();
        open();
        EXPECT_EQ(shown.size(), 1U) << name;
        EXPECT_TRUE(!shown.empty() && shown.front() == frame()) << name;
        key(kKeyEscape);
        EXPECT_EQ(dialogId(), 0) << name;
    }
    // The handler refers to the local vector, so it must be removed before the test returns.
    host::headless::setPresentHandler(nullptr);
}

TEST_P(Dialogs, TheChooserWalksThroughFoldersToOneThatWillDo) {
    const bool demanding = !inInstaller();
    writeText("GAMES\\QK\\INSTALL.QKL", "1");
    writeText("GAMES\\QK\\TERRAIN\\GRASS\\GRASS.TER", "Grass");
    writeText("GAMES\\#1\\FILE", "");
    choose(demanding, "C:\\");
    EXPECT_THAT(listEntries(kFolders), ElementsAre("GAMES"));
    if (!inInstaller()) {
        clickListRow(kFolders, 0);
        EXPECT_EQ(shownText(kPath), "C:\\");
    }
    openFolder(0);
    EXPECT_THAT(listEntries(kFolders), ElementsAre("..", "#1", "QK"));
    EXPECT_EQ(buttonState(kOk), kButtonDisabled);
    // Row 1 enters "#1", row 0 is ".." and leads back to GAMES, and row 2 is QK.
    openFolder(1);
    openFolder(0);
    openFolder(2);
    // Clicking the drive that is already selected must not throw the path back to its root; the
    // answer is still the QK folder.
    clickListRow(kDrives, selectedEntry(kDrives));
    clickButton(kOk);

    choose(!demanding, "C:\\GAMES\\");
    EXPECT_EQ(buttonState(kOk), kButtonUp);
    clickButton(kCancel);
    EXPECT_THAT(answers_, ElementsAre("C:\\GAMES\\QK\\", "cancelled"));
}

TEST_P(Dialogs, TheChooserOffersItsDrivesAndKeepsOffThoseNotReady) {
    choose(!inInstaller(), "C:\\");
    if (inInstaller()) {
        EXPECT_THAT(listEntries(kDrives), ElementsAre("C: (hd)", "E: (hd)"));
    } else {
        EXPECT_THAT(listEntries(kDrives), ElementsAre("C: (hd)", "D: (cd)", "E: (hd)", "N: (net)"));
    }
    clickButton(kCancel);

    writeText("GAMES\\FILE", "");
    choose(inInstaller(), "C:\\GAMES\\");
    // With the other flag the list is A:, C:, D:, E:, N:, so rows 0, 2 and 4 are the drives that
    // get lost here.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"A", 0, "No Disk Ready!"}, {"D", 2, "No CD!"}, {"N", 4, "Network Error!"}};
    for (const auto& [drive, row, message] : cases) {
        // Removing the host folder leaves the drive mounted but not ready. The chooser must then
        // fall back to row 1, C:, with its path unchanged.
        std::filesystem::remove(otherFolder(drive));
        clickListRow(kDrives, row);
        EXPECT_EQ(takeMessage(), message);
        EXPECT_EQ(selectedEntry(kDrives), 1);
        EXPECT_EQ(shownText(kPath), "C:\\GAMES\\");
    }
    clickListRow(kDrives, 3);
    EXPECT_EQ(shownText(kPath), "E:\\");
}

INSTANTIATE_TEST_SUITE_P(Of, Dialogs, testing::Values(kInstallerDialogs, kTerrainDialogs),
                         [](const auto& info) {
                             // Names must differ within a suite, so a third value would need a
                             // case of its own here.
                             return info.index == 0 ? "Installer" : "Terrain";
                         });

using InstallSourceSearch = rig::Rig;

TEST_F(InstallSourceSearch, PrefersTheCDThenOtherDisksThenACopy) {
    const std::string marked = otherFolder("MARKED").string();
    rig::writeHostFile(marked + "/QKLD.DAT", {});
    // A drive of 0 means that nothing was found and prints as "-"; the path is then the root of
    // C:.
    const auto found = [&](const std::string& drives, SourceSearch search) {
        mountDrives(drives);
        const InstallSource source = whichDiskHasQKL(search);
        return strf("%c %s", source.drive != 0 ? source.drive : '-', source.path);
    };
    EXPECT_EQ(found("B:removable=" + marked, SourceSearch::AllDrives), "- C:\\");

    // A marker one folder below the root of C: counts as a copy; the result names the VIRURIZI
    // folder beside it.
    writeText("GAMES\\QKLD.DAT", "");
    EXPECT_EQ(found("", SourceSearch::AllDrives), "C C:\\GAMES\\VIRURIZI\\");
    EXPECT_EQ(found("D:removable=" + marked, SourceSearch::AllDrives), "D D:\\VIRURIZI\\");
    EXPECT_EQ(found("D:removable=" + marked, SourceSearch::CdOnly), "- C:\\");
    // Here D: comes first and is marked too, but the CD in E: wins in both modes.
    for (const SourceSearch search : {SourceSearch::AllDrives, SourceSearch::CdOnly}) {
        EXPECT_EQ(found(strf("D:removable=%s;E:cd=%s", marked, marked), search),
                  "E E:\\VIRURIZI\\");
    }
}

}  // namespace
}  // namespace common
