// What a program that is killed in the middle of a save leaves behind. The linker sends every call
// that changes the disk through here, and the disk as it is just then is what a kill would leave.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <set>

#include "installer/files/packed_files.h"
#include "library/files/zip.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "scenario_builder/builder.h"
#include "scenario_builder/ids/boxes.h"
#include "scenario_builder/ids/main_screen.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/terrain_editor.h"
#include "tests/support/dialog_rig.h"

namespace {
std::function<void()> l_beforeChange;
// Before its n-th change of a name, counting from 1, the process dies, or stops where it is.
int l_namesToKill = 0;
int l_namesToStop = 0;
int l_stopped = -1;  // told when the process stops

void stopForGood() {
    const char stopped = 1;
    static_cast<void>(::write(l_stopped, &stopped, 1));
    for (;;) pause();
}

// A model of what a power cut would lose: what was written, and the names that changed, since
// they were last flushed. It finds a change that a journal relies on before it is on the disk.
struct Disk {
    bool watching = false;
    std::set<ino_t> data;       // files written
    std::set<ino_t> journal;    // the same, for a process's work file
    std::set<ino_t> names;      // folders whose names changed
    std::set<ino_t> works;      // the work files seen
    std::set<ino_t> workNames;  // folders that hold a new work file
    bool reliedOn = false;      // the newest work file holds more than folders of temporary files
    bool committing = false;    // a file or folder has been put in place since the plan was written
    bool planned = false;       // a plan has been written, and not yet marked done
    bool finishing = false;     // the plan has been marked done, and that is not flushed yet
    std::string call;           // the last change of a name
    std::vector<std::string> faults;
    int flushesToFail = 0;  // the n-th flush fails, counting from 1
    bool flushFailed = false;
};
Disk l_disk;

ino_t inodeAt(int folder, const std::string& path, int flags = 0) {
    struct stat status {};
    return fstatat(folder, path.c_str(), &status, flags) == 0 ? status.st_ino : 0;
}

std::string folderOf(const std::string& path) {
    const std::size_t cut = path.rfind('/');
    return cut == path.npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
}

bool isPlain(const char* path) {
    const std::string_view whole = path;
    const std::string_view name = whole.substr(whole.rfind('/') + 1);
    return !name.empty() && !name.starts_with('.');
}

void fault(const char* what) { l_disk.faults.push_back(std::string(what) + " at " + l_disk.call); }

// `to` is empty where only one name changes.
void changeName(int in, const char* from, int into, const char* to, bool removes) {
    if (!l_disk.watching) return;
    l_disk.call = std::string(from) + (to ? std::string(" -> ") + to : "");
    const bool plain = isPlain(from) || (to && isPlain(to));
    const bool placing = to && isPlain(from) != isPlain(to);
    if (plain && !l_disk.journal.empty()) fault("a name changed before the journal was flushed");
    if (plain && l_disk.reliedOn && !l_disk.workNames.empty()) {
        fault("a name changed before the name of the work file was on the disk");
    }
    if (placing && !isPlain(from) && l_disk.data.contains(inodeAt(in, from))) {
        fault("a file was put in place before its content was on the disk");
    }
    if (placing && l_disk.planned && !l_disk.committing && !l_disk.names.empty()) {
        fault("a commit began before the names of its new files were on the disk");
    }
    if (removes && !plain && l_disk.finishing) {
        fault("a backup went before the journal said that the commit was done");
    }
    if (removes) {
        const ino_t gone = inodeAt(in, from, AT_SYMLINK_NOFOLLOW);
        for (std::set<ino_t>* unflushed :
             {&l_disk.data, &l_disk.journal, &l_disk.names, &l_disk.works}) {
            unflushed->erase(gone);
        }
    }
    l_disk.names.insert(inodeAt(in, folderOf(from)));
    if (to) l_disk.names.insert(inodeAt(into, folderOf(to)));
    l_disk.committing = l_disk.committing || placing;
}

void noteWrite(int file, const void* data, size_t size) {
    if (!l_disk.watching) return;
    char path[PATH_MAX] = {};
    static_cast<void>(readlink(strf("/proc/self/fd/%d", file).c_str(), path, sizeof path - 1));
    const ino_t inode = inodeAt(file, "", AT_EMPTY_PATH);
    if (std::string_view(path).find("/.qk-work-") == std::string_view::npos) {
        l_disk.data.insert(inode);
        return;
    }
    const std::string_view text(static_cast<const char*>(data), size);
    if (l_disk.works.insert(inode).second) {
        l_disk.workNames.insert(inodeAt(AT_FDCWD, folderOf(path)));
        l_disk.reliedOn = false;
    }
    // The folders of temporary files, and the drives that they are on, help to tidy up, and need
    // not last.
    const bool tidying = text.starts_with('T') || text.starts_with('V');
    l_disk.reliedOn = l_disk.reliedOn || !tidying;
    if (text == "finish") {
        if (!l_disk.names.empty()) fault("the plan let go before its steps were on the disk");
        l_disk.finishing = true;
        l_disk.planned = false;
    }
    if (text.starts_with('J')) {
        l_disk.planned = true;
        l_disk.committing = false;
    }
    if (!tidying) l_disk.journal.insert(inode);
}

bool flushFails() {
    if (l_disk.flushesToFail <= 0 || --l_disk.flushesToFail > 0) return false;
    l_disk.flushFailed = true;
    errno = EIO;
    return true;
}

void flushed(std::optional<ino_t> inode) {
    for (std::set<ino_t>* unflushed :
         {&l_disk.data, &l_disk.journal, &l_disk.names, &l_disk.workNames}) {
        if (inode) unflushed->erase(*inode);
        if (!inode) unflushed->clear();
    }
    if (l_disk.journal.empty()) l_disk.finishing = false;
}
}  // namespace

#define WATCH(Result, call, parameters, arguments, changesName, note)                        \
    extern "C" Result __real_##call parameters;                                              \
    extern "C" Result __wrap_##call parameters {                                             \
        if (l_beforeChange) l_beforeChange();                                                \
        if ((changesName) && l_namesToKill > 0 && --l_namesToKill == 0) std::raise(SIGKILL); \
        if ((changesName) && l_namesToStop > 0 && --l_namesToStop == 0) stopForGood();       \
        note;                                                                                \
        return __real_##call arguments;                                                      \
    }

WATCH(int, link, (const char* from, const char* to), (from, to), true,
      changeName(AT_FDCWD, from, AT_FDCWD, to, false))
WATCH(int, linkat, (int in, const char* from, int into, const char* to, int flags),
      (in, from, into, to, flags), true, changeName(in, from, into, to, false))
WATCH(int, mkdir, (const char* path, mode_t mode), (path, mode), true,
      changeName(AT_FDCWD, path, AT_FDCWD, nullptr, false))
WATCH(ssize_t, pwrite, (int file, const void* data, size_t size, off_t at), (file, data, size, at),
      false, noteWrite(file, data, size))
WATCH(int, rename, (const char* from, const char* to), (from, to), true,
      changeName(AT_FDCWD, from, AT_FDCWD, to, false))
WATCH(int, renameat, (int in, const char* from, int into, const char* to), (in, from, into, to),
      true, changeName(in, from, into, to, false))
WATCH(int, rmdir, (const char* path), (path), true,
      changeName(AT_FDCWD, path, AT_FDCWD, nullptr, true))
WATCH(int, unlink, (const char* path), (path), true,
      changeName(AT_FDCWD, path, AT_FDCWD, nullptr, true))
WATCH(int, unlinkat, (int in, const char* path, int flags), (in, path, flags), true,
      changeName(in, path, in, nullptr, true))

// Flushes, which may fail as a disk fails.
extern "C" int __real_fsync(int file);
extern "C" int __wrap_fsync(int file) {
    if (flushFails()) return -1;
    const int result = __real_fsync(file);
    if (result == 0) flushed(inodeAt(file, "", AT_EMPTY_PATH));
    return result;
}
extern "C" int __real_syncfs(int file);
extern "C" int __wrap_syncfs(int file) {
    if (flushFails()) return -1;
    const int result = __real_syncfs(file);
    if (result == 0) flushed(std::nullopt);
    return result;
}

namespace {

using builder::Command;
using installer::ItemKind;
using rig::FolderContents;

class KilledSave : public rig::DialogRig {
protected:
    KilledSave() { installGame(); }

    // The files that a program can see.
    FolderContents visibleIn(std::string_view folder) const {
        FolderContents files = contents(folder);
        std::erase_if(files, [](const auto& file) {
            return file.first.ends_with('/') || ('/' + file.first).find("/.") != std::string::npos;
        });
        return files;
    }

    // At any moment each file of the folder is the old or the new one, and a folder within it that
    // is new has all its files or none.
    void watch(std::string_view folder, const std::function<void()>& save) const {
        const FolderContents before = visibleIn(folder);
        std::vector<FolderContents> moments;
        l_beforeChange = [&] { moments.push_back(visibleIn(folder)); };
        save();
        l_beforeChange = nullptr;
        const FolderContents after = visibleIn(folder);
        ASSERT_NE(before, after);
        ASSERT_GT(moments.size(), 10);

        const auto isNewFolder = [&](const std::string& path) {
            const std::string prefix = path.substr(0, path.find('/') + 1);
            const auto next = before.lower_bound(prefix);
            return next == before.end() || !next->first.starts_with(prefix);
        };
        for (const FolderContents& moment : moments) {
            const std::vector<std::string> notOld = rig::differences(before, moment);
            const std::vector<std::string> notNew = rig::differences(after, moment);
            for (const std::string& path : notOld) {
                ASSERT_THAT(notNew, testing::Not(testing::Contains(path)));
                if (isNewFolder(path)) {
                    ASSERT_THAT(notNew, testing::IsEmpty()) << path;
                }
            }
        }
    }

    void useMenu(Command command, std::string_view answer) {
        chooseMenu(static_cast<int>(command));
        type(answer);
        while (dialogId() != 0) key(kKeyEnter);
    }

    static FolderContents partOf(const FolderContents& all, const std::vector<std::string>& starts,
                                 bool outside = false) {
        FolderContents part;
        for (const auto& [path, bytes] : all) {
            const auto inside = [&](const std::string& start) { return path.starts_with(start); };
            if (std::ranges::any_of(starts, inside) != outside) part[path] = bytes;
        }
        return part;
    }

    static bool isOldOrNew(const FolderContents& before, const FolderContents& after,
                           const FolderContents& now) {
        if (now == before || now == after) return true;
        ADD_FAILURE() << "neither the old files nor the new ones; not the old: "
                      << testing::PrintToString(rig::differences(before, now))
                      << "; not the new: " << testing::PrintToString(rig::differences(after, now));
        return false;
    }

    void restore(const FolderContents& wanted) const {
        const FolderContents now = contents("");
        for (const std::string& path : rig::differences(now, wanted)) {
            if (!wanted.contains(path)) removePath(path);
        }
        for (const std::string& path : rig::differences(now, wanted)) {
            if (!wanted.contains(path)) continue;
            if (path.ends_with('/')) {
                std::filesystem::create_directories(hostPath(path));
            } else {
                writeFile(path, wanted.at(path));
            }
        }
    }

    // The game folder before and after `changeFiles`, which is left as it was before.
    std::pair<FolderContents, FolderContents> oldAndNew() {
        writeText("A.DAT", "old a");
        writeText("B.DAT", "old b");
        const FolderContents before = contents("");
        separately([&] { changeFiles(false); });
        const FolderContents after = contents("");
        restore(before);
        return {before, after};
    }

    // Files of the game folder, changed together. With `blocked` the last one cannot take its
    // place, since a folder stands there by then.
    void changeFiles(bool blocked) const {
        dos::Transaction transaction;
        EXPECT_TRUE(dos::saveFile("a.dat", textBytes("new a")));
        EXPECT_TRUE(dos::remove("b.dat"));
        EXPECT_TRUE(dos::makeFolder("new"));
        EXPECT_TRUE(dos::saveFile("new\\c.dat", textBytes("new c")));
        EXPECT_TRUE(dos::saveFile("last.dat", textBytes("new last")));
        if (blocked) writeText("LAST.DAT\\X", "x");
        EXPECT_NE(transaction.commit(), blocked);
    }

    // The save, in a process of its own after `prepare`, is killed at each change of a name in
    // turn. After each kill the next start finds the files as they were before it or after it,
    // byte for byte, and no temporary file; each of `commits` (by the start of its paths) and
    // the rest on their own, when the save makes several. A long save is killed at every
    // `stride`-th change only. Returns how many changes it makes, to within the stride.
    int killEachChange(const std::function<void()>& prepare, const std::function<void()>& save,
                       const std::vector<std::string>& commits = {}, int stride = 1) {
        const FolderContents installed = contents("");
        // Taken just before and just after the save, since a program may write more as it ends.
        const auto snapshot = [&](std::string_view name) {
            std::filesystem::remove_all(otherFolder(name));
            std::filesystem::copy(gameFolder(), otherFolder(name),
                                  std::filesystem::copy_options::recursive);
        };
        const auto run = [&](int killAt) {
            return statusApart([&] {
                prepare();
                if (killAt == 0) snapshot("before");
                l_namesToKill = killAt;
                save();
                l_namesToKill = 0;
                if (killAt == 0) snapshot("after");
            });
        };
        EXPECT_EQ(run(0), 0);
        const FolderContents before = rig::contentsOf(otherFolder("before"));
        const FolderContents after = rig::contentsOf(otherFolder("after"));
        for (int change = 1;; change += stride) {
            SCOPED_TRACE(strf("killed at change %d", change));
            restore(installed);
            const int status = run(change);
            if (!WIFSIGNALED(status)) {
                EXPECT_EQ(status, 0);
                restore(installed);
                return change - 1;
            }
            mountDrives("D:cd=" + rig::mediumFolder().string());
            FolderContents now = contents("");
            // Scratch files are no part of a commit, and the next user of the name replaces them.
            std::erase_if(now, [](const auto& file) {
                return file.first.ends_with(".TMP") && file.first.find('/') == std::string::npos;
            });
            for (const std::string& commit : commits) {
                const auto part = [&](const FolderContents& all) { return partOf(all, {commit}); };
                if (!isOldOrNew(part(before), part(after), part(now))) return change;
            }
            const auto rest = [&](const FolderContents& all) { return partOf(all, commits, true); };
            if (!isOldOrNew(rest(before), rest(after), rest(now))) return change;
        }
    }
};

TEST_F(KilledSave, ACommitThatFailsIsUndoneAlsoWhenItIsKilled) {
    writeText("A.DAT", "old a");
    writeText("B.DAT", "old b");
    const FolderContents before = contents("");
    EXPECT_GT(killEachChange([] {}, [&] { changeFiles(true); }), 10);
    removePath("LAST.DAT");
    EXPECT_EQ(contents(""), before);
}

// A commit that failed and is being undone is undone to the end, even where the step that failed
// could be taken by the time of the next start.
TEST_F(KilledSave, AnUndoingThatIsKilledIsUndoneOnceTheFaultHasGone) {
    writeText("A.DAT", "old a");
    writeText("B.DAT", "old b");
    const FolderContents old = visibleIn("");
    FolderContents fresh = old;
    fresh.erase("B.DAT");
    for (const auto& [path, text] :
         {std::pair{"A.DAT", "new a"}, {"NEW/C.DAT", "new c"}, {"LAST.DAT", "new last"}}) {
        const ByteView bytes = textBytes(text);
        fresh[path] = Bytes(bytes.begin(), bytes.end());
    }
    int status = 0;
    for (int change = 1; change == 1 || WIFSIGNALED(status); ++change) {
        SCOPED_TRACE(strf("killed at change %d", change));
        status = statusApart([&] {
            l_namesToKill = change;
            changeFiles(true);
            l_namesToKill = 0;
        });
        removePath("LAST.DAT");
        mountDrives("D:cd=" + rig::mediumFolder().string());
        const FolderContents now = visibleIn("");
        EXPECT_TRUE(now == old || now == fresh)
            << testing::PrintToString(rig::differences(old, now));
        removePath("NEW");
        removePath("LAST.DAT");
        writeText("A.DAT", "old a");
        writeText("B.DAT", "old b");
    }
}

// A file that a commit deleted, and that is made anew before the next start, is never deleted
// again by that start, wherever the commit was killed.
TEST_F(KilledSave, AFileMadeAnewAfterAKilledCommitStays) {
    writeText("A.DAT", "old a");
    writeText("B.DAT", "old b");
    const FolderContents before = contents("");
    int status = 0;
    for (int change = 1; WIFSIGNALED(status) || change == 1; ++change) {
        SCOPED_TRACE(strf("killed at change %d", change));
        restore(before);
        status = statusApart([&] {
            l_namesToKill = change;
            dos::Transaction transaction;
            EXPECT_TRUE(dos::saveFile("a.dat", textBytes("new a")));
            EXPECT_TRUE(dos::remove("b.dat"));
            EXPECT_TRUE(transaction.commit());
            l_namesToKill = 0;
        });
        const bool deleted = !exists("B.DAT");
        if (deleted) writeText("B.DAT", "made anew");
        mountDrives("D:cd=" + rig::mediumFolder().string());
        if (deleted) {
            EXPECT_EQ(readText("B.DAT"), "made anew");
        }
    }
}

// A program that is still at work keeps its journal and its temporary files, whoever starts.
TEST_F(KilledSave, AnotherStartLeavesAProgramAtWorkAlone) {
    writeText("A.DAT", "old a");
    writeText("B.DAT", "old b");
    const FolderContents before = contents("");
    for (const int stopAt : {1, 2, 4}) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = fork();
        if (child == 0) {
            l_stopped = pipe[1];
            l_namesToStop = stopAt;
            changeFiles(false);
            _exit(1);
        }
        ::close(pipe[1]);
        char stopped = 0;
        ASSERT_EQ(::read(pipe[0], &stopped, 1), 1) << "the program did not stop";
        const FolderContents atWork = contents("");
        mountDrives("D:cd=" + rig::mediumFolder().string());
        EXPECT_EQ(contents(""), atWork) << stopAt;
        EXPECT_THAT(rig::differences(before, atWork),
                    testing::Contains(testing::StartsWith(strf(".qk-work-%d-", child))));

        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ::close(pipe[0]);
        mountDrives("D:cd=" + rig::mediumFolder().string());
        const std::vector<std::string> changed = rig::differences(before, contents(""));
        if (!changed.empty()) {
            EXPECT_THAT(changed,
                        testing::ElementsAre("A.DAT", "B.DAT", "LAST.DAT", "NEW/", "NEW/C.DAT"));
        }
        restore(before);
    }
}

// A commit killed at any change is settled where its folder is by the next start: after the folder
// was moved, or in a copy of it, which leaves the original as the kill left it.
TEST_F(KilledSave, AKilledCommitIsSettledWhereTheFolderIsNow) {
    namespace fs = std::filesystem;
    const auto [before, after] = oldAndNew();
    const fs::path copy = otherFolder("copy");
    const fs::path moved = otherFolder("moved");
    for (int change = 1;; ++change) {
        SCOPED_TRACE(strf("killed at change %d", change));
        const int status = statusApart([&] {
            l_namesToKill = change;
            changeFiles(false);
            l_namesToKill = 0;
        });
        if (!WIFSIGNALED(status)) break;
        fs::remove_all(copy);
        fs::copy(gameFolder(), copy, fs::copy_options::recursive);
        const FolderContents left = contents("");
        ASSERT_EQ(dos::mount("", copy.string()), std::nullopt);
        EXPECT_TRUE(isOldOrNew(before, after, rig::contentsOf(copy)));
        EXPECT_EQ(contents(""), left);

        fs::rename(gameFolder(), moved);
        ASSERT_EQ(dos::mount("", moved.string()), std::nullopt);
        EXPECT_TRUE(isOldOrNew(before, after, rig::contentsOf(moved)));
        fs::rename(moved, gameFolder());
        mountDrives("D:cd=" + rig::mediumFolder().string());
        restore(before);
    }
}

// A commit that changes another drive as well is settled there only while the drive's letter
// stands for the same folder: a start that finds another folder under it leaves both as they are.
TEST_F(KilledSave, ACommitOnAnotherDriveIsSettledOnlyOnThatDrive) {
    namespace fs = std::filesystem;
    const fs::path drive = otherFolder("e");
    const fs::path copy = otherFolder("e-copy");
    const auto mountWith = [&](const fs::path& e) {
        mountDrives("D:cd=" + rig::mediumFolder().string() + ";E:fixed=" + e.string());
    };
    const auto both = [&] {
        FolderContents all = visibleIn("");
        for (const auto& [path, bytes] : rig::contentsOf(drive)) all["E:" + path] = bytes;
        return all;
    };
    const auto change = [&] {
        mountWith(drive);
        dos::Transaction transaction;
        EXPECT_TRUE(dos::saveFile("a.dat", textBytes("new a")));
        EXPECT_TRUE(dos::saveFile("e:\\e.dat", textBytes("new e")));
        EXPECT_TRUE(dos::remove("e:\\f.dat"));
        EXPECT_TRUE(transaction.commit());
    };
    const auto reset = [&] {
        writeText("A.DAT", "old a");
        fs::remove_all(drive);
        rig::writeHostFile(drive / "E.DAT", textBytes("old e"));
        rig::writeHostFile(drive / "F.DAT", textBytes("old f"));
    };
    reset();
    const FolderContents before = both();
    separately(change);
    const FolderContents after = both();
    for (int kill = 1;; ++kill) {
        SCOPED_TRACE(strf("killed at change %d", kill));
        reset();
        const int status = statusApart([&] {
            l_namesToKill = kill;
            change();
            l_namesToKill = 0;
        });
        if (!WIFSIGNALED(status)) break;
        fs::remove_all(copy);
        fs::copy(drive, copy, fs::copy_options::recursive);
        const FolderContents left = contents("");
        const FolderContents copied = rig::contentsOf(copy);
        mountWith(copy);
        EXPECT_EQ(contents(""), left);
        EXPECT_EQ(rig::contentsOf(copy), copied);
        mountWith(drive);
        EXPECT_TRUE(isOldOrNew(before, after, both()));
        EXPECT_TRUE(std::ranges::none_of(rig::contentsOf(drive), [](const auto& file) {
            return file.first.starts_with(".qk-");
        }));
    }
    mountDrives("D:cd=" + rig::mediumFolder().string());
}

// Each change that a commit relies on is flushed before it: the new files before the first of
// them is put in place, the journal and the name of its work file before the names change, the
// steps before the journal lets go, and that before the backups go. Also where the commit fails and
// is undone, and without one.
TEST_F(KilledSave, WhatTheJournalReliesOnIsFlushedFirst) {
    writeText("A.DAT", "old a");
    writeText("B.DAT", "old b");
    const FolderContents before = contents("");
    l_disk.watching = true;
    for (const bool blocked : {false, true}) {
        changeFiles(blocked);
        removePath("LAST.DAT");
        restore(before);
    }
    EXPECT_TRUE(dos::saveFile("a.dat", textBytes("alone")));
    l_disk.watching = false;
    EXPECT_THAT(l_disk.faults, testing::IsEmpty());
}

// A flush that the disk fails fails the save, and the next start finds one whole version.
TEST_F(KilledSave, AFailedFlushIsReportedAndTheCommitStaysWhole) {
    const auto [before, after] = oldAndNew();
    constexpr int kNoFlushFailed = 3;
    constexpr int kReportedAsFailed = 4;
    for (int flush = 1;; ++flush) {
        SCOPED_TRACE(strf("flush %d failed", flush));
        const int status = statusApart([&] {
            l_disk.flushesToFail = flush;
            dos::Transaction transaction;
            dos::saveFile("a.dat", textBytes("new a"));
            dos::remove("b.dat");
            dos::makeFolder("new");
            dos::saveFile("new\\c.dat", textBytes("new c"));
            dos::saveFile("last.dat", textBytes("new last"));
            const bool committed = transaction.commit();
            if (!l_disk.flushFailed) _exit(committed ? kNoFlushFailed : 1);
            _exit(committed ? 1 : kReportedAsFailed);
        });
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == kNoFlushFailed) break;
        EXPECT_EQ(WEXITSTATUS(status), kReportedAsFailed);
        mountDrives("D:cd=" + rig::mediumFolder().string());
        EXPECT_TRUE(isOldOrNew(before, after, contents("")));
        restore(before);
    }
}

// Under a file size limit the save fails and says so, and the files stay as they were.
TEST_F(KilledSave, AFileSizeLimitFailsTheSave) {
    using namespace terrain::ids::main_screen;
    const auto saveWithinLimit = [&](const std::function<void()>& save,
                                     const std::function<std::string()>& message,
                                     std::string_view failure) {
        const FolderContents before = contents("");
        constexpr rlim_t kLimit = 2000;
        const rlimit limit{kLimit, kLimit};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        save();
        EXPECT_THAT(message(), testing::HasSubstr(std::string(failure)));
        EXPECT_EQ(rig::differences(before, contents("")), std::vector<std::string>());
    };
    // All that the builder says, the warnings before the save too.
    const auto builderMessages = [&] {
        using namespace builder::ids::message_box;
        std::string messages;
        for (; dialogId() == kDialog; key(' ')) {
            messages += shownText(kLines[0]) + ' ' + shownText(kLines[1]) + '\n';
        }
        return messages;
    };
    separately([&] {
        start(builder::run);
        useMenu(Command::Create, "isles");
        useMenu(Command::ImportMap, "example");
        saveWithinLimit([&] { chooseMenu(static_cast<int>(Command::Save)); }, builderMessages,
                        "has not been saved");
    });
    separately([&] {
        start(terrain::run);
        clickButton(kCreate);
        answerWith("dunes");
        clickButton(kCopy);
        pick("ICEWORLD");
        saveWithinLimit([&] { clickButton(kSave); }, [&] { return takeMessage(); }, "Not Saved");
    });
}

TEST_F(KilledSave, InTheBuilder) {
    start(builder::run);
    watch("SCENARIO", [&] { useMenu(Command::Create, "isles"); });
    useMenu(Command::ImportMap, "example");
    watch("SCENARIO", [&] { useMenu(Command::Save, ""); });
    watch("SCENARIO", [&] { useMenu(Command::SaveAs, "copy"); });
    watch("ARMY", [&] { useMenu(Command::CreateArmySet, "mine"); });
    watch("CITY", [&] { useMenu(Command::CreateCitySet, "mine"); });
}

// After a kill at any moment, the next start finds the old files or the new ones.
TEST_F(KilledSave, AScenarioSaveLeavesOneWholeVersion) {
    const auto createIsles = [&] {
        start(builder::run);
        useMenu(Command::Create, "isles");
        useMenu(Command::ImportMap, "example");
    };
    EXPECT_GT(killEachChange(createIsles, [&] { useMenu(Command::Save, ""); }), 10);
}

// A new set, the scenario's name of it and the catalogue that lists it are one commit, and so are
// a long name and the catalogue that shows it.
TEST_F(KilledSave, ASetAndItsCatalogueAreOneWhole) {
    const auto startBuilder = [&] { start(builder::run); };
    // A scenario of the user's own, which names each new set.
    const auto startWithIsles = [&] {
        start(builder::run);
        useMenu(Command::Create, "isles");
    };
    const auto startWithOwnSet = [&] {
        startWithIsles();
        useMenu(Command::CreateArmySet, "mine");
    };
    const std::tuple<std::function<void()>, Command, std::string_view> commands[] = {
        {startWithIsles, Command::CreateArmySet, "mine"},
        {startBuilder, Command::CreateCitySet, "mine"},
        {startWithOwnSet, Command::EditArmySetName, " own"},
    };
    for (const auto& [prepare, command, answer] : commands) {
        SCOPED_TRACE(static_cast<int>(command));
        EXPECT_GT(killEachChange(prepare, [&] { useMenu(command, answer); }), 3);
    }
}

// A deleted set goes with its folder, in the terrain editor and in the librarian.
TEST_F(KilledSave, ADeletedSetLeavesNoEmptyFolder) {
    using namespace terrain::ids::main_screen;
    const auto deleteInEditor = [&] {
        clickButton(kDelete);
        pick("ICEWORLD");
        EXPECT_EQ(dialogId(), 0);
    };
    EXPECT_GT(killEachChange([&] { start(terrain::run); }, deleteInEditor), 10);

    const auto deleteInLibrarian = [] {
        const auto sets = installer::listItems(ItemKind::Terrain, "C:\\");
        const auto mudflats = std::ranges::find(sets, "MUDFLATS", &installer::OBJREC::Directory);
        ASSERT_NE(mudflats, sets.end());
        EXPECT_FALSE(installer::deleteItem(ItemKind::Terrain, *mudflats).failed());
    };
    EXPECT_GT(killEachChange([] {}, deleteInLibrarian), 10);
}

TEST_F(KilledSave, ATerrainSetSaveLeavesOneWholeVersion) {
    using namespace terrain::ids::main_screen;
    const auto copyIceWorld = [&] {
        start(terrain::run);
        clickButton(kCreate);
        answerWith("dunes");
        clickButton(kCopy);
        pick("ICEWORLD");
    };
    EXPECT_GT(killEachChange(
                  copyIceWorld, [&] { clickButton(kSave); }, {}, 5),
              10);
}

TEST_F(KilledSave, AnUnpackedSetIsWhole) {
    const auto packValdren = [&] {
        xInitZip();
        const installer::OBJREC armies = installer::listItems(ItemKind::Army, "C:\\").front();
        ASSERT_FALSE(installer::packSet(ItemKind::Army, armies, "C:\\", true).failed());
        removePath("ARMY\\VALDREN");
    };
    EXPECT_GT(killEachChange(packValdren,
                             [] { installer::unpackSet(ItemKind::Army, "VALDREN.ARZ", "C:\\"); },
                             {"ARMY/", "DATA/ARMYSET."}),
              10);
}

TEST_F(KilledSave, InTheTerrainEditor) {
    using namespace terrain::ids::main_screen;
    start(terrain::run);
    clickButton(kCreate);
    watch("TERRAIN", [&] { answerWith("dunes"); });
    clickButton(kCopy);
    pick("ICEWORLD");
    watch("TERRAIN\\DUNES", [&] { clickButton(kSave); });
}

TEST_F(KilledSave, InTheLibrarian) {
    using namespace installer;
    xInitZip();
    const OBJREC armies = listItems(ItemKind::Army, "C:\\").front();
    ASSERT_FALSE(packSet(ItemKind::Army, armies, "C:\\", true).failed());
    removePath("ARMY\\VALDREN");
    watch("ARMY", [] { unpackSet(ItemKind::Army, "VALDREN.ARZ", "C:\\"); });
    removePath("ARMY\\VALDREN");
    watch("ARMY",
          [] { copyItem(ItemKind::Army, listItems(ItemKind::Army, "D:\\VIRURIZI\\")[0], "C:\\"); });
    xCloseZip();
}

}  // namespace
