/*
 * Converts birth-data records between memory, where they are held in local time at a zone offset,
 * and the two file forms, which hold universal time. The writers shift a record to zone 0 and
 * format it as a native or CSV line. The parsers read one line back, check its numbers, calendar
 * and coordinates, and shift it into the zone. NatalBytesParse splits a file into lines, runs the
 * parser of its form on each, and gathers the records, line problems and one file fault;
 * NatalFileDamageOf and NatalFileFaultText turn these into the window's message.
 * NatalRecordProblem guards writes by requiring that a record reads back unchanged.
 */
#include "dialogs/birthdata/natal_format.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/coordinates.h"
#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "dialogs/birthdata/selection_state.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommC1 {

namespace {

constexpr std::string_view Sep = "\",\"";  // ends the place and the name in a native text part

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The next blank-delimited token from pos on (blanks and tabs skipped first).
std::string_view NextToken(std::string_view s, size_t& pos)
{
    // On a line with no further token, pos ends at the size and the empty view comes back, which
    // ReadNumber refuses.
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t'))
        ++pos;
    const size_t start = pos;
    while (pos < s.size() && s[pos] != ' ' && s[pos] != '\t')
        ++pos;
    return s.substr(start, pos - start);
}

bool ReadNumber(std::string_view token, double& value)
{
    // An empty token, text that does not convert, and infinities or NaN are all refused, so only
    // finite numbers reach the range checks.
    return !token.empty() && rtl::TryStrToFloat(token, value) && std::isfinite(value);
}

// A date and time of the calendars (eight and six digits, a month of 12 and a day of 24 hours)
// and a place on the Earth: other values would reach the calendar conversions as no date at all,
// or come back from them as another date.
std::string NumberProblem(const double (&num)[4])
{
    // The magnitude bounds hold the packed values to eight date digits and six time digits before
    // the calendar test; e.g. 100000000 is refused here.
    if (std::fabs(num[0]) > 99999999)
        return "日付が範囲外です";
    if (std::fabs(num[1]) > 999999)
        return "時刻が範囲外です";
    if (!TEV64vmqxcommA1::IsPackedCalendarMoment(num[0], num[1]))
        return "日付または時刻が正しくありません";
    // The coordinates are judged last, so an empty result here means all four numbers pass.
    return TEV64vmqxcommA1::CoordinateProblem(num[2], num[3]);
}

// The local moment of a record must fit its digits too: the last hours of 9999 UT are already
// the year 10000 east of Greenwich.
std::string LocalMomentProblem(const NatalDataRecord& r)
{
    return TEV64vmqxcommA1::IsPackedMomentSize(r.Dymd, r.Dhms) ? std::string() : "日付が範囲外です";
}

// Cuts a CSV line at its commas; a comma between double quotes does not cut. A line whose quotes
// do not pair up into eight fields is cut at every comma, as files written before were read.
std::vector<std::string_view> SplitCsv(std::string_view line)
{
    std::vector<std::string_view> fields;
    bool quoted = false;
    size_t start = 0;
    // Every double quote flips the quoted state, so a comma inside a quoted place, name or remark
    // stays in its field.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ',' && !quoted) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    if (fields.size() >= 8)
        return fields;
    // A lone quote leaves quoted set to the end of the line, so its rest becomes one field and the
    // count falls short of eight.
    fields.clear();
    start = 0;
    // i runs up to the size inclusive, so the text after the last comma is pushed as the final
    // field.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ',') {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return fields;
}

void ToFile(const NatalDataRecord& r, double ddu, double& dateUT, double& timeUT)
{
    // Shifts from the record's zone ddu to zone 0, giving the universal date and time the files
    // hold.
    ShiftPackedMoment(r.Dymd, r.Dhms, ddu, 0.0, dateUT, timeUT);
}

// A tab inside a text survives both forms; line breaks and other control characters do not.
bool HasControl(const std::string& s)
{
    // The byte is compared as unsigned, so bytes from 0x80 up, as in multibyte characters, never
    // count as control characters.
    for (const char c : s)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            return true;
    return false;
}

}  // namespace

bool IsNatalCsvName(const std::string& fileName)
{
    // Only the last dot of the bare file name counts, so a folder with a dot in its name, or a
    // name like data.csv.bak, stays native.
    const std::string name = rtl::ExtractFileName(fileName);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = name.substr(dot);
    // Only ASCII letters are lowered, which is enough for .CSV or .Csv to match.
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext == ".csv";
}

void ShiftPackedMoment(double dymd, double dhms, double fromZone, double toZone, double& outYmd,
                       double& outHms)
{
    // Gregorian throughout (EPT stays 0): the files know no calendar switch.
    const double jd = TEV64vmqxcommA1::DYDTtoJuliandays(dymd, dhms, fromZone, EPT);
    // The broken-down year to second are filled by the call, but only the packed outYmd and outHms
    // are kept.
    double year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TEV64vmqxcommA1::JuliandaystoDYDT(jd, toZone, EPT, year, month, day, hour, minute, second, outYmd, outHms);
}

std::string NatalLineNative(const NatalDataRecord& r, double ddu)
{
    double date = 0;
    double time = 0;
    ToFile(r, ddu, date, time);
    // Each format ends in a blank, and the two coordinate sections give a blank for a positive
    // value and a minus for a negative one. This yields the fixed columns of the native form.
    std::string line = rtl::FormatFloat("00000000 ", date);
    line += rtl::FormatFloat("000000 ", time);
    line += rtl::FormatFloat(" 000.000 ;-000.000 ", r.Dlon);
    line += rtl::FormatFloat(" 000.000 ;-000.000 ", r.Dlat);
    // The texts go out unescaped, so a double quote inside one would break the line;
    // NatalRecordProblem refuses such records.
    line += '"' + r.Dnat + "\",\"" + r.Dnam + "\",\"" + r.Dnay + "\"," + std::to_string(r.Dsex);
    return line;
}

std::string NatalLineCsv(const NatalDataRecord& r, double ddu)
{
    double date = 0;
    double time = 0;
    ToFile(r, ddu, date, time);
    // Same values as the native line, comma-separated and without the column blanks; e.g. a
    // longitude of 135.5 becomes " 135.500".
    std::string line = rtl::FormatFloat("00000000", date) + ',';
    line += rtl::FormatFloat("000000", time) + ',';
    line += rtl::FormatFloat(" 000.000;-000.000", r.Dlon) + ',';
    line += rtl::FormatFloat(" 000.000;-000.000", r.Dlat) + ',';
    line += '"' + r.Dnat + "\",\"" + r.Dnam + "\",\"" + r.Dnay + "\"," + std::to_string(r.Dsex);
    return line;
}

std::string ParseNatalLineNative(const std::string& line, double ddu, NatalDataRecord& r)
{
    static constexpr const char* NumberNames[4] = {"日付", "時刻", "経度", "緯度"};
    const std::string_view s = line;
    size_t pos = 0;
    double num[4] = {};
    // The four numbers are read as blank-delimited tokens, so any run of blanks or tabs between
    // them reads, not just the fixed columns.
    for (int k = 0; k < 4; ++k) {
        if (!ReadNumber(NextToken(s, pos), num[k]))
            return std::string(NumberNames[k]) + "が数値として読めません";
    }
    if (const std::string why = NumberProblem(num); !why.empty())
        return why;
    // The text part starts right after the latitude; its first double quote opens the place.
    const size_t q = s.find('"', pos);
    if (q == std::string_view::npos)
        return "場所の前の「\"」がありません";
    // The place ends at the first "," after the opening quote and the name at the next one, so a
    // place or name holding "," would shift every field after it.
    const size_t sep1 = s.find(Sep, q + 1);
    if (sep1 == std::string_view::npos)
        return "場所と名前の区切り「\",\"」がありません";
    const size_t sep2 = s.find(Sep, sep1 + Sep.size());
    if (sep2 == std::string_view::npos)
        return "名前と備考の区切り「\",\"」がありません";
    const size_t end = s.find("\",", sep2 + Sep.size());
    if (end == std::string_view::npos)
        return "備考の後の「\",」がありません";
    // Exactly one digit must follow the closing quote and comma, and only blanks may come after
    // it; e.g. a sex of 12 is refused as extra characters.
    const size_t sexPos = end + 2;
    if (sexPos >= s.size() || !IsDigit(s[sexPos]))
        return "性別が数字ではありません";
    if (!rtl::TrimView(s.substr(sexPos + 1)).empty())
        return "性別の後に余分な文字があります";
    // Works on a copy so that r stays unchanged on a later refusal; fields the line does not set,
    // such as Dcan, come from r.
    NatalDataRecord out = r;
    // The file's universal moment is shifted into zone ddu before the local date is checked to fit
    // its digits.
    ShiftPackedMoment(num[0], num[1], 0.0, ddu, out.Dymd, out.Dhms);
    if (std::string why = LocalMomentProblem(out); !why.empty())
        return why;
    out.Dlon = num[2];
    out.Dlat = num[3];
    out.Dnat = std::string(s.substr(q + 1, sep1 - q - 1));
    out.Dnam = std::string(s.substr(sep1 + Sep.size(), sep2 - sep1 - Sep.size()));
    out.Dnay = std::string(s.substr(sep2 + Sep.size(), end - sep2 - Sep.size()));
    out.Dsex = s[sexPos] - '0';
    r = std::move(out);
    return {};
}

std::string ParseNatalLineCsv(const std::string& line, double ddu, NatalDataRecord& r)
{
    static constexpr const char* NumberNames[4] = {"日付", "時刻", "経度", "緯度"};
    const std::vector<std::string_view> f = SplitCsv(line);
    // A line with fewer than eight fields, even after the re-cut at every comma, is refused.
    if (f.size() < 8)
        return "区切りのコンマが足りません（8項目が必要です）";
    double num[4] = {};
    for (int k = 0; k < 4; ++k) {
        // Numbers are trimmed, so the blank the writer puts before a positive coordinate still
        // reads.
        if (!ReadNumber(rtl::TrimView(f[k]), num[k]))
            return std::string(NumberNames[k]) + "が数値として読めません";
    }
    if (const std::string why = NumberProblem(num); !why.empty())
        return why;
    const std::string_view sex = rtl::TrimView(f[7]);
    if (sex.empty() || !IsDigit(sex[0]))
        return "性別が数字ではありません";
    // A ninth field counts as extra after the sex digit, just like a second character in the
    // eighth.
    if (sex.size() > 1 || f.size() > 8)
        return "性別の後に余分な文字があります";
    NatalDataRecord out = r;
    ShiftPackedMoment(num[0], num[1], 0.0, ddu, out.Dymd, out.Dhms);
    if (std::string why = LocalMomentProblem(out); !why.empty())
        return why;
    out.Dlon = num[2];
    out.Dlat = num[3];
    out.Dnat = TEV64vmqxcommA1::Extract34(std::string(f[4]));
    out.Dnam = TEV64vmqxcommA1::Extract34(std::string(f[5]));
    out.Dnay = TEV64vmqxcommA1::Extract34(std::string(f[6]));
    out.Dsex = sex[0] - '0';
    r = std::move(out);
    return {};
}

std::string NatalRecordProblem(const NatalDataRecord& r, bool csv, double ddu)
{
    // The three texts are checked in turn, and the first test that fails gives the message.
    const std::string* texts[3] = {&r.Dnam, &r.Dnat, &r.Dnay};
    for (const std::string* t : texts) {
        if (t->find('"') != std::string::npos)
            return "名前・場所・備考には二重引用符（\"）を使えません。";
        if (HasControl(*t))
            return "名前・場所・備考には改行などの制御文字を使えません。";
        // A text that does not come back the same through the ANSI code page holds a character the
        // file cannot keep.
        if (rtl::FromAnsi(rtl::ToAnsi(*t)) != *t)
            return "名前・場所・備考に、ファイルの文字コードで書けない文字があります。";
        if (csv && rtl::TrimView(*t).size() != t->size())
            return "CSV形式のファイルでは、名前・場所・備考の前後に空白を置けません。";
    }
    // E.g. texts of 100, 100 and 46 bytes give 257, over the limit of 256, and are refused; 245
    // bytes across the three texts is the most allowed.
    if (!csv && 11 + rtl::AnsiLength(r.Dnam) + rtl::AnsiLength(r.Dnat) + rtl::AnsiLength(r.Dnay) > 256)
        return "名前・場所・備考が長すぎます（合わせて245バイトまで）。";
    if (r.Dsex < 0 || r.Dsex > 9)
        return "性別の値が範囲外です。";
    if (!std::isfinite(r.Dymd) || !std::isfinite(r.Dhms) || !TEV64vmqxcommA1::IsLongitude(r.Dlon) ||
        !TEV64vmqxcommA1::IsLatitude(r.Dlat) || std::fabs(r.Dymd) > 99999999)
        return "日付・時刻・経緯度の値が範囲外です。";
    // A date or time that the conversion normalises (13th month, 61st second, a fraction of a
    // second) would come back changed.
    double date = 0;
    double time = 0;
    double backDate = 0;
    double backTime = 0;
    // The moment goes to zone 0 and back, and both values must match exactly, so any change made
    // by the conversion refuses the record.
    ShiftPackedMoment(r.Dymd, r.Dhms, ddu, 0.0, date, time);
    ShiftPackedMoment(date, time, 0.0, ddu, backDate, backTime);
    if (backDate != r.Dymd || backTime != r.Dhms)
        return "日付または時刻が正しくありません。";
    return {};
}

TNatalFileContent NatalFileParse(const std::string& path, double ddu, bool csv)
{
    std::string bytes;
    // A failed read is raised as access denied when the file exists and as file-not-found
    // otherwise.
    if (!TEV64vmqxcommA1::ReadWholeFile(path, bytes))
        rtl::RaiseIoError(rtl::TIoMode::Checked, rtl::FileExists(path) ? rtl::ioerr::AccessDenied : rtl::ioerr::FileNotFound,
                          path);
    return NatalBytesParse(bytes, ddu, csv);
}

TNatalFileContent NatalBytesParse(std::string_view bytes, double ddu, bool csv)
{
    TNatalFileContent c;
    using TEV64vmqxcommA1::IsGarbledText;
    // The bytes are judged before their lines are taken: a file of zeros, other bytes or another
    // encoding gives no record at all, not the few lines that happen to read.
    const std::string_view text = TEV64vmqxcommA1::WithoutCutCharacter(bytes);
    if (IsGarbledText(text)) {
        c.Fault = TNatalFileFault::NotText;
        return c;
    }
    c.Readable = true;
    if (rtl::TrimView(text).empty()) {
        c.Fault = TNatalFileFault::Empty;
        return c;
    }
    // A last line without its line end is whole only when it reads as a record; the one that does
    // not is where the file was cut.
    const bool lastLineEnded = text.size() == bytes.size() && text.ends_with('\n');
    std::vector<std::string> lines;
    std::vector<int32_t> undecodable;
    // A final LF leaves start at the size, so no empty last line is added.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Characters that a rewrite would change (two codes of one character) are reported.
        lines.push_back(rtl::FromAnsi(line));
        // The 1-based number of this line is lines.size() right after the push; the line is kept,
        // only reported.
        if (rtl::ToAnsi(lines.back()) != line)
            undecodable.push_back(static_cast<int32_t>(lines.size()));
        start = end + 1;
    }
    for (const int32_t line : undecodable)
        c.Problems.push_back({line, "ファイルの文字コードでは読めない文字があります"});
    const auto lineFault = [&](size_t i, std::string why) {
        // A failing last line of a file without its final line end is reported as the cut and its
        // reason is replaced. Any other failing line sets BadLines, and a later cut overrides
        // that.
        const bool cut = i + 1 == lines.size() && !lastLineEnded;
        if (cut) {
            c.Fault = TNatalFileFault::CutShort;
            why = "この行の途中で切れています";
        } else if (c.Fault == TNatalFileFault::None) {
            c.Fault = TNatalFileFault::BadLines;
        }
        c.Problems.push_back({static_cast<int32_t>(i + 1), std::move(why)});
    };
    auto blank = [](const std::string& s) { return rtl::TrimView(s).empty(); };
    if (csv) {
        for (size_t i = 0; i < lines.size(); ++i) {
            // "0" alone on line 1 is the empty file that the new-file command creates.
            if (blank(lines[i]) || (i == 0 && rtl::TrimView(lines[i]) == "0"))
                continue;
            // Once 10000 records are held, the next non-blank line is reported and the rest of the
            // file is not read.
            if (static_cast<int32_t>(c.Records.size()) >= 10000) {
                c.Problems.push_back({static_cast<int32_t>(i + 1), "10000件を超える行は読み込まれていません"});
                break;
            }
            NatalDataRecord r;
            std::string why = ParseNatalLineCsv(lines[i], ddu, r);
            if (why.empty())
                c.Records.push_back(std::move(r));
            else
                lineFault(i, std::move(why));
        }
        return c;
    }
    // lines holds at least one line here, since the text was found to have a non-blank character.
    int32_t count = 0;
    {
        size_t pos = 0;
        const std::string_view first = lines[0];
        if (!rtl::TryStrToInt(NextToken(first, pos), count) || count < 0) {
            c.Readable = false;
            c.Fault = TNatalFileFault::NoCount;
            return c;
        }
    }
    c.DeclaredCount = count;
    // A count above 10000 takes only 10000 records. Blank lines do not count toward it, but a line
    // that fails to parse does.
    const int32_t take = count > 10000 ? 10000 : count;
    int32_t taken = 0;
    size_t i = 1;
    for (; i < lines.size() && taken < take; ++i) {
        if (blank(lines[i]))
            continue;
        ++taken;
        NatalDataRecord r;
        std::string why = ParseNatalLineNative(lines[i], ddu, r);
        if (why.empty())
            c.Records.push_back(std::move(r));
        else
            lineFault(i, std::move(why));
    }
    if (taken < take) {
        // The records end before the count: the file was cut at the end of a line.
        c.Fault = TNatalFileFault::CutShort;
        c.Problems.push_back({1, "件数行は" + std::to_string(count) + "件ですが、データ行は" +
                                     std::to_string(taken) + "行しかありません"});
    }
    if (count > 10000)
        c.Problems.push_back({1, "件数が" + std::to_string(count) + "件あり、10000件を超える分は読み込まれていません"});
    // Lines beyond the counted records are checked only when the count is at most 10000. The first
    // non-blank one is reported and ends the scan, so one problem stands for all of them.
    for (; count <= 10000 && i < lines.size(); ++i) {
        if (!blank(lines[i])) {
            if (c.Fault == TNatalFileFault::None)
                c.Fault = TNatalFileFault::BadLines;
            c.Problems.push_back({static_cast<int32_t>(i + 1), "件数行の件数を超えるデータ行があります（読み込まれていません）"});
            break;
        }
    }
    return c;
}

std::string NatalProblemsText(const std::vector<TNatalLineProblem>& problems)
{
    if (problems.empty())
        return {};
    std::string text = "このファイルには読み込めない行や読み込まれない部分があるため、読み取り専用で開いています。"
                       "書き換えるとそれらが失われます。\n";
    // At most 20 problems are listed; e.g. 25 problems show 20 lines and end with the count of the
    // other 5.
    size_t shown = 0;
    for (const TNatalLineProblem& p : problems) {
        if (++shown > 20) {
            text += "（ほか" + std::to_string(problems.size() - 20) + "件）\n";
            break;
        }
        text += std::to_string(p.Line) + "行目: " + p.Reason + "\n";
    }
    return text;
}

int32_t NatalRecordsInto(std::vector<NatalDataRecord>& records, std::span<NatalDataRecord> table)
{
    const size_t count = std::min(records.size(), table.size());
    for (size_t i = 0; i < count; ++i) {
        // The flag is read before the move overwrites the entry. Records past the table's size
        // stay in the vector unmoved.
        const bool accepted = table[i].Dcan;
        table[i] = std::move(records[i]);
        table[i].Dcan = accepted;
    }
    return static_cast<int32_t>(count);
}

TNatalFileDamage NatalFileDamageOf(const TNatalFileContent& content, const std::string& path)
{
    TNatalFileDamage d;
    d.Fault = content.Fault;
    if (d.Fault == TNatalFileFault::None)
        return d;
    // Only damaged content gets the installed path and the problems; sound content returns with
    // Path left empty.
    d.Path = TEV64vmqxcommA1::InstalledPath(path);
    d.Problems = content.Problems;
    // Shown counts the records read, but no more than the table holds.
    d.Shown = static_cast<int32_t>(std::min<size_t>(content.Records.size(), NatalDataMax));
    return d;
}

namespace {

/// The code page the files are written in, as an editor names it.
std::string CodePageName()
{
    const int32_t page = rtl::CodePage();
    // Pages 932 and 65001 get their usual names; any other page is named CP plus its number, e.g.
    // CP1252.
    return page == 932 ? std::string("Shift_JIS") : page == 65001 ? std::string("UTF-8") : "CP" + std::to_string(page);
}

/// The lines at fault, "（3 行目: 日付が範囲外です、…）", at most ten of them.
std::string FaultLines(const std::vector<TNatalLineProblem>& problems)
{
    std::string text;
    size_t shown = 0;
    for (const TNatalLineProblem& p : problems) {
        // After ten entries the rest are only counted; e.g. 13 problems show ten and then the
        // number of the other 3.
        if (shown == 10) {
            text += "、ほか " + std::to_string(problems.size() - shown) + " 行";
            break;
        }
        text += (shown++ == 0 ? "" : "、") + std::to_string(p.Line) + " 行目: " + p.Reason;
    }
    return text.empty() ? text : "（" + text + "）";
}

}  // namespace

std::string NatalFileFaultText(const TNatalFileDamage& d, TNatalReader reader)
{
    const std::string file = "出生データファイル " + d.Path;
    const std::string name = rtl::ExtractFileName(d.Path);
    const bool maintenance = reader == TNatalReader::Maintenance;
    const std::string restore = "バックアップがあれば、そこから元のファイルに戻してください。";
    const bool append = reader == TNatalReader::Append;
    // An append reader uses this same text where the other readers say which records they show.
    const std::string nothing = append ? "このファイルには人物を追加しません。" : "このファイルの人物は表示しません。";
    const std::string some =
        append ? nothing :
        "読めた人物（" + std::to_string(d.Shown) + " 人）だけを表示します。" +
        (maintenance ? std::string("ファイルは書き換えないよう読み取り専用で開きます。読めた人物はテンポラリにコピーして、"
                                   "新しいファイルに移せます。")
                     : std::string());
    // Only the maintenance reader adds the read-only advice, and for an empty file the notice
    // about the .unreadable copy.
    switch (d.Fault) {
    case TNatalFileFault::None:
        return {};
    case TNatalFileFault::Unreadable:
        return file + TEV64vmqxcommA1::CannotOpenText(d.Path) + TEV64vmqxcommA1::CannotOpenAdvice(d.Path);
    case TNatalFileFault::Empty:
        return file + " は空です（人物も件数の行もありません）。人物が消えてしまった場合は、" + restore +
               (maintenance ? "このまま人物を追加すると、元のファイルは " + name + ".unreadable の名前で残してから書き込みます。"
                            : std::string());
    case TNatalFileFault::NotText:
        return file + " を読めません（ゼロや別のバイトで上書きされて壊れているか、UTF-16 など文字コードの違うファイルです）。" +
               nothing + restore + "ほかのソフトで作ったファイルなら、文字コードを " + CodePageName() + " にして保存し直してください。";
    case TNatalFileFault::NoCount:
        return file + " を読めません（1 行目に人物の件数がありません。壊れているか、出生データファイルではありません）。" +
               nothing + restore;
    case TNatalFileFault::CutShort:
        return file + " は途中で切れています" + FaultLines(d.Problems) + "。" + some + restore;
    case TNatalFileFault::BadLines:
        return file + " に読めない行があります" + FaultLines(d.Problems) + "。" + some + restore;
    }
    // Reached only for a value outside the enumeration.
    return {};
}

}  // namespace TEV64vmqxcommC1
