// A quicksort that knows its entries by their indices alone.
#pragma once

#include <functional>

namespace common {

enum CompareResults : int {
    kItem1LessThanItem2 = -1,
    kItem1EqualItem2 = 0,
    kItem1GreaterThanItem2 = 1,
};

using SwapProcPtr = std::function<void(int item1, int item2)>;
using CompareProcPtr = std::function<CompareResults(int item1, int item2)>;

// Sorts the entries from `start` to `end`, both included. Equal entries may change places.
void QuickSort(int start, int end, const SwapProcPtr& swapProc, const CompareProcPtr& compareProc);

}  // namespace common
