// The base of every test that runs a program: in lock step, in a temporary game folder, driven as
// a person drives it. While the program waits, the test may read its state and call the library.
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "library/core/keys.h"
#include "library/core/program.h"
#include "platform/dos/faults.h"
#include "tests/support/folders.h"
#include "tests/support/lock_step.h"

namespace rig {

using host::Button;

class Rig : public testing::Test {
protected:
    // The game folder starts empty. It is the root of C:, and the medium is the CD in D:.
    Rig();
    ~Rig() override;

    // --- Files, by DOS path below the game folder. No failure on demand affects these. ---

    void installGame() { installInto(gameFolder()); }

    // Mounts these in place of the CD: "" for none, or as in QK_DRIVES.
    void mountDrives(std::string_view drives);

    std::filesystem::path gameFolder() const { return folder_.path() / "GAME"; }
    std::filesystem::path hostPath(std::string_view path) const;

    // A new folder beside the game folder, to mount as another drive.
    std::filesystem::path otherFolder(std::string_view name) const;

    bool exists(std::string_view path) const { return std::filesystem::exists(hostPath(path)); }
    Bytes readFile(std::string_view path) const { return readHostFile(hostPath(path)); }
    std::string readText(std::string_view path) const;
    void writeFile(std::string_view path, ByteView data) const;
    void writeText(std::string_view path, std::string_view text) const;
    void removePath(std::string_view path) const { std::filesystem::remove_all(hostPath(path)); }
    FolderContents contents(std::string_view folder) const { return contentsOf(hostPath(folder)); }

    template <Record T>
    T readRecord(std::string_view path) const {
        const std::optional<T> record = recordAt<T>(readFile(path));
        EXPECT_TRUE(record) << path << " is missing or short";
        return record.value_or(T{});
    }

    // Runs `attempt` with its first write step failing, then its second and so on, and `check`
    // after each, until an attempt meets no failure. Returns how many failed.
    static int failEachWrite(const std::function<void()>& attempt,
                             const std::function<void()>& check);

    // --- The program. One runs in a process; earlier ones of a test go into `separately`. ---

    using Entry = std::function<int(const Arguments&)>;

    // `start` lets it run until it first waits for the user; after `launch` it has not begun.
    void start(const Entry& entry, const Arguments& arguments = {});
    void launch(const Entry& entry, const Arguments& arguments = {});

    void settle() { program_->settle(); }
    void advance(int ticks) { program_->advance(ticks * host::kTick); }
    void closeWindow();
    std::optional<int> exitStatus() const { return program_->exitStatus(); }
    bool running() const { return !exitStatus(); }

    // Runs the steps in a process of their own, from which only the files remain.
    void separately(const std::function<void()>& steps);

    // The same for steps that may end their process. Returns its status as `waitpid` tells it.
    int statusApart(const std::function<void()>& steps);

    // --- Input. The program has answered when a call returns. Points are dialog-relative. ---

    // Within `steps` the input only piles up; the program gets it afterwards, all at once.
    void inOneBurst(const std::function<void()>& steps);

    // The same without letting the program run afterwards.
    void holdingBack(const std::function<void()>& steps);

    void key(int code);
    void type(std::string_view text);

    void moveTo(Point point);
    void press(Point point, Button button = Button::Left);
    void release(Button button = Button::Left);
    void click(Point point, Button button = Button::Left);
    void drag(Point from, std::initializer_list<Point> through);

    // As when another window takes the focus: the buttons are up, with no release.
    void loseFocus();

    // These fail the test when the item is absent or takes no click.
    void clickButton(int id);
    void clickField(int id);
    void clickListRow(int id, int entry);
    void doubleClickListRow(int id, int entry);

    // Clicks a field, clears it and types. The field stays active.
    void fillField(int id, std::string_view text);

    // Drags from the menu's title to the item.
    void chooseMenu(int code);

    // How many keys, moves and button changes have been sent.
    int inputCount() const { return inputCount_; }

    // --- What is shown ---

    static int dialogId();  // 0 while only the screen is up
    static std::string shownText(int id);
    static std::string fieldText(int id);
    static int buttonState(int id);
    static Rect buttonArea(int id);
    static Rect padArea(int id);
    static std::vector<std::string> listEntries(int id);
    static int selectedEntry(int id);

    static int pixel(Point point);
    static Bytes pixels(Rect area);
    static Bytes frame();

    // Writes the frame as <name>.png into the folder that QK_SHOTS names, if it names one.
    static void snapshot(std::string_view name);

private:
    void send(host::Input input);

    TemporaryFolder folder_;
    std::unique_ptr<LockStep> program_;
    Point pointer_ = host::kScreenRect.centre();
    bool holdingBack_ = false;
    int inputCount_ = 0;
};

}  // namespace rig
