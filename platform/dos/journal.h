// Inside the DOS layer: what lets a program that starts finish or undo a commit that a killed
// program cut short, and find the temporary files that it left.
//
// Both live in the game folder under names that no search lists, one of each for a process:
// `.qk-temporaries-PID` names the folders that hold its temporary files and the folders made by
// its transaction, and exists, locked, while it has any; `.qk-journal-PID` holds the steps of a
// commit and exists from before its first rename until all of it is on the disk.
#pragma once

#include <string>
#include <vector>

namespace dos::journal {

// One change of a commit, with host paths. `to` is the place that it changes, and `backup` the name
// that what stood there takes until the commit is done.
struct Step {
    enum class Kind : char {
        Unhide = 'U',        // the new folder `to` is filled under the temporary name `from`
        Put = 'P',           // the new file `from` takes the place
        Delete = 'D',        // the file goes
        RemoveFolder = 'R',  // the folder goes, with the temporary names in it
    };
    Kind kind;
    std::string from;
    std::string to;
    std::string backup;
};

// Counted: the marker exists from the first hold to the last release.
void holdTemporaries();
void releaseTemporaries();

void noteTemporaryFolder(const std::string& folder);
void noteMadeFolder(const std::string& folder);

// Makes the plan durable before any of it is done, with the folders that it changes. False when
// the journal could not be written; a game folder that takes no marker takes no journal either, and
// that is no failure.
bool write(const std::vector<Step>& plan, const std::vector<std::string>& folders);

// Says in the journal that the commit is being undone, before any of it is. False when the disk
// refused.
bool markUndoing();

// At the end of a transaction: flushes the folders, and then forgets the plan and the made folders.
void endTransaction();

// At start: finishes or undoes what killed programs left in the game folder, and removes their
// temporary files. A program that still runs keeps its lock, and nothing of it is touched.
void recover(const std::string& gameFolder);

// Flushes the names in a folder. False when the disk refused.
bool syncFolder(const std::string& folder);

}  // namespace dos::journal
