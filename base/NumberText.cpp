// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// Turns numbers into text and back, and swaps between point and comma as the decimal mark.
// Formatting rests on std::to_chars, with exponents widened and NaN spelled out in FormatDoubleTo,
// which FormatDouble wraps. Reading skips white space and a sign, then leaves the digits to
// from_chars or a digit loop; the used count tells a zero that was read from no number at all. The
// parsers know only the point, so text with a decimal comma has to pass through PointForm first.
bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only text is lowered, so word must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[i]) != word[i])
            return false;
    }
    return true;
}

// std::to_chars writes at least two exponent digits; widen to three in place.
// Returns the new end, or nullptr when last leaves no room for the third.
char* WidenExponent(char* begin, char* end, const char* last) {
    // The exponent is the tail after 'e' and its sign; find 'e' from the back.
    char* e = end - 1;
    while (e > begin && *e != 'e')
        --e;
    // e + 2 skips the mark and its sign: "1e+05" has two digits left and becomes "1e+005", while
    // "1e+100" stays. Text without an 'e', such as "inf" or a general format that came out plain,
    // also returns here unchanged.
    if (*e != 'e' || end - (e + 2) >= 3)
        return end;
    char* digits = e + 2;
    if (end == last)
        return nullptr;
    std::memmove(digits + 1, digits, static_cast<std::size_t>(end - digits));
    *digits = '0';
    return end + 1;
}

}  // namespace

char* FormatDoubleTo(char* first, char* last, char conv, int precision, double value) {
    // The clamp bounds the digits after the point, and with them the length of the text: -1
    // becomes 0 and 60 becomes 40.
    precision = std::clamp(precision, 0, 40);
    std::chars_format fmt = conv == 'e'   ? std::chars_format::scientific
                            : conv == 'f' ? std::chars_format::fixed
                                          : std::chars_format::general;
    if (conv == 'g' && precision == 0)
        precision = 1;  // as printf treats %.0g
    // NaN is spelled here so that its text depends on the sign bit alone and not on what to_chars
    // would write for it.
    if (std::isnan(value)) {
        const std::string_view text = std::signbit(value) ? "-nan" : "nan";
        if (last - first < static_cast<std::ptrdiff_t>(text.size()))
            return nullptr;
        return std::copy(text.begin(), text.end(), first);
    }
    auto [end, ec] = std::to_chars(first, last, value, fmt, precision);
    if (ec != std::errc())
        return nullptr;
    if (fmt != std::chars_format::fixed)
        end = WidenExponent(first, end, last);
    return end;
}

// Gives an empty string when the text does not fit the buffer.
std::string FormatDouble(char conv, int precision, double value) {
    char buffer[kFormattedDoubleCapacity];
    char* end = FormatDoubleTo(buffer, buffer + sizeof buffer, conv, precision, value);
    return end ? std::string(buffer, end) : std::string();
}

std::string FormatRoundTrip(double value) {
    char buffer[64];
    // 17 significant digits are enough for a finite double to read back as the same value, at the
    // price of longer text: 0.1 gives 0.10000000000000001. The exponent is not widened here.
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    if (ec != std::errc())
        return {};
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    return std::string(buffer, end);
}

namespace {

// The common prefix of strtod and strtol: white space, then an optional sign.
// Returns the position after them.
std::size_t SkipSpaceAndSign(std::string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

// The power of the base (10, or 2 for hexadecimal) of the leading digit of a
// number that from_chars read as out of range: the digits before the point
// and the leading zeros after it move the written exponent. The exponent is
// read saturating, so "1e99999999999999999999" is still large.
long long ScaleOf(std::string_view number, bool hex) {
    // In hexadecimal 'e' is a digit, so the exponent is marked by 'p'.
    const char exponentMark = hex ? 'p' : 'e';
    long long scale = 0;  // leading digit's position relative to the point
    bool seenNonZero = false;
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < number.size() && Lower(number[i]) != exponentMark; ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPoint = true;
        } else if (!seenNonZero && c != '0') {
            seenNonZero = true;
        } else if (seenNonZero && !afterPoint) {
            // In "12e400" the 2 adds one to the scale and the exponent 400, which makes 401.
            ++scale;
        } else if (!seenNonZero && afterPoint) {
            --scale;
        }
    }
    // One hexadecimal digit is worth four powers of two, and the exponent after 'p' already counts
    // in powers of two.
    if (hex)
        scale *= 4;
    bool negative = false;
    std::size_t e = i < number.size() ? i + 1 : i;
    e += SkipSpaceAndSign(number.substr(e), negative);
    long long exponent = 0;
    for (; e < number.size() && number[e] >= '0' && number[e] <= '9'; ++e)
        exponent = std::min(exponent * 10 + (number[e] - '0'), 1000000000LL);
    return scale + (negative ? -exponent : exponent);
}

// from_chars reports a number beyond a double's range without saying which
// end; strtod gives 0 for a tiny one and HUGE_VAL for a huge one. Which one
// is decided by the number's size, never by the sign of its exponent
// ("1000...0e-10" is huge, "0.000...1" tiny).
double OutOfRangeValue(std::string_view number, bool hex) {
    // A number outside a double's range lies hundreds of powers away from 1, so the sign of the
    // scale is enough to tell the two ends apart.
    return ScaleOf(number, hex) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

// For " -2.5kg" the result is -2.5 and used is 5, since the space and the sign count too. Without
// a number the result is 0.0 and used stays 0.
double ParseDouble(std::string_view text, std::size_t* used) {
    if (used)
        *used = 0;
    bool negative = false;
    std::size_t i = SkipSpaceAndSign(text, negative);
    std::string_view rest = text.substr(i);
    double value = 0.0;
    std::size_t length = 0;
    // The longer word is tried first; otherwise "infinity" would match "inf" and leave "inity"
    // unread.
    if (StartsWithNoCase(rest, "infinity")) {
        value = std::numeric_limits<double>::infinity();
        length = 8;
    } else if (StartsWithNoCase(rest, "inf")) {
        value = std::numeric_limits<double>::infinity();
        length = 3;
    } else if (StartsWithNoCase(rest, "nan")) {
        value = std::numeric_limits<double>::quiet_NaN();
        length = 3;
    } else if (rest.size() > 2 && rest[0] == '0' && Lower(rest[1]) == 'x') {
        // from_chars takes hexadecimal digits without the "0x", so the prefix is stepped over
        // here.
        const char* digits = rest.data() + 2;
        auto r = std::from_chars(digits, rest.data() + rest.size(), value, std::chars_format::hex);
        if (r.ptr == digits) {
            length = 1;  // "0x" without hex digits reads the "0"
            value = 0.0;
        } else {
            // On this error from_chars leaves value untouched but still sets ptr past the whole
            // number, so the text can be measured again and its length counted.
            if (r.ec == std::errc::result_out_of_range)
                value = OutOfRangeValue({digits, static_cast<std::size_t>(r.ptr - digits)}, true);
            length = static_cast<std::size_t>(r.ptr - rest.data());
        }
    } else {
        auto r = std::from_chars(rest.data(), rest.data() + rest.size(), value,
                                 std::chars_format::general);
        if (r.ec == std::errc::result_out_of_range) {
            value = OutOfRangeValue({rest.data(), static_cast<std::size_t>(r.ptr - rest.data())},
                                    false);
        } else if (r.ec != std::errc()) {
            return 0.0;
        }
        length = static_cast<std::size_t>(r.ptr - rest.data());
    }
    if (length == 0)
        return 0.0;
    if (used)
        *used = i + length;
    // The sign is applied last, so it also reaches infinity and zero: "-0" gives -0.0.
    return negative ? -value : value;
}

// Three outcomes: a value, 0 with used at 0 when there are no digits, and nullopt when the number
// does not fit 64 signed bits.
std::optional<std::int64_t> ParseInteger(std::string_view text, int base, std::size_t* used) {
    if (used)
        *used = 0;
    bool negative = false;
    std::size_t i = SkipSpaceAndSign(text, negative);
    auto digitOf = [base](char c) -> int {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'z') ? c - 'a' + 10
                : (c >= 'A' && c <= 'Z') ? c - 'A' + 10
                                         : 99;
        return d < base ? d : -1;
    };
    // The prefix is skipped only when a hexadecimal digit follows. "0xg" is read as the "0" alone,
    // with used at 1.
    if (base == 16 && i + 2 < text.size() && text[i] == '0' && Lower(text[i + 1]) == 'x' &&
        digitOf(text[i + 2]) >= 0) {
        i += 2;
    }
    std::uint64_t magnitude = 0;
    bool overflow = false;
    std::size_t start = i;
    for (; i < text.size(); ++i) {
        int d = digitOf(text[i]);
        if (d < 0)
            break;
        // The test for magnitude * base + d passing the maximum, rearranged so that it cannot
        // overflow itself. In base 10, with magnitude 1844674407370955161, a next digit 5 still
        // fits and a 6 does not. After an overflow the loop goes on, so that used covers all the
        // digits.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - static_cast<unsigned>(d)) /
                            static_cast<unsigned>(base)) {
            overflow = true;
        } else {
            magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        }
    }
    if (i == start)
        return 0;
    if (used)
        *used = i;
    // The negative side reaches one further: 2^63 is allowed with a minus, 2^63 - 1 without.
    const std::uint64_t limit =
        negative ? std::uint64_t{1} << 63
                 : static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (overflow || magnitude > limit)
        return std::nullopt;
    if (negative) {
        // 2^63 has no positive int64_t to negate, so the minimum is returned directly.
        return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                                  : -static_cast<std::int64_t>(magnitude);
    }
    return static_cast<std::int64_t>(magnitude);
}

// The whole text must be one decimal integer, with white space allowed at both ends: " 42 " gives
// 42, while "42x", an empty text and 4294967296 give the fallback.
int ParseIntOr(std::string_view text, int fallback) {
    std::size_t used = 0;
    auto value = ParseInteger(text, 10, &used);
    std::size_t end = used;
    while (end < text.size() && IsCSpace(text[end]))
        ++end;
    if (used == 0 || end != text.size() || !value)
        return fallback;
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(*value);
}

namespace {

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string PointForm(std::string_view text, DecimalMark mark, CommaScope scope) {
    std::string point(text);
    if (mark == DecimalMark::Point)
        return point;
    for (std::size_t i = 0; i < point.size(); ++i) {
        if (point[i] == ';') {
            point[i] = ',';
        } else if (text[i] == ',') {
            // Neighbours are looked up in text, which stays unchanged, rather than in the copy
            // being edited. Outside Expression scope "1,5; 2" becomes "1.5, 2", while the comma in
            // "a, b" stays.
            const bool betweenDigits = i > 0 && i + 1 < text.size() &&
                                       IsDecimalDigit(text[i - 1]) && IsDecimalDigit(text[i + 1]);
            if (scope == CommaScope::Expression || betweenDigits)
                point[i] = '.';
        }
    }
    return point;
}

// Returns the position of the offending point: 3 for "1.2.3". In "1.2+3.4" the plus ends the first
// number, so there is none.
std::size_t SecondPointInANumber(std::string_view text) {
    bool seen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (seen)
                return i;
            seen = true;
        } else if (!IsDecimalDigit(c)) {
            seen = false;
        }
    }
    return std::string_view::npos;
}

std::string MarkedForm(std::string_view pointText, DecimalMark mark) {
    std::string marked(pointText);
    if (mark == DecimalMark::Point)
        return marked;
    // Each character is changed at most once, so a comma made from a point is not turned into a
    // semicolon: "1.5,2" becomes "1,5;2".
    for (char& c : marked) {
        if (c == ',')
            c = ';';
        else if (c == '.')
            c = ',';
    }
    return marked;
}

std::string MarkedNumbers(std::string_view pointText, DecimalMark mark) {
    std::string marked(pointText);
    if (mark == DecimalMark::Point)
        return marked;
    // Points at either end have no digit on both sides and are left out. Writing the bound as i +
    // 1 < size also avoids wrapping below zero on empty text.
    for (std::size_t i = 1; i + 1 < marked.size(); ++i) {
        if (marked[i] == '.' && IsDecimalDigit(marked[i - 1]) && IsDecimalDigit(marked[i + 1]))
            marked[i] = ',';
    }
    return marked;
}

void UseDecimalMark(char* first, char* last, DecimalMark mark) {
    if (mark == DecimalMark::Point)
        return;
    // Replaces every point in the range, whatever stands beside it; the length stays the same, so
    // last remains the end.
    std::replace(first, last, '.', ',');
}
