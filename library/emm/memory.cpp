/*
 * Rests conventional memory on calloc and free, and blocks on the block manager. Locking means
 * mapping at the start of the frame, so unlocking has nothing to do.
 */
#include "library/emm/memory.h"

#include <cstdlib>

#include "platform/kit/kit.h"

int xInitAlloc() { return 0; }

void xCloseAlloc() {}

std::uint8_t* xAllocMem(int size) {
    if (size <= 0 || size > fg_memavail()) return nullptr;
    return static_cast<std::uint8_t*>(std::calloc(size, 1));
}

void xFreeMem(void* memory) { std::free(memory); }

// Sizes round up to whole pages: 20000 bytes take 32 KB, and 0 still takes one page.
xMHANDLE xAllocBlock(int size) {
    if (size <= ems::kPageSize) return emmAlloc16();
    if (size <= 2 * ems::kPageSize) return emmAlloc32();
    if (size <= 3 * ems::kPageSize) return emmAlloc48();
    return size <= kMaxBlockSize ? emmAlloc64() : 0;
}

bool xFreeBlock(xMHANDLE block) { return emmFree(block); }

std::uint8_t* xLockBlock(xMHANDLE block) {
    emmMap(block);
    return g_emmAddress;
}

void xUnlockBlock(xMHANDLE) {}

void xPushBlock() { emmPush(); }

void xPopBlock() { emmPop(); }

ByteSpan xLockBytes(xMHANDLE block) {
    return {xLockBlock(block), static_cast<std::size_t>(emmBlockSize(block))};
}

// Without memory the id is 0 and lock gives an empty span, so nothing is filled.
xBlock::xBlock(int size) : id_(xAllocBlock(size)) { std::ranges::fill(lock(), 0); }

// A guard in static storage outlives the pool, and its block has then ended with it.
xBlock::~xBlock() {
    if (emmBlockSize(id_) > 0) emmFree(id_);
}
