// The expanded-memory driver: pages of 16 KB that are seen only through the four of the page frame.
// Each call returns the driver's status.
#pragma once

#include <cstdint>
#include <span>

namespace ems {

constexpr int kPageSize = 16384;
constexpr int kFramePages = 4;

enum Status : int {
    kDone = 0,
    kBadHandle = 131,
    kNoHandleLeft = 133,
    kNotEnoughMemory = 135,
    kOutOfMemory = 136,
    kZeroPages = 137,
    kBadLogicalPage = 138,
    kBadPhysicalPage = 139,
};

// What is installed. Tests may change it before the first call.
struct Driver {
    bool present = true;
    int version = 0x40;  // a digit each for major and minor
    int pages = 2048;
};
Driver& driver();

std::uint8_t* frame();
int unallocatedPages();

// Only a driver of version 4.0 or later hands out a handle without pages.
Status allocate(int pages, int& handle);
Status release(int handle);

struct Mapping {
    int logical = 0;
    int physical = 0;
};

// A page that is mapped a second time leaves the frame page where it was before.
Status map(int handle, Mapping mapping);
Status mapMultiple(int handle, std::span<const Mapping> mappings);

}  // namespace ems
