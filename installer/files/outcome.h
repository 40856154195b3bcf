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
};

// How one of the librarian's operations has ended.
struct Outcome {
    Problem problem = Problem::None;
    std::string path;  // that could not be read, created, written, copied or deleted, or is missing

    bool failed() const { return problem != Problem::None; }
};

}  // namespace installer
