/*
 * Points and rectangles in whole pixels, as plain values whose operations return new ones. A
 * rectangle stores its origin and size, while its corners name the last pixel inside, hence the
 * ones added and subtracted.
 */
#pragma once

#include <algorithm>

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    // Both corners lie inside: columns 10 to 19 give a width of 10.
    static constexpr Rect fromCorners(int x1, int y1, int x2, int y2) {
        return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
    }

    // The last column and the last row inside.
    constexpr int right() const { return x + w - 1; }
    constexpr int bottom() const { return y + h - 1; }

    constexpr Point origin() const { return {x, y}; }
    // An even size has no middle pixel, so the later one is taken: 5 for columns 0 to 9.
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool contains(Point p) const {
        return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
    }
    constexpr bool contains(Rect r) const {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }

    constexpr Rect moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    constexpr Rect grown(int by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    // Rectangles that do not meet give an `empty` result with a size of zero or less: columns 0 to
    // 9 clipped to 20 to 29 give a width of -10.
    constexpr Rect clippedTo(Rect r) const {
        return fromCorners(std::max(x, r.x), std::max(y, r.y), std::min(right(), r.right()),
                           std::min(bottom(), r.bottom()));
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};
