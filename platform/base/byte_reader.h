#pragma once

#include "platform/base/fields.h"

// Reads through bytes that cannot be trusted. Reading past their end gives zeros or nothing and
// leaves the reader failed and at its end, so one check afterwards serves for many reads.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }
    bool failed() const { return failed_; }

    void fail() {
        failed_ = true;
        rest_ = {};
    }

    ByteView take(std::size_t count) {
        if (count > rest_.size()) {
            fail();
            return {};
        }
        const ByteView taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    template <Record T>
    T record() {
        return recordAt<T>(take(sizeof(T))).value_or(T{});
    }

    int byte() { return record<std::uint8_t>(); }
    int signedByte() { return record<std::int8_t>(); }
    int word() { return record<UInt16>(); }

private:
    ByteView rest_;
    bool failed_ = false;
};
