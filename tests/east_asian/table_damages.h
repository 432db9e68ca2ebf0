#pragma once
// The damages of a table file that ships with the East Asian programs (the text table, the
// lunar month tables, the solar-term table), each with the words its message must give: those of
// every text file (tests/damaged_text.h), the text saved as UTF-16 without its mark, as UTF-8 with
// its mark and, for a table of text lines, as UTF-8 without it, with CR CR LF line ends, and with
// a line of 1 MiB.
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/codepage.h"
#include "tests/damaged_text.h"

namespace eastasiantest {

/// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Writes bytes as the whole file.
inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// A lunar month table laid out as the installation's writer lays it: the values given first,
/// then lengths of 30 days, twelve to a line on its LunarMonthTableLines lines (CR LF).
inline std::string MonthTableText(const std::vector<std::string>& values)
{
    std::string text;
    size_t next = 0;
    for (size_t line = 0; line < 600; ++line) {
        for (size_t i = 0; i < 12; ++i, ++next) text += (i ? " " : "") + (next < values.size() ? values[next] : std::string("30"));
        text += "\r\n";
    }
    return text;
}

struct TTableDamage {
    std::string Name;
    std::string Bytes;
    std::string Cause;  // what the message must say of it
};

/// The damages of the intact table bytes (code page); textLines: a table of text lines, which
/// UTF-8 without a mark, CR CR LF and an overlong line change too (a table of numbers reads them
/// as the same numbers).
inline std::vector<TTableDamage> TableDamages(const std::string& intact, bool textLines)
{
    std::vector<TTableDamage> out;
    for (const testsupport::TTextDamage& d : testsupport::TextDamages(intact)) {
        const std::string name = d.Name;
        if (name == "cut short") continue;  // a cut inside a line is each reader's own (a value short)
        const char* cause = name == "empty" ? "ファイルが空です"
                            : name == "UTF-16" ? "UTF-16 で保存されています"
                                               : "文字のファイルではありません";
        out.push_back({name, d.Bytes, cause});
    }
    const std::string utf16 = testsupport::Utf16LE(rtl::FromAnsi(intact));
    out.push_back({"UTF-16 without its mark", utf16.substr(2), "UTF-16 で保存されています"});
    out.push_back({"UTF-8 with its mark", "\xEF\xBB\xBF" + rtl::FromAnsi(intact), "UTF-8 で保存されています"});
    if (textLines) {
        out.push_back({"UTF-8", rtl::FromAnsi(intact), "UTF-8 で保存されています"});
        std::string crcrlf;
        for (const char c : intact) crcrlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        out.push_back({"CR CR LF", crcrlf, "CR CR LF"});
        const size_t firstEnd = intact.find("\r\n");
        out.push_back({"a line of 1 MiB", intact.substr(0, firstEnd) + std::string(1 << 20, 'x') + intact.substr(firstEnd),
                       "1 行目が長すぎます"});
    }
    return out;
}

}  // namespace eastasiantest
