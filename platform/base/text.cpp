/*
 * Maps and compares ASCII case byte by byte, without the locale, and prints for `strf` by
 * measuring first and then writing. Bytes other than ASCII letters pass through unchanged.
 */
#include "platform/base/text.h"

#include <cstdarg>

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string mapped(std::string_view text, char (*change)(char)) {
    std::string result(text);
    for (char& c : result) c = change(c);
    return result;
}

}  // namespace

std::string upperCase(std::string_view text) { return mapped(text, upper); }
std::string lowerCase(std::string_view text) { return mapped(text, lower); }

std::string capitalised(std::string_view text) {
    std::string result(text);
    if (!result.empty()) result[0] = upper(result[0]);
    return result;
}

int compareNoCase(std::string_view a, std::string_view b) {
    const auto at = [](std::string_view text, std::size_t i) {
        // A text reads as 0 past its end, so a prefix sorts first: "ab" against "abc" gives 0 -
        // 67.
        return i < text.size() ? static_cast<unsigned char>(upper(text[i])) : 0;
    };
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (const int difference = at(a, i) - at(b, i); difference != 0) return difference;
    }
    return 0;
}

std::string text_detail::print(const char* format, ...) {
    std::va_list measuring;
    va_start(measuring, format);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);

    // A negative length means that formatting failed, and is treated as an empty text.
    std::string result(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::va_list printing;
    // The measuring pass has used up its argument list, so the second pass starts a new one.
    va_start(printing, format);
    // The extra one is for the NUL, which lands on the string's own terminator.
    std::vsnprintf(result.data(), result.size() + 1, format, printing);
    va_end(printing);
    return result;
}
