#include "east_asian/ziwei/sibi_files.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "east_asian/table_file_message.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/textfile.h"

namespace TEV64sibi1 {

namespace {

// The white-space separated values of a whole text file, in file order, once its bytes passed
// the suite's one rule for its text files (an empty file or one of no text is named as such) and
// hold the lines of the table (lines): its values are taken by their place from the first, so a
// line repeated or lost would move every later value into the place of another.
std::vector<std::string> Tokens(const std::string& path, size_t lines)
{
    const std::string bytes = EastAsian::TableFileBytes(path, false);
    if (std::string cause = TEV64vmqxcommA1::LineCountCause(bytes, lines); !cause.empty())
        throw EastAsian::ETableFileDamage(cause + "。", path);
    std::vector<std::string> tokens;
    for (const std::string_view value : TEV64vmqxcommA1::TextValues(bytes)) tokens.emplace_back(value);
    return tokens;
}

[[noreturn]] void TooShort(const std::string& path)
{
    throw rtl::EInOutError(rtl::ioerr::ReadBeyondEnd, rtl::IoErrorMessage(rtl::ioerr::ReadBeyondEnd, path));
}

[[noreturn]] void NoNumber(const std::string& path, const std::string& token)
{
    throw rtl::EInOutError(rtl::ioerr::InvalidNumber,
                           rtl::IoErrorMessage(rtl::ioerr::InvalidNumber, path) + "\n読めない値：「" + token + "」");
}

}  // namespace

void MonthTableRead(const std::string& path, TMonthTable& table)
{
    const std::vector<std::string> tokens = Tokens(path, TEV64vmqxcommA1::LunarMonthTableLines);
    if (tokens.size() < table.size()) TooShort(path);
    auto read = std::make_unique<TMonthTable>();
    for (size_t i = 0; i < read->size(); ++i)
        if (!rtl::TryStrToInt(tokens[i], (*read)[i])) NoNumber(path, tokens[i]);
    // Month lengths are 29 or 30 days, and a 0 (leap marker) stands before a length: any other
    // value is a damaged table, whose dates would be wrong without a sign of it.
    const TMonthTable& t = *read;
    for (size_t i = 0; i < t.size(); ++i) {
        const bool length = t[i] == 29 || t[i] == 30;
        const bool marker = t[i] == 0 && i + 1 < t.size() && (t[i + 1] == 29 || t[i + 1] == 30);
        if (!length && !marker) NoNumber(path, tokens[i]);
    }
    table = *read;
}

void SolarTermTableRead(const std::string& path, TSolarTermTable& table)
{
    const std::vector<std::string> tokens = Tokens(path, SolarTermYears);
    if (tokens.size() < SolarTermYears * 12) TooShort(path);
    if (tokens.size() > SolarTermYears * 12)
        throw EastAsian::ETableFileDamage(
            TEV64vmqxcommA1::CountCause(tokens.size(), SolarTermYears * 12, TEV64vmqxcommA1::TCounted::Values) + "。", path);
    auto read = std::make_unique<TSolarTermTable>();
    size_t i = 0;
    for (auto& year : *read) {
        for (double& jd : year) {
            if (!rtl::TryStrToFloat(tokens[i], jd)) NoNumber(path, tokens[i]);
            jd -= 2400000.5;
            ++i;
        }
    }
    table = *read;
}

EastAsian::TOwnFileFault ColourFileTake(std::string_view bytes, TSibiColours& colours, EastAsian::TOwnFileCount* count)
{
    using EastAsian::TOwnFileFault;
    if (const TOwnFileFault fault = EastAsian::OwnFileBytesFault(bytes, true); fault != TOwnFileFault::None)
        return fault;
    const std::vector<std::string> lines = EastAsian::OwnFileLines(bytes);
    // The two colours are taken by their lines: a third line or one lost would draw with the wrong one.
    if (const TOwnFileFault fault = EastAsian::OwnFileCountFault(lines.size(), 2, count); fault != TOwnFileFault::None)
        return fault;
    // Both values or none: a half-read pair could draw black on black.
    TSibiColours c;
    const auto colour = [&](size_t i, int32_t& out) {
        return rtl::TryStrToInt(rtl::TrimView(lines[i]), out) && out >= 0 && out <= 0xFFFFFF;
    };
    if (!colour(0, c.Text) || !colour(1, c.Background)) return TOwnFileFault::BadValue;
    colours = c;
    return TOwnFileFault::None;
}

EastAsian::TOwnFileFault ColourFileLoad(const std::string& path, TSibiColours& colours, EastAsian::TOwnFileCount* count)
{
    std::string bytes;
    if (!TEV64vmqxcommA1::ReadWholeFile(path, bytes)) return EastAsian::TOwnFileFault::Unreadable;
    return ColourFileTake(bytes, colours, count);
}

TSibiColours ColourFileRead(const std::string& path)
{
    TSibiColours c;
    (void)ColourFileLoad(path, c);
    return c;
}

std::string ColourFileWrite(const std::string& path, const TSibiColours& colours)
{
    std::vector<std::string> lines;
    char line[32];
    std::snprintf(line, sizeof line, "%10d", static_cast<int>(colours.Text));
    lines.emplace_back(line);
    std::snprintf(line, sizeof line, "%10d", static_cast<int>(colours.Background));
    lines.emplace_back(line);
    // (a failed write leaves the file as it was)
    return rtl::UnwritableMessage(path, rtl::SaveLines(path, lines));
}

}  // namespace TEV64sibi1
