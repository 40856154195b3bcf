// The compressor from memory to memory.
#pragma once

#include "platform/compression/compression.h"

namespace rig {

// Runs a compressor operation wholly in memory: `convert` lends it a reader, a writer and a work
// area, and returns its result along with whatever it wrote.
struct Converted {
    compression::Result result;
    Bytes bytes;
};

// `operation` is `compression::implode` or `compression::explode`.
template <class Operation>
Converted convert(Operation operation, ByteView input) {
    Bytes workArea(compression::kSmallestWorkArea);
    Bytes output;
    const auto read = [&](ByteSpan buffer) {
        // At the end of the input `count` is 0, which tells the operation that no more is coming.
        const std::size_t count = std::min(buffer.size(), input.size());
        std::copy_n(input.begin(), count, buffer.begin());
        input = input.subspan(count);
        return static_cast<int>(count);
    };
    const auto write = [&](ByteView data) {
        append(output, data);
        return static_cast<int>(data.size());
    };
    const compression::Result result = operation(read, write, workArea);
    return {result, std::move(output)};
}

}  // namespace rig
