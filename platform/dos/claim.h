// A program's claim on the current folder, so that a second copy of it cannot work on the same
// files at the same time.
#pragma once

#include <functional>
#include <string_view>

namespace dos {

class FolderClaim {
public:
    // Tries to claim the current folder for the program of this name, which keeps its scratch
    // files under `scratchTag`. The system drops the claim when the process ends, however it
    // ends, so a killed program never blocks the next.
    explicit FolderClaim(std::string_view program, char scratchTag = 0);
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    // False while another process, or another claim in this one, holds the folder for the program.
    bool held() const { return held_; }

private:
    int descriptor_ = -1;
    bool held_ = false;
};

// Calls `tidy` with the scratch tag of each program that has claimed the current folder and does
// not run there now. Meanwhile no program can claim it.
void forIdlePrograms(const std::function<void(char scratchTag)>& tidy);

}  // namespace dos
