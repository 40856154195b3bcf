// The field types of records that live in files. None needs alignment, so a struct made of them
// has no gaps and may lie at any address, and all are little-endian on every machine.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;

// An integer stored as `Stored` that reads and assigns as `Value`. Assigning keeps the low bits.
template <class Stored, class Value>
class LittleEndian {
public:
    LittleEndian() = default;
    constexpr LittleEndian(Value value) {
        for (std::size_t i = 0; i < sizeof(Stored); ++i) {
            bytes_[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
        }
    }

    constexpr operator Value() const {
        std::uint32_t bits = bytes_[0] | bytes_[1] << 8;
        if constexpr (sizeof(Stored) == 4) {
            bits |= bytes_[2] << 16 | static_cast<std::uint32_t>(bytes_[3]) << 24;
        }
        return static_cast<Stored>(bits);
    }

    constexpr LittleEndian& operator+=(Value step) { return *this = *this + step; }
    constexpr LittleEndian& operator-=(Value step) { return *this = *this - step; }
    constexpr LittleEndian& operator++() { return *this += 1; }
    constexpr LittleEndian& operator--() { return *this -= 1; }

private:
    std::uint8_t bytes_[sizeof(Stored)]{};
};

using Int16 = LittleEndian<std::int16_t, int>;
using UInt16 = LittleEndian<std::uint16_t, int>;
using Int32 = LittleEndian<std::int32_t, int>;
using UInt32 = LittleEndian<std::uint32_t, std::uint32_t>;

// A text in a field of N bytes. Reading never runs past the field, even when its end is missing.
template <std::size_t N>
struct Text {
    static constexpr int kMaxLength = N - 1;

    char chars[N]{};

    Text() = default;
    constexpr Text(std::string_view text) { fill(text.substr(0, kMaxLength)); }
    constexpr Text(const char* text) : Text(std::string_view(text)) {}
    Text(const std::string& text) : Text(std::string_view(text)) {}

    // Stores up to N characters, for the fields that may be full without a NUL.
    constexpr void fill(std::string_view text) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = i < text.size() ? text[i] : '\0';
    }

    constexpr std::string_view view() const {
        return {chars, static_cast<std::size_t>(std::find(chars, chars + N, '\0') - chars)};
    }
    constexpr operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    constexpr bool empty() const { return chars[0] == '\0'; }
    constexpr bool terminated() const { return view().size() < N; }
};

// A struct or array made only of the field types above and single bytes.
template <class T>
concept Record = std::is_trivially_copyable_v<T> && alignof(T) == 1;

template <Record T>
ByteView bytesOf(const T& record) {
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof(T)};
}

template <Record T>
ByteSpan writableBytesOf(T& record) {
    return {reinterpret_cast<std::uint8_t*>(&record), sizeof(T)};
}

inline ByteView textBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view bytesText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The record at `offset`, or nothing when it does not lie wholly inside `bytes`.
template <Record T>
std::optional<T> recordAt(ByteView bytes, std::size_t offset = 0) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return std::nullopt;
    T record;
    std::memcpy(writableBytesOf(record).data(), bytes.data() + offset, sizeof(T));
    return record;
}

inline void append(Bytes& target, ByteView more) {
    const std::size_t end = target.size();
    target.resize(end + more.size());
    std::copy(more.begin(), more.end(), target.begin() + static_cast<std::ptrdiff_t>(end));
}
