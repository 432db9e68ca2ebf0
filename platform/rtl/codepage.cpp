#include "platform/rtl/codepage.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <iconv.h>

namespace rtl {
namespace {

std::atomic<int32_t> ProcessCodePage{DefaultCodePage};

/// The iconv name of a Windows code page number, nullptr when we know none.
const char* IconvName(int32_t codePage) noexcept
{
    switch (codePage) {
    case 932: return "CP932";  // glibc's CP932 maps the user-defined area F040..F9FC to U+E000..U+E757
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "BIG5";
    case 437: return "CP437";
    case 874: return "CP874";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1252: return "CP1252";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

bool IsAscii(std::string_view s) noexcept
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

/// One pair of converters per thread: iconv descriptors keep shift state and must not be shared.
struct TConverters {
    int32_t CodePage = 0;
    iconv_t ToAnsi = reinterpret_cast<iconv_t>(-1);
    iconv_t FromAnsi = reinterpret_cast<iconv_t>(-1);

    ~TConverters() { Close(); }
    void Close() noexcept
    {
        if (ToAnsi != reinterpret_cast<iconv_t>(-1))
            iconv_close(ToAnsi);
        if (FromAnsi != reinterpret_cast<iconv_t>(-1))
            iconv_close(FromAnsi);
        ToAnsi = FromAnsi = reinterpret_cast<iconv_t>(-1);
        CodePage = 0;
    }
    bool Open(int32_t codePage) noexcept
    {
        if (codePage == CodePage)
            return true;
        Close();
        const char* name = IconvName(codePage);
        if (name == nullptr)
            return false;
        ToAnsi = iconv_open(name, "UTF-8");
        FromAnsi = iconv_open("UTF-8", name);
        if (ToAnsi == reinterpret_cast<iconv_t>(-1) || FromAnsi == reinterpret_cast<iconv_t>(-1)) {
            Close();
            return false;
        }
        CodePage = codePage;
        return true;
    }
};

thread_local TConverters Converters;

/// Length of the UTF-8 sequence that starts with byte c (1 for a stray continuation byte).
size_t Utf8SequenceLength(unsigned char c) noexcept
{
    if (c < 0xC0)
        return 1;
    if (c < 0xE0)
        return 2;
    if (c < 0xF0)
        return 3;
    return 4;
}

/// Length of an undefined code-page sequence to replace: an unassigned double-byte pair of the
/// East Asian code pages counts as one character, as the platform converter counted it.
size_t UndefinedAnsiLength(const char* p, size_t left) noexcept
{
    const int32_t cp = ProcessCodePage.load(std::memory_order_relaxed);
    const bool doubleByte = cp == 932 || cp == 936 || cp == 949 || cp == 950;
    if (!doubleByte || left < 2)
        return 1;
    const auto lead = static_cast<unsigned char>(p[0]);
    const auto trail = static_cast<unsigned char>(p[1]);
    const bool leadOk = lead >= 0x81 && lead <= 0xFE && !(cp == 932 && lead >= 0xA0 && lead <= 0xDF);
    const bool trailOk = trail >= 0x40 && trail != 0x7F && trail <= 0xFE;
    return leadOk && trailOk ? 2 : 1;
}

/// Runs iconv over the whole input; an input sequence that cannot be converted becomes "?" and
/// conversion goes on after it (skipping a whole UTF-8 character, or one byte of code-page input).
std::string Convert(iconv_t cd, std::string_view in, bool inputIsUtf8)
{
    std::string out;
    out.resize(in.size() * 2 + 16);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    size_t used = 0;
    while (true) {
        char* outPtr = out.data() + used;
        size_t outLeft = out.size() - used;
        const size_t r = iconv(cd, inLeft > 0 ? &inPtr : nullptr, &inLeft, &outPtr, &outLeft);
        used = out.size() - outLeft;
        if (r != static_cast<size_t>(-1)) {
            if (inLeft == 0)
                break;
            continue;
        }
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL (a sequence cut off at the end): replace it and go on.
        size_t skip = inputIsUtf8 ? Utf8SequenceLength(static_cast<unsigned char>(*inPtr))
                                  : UndefinedAnsiLength(inPtr, inLeft);
        if (skip > inLeft)
            skip = inLeft;
        inPtr += skip;
        inLeft -= skip;
        if (used == out.size())
            out.resize(out.size() * 2);
        out[used++] = '?';
        if (inLeft == 0)
            break;
    }
    out.resize(used);
    return out;
}

iconv_t ConverterFor(bool toAnsi)
{
    const int32_t cp = ProcessCodePage.load(std::memory_order_relaxed);
    if (!Converters.Open(cp))
        Converters.Open(DefaultCodePage);
    return toAnsi ? Converters.ToAnsi : Converters.FromAnsi;
}

}  // namespace

bool SetCodePage(int32_t codePage)
{
    const char* name = IconvName(codePage);
    if (name == nullptr)
        return false;
    const iconv_t probe = iconv_open(name, "UTF-8");
    if (probe == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv_close(probe);
    ProcessCodePage.store(codePage, std::memory_order_relaxed);
    return true;
}

bool SetCodePageText(std::string_view codePageText)
{
    while (!codePageText.empty() && static_cast<unsigned char>(codePageText.front()) <= ' ')
        codePageText.remove_prefix(1);
    while (!codePageText.empty() && static_cast<unsigned char>(codePageText.back()) <= ' ')
        codePageText.remove_suffix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(codePageText.data(), codePageText.data() + codePageText.size(), value);
    if (ec != std::errc{} || end != codePageText.data() + codePageText.size())
        return false;
    return SetCodePage(value);
}

int32_t CodePage() noexcept
{
    return ProcessCodePage.load(std::memory_order_relaxed);
}

std::string ToAnsi(std::string_view utf8)
{
    // Every code page we offer keeps ASCII as it is, so the common case needs no conversion.
    if (IsAscii(utf8))
        return std::string(utf8);
    return Convert(ConverterFor(true), utf8, true);
}

std::string FromAnsi(std::string_view ansi)
{
    if (IsAscii(ansi))
        return std::string(ansi);
    return Convert(ConverterFor(false), ansi, false);
}

bool IsAnsiDefined(std::string_view ansi)
{
    if (IsAscii(ansi))
        return true;
    const iconv_t cd = ConverterFor(false);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(ansi.data());
    size_t inLeft = ansi.size();
    std::string out(ansi.size() * 2 + 16, '\0');
    while (inLeft > 0) {
        char* outPtr = out.data();
        size_t outLeft = out.size();
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno != E2BIG)
            return false;  // EILSEQ, or EINVAL for a lead byte cut off at the end
    }
    return true;
}

int32_t AnsiLength(std::string_view utf8)
{
    if (IsAscii(utf8))
        return static_cast<int32_t>(utf8.size());
    return static_cast<int32_t>(ToAnsi(utf8).size());
}

std::string CopyAnsiBytes(std::string_view utf8, int32_t start, int32_t count)
{
    if (start < 1)
        start = 1;
    if (count < 1)
        return {};
    const auto cut = [&](std::string_view bytes) -> std::string_view {
        const size_t from = static_cast<size_t>(start) - 1;
        if (from >= bytes.size())
            return {};
        return bytes.substr(from, static_cast<size_t>(count));
    };
    if (IsAscii(utf8))
        return std::string(cut(utf8));
    const std::string ansi = ToAnsi(utf8);
    return FromAnsi(cut(ansi));
}

}  // namespace rtl
