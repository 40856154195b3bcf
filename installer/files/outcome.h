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
    NotCopied,
    NotDeleted,
};

// How one of the librarian's operations has ended.
struct Outcome {
    Problem problem = Problem::None;
    std::string path;  // that could not be read, created, copied or deleted

    bool failed() const { return problem != Problem::None; }
};

}  // namespace installer
