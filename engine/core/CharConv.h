#pragma once
// Locale-independent number text, as <charconv> gives it: the one place that reaches the
// floating-point std::from_chars and std::to_chars, which the libc++ of the web toolchain lacks
// (there they go through the C library, which always runs in the "C" locale in the browser).
// Also BitCast for std::bit_cast, missing there too.

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine {

// std::from_chars for integers and, in its general format, floating point.
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#ifdef _LIBCPP_VERSION
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars takes no leading space, no '+' and no hexadecimal: strtod would.
        const std::string text(first, last);
        const bool plain =
            !text.empty() &&
            (text[0] == '-' || text[0] == '.' || std::isalnum(static_cast<unsigned char>(text[0]))) &&
            text.find_first_of("xX") == std::string::npos;
        char* end = nullptr;
        const double parsed = plain ? std::strtod(text.c_str(), &end) : 0;
        if (!plain || end == text.c_str()) return {first, std::errc::invalid_argument};
        value = static_cast<T>(parsed);
        return {first + (end - text.c_str()), std::errc()};
    } else {
        return std::from_chars(first, last, value);
    }
#else
    return std::from_chars(first, last, value);
#endif
}

// std::to_chars(first, last, value, std::chars_format::scientific, precision).
inline std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision) {
#ifdef _LIBCPP_VERSION
    const int written =
        std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", precision, value);
    if (written < 0 || written >= last - first) return {last, std::errc::value_too_large};
    return {first + written, std::errc()};
#else
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
#endif
}

template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace engine
