#pragma once

#include <string>

namespace installer {

enum class Problem {
    None,
    NotRead,
    NotCreated,
    Damaged,
    NotPacked,    // a write failed
    NotUnpacked,  // likewise
    NoFolder,     // the destination lacks the kind's folder
    NotWritable,  // a folder of the destination cannot take files
    NotCopied,
    NotDeleted,
    Locked,  // a default item, which stays as it is
};

// How one of the librarian's operations has ended.
struct Outcome {
    Problem problem = Problem::None;
    // What could not be read, created, written, copied or deleted, or is missing or locked.
    std::string path;

    bool failed() const { return problem != Problem::None; }
};

}  // namespace installer
