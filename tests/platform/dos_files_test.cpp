/*
 * Exercises a layer that gives DOS paths, searches, handles and transactions over host folders.
 * Each test builds its own tree in a temporary folder, mounts parts of it as drives, and compares
 * what the DOS calls report with what lies on the host. Files planted or renamed through the host
 * stand for other programs, and injected faults stand for failing writes. The later tests plant
 * the work file of a dead process and mount again, since mounting is what settles an interrupted
 * commit.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/base/text.h"
#include "platform/dos/claim.h"
#include "platform/dos/faults.h"
#include "platform/dos/files.h"
#include "tests/support/folders.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds "c" as drive C: with "c/game" as the current folder, "disc" as a CD in D:, and "secret".
class DosFiles : public testing::Test {
protected:
    DosFiles() {
        fs::create_directories(host("c/game"));
        put("disc/DATA.DAT", "disc");
        put("secret", "secret");
        // Drive folders are relative to the second argument, which also becomes the current
        // folder: from c/game, ".." is c and "../../disc" is the disc. The file "secret" lies
        // beside both, so no drive reaches it.
        EXPECT_EQ(dos::mount("C:fixed=..;D:cd=../../disc", host("c/game").string()), std::nullopt);
    }

    fs::path host(std::string_view path) const { return folder_.path() / path; }
    rig::FolderContents everything() const { return rig::contentsOf(folder_.path()); }
    // Writes through the host and not through the mounts, so the name keeps its spelling and the
    // DOS layer has to discover the change.
    void put(std::string_view path, std::string_view text) const {
        rig::writeHostFile(host(path), textBytes(text));
    }

    static bool save(std::string_view path, std::string_view text) {
        return dos::saveFile(path, textBytes(text));
    }
    // Keeps a file that cannot be loaded (nullopt) apart from an empty one (an empty string).
    static std::optional<std::string> load(std::string_view path) {
        const std::optional<Bytes> bytes = dos::loadFile(path);
        return bytes ? std::optional(std::string(bytesText(*bytes))) : std::nullopt;
    }
    static Names found(std::string_view pattern, int attributes = dos::kFilesOnly) {
        Names names;
        for (const dos::Entry& entry : dos::find(pattern, attributes)) names.push_back(entry.name);
        return names;
    }

    // Replaces, adds and deletes files, and makes and removes folders.
    void putTwoSets() const {
        put("c/game/SET/A.DAT", "old a");
        put("c/game/SET/B.DAT", "old b");
        put("c/game/GONE/SUB/C.DAT", "old c");
    }
    // The order matters: a folder must be empty before it is removed, so C.DAT goes before SUB and
    // SUB before GONE, and NEW must exist before D.DAT is saved in it. The results of the saves
    // are not checked here, because some callers make them fail on purpose.
    static void changeTheSets() {
        save("set\\a.dat", "new a");
        dos::remove("set\\b.dat");
        dos::remove("gone\\sub\\c.dat");
        EXPECT_TRUE(dos::removeFolder("gone\\sub"));
        EXPECT_TRUE(dos::removeFolder("gone"));
        EXPECT_TRUE(dos::makeFolder("new"));
        save("new\\d.dat", "new d");
        save("last.dat", "new last");
    }

private:
    rig::TemporaryFolder folder_;
};

TEST_F(DosFiles, AMalformedDescriptionIsRefusedAndTheMountsStay) {
    for (const char* drives : {"D", "D:cd", "D:cd=", "D=cd:/x", "1:cd=/x", "D:tape=/x", "DD:cd=/x",
                               "D:cd=/x;d:ram=/y", "C:fixed=/nowhere"}) {
        // The folder given here is c and not c/game, so a mount that took hold in spite of the
        // error would change the current folder checked below.
        EXPECT_NE(dos::mount(drives, host("c").string()), std::nullopt) << drives;
    }
    EXPECT_EQ(dos::currentFolder(), "C:\\GAME");
}

TEST_F(DosFiles, TheCurrentFolderLiesInTheDeepestMountOrIsTheRootOfC) {
    // With E: two levels up and F: on the folder itself, F: is deeper and wins. "../gam" is only
    // the beginning of the text "../game" and no folder above it, so E: does not count and the
    // root of C: remains. A small drive letter and a closing semicolon are accepted.
    const std::pair<const char*, const char*> cases[] = {
        {"", "C:\\"},
        {"e:network=../..;", "E:\\C\\GAME"},
        {"E:fixed=../..;F:subst=.", "F:\\"},
        {"E:fixed=../gam", "C:\\"},
    };
    for (const auto& [drives, current] : cases) {
        EXPECT_EQ(dos::mount(drives, host("c/game").string()), std::nullopt);
        EXPECT_EQ(dos::currentFolder(), current) << drives;
    }
}

TEST_F(DosFiles, NamesMatchInAnyCaseAndAreCreatedInUpperCase) {
    put("c/game/Army/mixed.Dat", "old");
    // On the host, c/game and c/GAME are two folders that both match GAME. Even paths from the
    // root must choose the one that was mounted as current.
    put("c/GAME/ARMY/MIXED.DAT", "not the current folder");
    for (const char* path : {"army\\mixed.dat", "ARMY/MIXED.DAT", "c:army\\.\\\\mixed.dat",
                             "\\game\\army.\\mixed.dat", "C:\\..\\..\\GAME\\army\\mixed.dat"}) {
        // At the root, ".." stays at the root, so "C:\..\..\GAME" is the same as "C:\GAME".
        EXPECT_EQ(load(path), "old") << path;
    }
    EXPECT_TRUE(save("army\\mixed.dat", "new"));
    EXPECT_TRUE(save("army\\a long name.text", "long"));
    // A save over an existing file keeps the host's spelling, mixed.Dat; only the new file is
    // spelled in capitals.
    EXPECT_THAT(rig::differences({}, rig::contentsOf(host("c/game/Army"))),
                ElementsAre("A LONG NAME.TEXT", "mixed.Dat"));
    EXPECT_TRUE(dos::isSamePlace("army", "C:\\GAME\\ARMY\\"));
    // A place that does not exist is not even the same as itself.
    EXPECT_FALSE(dos::isSamePlace("army\\none", "army\\none"));
}

// The names of a folder are read once; whatever changes them afterwards must still be seen.
TEST_F(DosFiles, NamesAreFoundInAnyCaseAsTheyComeAndGo) {
    put("c/game/kind/set/Old.dat", "old");
    put("c/game/kind/set/keep.dat", "keep");
    // This load makes the layer learn the names of the folder, so the changes below meet names
    // that are already known.
    EXPECT_EQ(load("kind\\set\\old.dat"), "old");
    {
        dos::Transaction transaction;
        EXPECT_TRUE(save("kind\\set\\NEW.DAT", "new"));
        EXPECT_TRUE(save("kind\\set\\keep.DAT", "kept"));
        EXPECT_TRUE(dos::remove("kind\\set\\OLD.DAT"));
        // Inside the transaction the held changes already count: the new file is found in any
        // case, and the removed one is gone.
        EXPECT_EQ(load("kind\\set\\new.dat"), "new");
        EXPECT_EQ(load("KIND\\SET\\KEEP.DAT"), "kept");
        EXPECT_EQ(load("kind\\set\\old.dat"), std::nullopt);
        EXPECT_TRUE(transaction.commit());
    }
    const auto names = [&] {
        return rig::differences({}, rig::contentsOf(host("c/game/kind/set")));
    };
    EXPECT_THAT(names(), ElementsAre("NEW.DAT", "keep.dat"));
    EXPECT_EQ(load("kind\\set\\New.Dat"), "new");

    // Another program changes the folder.
    put("c/game/kind/set/later.dat", "later");
    EXPECT_EQ(load("kind\\set\\LATER.DAT"), "later");
    fs::rename(host("c/game/kind/set/later.dat"), host("c/game/kind/set/Later.Dat"));
    // Only the case of the name changed on the host. A save that trusted the old spelling would
    // create a second file beside Later.Dat.
    EXPECT_TRUE(save("kind\\set\\later.dat", "saved"));
    EXPECT_THAT(names(), ElementsAre("Later.Dat", "NEW.DAT", "keep.dat"));
    fs::remove(host("c/game/kind/set/NEW.DAT"));
    put("c/game/kind/set/new.dat", "another");
    EXPECT_EQ(load("kind\\set\\NEW.DAT"), "another");

    // Of names that differ only in case, the first in order; then a folder on the way moves, and
    // another takes its place.
    put("c/game/kind/set/b.dat", "b");
    put("c/game/kind/set/B.dat", "B");
    // Capitals sort before small letters, so B.dat wins even though the path is spelled like the
    // other file.
    EXPECT_EQ(load("kind\\set\\b.dat"), "B");
    fs::rename(host("c/game/kind"), host("c/game/moved"));
    put("c/game/kind/set/Keep.dat", "in the new folder");
    EXPECT_EQ(load("kind\\set\\keep.dat"), "in the new folder");
    // later.dat went away with the moved folder, so names remembered for the old kind\set must not
    // answer for the new one.
    EXPECT_EQ(load("kind\\set\\later.dat"), std::nullopt);
}

// More changes than the host keeps count of, by another program, lose no name either.
TEST_F(DosFiles, NamesAreFoundAfterTheHostLostCountOfTheChanges) {
    put("c/game/kind/Old.dat", "old");
    EXPECT_EQ(load("kind\\old.dat"), "old");
    // Stays 0 if the limit cannot be read, and then the test is skipped.
    int most = 0;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> most;
    constexpr int kMostHere = 100000;
    if (most <= 0 || most > kMostHere) GTEST_SKIP() << "the host keeps count of " << most;
    // Creates one file more than the queue holds: with a limit of 16384, the loop makes 16385. No
    // DOS call comes between to empty the queue, so the notice of the rename after it is lost.
    for (int i = 0; i <= most; ++i) std::ofstream(host(strf("c/game/kind/F%d", i)));
    fs::rename(host("c/game/kind/Old.dat"), host("c/game/kind/Older.dat"));
    EXPECT_EQ(load("kind\\older.dat"), "old");
    EXPECT_EQ(load("kind\\old.dat"), std::nullopt);
}

// Another machine changes a folder on a network drive, and no notice of it arrives here.
TEST_F(DosFiles, NamesChangedWithoutANoticeAreFoundAllTheSame) {
    using dos::faults::Notices;
    // The setting is global and would reach into later tests; the destructor puts it back however
    // this test ends.
    const struct Restore {
        ~Restore() { dos::faults::setNotices(Notices::Host); }
    } restore;
    for (const Notices notices : {Notices::Unheard, Notices::Missed}) {
        SCOPED_TRACE(static_cast<int>(notices));
        dos::faults::setNotices(notices);
        put("c/game/net/Old.dat", "old");
        EXPECT_EQ(load("net\\old.dat"), "old");
        // A wholly new name is asked for only in this mode. In the other, the test demands just
        // that a known spelling which no longer opens is looked up again.
        if (notices == Notices::Unheard) {
            put("c/game/net/Later.dat", "later");
            EXPECT_EQ(load("net\\later.dat"), "later");
        }
        // Where the cache is trusted, a spelling it holds that fails is looked up afresh.
        fs::rename(host("c/game/net/Old.dat"), host("c/game/net/oLD.dat"));
        EXPECT_EQ(load("net\\OLD.DAT"), "old");
        // The next round plants the same names afresh and must not meet the renamed file.
        fs::remove_all(host("c/game/net"));
    }
}

TEST_F(DosFiles, NoPathLeavesItsDrive) {
    // Links that lead out of the drive: to a file, to a name that does not exist, and to a folder
    // above it.
    fs::create_symlink(host("secret"), host("c/game/FILE"));
    fs::create_symlink(host("nothing"), host("c/game/DANGLING"));
    fs::create_directory_symlink("../..", host("c/game/UP"));
    // A path with too many ".." ends at the root of C:, where no SECRET exists yet. The last
    // string is given its length of 10 because it holds a zero byte, which would otherwise end it
    // after "..".
    for (const std::string& path :
         Names{"..\\..\\secret", "../../secret", "D:..\\secret", "...\\secret", ".. \\.. \\secret",
               host("secret"), "file", "up\\secret", "E:secret", std::string("..\0\\secret", 10)}) {
        EXPECT_EQ(load(path), std::nullopt) << path;
        EXPECT_FALSE(dos::remove(path)) << path;
    }
    // Saving through the dangling link must fail as well, or it would create the file that the
    // link names outside the drive.
    for (const char* path : {"file", "dangling", "up\\secret", "up\\new"}) {
        EXPECT_FALSE(save(path, "lost")) << path;
        EXPECT_FALSE(dos::makeFolder(path)) << path;
    }
    EXPECT_THAT(found("*.*"), IsEmpty());
    EXPECT_THAT(found("up\\*.*"), IsEmpty());

    // Three steps up from C:\GAME stop at the root, so this creates c/SECRET and leaves the host's
    // "secret" alone. The link NEAR points to that new file, and because the target lies inside
    // the drive, it is followed.
    EXPECT_TRUE(save("..\\..\\..\\secret", "inside"));
    fs::create_symlink("../SECRET", host("c/game/NEAR"));
    EXPECT_EQ(load("near"), "inside");
    EXPECT_EQ(bytesText(rig::readHostFile(host("secret"))), "secret");
}

TEST_F(DosFiles, NothingWritesToACdEvenThroughAnotherDrive) {
    fs::create_directories(host("disc/EMPTY"));
    ASSERT_EQ(dos::mount("C:fixed=.;D:cd=disc", host("").string()), std::nullopt);
    const rig::FolderContents before = everything();
    for (const std::string disc : {"D:\\", "C:\\DISC\\"}) {
        EXPECT_EQ(load(disc + "data.dat"), "disc");
        EXPECT_FALSE(save(disc + "data.dat", "x"));
        EXPECT_FALSE(save(disc + "new.tmp", "x"));
        EXPECT_FALSE(dos::remove(disc + "data.dat"));
        EXPECT_FALSE(dos::makeFolder(disc + "new"));
        EXPECT_FALSE(dos::removeFolder(disc + "empty"));
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(DosFiles, SearchesFollowDosWildcards) {
    // b.dat and B.DAT are one DOS name and must be listed once. Names too long for eight and three
    // characters, with a space or with a leading dot must not be listed at all.
    for (const char* name : {"b.dat", "B.DAT", "AB.DAT", "A.DA", "PLAIN", "SUB/X", "DOT.DIR/X",
                             "TOOLONGNAME.DAT", "A.DATA", "A B.DAT", ".hidden"}) {
        put(std::string("c/game/") + name, "12345");
    }
    // Whatever follows a star within the name or the extension is ignored, so "a*z.*" finds the
    // same as "a*.*". "*" and "*." match only names without an extension, which leaves out
    // DOT.DIR. The root has no "." or "..", and a search below the file PLAIN finds nothing.
    const std::tuple<const char*, int, Names> cases[] = {
        {"*.*", dos::kFilesOnly, {"A.DA", "AB.DAT", "B.DAT", "PLAIN"}},
        {"*.dat", dos::kFilesOnly, {"AB.DAT", "B.DAT"}},
        {"a?.da?", dos::kFilesOnly, {"A.DA", "AB.DAT"}},
        {"a*z.*", dos::kFilesOnly, {"A.DA", "AB.DAT"}},
        {"*", dos::kFilesOnly, {"PLAIN"}},
        {"*.", dos::kFolderAttribute, {".", "..", "PLAIN", "SUB"}},
        {"\\*.*", dos::kFolderAttribute, {"GAME"}},
        {"d:*.*", dos::kFolderAttribute, {"DATA.DAT"}},
        {"plain\\*.*", dos::kFolderAttribute, {}},
    };
    for (const auto& [pattern, attributes, names] : cases) {
        EXPECT_EQ(found(pattern, attributes), names) << pattern;
    }
    EXPECT_EQ(dos::find("b.dat", dos::kFilesOnly).at(0).size, 5);
}

TEST_F(DosFiles, ReadsOfEverySizeAndSeeksAgreeWithTheFile) {
    Bytes data(70001);
    // The period of 251 does not divide a power of two, so a read that is off by a whole block
    // shows: the byte at 16384 is 69 and not 0.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = i % 251;
    ASSERT_TRUE(dos::saveFile("data", data));

    const int file = dos::open("data", dos::kOpenRead);
    const std::pair<int, int> reads[] = {{0, 1},      {16380, 10}, {5, 40000}, {3, 3},
                                         {69990, 99}, {70001, 1},  {90000, 10}};
    for (const auto& [at, size] : reads) {
        Bytes got(size);
        // Seeking from the end turns 0 into -70001 and 90000 into +19999. A position past the end
        // is allowed, and a read there returns nothing.
        EXPECT_EQ(dos::seek(file, at - 70001, dos::kFromEnd), at);
        got.resize(dos::read(file, got));
        // The start is held to 70001 because substr throws beyond the end. At 69990, 99 bytes are
        // asked for and 11 come.
        EXPECT_EQ(bytesText(got), bytesText(data).substr(std::min(at, 70001), size)) << at;
    }
    EXPECT_EQ(dos::seek(file, -1, dos::kFromStart), -1);
    EXPECT_EQ(dos::write(file, data), -1);
    EXPECT_TRUE(dos::close(file));
    EXPECT_FALSE(dos::close(file));
}

TEST_F(DosFiles, TheOldFileStandsUntilASuccessfulClose) {
    put("c/game/A.DAT", "old");
    const rig::FolderContents before = everything();
    // A save has three steps that can fail. After each failure the whole tree must be as before,
    // with no temporary file left in it.
    for (int step = 1; step <= 3; ++step) {
        dos::faults::failWriteStep(step);
        EXPECT_FALSE(save("a.dat", "new"));
        EXPECT_EQ(everything(), before) << step;
    }

    const int file = dos::open("a.dat", dos::kOpenCreate);
    dos::write(file, textBytes("now"));
    // From position 3 this goes back to 1, so the "e" turns "now" into "new".
    dos::seek(file, -2, dos::kFromHere);
    dos::write(file, textBytes("e"));
    EXPECT_EQ(load("a.dat"), "old");
    // The unfinished file already exists under a temporary name, which searches must not show.
    EXPECT_THAT(found("*.*"), ElementsAre("A.DAT"));
    EXPECT_TRUE(dos::close(file));
    EXPECT_EQ(load("a.dat"), "new");
}

TEST_F(DosFiles, WhatAKilledProgramLeftDoesNotKeepAFolder) {
    put("c/game/SET/A.DAT", "a");
    put("c/game/SET/.qk-part-1-1", "b");
    // A.DAT keeps the folder, while the hidden leftover alone does not: once A.DAT is gone, the
    // leftover is deleted along with the folder.
    EXPECT_FALSE(dos::removeFolder("set"));
    EXPECT_TRUE(dos::remove("set\\a.dat"));
    EXPECT_TRUE(dos::removeFolder("set"));
    EXPECT_THAT(rig::contentsOf(host("c/game")), IsEmpty());
}

TEST_F(DosFiles, ATransactionHappensWhollyOrNotAtAll) {
    putTwoSets();
    const rig::FolderContents before = everything();
    // Each round lets a later write step fail, until one lies beyond the last step and the commit
    // succeeds.
    for (int step = 1;; ++step) {
        dos::faults::failWriteStep(step);
        dos::Transaction transaction;
        changeTheSets();
        const bool committed = transaction.commit();
        // The commit must fail exactly when the chosen step was reached, so a fault that is
        // swallowed shows as well as a failure without a fault.
        ASSERT_NE(committed, dos::faults::writeStepFailed());
        if (committed) break;
        ASSERT_EQ(everything(), before) << step;
        // The three saves have three steps each: steps 1 to 3 belong to set\a.dat, 4 to 6 to
        // new\d.dat and 7 to 9 to last.dat. Step 10 is never reached, so that round commits.
        EXPECT_EQ(transaction.failedPath(),
                  Names({"set\\a.dat", "new\\d.dat", "last.dat"}).at((step - 1) / 3));
    }
    EXPECT_THAT(rig::differences({}, rig::contentsOf(host("c/game"))),
                ElementsAre("LAST.DAT", "NEW/", "NEW/D.DAT", "SET/", "SET/A.DAT"));
    EXPECT_EQ(load("set\\a.dat"), "new a");
}

TEST_F(DosFiles, ACommitThatFailsMidwayIsRolledBack) {
    putTwoSets();
    const rig::FolderContents before = everything();
    dos::Transaction transaction;
    changeTheSets();
    // Made after the save of last.dat was accepted, this folder blocks the name only when the
    // commit puts the file in place. By then other changes have been carried out and must be
    // undone.
    fs::create_directory(host("c/game/LAST.DAT"));

    EXPECT_FALSE(transaction.commit());
    EXPECT_EQ(transaction.failedPath(), "last.dat");
    EXPECT_THAT(rig::differences(before, everything()), ElementsAre("c/game/LAST.DAT/"));
}

TEST_F(DosFiles, OpenSeesHeldChangesAndAnAbandonedTransactionLeavesOnlyScratchFiles) {
    putTwoSets();
    const rig::FolderContents before = everything();
    {
        dos::Transaction transaction;
        changeTheSets();
        EXPECT_EQ(load("set\\a.dat"), "new a");
        EXPECT_EQ(load("set\\b.dat"), std::nullopt);
        // A search shows what is on the disk, so B.DAT is still listed although loading it already
        // fails.
        EXPECT_THAT(found("set\\*.*"), ElementsAre("A.DAT", "B.DAT"));
        EXPECT_FALSE(dos::isFolder("gone"));
        // NEW exists only in the transaction, but the held D.DAT already keeps it from being
        // removed.
        EXPECT_FALSE(dos::removeFolder("new"));
        EXPECT_TRUE(dos::makeFolder("gone"));
        // A .tmp file directly in the current folder outlives the abandoned transaction. The one
        // in SET is dropped with the other changes.
        EXPECT_TRUE(save("zip.tmp", "scratch"));
        EXPECT_TRUE(save("set\\notes.tmp", "part of the set"));
    }
    EXPECT_THAT(rig::differences(before, everything()), ElementsAre("c/game/ZIP.TMP"));
}

// The file of a process that is gone, and its temporary names.
constexpr std::string_view kGone = "999999-feed";
const std::string kGoneFile = strf("c/game/.qk-work-%s", kGone);
std::string part(int n) { return strf(".qk-part-%s-%d", kGone, n); }

// Joins the fields with a zero byte after each, the last included. An empty field therefore still
// takes its place: {"A", "", "E"} becomes five bytes.
std::string records(std::initializer_list<std::string_view> fields) {
    std::string text;
    for (const std::string_view field : fields) text.append(field).append(1, '\0');
    return text;
}

// The next start finishes a commit whose plan is whole, undoes one that says so, and ignores one
// that was cut short, since nothing was renamed before it was complete. The temporary files of
// its program go either way.
TEST_F(DosFiles, AStartSettlesACommitAsAWholePlanSays) {
    const std::string forward = records({"Jcommit", "P.:", "A.DAT", part(1), part(2), "E"});
    const std::string back = records({"Jrevert", "P.:", "A.DAT", part(1), part(2), "E"});
    // Cutting one byte takes the zero after "E", and cutting two takes the "E" as well. Either way
    // the plan is not whole, so the old file must stay.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {forward, "old", "new"},
        {forward.substr(0, forward.size() - 1), "old", "old"},
        {forward.substr(0, forward.size() - 2), "old", "old"},
        {back, "new", "old"},
    };
    for (const auto& [journal, there, settled] : cases) {
        put("c/game/A.DAT", there);
        // Sets up the state that fits the plan: with the old file in place, part 1 holds the new
        // text; with the new file in place, part 2 holds the old text to go back to.
        put("c/game/" + part(std::string_view(there) == "old" ? 1 : 2),
            std::string_view(there) == "old" ? "new" : "old");
        put(kGoneFile, journal);
        // Mounting is the start that finds the work file and settles it.
        EXPECT_EQ(dos::mount("C:fixed=..", host("c/game").string()), std::nullopt);
        EXPECT_EQ(load("a.dat"), settled) << journal.size();
        EXPECT_THAT(rig::differences({}, rig::contentsOf(host("c/game"))), ElementsAre("A.DAT"));
    }
}

// Whatever hidden file lies in the game folder, a start changes nothing outside it, does not
// hang, and leaves a file that it cannot trust where it is.
TEST_F(DosFiles, AStartActsOnlyInsideTheGameFolder) {
    put("outside/VICTIM", "victim");
    put("outside/SUB/" + part(1), "someone's");
    put("outside/plan", records({"Jcommit", "D.:", "A.DAT", "", part(1), "E"}));
    put("c/VICTIM", "victim on the game folder's drive");
    fs::create_directory(host("c/EMPTY"));
    fs::create_directory_symlink(host("outside"), host("c/game/LINK"));
    const std::string outside = host("outside").string();
    // Each case plants something in the game folder, mostly under the name of the dead process's
    // work file. The plans are complete, with a closing "E", where a step itself is to be refused,
    // so they are not passed over merely as cut short.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"an absolute place",
         [&] {
             put(kGoneFile, records({"Jcommit", "D" + outside, "VICTIM", "", part(1), "E"}));
         }},
        {"a place above the folder",
         [&] {
             put(kGoneFile, records({"Jcommit", "D.:../../outside", "VICTIM", "", part(1), "E"}));
         }},
        {"a link on the way",
         [&] {
             put(kGoneFile, records({"Jcommit", "D.:LINK", "VICTIM", "", part(1), "E"}));
         }},
        {"a temporary name that is no temporary",
         [&] {
             put(kGoneFile, records({"Jcommit", "P.:", "A.DAT", "../../outside/VICTIM", "", "E"}));
         }},
        {"another process's backup",
         [&] {
             put(kGoneFile, records({"Jrevert", "D.:", "A.DAT", "", ".qk-part-1-ab-1", "E"}));
         }},
        {"folders of temporaries elsewhere",
         [&] {
             put(kGoneFile, records({"T" + outside + "/SUB", "T.:LINK/SUB", "M.:LINK"}));
         }},
        {"a place on another drive that the file does not vouch for",
         [&] {
             put(kGoneFile, records({"Jcommit", "DC:", "VICTIM", "", part(1), "E"}));
         }},
        {"a drive that stands for another folder now",
         [&] {
             put(kGoneFile,
                 records({"VC:1.2.3.0.0", "Jcommit", "DC:", "VICTIM", "", part(1), "E"}));
         }},
        {"a folder made on another drive", [&] { put(kGoneFile, records({"MC:EMPTY"})); }},
        {"a socket",
         [&] {
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string path = host(kGoneFile).string();
             // The path must be shorter than the field, so that a zero from the initialised
             // address still ends it.
             ASSERT_LT(path.size(), sizeof address.sun_path);
             path.copy(address.sun_path, path.size());
             ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(socket);
         }},
        {"the game folder itself",
         [&] {
             put(kGoneFile, records({"M.:", "Jcommit", "R.:", ".", "", part(1), "E"}));
         }},
        {"a step without its kind",
         [&] {
             put(kGoneFile, records({"Jcommit", "", "A.DAT", part(1), "", "E"}));
         }},
        {"a link to a plan", [&] { fs::create_symlink(host("outside/plan"), host(kGoneFile)); }},
        {"a link to an endless file", [&] { fs::create_symlink("/dev/zero", host(kGoneFile)); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(host(kGoneFile).c_str(), 0600), 0); }},
        {"a huge file",
         [&] {
             put(kGoneFile, "");
             // Grows the file to 1 GiB without writing its contents.
             fs::resize_file(host(kGoneFile), std::uintmax_t{1} << 30);
         }},
        {"a claim that is a link",
         [&] { fs::create_symlink(host("outside/CLAIM"), host("c/game/.qk-running-TEST")); }},
        {"an earlier kind of journal",
         [&] {
             put("c/game/.qk-journal-1",
                 records({"qk-journal", "commit", "D", outside + "/VICTIM", "", "E"}));
         }},
    };
    const auto outsideTheGame = [&] {
        rig::FolderContents all = rig::contentsOf(host("outside"));
        for (const char* path : {"c/VICTIM", "c/EMPTY"}) all[path] = {};
        std::erase_if(all, [&](const auto& file) { return !fs::exists(host(file.first)); });
        return all;
    };
    const rig::FolderContents before = outsideTheGame();
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        put("c/game/A.DAT", "old");
        plant();
        const auto isThere = [&] {
            // Looks at the entry itself and does not follow it, so a link counts whatever it
            // points to.
            return fs::symlink_status(host(kGoneFile)).type() != fs::file_type::not_found;
        };
        // Some cases plant under another name, and then no work file may appear either.
        const bool planted = isThere();
        // The start runs in a child, so that a hang or a crash ends only the child and its mounts
        // leave the test's own alone.
        const pid_t start = fork();
        if (start == 0) {
            // Opening a pipe without a writer or reading an endless file could block forever. The
            // alarm kills the child after 10 seconds, and WIFEXITED below then reports the
            // failure.
            alarm(10);
            const bool mounted =
                dos::mount("C:fixed=..;D:cd=../../disc", host("c/game").string()) == std::nullopt;
            const dos::FolderClaim claim("TEST");
            // Leaves without running destructors, which would delete the temporary folder that the
            // parent still uses.
            _exit(mounted && claim.held() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(start, &status, 0), start);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(outsideTheGame(), before);
        EXPECT_EQ(load("a.dat"), "old");
        // Cleared so that the next case begins without a claim or an old journal.
        for (const char* planted : {".qk-running-TEST", ".qk-journal-1"}) {
            fs::remove(host("c/game") / planted);
        }
        EXPECT_EQ(isThere(), planted) << "a file that cannot be trusted stays where it is";
        fs::remove(host(kGoneFile));
    }
}

// A start that may not write the claim or the work file of a program at work still sees that it
// is at work: its lock counts through a descriptor that only reads.
TEST_F(DosFiles, AProgramAtWorkIsSeenThroughFilesThatTheStartMayNotWrite) {
    put("c/game/A.DAT", "old");
    put("c/game/" + part(1), "new");
    // The plan is whole, so a start that took its program for dead would carry it out and replace
    // A.DAT.
    put(kGoneFile, records({"Jcommit", "P.:", "A.DAT", part(1), "", "E"}));
    const int work = ::open(host(kGoneFile).c_str(), O_RDONLY | O_CLOEXEC);
    // The lock belongs to this open file. The child inherits the descriptor, but when it opens the
    // file anew, that counts as another holder and the lock stands in its way.
    ASSERT_EQ(flock(work, LOCK_EX), 0);
    const dos::FolderClaim claim("TEST");
    ASSERT_TRUE(claim.held());
    for (const std::string& file : {kGoneFile, std::string("c/game/.qk-running-TEST")}) {
        fs::permissions(host(file),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // The child may run as another user, who must still be able to pass through these folders and
    // list them.
    for (const char* folder : {"", "c", "c/game"}) {
        fs::permissions(host(folder), fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::add);
    }
    const rig::FolderContents before = everything();
    const pid_t start = fork();
    if (start == 0) {
        alarm(10);
        // Someone else, where the test runs with every right.
        constexpr uid_t kNobody = 65534;
        // Root is not held back by file permissions, so the child gives up its rights first. The
        // group goes before the user, because afterwards there would be no right left to change
        // it. Exit code 2 tells this failure from a wrong result.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        const bool mounted = dos::mount("C:fixed=..", host("c/game").string()) == std::nullopt;
        const dos::FolderClaim second("TEST");
        // Success means both that the drives are mounted and that the second claim is refused.
        _exit(mounted && !second.held() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(start, &status, 0), start);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(everything(), before);
    ::close(work);
}

TEST_F(DosFiles, AnInnerTransactionJoinsTheOuterOne) {
    // The order counts: the committing round leaves A.DAT behind, and the check for an empty
    // folder would then fail in a round after it.
    for (const bool innerCommits : {false, true}) {
        dos::Transaction outer;
        {
            dos::Transaction inner;
            save("a.dat", "a");
            if (innerCommits) {
                EXPECT_TRUE(inner.commit());
            }
        }
        // Even a committed inner transaction puts nothing on the disk until the outer one commits.
        EXPECT_THAT(found("*.*"), IsEmpty());
        // An inner transaction that ends without a commit spoils the outer one, whose own commit
        // then fails and leaves no file.
        EXPECT_EQ(outer.commit(), innerCommits);
        EXPECT_EQ(load("a.dat").has_value(), innerCommits);
    }
}

}  // namespace
