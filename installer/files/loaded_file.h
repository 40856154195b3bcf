#pragma once

#include <memory>

#include "library/emm/memory.h"
#include "library/files/file.h"

namespace installer {

// As much of a file as one piece of conventional memory holds, for a scope.
class LoadedFile {
public:
    explicit LoadedFile(std::string_view path) {
        const xFile file(path);
        if (!file) return;
        size_ = std::min(xFileLength(file.handle()), kLargest);
        memory_.reset(xAllocMem(std::max(size_, 1)));
        readable_ = !memory_ || file.read(ByteSpan(memory_.get(), size_));
    }

    bool unreadable() const { return !readable_; }
    bool outOfMemory() const { return readable_ && !memory_; }
    ByteView bytes() const { return memory_ ? ByteView(memory_.get(), size_) : ByteView(); }

private:
    static constexpr int kLargest = 65535;

    std::unique_ptr<std::uint8_t, decltype(&xFreeMem)> memory_{nullptr, xFreeMem};
    int size_ = 0;
    bool readable_ = false;
};

}  // namespace installer
