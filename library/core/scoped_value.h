/*
 * Swaps a value in on construction and writes the old one back on destruction.
 */
#pragma once

#include <type_traits>
#include <utility>

// Gives a variable another value for a scope.
template <class T>
class ScopedValue {
public:
    // T comes from the variable alone; the value converts to it.
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), before_(std::exchange(variable, value)) {}
    ~ScopedValue() { variable_ = before_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T before_;
};
