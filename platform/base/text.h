// Text helpers for every layer. Case is ASCII case, as DOS has it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/base/fields.h"

std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

// The text with its first letter in upper case and the rest as it is.
std::string capitalised(std::string_view text);

// Negative, zero or positive, comparing unsigned bytes with a-z folded to upper case.
int compareNoCase(std::string_view a, std::string_view b);
inline bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

namespace text_detail {

// First step: whatever has to outlive the call becomes a value of its own.
template <class T>
auto hold(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_class_v<T> || std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return value;
    }
}

inline const char* pass(const std::string& text) { return text.c_str(); }
template <class T>
T pass(const T& value) {
    return value;
}

std::string print(const char* format, ...);

}  // namespace text_detail

// printf into a string. "%s" takes any kind of text and "%d" any record field or enumerator.
template <class... Args>
std::string strf(const char* format, const Args&... args) {
    return text_detail::print(format, text_detail::pass(text_detail::hold(args))...);
}
