// The imploded stream in binary mode.
#pragma once

#include <functional>

#include "platform/base/fields.h"

namespace compression {

// Both give the number of bytes that they read or wrote; a read gives 0 at the end, -1 on failure.
using ReadFn = std::function<int(ByteSpan buffer)>;
using WriteFn = std::function<int(ByteView data)>;

// The least room that either operation needs for its work.
constexpr int kSmallestWorkArea = 16384;

enum Result : int {
    kDone = 0,
    kBadDictionarySize = 1,
    kBadMode = 2,
    kBadData = 3,  // cut short, or a match that reaches before the start
    kAborted = 4,  // a read or write failed
};

// Compresses all that can be read, with a dictionary of 4096 bytes.
Result implode(const ReadFn& read, const WriteFn& write, ByteSpan workArea);

// Expands up to the stream's end code. It may read further than that.
Result explode(const ReadFn& read, const WriteFn& write, ByteSpan workArea);

}  // namespace compression
