#include "platform/rtl/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace rtl {
namespace {

constexpr int SignificantDigits = 15;

/// A non-negative finite number as 15 significant decimal digits d0.d1d2... × 10^Exponent.
struct TDecimal {
    char Digits[SignificantDigits + 1] = {};  // '0'..'9', NUL-terminated
    int Exponent = 0;
    bool Zero = true;
};

TDecimal ToDecimal(double absValue) noexcept
{
    TDecimal d;
    if (absValue == 0) {
        for (int i = 0; i < SignificantDigits; ++i)
            d.Digits[i] = '0';
        return d;
    }
    // to_chars, unlike printf, ignores the C locale, which a GUI program sets from the user's.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, absValue, std::chars_format::scientific,
                                 SignificantDigits - 1);
    *r.ptr = '\0';
    // buf is "d.dddddddddddddde+XX"
    d.Digits[0] = buf[0];
    for (int i = 1; i < SignificantDigits; ++i)
        d.Digits[i] = buf[i + 1];
    d.Exponent = std::atoi(buf + SignificantDigits + 2);
    d.Zero = false;
    return d;
}

bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

/// Length of the longest start of s that forms a number: [+-]digits[.digits][(e|E)[+-]digits],
/// with at least one digit before the exponent; 0 when there is none.
size_t NumberPrefix(std::string_view s, bool allowFraction) noexcept
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (allowFraction && i < s.size() && s[i] == '.') {
        size_t j = i + 1;
        size_t fracDigits = 0;
        while (j < s.size() && IsDigit(s[j]))
            ++j, ++fracDigits;
        if (digits + fracDigits > 0) {
            i = j;
            digits += fracDigits;
        }
    }
    if (digits == 0)
        return 0;
    if (allowFraction && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const size_t expStart = j;
        while (j < s.size() && IsDigit(s[j]))
            ++j;
        if (j > expStart)
            i = j;
    }
    return i;
}

/// True when a text that NumberPrefix accepted whole stands for a magnitude below 1, judged by
/// the place of its first significant digit and its exponent (saturated, so "1e-99999999999" is
/// below 1 too).
bool BelowOne(std::string_view s) noexcept
{
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    int64_t place = 0;  // decimal place of the first significant digit, 0 for the units
    int64_t intDigits = 0;
    bool found = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        if (found || s[i] != '0') {
            found = true;
            ++intDigits;
        }
    }
    if (found) {
        place = intDigits - 1;
    } else if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            --place;
            if (s[i] != '0') {
                found = true;
                break;
            }
        }
    }
    if (!found)
        return true;  // zero
    while (i < s.size() && s[i] != 'e' && s[i] != 'E')
        ++i;
    int64_t exponent = 0;
    if (i < s.size()) {
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            exponent = std::min<int64_t>(exponent * 10 + (s[i] - '0'), int64_t{1} << 40);
        if (negative)
            exponent = -exponent;
    }
    return place + exponent < 0;
}

/// Converts a text that NumberPrefix accepted whole; false when its value lies beyond the range
/// of a double (400 digits, "1e999"): such a text is no number, never an infinity. A value too
/// small to hold reads as zero.
bool ParseFloat(std::string_view s, double& value) noexcept
{
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves v alone here: tell a vanishing value from an overflowing one.
        if (!BelowOne(s))
            return false;
        value = !s.empty() && s.front() == '-' ? -0.0 : 0.0;
        return true;
    }
    if (ec != std::errc{} || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

template <typename T>
bool ParseInt(std::string_view s, T& value) noexcept
{
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-')
            return false;
    }
    T v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty())
        return false;
    value = v;
    return true;
}

/// One section of a number pattern, scanned once.
struct TSection {
    std::string_view Text;
    int IntPlaces = 0;       // "0" and "#" before the decimal point
    int FirstIntZero = -1;   // index among them of the first "0"
    int FracPlaces = 0;      // placeholders after the decimal point
    int LastFracZero = -1;   // index among them of the last "0"
    bool Grouping = false;   // a "," appeared
    bool HasPoint = false;
};

TSection ScanSection(std::string_view text) noexcept
{
    TSection s;
    s.Text = text;
    char quote = 0;
    for (const char c : text) {
        if (quote != 0) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '0' || c == '#') {
            if (s.HasPoint) {
                if (c == '0')
                    s.LastFracZero = s.FracPlaces;
                ++s.FracPlaces;
            } else {
                if (c == '0' && s.FirstIntZero < 0)
                    s.FirstIntZero = s.IntPlaces;
                ++s.IntPlaces;
            }
        } else if (c == '.') {
            s.HasPoint = true;
        } else if (c == ',') {
            s.Grouping = true;
        }
    }
    return s;
}

/// Rounds |value| half away from zero to fracPlaces decimals; returns the integer digits (no
/// leading zeros, empty for 0) and exactly fracPlaces fraction digits.
void RoundDigits(double absValue, int fracPlaces, std::string& intDigits, std::string& fracDigits)
{
    intDigits.clear();
    fracDigits.assign(static_cast<size_t>(fracPlaces), '0');
    const TDecimal d = ToDecimal(absValue);
    if (d.Zero)
        return;
    // Digit i has the place value 10^(Exponent - i); keep the places down to 10^-fracPlaces.
    int exponent = d.Exponent;
    const int keep = exponent + fracPlaces + 1;
    if (keep < 0)
        return;
    std::vector<char> kept(d.Digits, d.Digits + std::min(keep, SignificantDigits));
    if (keep < SignificantDigits && d.Digits[keep] >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9')
            kept[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++kept[static_cast<size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            ++exponent;
        }
    }
    const auto digitAt = [&](int place) -> char {
        const int idx = exponent - place;
        return (idx >= 0 && idx < static_cast<int>(kept.size())) ? kept[static_cast<size_t>(idx)] : '0';
    };
    for (int place = exponent; place >= 0; --place)
        intDigits += digitAt(place);
    for (int j = 0; j < fracPlaces; ++j)
        fracDigits[static_cast<size_t>(j)] = digitAt(-1 - j);
    const size_t nonZero = intDigits.find_first_not_of('0');
    intDigits.erase(0, nonZero == std::string::npos ? intDigits.size() : nonZero);
}

bool AllZero(const std::string& a, const std::string& b) noexcept
{
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

std::string RenderSection(const TSection& s, const std::string& intDigitsIn, const std::string& fracDigitsIn,
                          bool minus)
{
    std::string out;
    if (minus)
        out += '-';
    std::string intDigits = intDigitsIn;
    const int requiredInt = s.FirstIntZero < 0 ? 0 : s.IntPlaces - s.FirstIntZero;
    if (static_cast<int>(intDigits.size()) < requiredInt)
        intDigits.insert(0, static_cast<size_t>(requiredInt) - intDigits.size(), '0');
    std::string frac = fracDigitsIn;
    const size_t requiredFrac = static_cast<size_t>(s.LastFracZero + 1);
    while (frac.size() > requiredFrac && frac.back() == '0')
        frac.pop_back();

    const int len = static_cast<int>(intDigits.size());
    const auto emitDigit = [&](int idx) {  // idx counts from the left of intDigits
        out += intDigits[static_cast<size_t>(idx)];
        const int right = len - 1 - idx;
        if (s.Grouping && right > 0 && right % 3 == 0)
            out += ',';
    };

    bool integerWritten = s.IntPlaces > 0 ? false : intDigits.empty();
    int intIdx = 0;
    int fracIdx = 0;
    bool pointSeen = false;
    char quote = 0;
    const auto writeLooseInteger = [&] {  // a pattern without integer placeholders still shows them
        if (!integerWritten) {
            for (int i = 0; i < len; ++i)
                emitDigit(i);
            integerWritten = true;
        }
    };
    for (const char c : s.Text) {
        if (quote != 0) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if ((c == '0' || c == '#') && !pointSeen) {
            const int pos = s.IntPlaces - 1 - intIdx;  // digit place this placeholder stands for
            if (intIdx == 0)
                for (int i = 0; i < len - pos - 1; ++i)
                    emitDigit(i);
            if (len > pos)
                emitDigit(len - 1 - pos);
            ++intIdx;
            integerWritten = true;
        } else if (c == '0' || c == '#') {
            writeLooseInteger();
            if (fracIdx < static_cast<int>(frac.size()))
                out += frac[static_cast<size_t>(fracIdx)];
            ++fracIdx;
        } else if (c == '.' && !pointSeen) {
            writeLooseInteger();
            pointSeen = true;
            if (!frac.empty())
                out += '.';
        } else if (c == ',') {
            // grouping flag only
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    const TDecimal d = ToDecimal(std::fabs(value));
    if (d.Zero)
        return "0";
    int n = SignificantDigits;
    while (n > 1 && d.Digits[n - 1] == '0')
        --n;
    std::string out;
    if (value < 0)
        out += '-';
    const int e = d.Exponent;
    if (e >= SignificantDigits || e < -5) {
        const auto write = [&out](std::string_view digits, int exponent) {
            out += digits[0];
            if (digits.size() > 1) {
                out += '.';
                out.append(digits.substr(1));
            }
            out += 'E';
            out += std::to_string(exponent);
        };
        const std::string sign = out;
        write(std::string_view(d.Digits, static_cast<size_t>(n)), e);
        double back = 0;
        if (e >= std::numeric_limits<double>::max_exponent10 && !TryStrToFloat(out, back)) {
            // Next to the largest double, 15 digits can round past it ("1.79769313486232E308"
            // is no double): take the shortest digits that read back as the same number.
            char buf[40];
            const auto r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific);
            const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
            const size_t mark = text.find('e');
            std::string digits;
            for (const char c : text.substr(0, mark))
                if (IsDigit(c))
                    digits += c;
            while (digits.size() > 1 && digits.back() == '0')
                digits.pop_back();
            out = sign;
            write(digits, std::atoi(std::string(text.substr(mark + 1)).c_str()));
        }
        return out;
    }
    if (e >= 0) {
        for (int i = 0; i <= e; ++i)
            out += i < n ? d.Digits[i] : '0';
        if (n > e + 1) {
            out += '.';
            out.append(d.Digits + e + 1, static_cast<size_t>(n - e - 1));
        }
    } else {
        out += "0.";
        out.append(static_cast<size_t>(-e - 1), '0');
        out.append(d.Digits, static_cast<size_t>(n));
    }
    return out;
}

std::string FormatFloat(std::string_view pattern, double value)
{
    if (pattern.empty() || !std::isfinite(value))
        return FloatToStr(value);
    std::vector<std::string_view> sections;
    {
        char quote = 0;
        size_t start = 0;
        for (size_t i = 0; i < pattern.size() && sections.size() < 2; ++i) {
            const char c = pattern[i];
            if (quote != 0) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == ';') {
                sections.push_back(pattern.substr(start, i - start));
                start = i + 1;
            }
        }
        sections.push_back(pattern.substr(start));
        if (sections.size() == 3) {  // a third ";" ends the zero section
            const size_t cut = sections[2].find(';');
            if (cut != std::string_view::npos)
                sections[2] = sections[2].substr(0, cut);
        }
    }
    const bool negative = value < 0;
    const bool ownNegative = negative && sections.size() >= 2 && !sections[1].empty();
    TSection section = ScanSection(ownNegative ? sections[1] : sections[0]);
    std::string intDigits;
    std::string fracDigits;
    RoundDigits(std::fabs(value), section.FracPlaces, intDigits, fracDigits);
    if (AllZero(intDigits, fracDigits)) {
        if (sections.size() >= 3 && !sections[2].empty()) {
            section = ScanSection(sections[2]);
            RoundDigits(0.0, section.FracPlaces, intDigits, fracDigits);
        } else if (ownNegative) {
            section = ScanSection(sections[0]);
            RoundDigits(0.0, section.FracPlaces, intDigits, fracDigits);
        }
        return RenderSection(section, intDigits, fracDigits, false);
    }
    return RenderSection(section, intDigits, fracDigits, negative && !ownNegative);
}

std::string_view TrimView(std::string_view text) noexcept
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

std::string Trim(std::string_view text)
{
    return std::string(TrimView(text));
}

bool TryStrToFloat(std::string_view text, double& value) noexcept
{
    const std::string_view s = TrimView(text);
    if (s.empty() || NumberPrefix(s, true) != s.size())
        return false;
    return ParseFloat(s, value);
}

bool TryStrToInt(std::string_view text, int32_t& value) noexcept
{
    return ParseInt(TrimView(text), value);
}

bool TryStrToInt64(std::string_view text, int64_t& value) noexcept
{
    return ParseInt(TrimView(text), value);
}

double StrToFloatDef(std::string_view text, double fallback) noexcept
{
    double v = 0;
    return TryStrToFloat(text, v) ? v : fallback;
}

int32_t StrToIntDef(std::string_view text, int32_t fallback) noexcept
{
    int32_t v = 0;
    return TryStrToInt(text, v) ? v : fallback;
}

double ValFloat(std::string_view text) noexcept
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    const size_t n = NumberPrefix(text, true);
    double v = 0;
    return n != 0 && ParseFloat(text.substr(0, n), v) ? v : 0.0;
}

int32_t ValInt(std::string_view text) noexcept
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    const size_t n = NumberPrefix(text, false);
    if (n == 0)
        return 0;
    int64_t v = 0;
    const std::string_view digits = text.substr(0, n);
    if (!ParseInt(digits, v)) {  // more digits than 64 bits hold
        return digits.front() == '-' ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    }
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

double Int(double x) noexcept
{
    return std::trunc(x);
}

double Frac(double x) noexcept
{
    return x - std::trunc(x);
}

namespace {
/// Converts an already whole real to int64 with saturation; NaN gives 0.
int64_t SaturateToInt64(double whole) noexcept
{
    if (std::isnan(whole))
        return 0;
    if (whole >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (whole < -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(whole);
}
}  // namespace

int64_t Trunc(double x) noexcept
{
    return SaturateToInt64(std::trunc(x));
}

int64_t Round(double x) noexcept
{
    if (!std::isfinite(x))
        return SaturateToInt64(x);
    const double lower = std::floor(x);
    const double diff = x - lower;
    double r = lower;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0))
        r = lower + 1.0;
    return SaturateToInt64(r);
}

int32_t Floor32(double x) noexcept
{
    if (std::isnan(x))
        return 0;
    const double f = std::floor(x);
    if (f >= 2147483648.0)
        return std::numeric_limits<int32_t>::max();
    if (f < -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(f);
}

std::string IntToStr(int64_t value)
{
    return std::to_string(value);
}

}  // namespace rtl
