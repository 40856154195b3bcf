// The library's memory calls. One block is in the page frame at a time: the address that a lock
// gives serves only until anything maps another, and drawing, list boxes and sound all do.
#pragma once

#include <utility>

#include "library/emm/emm.h"
#include "platform/base/fields.h"

constexpr int kMaxBlockSize = ems::kFramePages * ems::kPageSize;

int xInitAlloc();
void xCloseAlloc();

// Conventional memory, zeroed; null when there is none.
std::uint8_t* xAllocMem(int size);
void xFreeMem(void* memory);

// A block of 16, 32, 48 or 64 KB that holds `size` bytes, or 0. It holds whatever it held before.
xMHANDLE xAllocBlock(int size);
bool xFreeBlock(xMHANDLE block);

// Maps the block and gives the frame's address, also for block 0 or a failed mapping.
std::uint8_t* xLockBlock(xMHANDLE block);
void xUnlockBlock(xMHANDLE block);

void xPushBlock();
void xPopBlock();

// Maps the block and gives all of its bytes; none for an id that is not in use.
ByteSpan xLockBytes(xMHANDLE block);

// Maps the block and gives the record, or array of records, that starts it.
template <Record T>
T& xLock(xMHANDLE block) {
    static_assert(sizeof(T) <= kMaxBlockSize);
    return *reinterpret_cast<T*>(xLockBlock(block));
}

// Owns a zeroed block for a scope. False when there was no memory.
class xBlock {
public:
    xBlock() = default;
    explicit xBlock(int size);
    xBlock(xBlock&& other) noexcept : id_(other.release()) {}
    xBlock& operator=(xBlock other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~xBlock();

    explicit operator bool() const { return id_ != 0; }
    xMHANDLE id() const { return id_; }
    ByteSpan lock() const { return xLockBytes(id_); }

    // Hands the block over to the caller.
    xMHANDLE release() { return std::exchange(id_, 0); }

private:
    xMHANDLE id_ = 0;
};
