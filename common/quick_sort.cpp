/*
 * Sorts by calling back to swap and compare entries, recursing into the left part of each split
 * and looping over the right.
 */
#include "common/quick_sort.h"

#include <cstdio>

namespace common {
namespace {

// No entry up to the result is greater than any after it.
int QSPartiton(int start, int end, const SwapProcPtr& swapProc, const CompareProcPtr& compareProc) {
    // Starting from the first entry keeps the result below `end`, so both parts shrink and the
    // sort ends.
    int pivot = start;
    for (int i = start, j = end;; ++i, --j) {
        while (compareProc(pivot, j) < kItem1EqualItem2) --j;
        while (compareProc(pivot, i) > kItem1EqualItem2) ++i;
        if (i >= j) return j;
        swapProc(i, j);
        // Follows the pivot when it is swapped: at 2, with i = 2 and j = 7, it moves to 2 + 7 - 2
        // = 7.
        if (pivot == i || pivot == j) pivot = i + j - pivot;
    }
}

}  // namespace

void QuickSort(int start, int end, const SwapProcPtr& swapProc, const CompareProcPtr& compareProc) {
    if (!swapProc || !compareProc) {
        std::fputs(swapProc ? "QuickSort called will a NULL compareProc\n"
                            : "QuickSort called will a NULL sortProc\n",
                   stdout);
        return;
    }
    while (start < end) {
        const int split = QSPartiton(start, end, swapProc, compareProc);
        QuickSort(start, split, swapProc, compareProc);
        start = split + 1;
    }
}

}  // namespace common
