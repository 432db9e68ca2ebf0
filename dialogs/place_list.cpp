#include "dialogs/place_list.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/coordinates.h"
#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommD1 {

using TEV64vmqxcommA1::StringToFloatN;

namespace {

constexpr size_t MaxLineChars = 256;
constexpr size_t QuoteChars = 101;

/// The line's first characters, cut at a whole character (UTF-8).
std::string_view FirstChars(std::string_view text, size_t chars) noexcept
{
    size_t pos = 0;
    for (size_t n = 0; pos < text.size() && n < chars; ++n) {
        ++pos;
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    }
    return text.substr(0, pos);
}

/// Takes text up to the next comma (or the end) from pos; pos moves past the comma.
std::string_view TakeField(std::string_view text, size_t& pos) noexcept
{
    const size_t start = std::min(pos, text.size());
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    pos = end < text.size() ? end + 1 : text.size();
    return text.substr(start, end - start);
}

std::string RightAligned(int64_t value, size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace

bool IsSubList(const NatPoDataRecord& entry) noexcept
{
    return entry.Dnay.find("p\\na") != std::string::npos;
}

namespace {

/// The four field texts of a list line, cut and unquoted as the list reads them.
struct TPlaceFields {
    std::string Lon, Lat, Place, Remark;
};

TPlaceFields SplitPlaceLine(const std::string& line)
{
    std::string text(FirstChars(line, MaxLineChars));
    const size_t quoteEnd = FirstChars(text, QuoteChars).size();
    std::replace(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(quoteEnd), '"', ' ');
    const std::string_view view(text);

    TPlaceFields f;
    size_t pos = 0;
    while (pos < view.size() && view[pos] == ' ') ++pos;
    const size_t lonStart = pos;
    while (pos < view.size() && view[pos] != ',' && view[pos] != ' ') ++pos;
    f.Lon = std::string(view.substr(lonStart, pos - lonStart));
    // The character that ended the longitude, any blanks, then at most one comma.
    if (pos < view.size()) ++pos;
    while (pos < view.size() && view[pos] == ' ') ++pos;
    if (pos < view.size() && view[pos] == ',') ++pos;
    f.Lat = std::string(TakeField(view, pos));
    f.Place = rtl::Trim(TakeField(view, pos));
    f.Remark = rtl::Trim(TakeField(view, pos));
    return f;
}

bool IsBlankText(std::string_view text)
{
    return rtl::TrimView(text).empty();
}

}  // namespace

NatPoDataRecord ParsePlaceLine(const std::string& line)
{
    const TPlaceFields f = SplitPlaceLine(line);
    NatPoDataRecord entry;
    entry.Dlon = StringToFloatN(f.Lon);
    entry.Dlat = StringToFloatN(f.Lat);
    entry.Dnat = f.Place;
    entry.Dnay = f.Remark;
    // A coordinate off the Earth is read as a field that is no number: 0.
    if (!TEV64vmqxcommA1::IsLongitude(entry.Dlon)) entry.Dlon = 0;
    if (!TEV64vmqxcommA1::IsLatitude(entry.Dlat)) entry.Dlat = 0;
    if (IsSubList(entry)) entry.Dnat = "[" + entry.Dnat + "]";
    return entry;
}

std::string PlaceLineProblem(const std::string& line, bool unended)
{
    const TPlaceFields f = SplitPlaceLine(line);
    double lon = 0, lat = 0;
    const bool lonIsNumber = rtl::TryStrToFloat(rtl::TrimView(f.Lon), lon);
    const bool latIsNumber = rtl::TryStrToFloat(rtl::TrimView(f.Lat), lat);
    // The last line without its line end is whole only when nothing of an entry is missing.
    if (unended && (std::count(line.begin(), line.end(), '"') % 2 != 0 || !lonIsNumber || !latIsNumber || f.Place.empty()))
        return "途中で切れています";
    if (f.Remark.find("p\\na") != std::string::npos) return {};  // a sub-list has no place
    if (!lonIsNumber) return "経度が数値ではありません";
    if (!latIsNumber) return "緯度が数値ではありません";
    if (!TEV64vmqxcommA1::IsLongitude(lon) || !TEV64vmqxcommA1::IsLatitude(lat)) return "経緯度が地球上にない値です";
    return {};
}

std::string PlaceListPath(const std::string& systemFolder, const std::string& name, const std::string& language)
{
    const std::string stem = rtl::NormalizePath(systemFolder + name);
    const std::string localised = stem + "." + language;
    if (!language.empty() && rtl::FileExists(localised)) return rtl::ResolvePath(localised);
    return rtl::ResolvePath(stem + ".dat");
}

int32_t PlaceListRead(const std::string& path, TNatPoDataTable& table, int32_t& count, TPlaceListCheck& check)
{
    check = {};
    // A folder under the list's name is there and cannot be read: told as such, not as missing.
    if (!rtl::FileExists(path) && !TEV64vmqxcommA1::IsTakenByOther(path)) return 1;
    check.Path = TEV64vmqxcommA1::InstalledPath(path);
    std::string bytes;
    count = 0;
    // (a device is read by nobody: one under the list's name, a link to /dev/zero, would never end)
    if (!TEV64vmqxcommA1::ReadWholeFile(path, bytes)) {
        check.Fault = TPlaceListFault::Unreadable;
        return 0;
    }
    // The bytes are judged before the lines: zeros, other bytes or another encoding give no
    // entries, not the few lines that happen to read as places.
    const std::string_view text = TEV64vmqxcommA1::WithoutCutCharacter(bytes);
    if (TEV64vmqxcommA1::IsGarbledText(text)) {
        check.Fault = TPlaceListFault::NotText;
        return 0;
    }
    if (IsBlankText(text)) {
        check.Fault = TPlaceListFault::Empty;
        return 0;
    }
    // A character cut in two at the end leaves the last line without its line end.
    const bool lastUnended = text.size() != bytes.size() || !text.ends_with('\n');
    int32_t read = 0;
    int32_t lineNumber = 0;
    for (size_t start = 0; start < text.size() && read < MaxPlaceEntries;) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        start = end + 1;
        ++lineNumber;
        const bool cutHere = lastUnended && start >= text.size();
        const std::string line = rtl::FromAnsi(raw);
        // A blank line is an empty entry, as it always was.
        if (!IsBlankText(line)) {
            if (const std::string why = PlaceLineProblem(line, cutHere); !why.empty()) {
                check.Lines.push_back(lineNumber);
                if (cutHere) {
                    check.Fault = TPlaceListFault::CutShort;
                } else if (check.Fault == TPlaceListFault::None) {
                    check.Fault = TPlaceListFault::BadLines;
                    check.Reason = why;
                }
                continue;
            }
        }
        table[static_cast<size_t>(read++)] = ParsePlaceLine(line);
    }
    count = read;
    return 0;
}

int32_t PlaceListRead(const std::string& path, TNatPoDataTable& table, int32_t& count)
{
    TPlaceListCheck check;
    return PlaceListRead(path, table, count, check);
}

std::string PlaceListFaultText(const TPlaceListCheck& check)
{
    const std::string file = "場所リストのファイル " + check.Path;
    const std::string restore = "インストールし直すか、バックアップから元のファイルに戻してください。"
                                "場所は緯度と経度の入力か、マップ入力でも選べます。";
    std::string lines;
    for (size_t i = 0; i < check.Lines.size() && i < 10; ++i) lines += (i == 0 ? "" : "、") + std::to_string(check.Lines[i]);
    if (check.Lines.size() > 10) lines += " ほか";
    switch (check.Fault) {
    case TPlaceListFault::None:
        return {};
    case TPlaceListFault::Unreadable:
        return file + TEV64vmqxcommA1::CannotOpenText(check.Path) + "このリストの場所は表示しません。" +
               TEV64vmqxcommA1::CannotOpenAdvice(check.Path) + "場所は緯度と経度の入力か、マップ入力でも選べます。";
    case TPlaceListFault::Empty:
        return file + " は空です。このリストの場所は表示しません。" + restore;
    case TPlaceListFault::NotText:
        return file + " を読めません（ゼロや別のバイトで上書きされて壊れているか、UTF-16 など文字コードの違うファイルです）。"
                      "このリストの場所は表示しません。" + restore;
    case TPlaceListFault::CutShort:
        return file + " は途中で切れています（" + lines + " 行目）。切れる前までの場所を表示します。" + restore;
    case TPlaceListFault::BadLines:
        return file + " に読めない行があります（" + lines + " 行目: " + check.Reason + "）。その行の場所は表示しません。" + restore;
    }
    return {};
}

void PlaceLevelsReset(TPlaceLevels& levels)
{
    for (std::string& name : levels.Names) name.clear();
    levels.Names[0] = TopPlaceList;
    levels.Depth = 0;
}

bool PlaceLevelDown(TPlaceLevels& levels, const std::string& name, int32_t row)
{
    if (levels.Depth < 0 || levels.Depth >= MaxPlaceDepth) return false;
    levels.Rows[static_cast<size_t>(levels.Depth)] = row;
    ++levels.Depth;
    levels.Names[static_cast<size_t>(levels.Depth)] = name;
    return true;
}

int32_t PlaceLevelUp(TPlaceLevels& levels)
{
    levels.Depth = std::clamp(levels.Depth - 1, 0, MaxPlaceDepth);
    return levels.Rows[static_cast<size_t>(levels.Depth)];
}

bool chachstr60(const std::string& text, double& Value)
{
    // The whole text must be the coordinate: "3x.5" is a typing slip, not 3 degrees and half a
    // minute, and "35.5kg" no latitude at all.
    std::string_view t = rtl::TrimView(text);
    double sign = 1;
    if (!t.empty() && std::string_view("NnEe+").find(t[0]) != std::string_view::npos) {
        t.remove_prefix(1);
    } else if (!t.empty() && std::string_view("SsWw-").find(t[0]) != std::string_view::npos) {
        sign = -1;
        t.remove_prefix(1);
    }
    // A run of digits with at most one "." among them, at least one digit; pos moves past it.
    const auto numberRun = [t](size_t& pos, bool& hasPoint) {
        const size_t begin = pos;
        size_t digits = 0;
        hasPoint = false;
        for (; pos < t.size(); ++pos) {
            if (t[pos] >= '0' && t[pos] <= '9') ++digits;
            else if (t[pos] == '.' && !hasPoint) hasPoint = true;
            else break;
        }
        double v = 0;
        return digits > 0 && rtl::TryStrToFloat(t.substr(begin, pos - begin), v) ? v : -1.0;
    };
    size_t pos = 0;
    bool degreesHavePoint = false;
    const double degrees = numberRun(pos, degreesHavePoint);
    if (degrees < 0) return false;
    double minutes = 0;
    if (pos < t.size()) {
        // Degrees and minutes: whole degrees, the degree mark or blanks, minutes below 60 and an
        // optional minute mark, as the degrees-and-minutes view writes them ("35ﾟ30'", "S35 30").
        if (degreesHavePoint) return false;
        constexpr std::string_view DegreeMark = "ﾟ";
        if (t.substr(pos, DegreeMark.size()) == DegreeMark) {
            pos += DegreeMark.size();
        } else if (t[pos] == ' ') {
            while (pos < t.size() && t[pos] == ' ') ++pos;
        } else {
            return false;
        }
        if (pos < t.size()) {
            bool minutesHavePoint = false;
            minutes = numberRun(pos, minutesHavePoint);
            if (!(minutes >= 0 && minutes < 60)) return false;
            if (pos < t.size() && t[pos] == '\'') ++pos;
            if (pos != t.size()) return false;
        }
    }
    Value = sign * (degrees + minutes / 60.0);
    return true;
}

std::string CoordinateText(double value, bool decimal)
{
    // Plain decimals only: "1E-6" would read back through chachstr60 as degrees and minutes.
    // Twenty places hold every coordinate's 15 significant digits down to 1e-5 degrees.
    if (decimal) return rtl::FormatFloat("0.####################", value);
    const double magnitude = value < 0 ? -value : value;
    const int64_t degrees = rtl::Trunc(magnitude);
    const int64_t minutes = rtl::Trunc((magnitude - static_cast<double>(degrees)) * 60.0);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(minutes));
    return std::string(value < 0 ? "-" : "") + std::to_string(degrees) + "ﾟ" + buffer + "'";
}

int32_t PlaceNameWidth(const TNatPoDataTable& table, int32_t count)
{
    int32_t width = 4;
    for (int32_t i = 0; i < std::clamp(count, 0, MaxPlaceEntries); ++i)
        width = std::max(width, rtl::AnsiLength(table[static_cast<size_t>(i)].Dnat));
    return width;
}

std::string PlaceDataRow(const NatPoDataRecord& entry, int32_t width, bool decimal)
{
    const int32_t nameLength = rtl::AnsiLength(entry.Dnat);
    const int32_t fill = nameLength >= width ? 0 : std::min(width - nameLength, 22);
    std::string row = entry.Dnat + std::string(static_cast<size_t>(fill), ' ');
    const double lat = entry.Dlat < 0 ? -entry.Dlat : entry.Dlat;
    const double lon = entry.Dlon < 0 ? -entry.Dlon : entry.Dlon;
    row += entry.Dlat < 0 ? "S" : "N";
    if (decimal) {
        // 100 and 1000 added give the leading zeros; the digits are cut, not rounded.
        row += rtl::FloatToStr(lat + 100.00001).substr(1, 6);
        row += " ";
        row += entry.Dlon < 0 ? "W" : "E";
        row += rtl::FloatToStr(lon + 1000.00001).substr(1, 7);
    } else {
        const auto minutes = [](double v) { return rtl::Trunc((v - rtl::Int(v)) * 60.0); };
        row += RightAligned(rtl::Trunc(lat), 2) + "ﾟ" + RightAligned(minutes(lat), 2) + "' ";
        row += entry.Dlon < 0 ? "W" : "E";
        row += RightAligned(rtl::Trunc(lon), 3) + "ﾟ" + RightAligned(minutes(lon), 2) + "'";
    }
    return row + " " + entry.Dnay;
}

int32_t PlaceListColumns(int32_t count, int32_t heightPx, int32_t fontHeightPx) noexcept
{
    const int32_t font = fontHeightPx < 0 ? -fontHeightPx : fontHeightPx;
    if (font == 0 || count <= 0) return 1;
    const int32_t rows = std::max(1, heightPx / font);
    return count / rows + 1;
}

}  // namespace TEV64vmqxcommD1
