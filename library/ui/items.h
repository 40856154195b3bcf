// What the item kinds of a view have in common. For the library's own use.
#pragma once

#include <algorithm>
#include <span>

#include "library/ui/layers.h"
#include "platform/base/geometry.h"

// The live view's items of one kind.
template <class Item>
class ItemList {
public:
    using BoundsFn = Rect (*)(const Item&);

    constexpr ItemList(std::span<Item> slots, Int16& count, BoundsFn bounds)
        : slots_(slots), count_(&count), bounds_(bounds) {}

    std::span<Item> all() const { return slots_.first(static_cast<std::size_t>(*count_)); }

    // These three give null for an item that is not there.
    Item* at(int index) const { return index >= 0 && index < *count_ ? &slots_[index] : nullptr; }
    Item* find(int id) const { return at(indexOf(id)); }
    template <class Test>
    Item* first(Test test) const {
        const std::span<Item> items = all();
        const auto found = std::ranges::find_if(items, test);
        return found == items.end() ? nullptr : &*found;
    }

    int indexOf(int id) const {
        const Item* item = first([id](const Item& each) { return each.id == id; });
        return item ? static_cast<int>(item - slots_.data()) : -1;
    }

    // The id of the first item at a point that passes the test, or 0.
    template <class Test>
    int idAt(Point point, Test test) const {
        const Item* item =
            first([&](const Item& each) { return test(each) && bounds_(each).contains(point); });
        return item ? int{item->id} : 0;
    }

    static void mark(Item& item) {
        item.dirty = 1;
        g_view.dirty = 1;
    }
    void mark(int id) const {
        if (Item* item = find(id)) mark(*item);
    }
    void markAll() const {
        for (Item& item : all()) mark(item);
    }

    // An item that ends just left of the area or just above it counts as meeting it.
    void markArea(int x1, int y1, int x2, int y2) const {
        for (Item& item : all()) {
            const Rect r = bounds_(item);
            if (r.x + r.w >= x1 && r.y + r.h >= y1 && r.x <= x2 && r.y <= y2) mark(item);
        }
    }

    // Drawing may call back into the program, which is free to add and remove items.
    template <class Draw>
    void refresh(Draw draw) const {
        for (int i = 0; i < *count_; ++i) {
            if (!slots_[i].dirty) continue;
            slots_[i].dirty = 0;
            draw(slots_[i]);
        }
    }

    // Replaces the item of the same id or appends it. Null when there is no room.
    Item* put(const Item& item) const {
        Item* slot = find(item.id);
        if (!slot) {
            if (all().size() == slots_.size()) return nullptr;
            ++*count_;
            slot = &all().back();
        }
        *slot = item;
        return slot;
    }

    void remove(int id) const {
        if (const int index = indexOf(id); index >= 0) {
            std::ranges::copy(all().subspan(index + 1), slots_.begin() + index);
            --*count_;
        }
    }

private:
    std::span<Item> slots_;
    Int16* count_;
    BoundsFn bounds_;
};

// The bounds of an item that has a position and a size, and of one that has corners.
template <class Item>
Rect placeOf(const Item& item) {
    return {item.x, item.y, item.w, item.h};
}

template <class Item>
Rect cornersOf(const Item& item) {
    return Rect::fromCorners(item.x1, item.y1, item.x2, item.y2);
}
