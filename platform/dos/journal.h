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

// A step that can be taken again: each one does nothing when it has been done already.
struct Step {
    enum class Kind : char {
        Unhide = 'U',        // the folder `a` was filled under the temporary name `b`
        Put = 'P',           // the new file `a` takes the place `b`
        Delete = 'D',        // the file `a` goes
        RemoveFolder = 'R',  // the folder `a` goes, with the temporary names in it
        Restore = 'B',       // `a` holds what stood at `b` before
        Unput = 'N',         // the file `a` was new and goes
        Unmake = 'M',        // the folder `a` goes, if nothing but temporary names is left in it
    };
    Kind kind;
    std::string a;
    std::string b;
};

// Counted: the marker exists from the first hold to the last release.
void holdTemporaries();
void releaseTemporaries();

void noteTemporaryFolder(const std::string& folder);
void noteMadeFolder(const std::string& folder);

// Makes the plan durable before any of it is done, with the folders that it changes, in place of
// one written before. False when the game folder could take a journal but this one failed.
bool write(const std::vector<Step>& plan, const std::vector<std::string>& folders);

// At the end of a transaction: flushes the folders, and then forgets the plan and the made folders.
void endTransaction();

// At start: finishes or undoes what killed programs left in the game folder, and removes their
// temporary files. A program that still runs keeps its lock, and nothing of it is touched.
void recover(const std::string& gameFolder);

// Flushes the names in a folder. False when the disk refused.
bool syncFolder(const std::string& folder);

}  // namespace dos::journal
