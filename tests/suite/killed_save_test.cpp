// What a program that is killed in the middle of a save leaves behind. The linker sends every call
// that changes the disk through here, and the disk as it is just then is what a kill would leave.

#include <sys/types.h>

#include "installer/files/packed_files.h"
#include "library/files/zip.h"
#include "scenario_builder/builder.h"
#include "scenario_builder/ids/main_screen.h"
#include "terrain_editor/ids.h"
#include "terrain_editor/terrain_editor.h"
#include "tests/support/dialog_rig.h"

namespace {
std::function<void()> l_beforeChange;
}

#define WATCH(Result, call, parameters, arguments) \
    extern "C" Result __real_##call parameters;    \
    extern "C" Result __wrap_##call parameters {   \
        if (l_beforeChange) l_beforeChange();      \
        return __real_##call arguments;            \
    }

WATCH(int, link, (const char* from, const char* to), (from, to))
WATCH(int, mkdir, (const char* path, mode_t mode), (path, mode))
WATCH(ssize_t, pwrite, (int file, const void* data, size_t size, off_t at), (file, data, size, at))
WATCH(int, rename, (const char* from, const char* to), (from, to))
WATCH(int, rmdir, (const char* path), (path))
WATCH(int, unlink, (const char* path), (path))

namespace {

using builder::Command;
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
};

TEST_F(KilledSave, InTheBuilder) {
    start(builder::run);
    watch("SCENARIO", [&] { useMenu(Command::Create, "isles"); });
    useMenu(Command::ImportMap, "example");
    watch("SCENARIO", [&] { useMenu(Command::Save, ""); });
    watch("SCENARIO", [&] { useMenu(Command::SaveAs, "copy"); });
    watch("ARMY", [&] { useMenu(Command::CreateArmySet, "mine"); });
    watch("CITY", [&] { useMenu(Command::CreateCitySet, "mine"); });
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
