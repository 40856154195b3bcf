#pragma once

namespace common {

// The ids of a row of like items, such as one button for each side.
struct IdRange {
    int first = 0;
    int count = 0;

    template <class Index>
    constexpr int operator[](Index index) const {
        return first + static_cast<int>(index);
    }
    constexpr bool contains(int id) const { return id >= first && id < first + count; }
    constexpr int indexOf(int id) const { return id - first; }
};

}  // namespace common
