// Inside the DOS layer: the one place where a commit is written down, carried out and undone, and
// where the next start finishes or undoes one that a killed program cut short.
//
// A process that writes keeps one hidden file in the game folder, `.qk-work-OWNER`, locked while
// it lives. OWNER is its process number and a token of its own, so a number that comes round again
// names another file. The file lists the folders that hold its temporary files and the folders
// that its transaction has made, and during a commit the steps of the commit. Every place in it is
// named relative to the game folder, or to the root of another drive, so a commit is finished in
// whichever copy of the folder its files are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dos::journal {

// One change of a commit. `place` is the host path that it changes; `from` and `backup` are
// temporary names beside it: the new content, or the hidden name under which a new folder is
// filled, and the name that what stood there takes until the commit is done.
struct Step {
    enum class Kind : char {
        Unhide = 'U',        // the new folder is filled under the name `from`
        Put = 'P',           // the new file `from` takes the place
        Delete = 'D',        // the file goes
        RemoveFolder = 'R',  // the folder goes, with the temporary names in it
    };
    Kind kind;
    std::string place;
    std::string from;
    std::string backup;
};

inline constexpr std::string_view kTemporaryPrefix = ".qk-part-";

// Counted: the process's file exists from the first hold to the last release.
void holdTemporaries();
void releaseTemporaries();

// A new name of this process's in the same folder. It does not fit 8.3, so no search lists it.
std::string temporaryBeside(const std::string& host);

// Removes a folder that holds nothing but temporary names, such as a killed program leaves.
bool sweepAway(const std::string& folder);

// A transaction begins and ends. Folders that it makes are noted, on the disk, before they are
// made; false when that cannot be done.
void beginTransaction();
bool noteMadeFolder(const std::string& folder);
void endTransaction();

struct Outcome {
    bool made = false;
    std::size_t failedStep = 0;  // where `made` is false: the step to blame, or the first
};

// Carries out the plan whole: the new files reach the disk, the plan is written down, the steps
// are taken and flushed, and then what they replaced goes. Whatever fails is undone, once the
// journal says so; where even that cannot be written, all is left for the next start to settle.
Outcome commit(const std::vector<Step>& plan);

// Undoes a plan of which nothing has been done: its temporary files and made folders go.
void abandon(const std::vector<Step>& plan);

// At start: finishes or undoes what killed programs left in the game folder, and removes their
// temporary files. A program that still runs keeps its lock, and nothing of it is touched. A file
// that is not what this process writes is left where it is.
void recover(const std::string& gameFolder);

// Flushes the names in a folder. False when the disk refused.
bool syncFolder(const std::string& folder);

}  // namespace dos::journal
