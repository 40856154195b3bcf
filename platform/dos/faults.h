// Failures on demand, so that tests can reach every failure path of a save.
#pragma once

#include <string_view>

namespace dos::faults {

// A step is the creation of a file, a write to it, or its close. Scratch files count too.
// The n-th step from now (counting from 1) fails, once.
void failWriteStep(int n);

// Whether that step has been reached, which tells a test when it has tried them all.
bool writeStepFailed();

// Every open, for reading or creating, of a path that ends in `ending` fails. Case is ignored.
void failOpen(std::string_view ending);

void clear();

// Whether the cache of names in folders hears of changes, so that tests can stand in for a drive
// that another machine changes. `clear` leaves it as it is.
enum class Notices {
    Host,     // as the host reports them, where its file system reports every change
    Missed,   // no notice arrives, though every file system is taken to report every change
    Unheard,  // no notice arrives, and no file system is taken to report every change
};
void setNotices(Notices notices);

}  // namespace dos::faults
