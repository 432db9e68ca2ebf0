#include "core/hand_over_file.h"

#include <array>
#include <vector>

#include "core/calendar.h"
#include "core/coordinates.h"
#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"

namespace TEV64vmqxcommA1 {
namespace {

/// The lines of bytes that end in a line end (CR LF or LF), without it.
std::vector<std::string_view> LinesOf(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n', start)) {
        std::string_view line = bytes.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

/// The four numbers that open a person line, read strictly: each up to the next blank or double
/// quote. A field that is no number is damage, where the programs' lenient readers would take 0.
bool PersonNumbers(std::string_view line, std::array<double, 4>& v)
{
    size_t pos = 0;
    for (double& value : v) {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        const size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != '"') ++pos;
        if (pos == start || !rtl::TryStrToFloat(line.substr(start, pos - start), value)) return false;
    }
    return true;
}

THandOverFault PersonLineFault(std::string_view line, double zone)
{
    std::array<double, 4> v{};
    if (!PersonNumbers(line, v)) return THandOverFault::Damaged;
    if (!IsPackedCalendarMoment(v[0], v[1]) || !IsLongitude(v[2]) || !IsLatitude(v[3]))
        return THandOverFault::Impossible;
    // The file holds universal time; the last hours of 9999 are already the year 10000 east of
    // Greenwich, which no program can show.
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, date = 0, time = 0;
    JuliandaystoDYDT(DYDTtoJuliandays(v[0], v[1], 0, 0), zone, 0, y, mo, d, h, mi, s, date, time);
    return IsPackedMomentSize(date, time) ? THandOverFault::None : THandOverFault::Impossible;
}

THandOverFault PersonsFault(const std::vector<std::string_view>& lines, double zone, int32_t& at)
{
    // The first line is the person every program takes; later lines are the members of a
    // composite. A blank line after them (an editor's last line end) holds nothing to read.
    for (size_t i = 0; i < lines.size(); ++i) {
        at = static_cast<int32_t>(i + 1);
        if (i > 0 && rtl::TrimView(lines[i]).empty()) continue;
        if (const THandOverFault f = PersonLineFault(lines[i], zone); f != THandOverFault::None) return f;
    }
    at = 0;
    return THandOverFault::None;
}

THandOverFault PlaceFault(const std::vector<std::string_view>& lines, int32_t& at)
{
    // The writers always write the four lines, the texts empty or not, and each value is taken
    // by its line: fewer or more is a line lost or repeated.
    if (lines.size() != PlaceHandOverLines) {
        at = static_cast<int32_t>(lines.size());
        return THandOverFault::WrongCount;
    }
    double lon = 0, lat = 0;
    at = 1;
    if (!rtl::TryStrToFloat(lines[0], lon)) return THandOverFault::Damaged;
    if (!IsLongitude(lon)) return THandOverFault::Impossible;
    at = 2;
    if (!rtl::TryStrToFloat(lines[1], lat)) return THandOverFault::Damaged;
    if (!IsLatitude(lat)) return THandOverFault::Impossible;
    at = 0;
    return THandOverFault::None;
}

std::string FileLabel(THandOverKind kind, const std::string& path)
{
    return std::string(kind == THandOverKind::Persons ? "人物" : "場所") + "の引き継ぎファイル " + path;
}

}  // namespace

THandOverFault HandOverBytesFault(std::string_view bytes, THandOverKind kind, double zone, int32_t& line)
{
    line = 0;
    if (bytes.empty() || TextBytesState(bytes) != TTextFileState::Sound) return THandOverFault::Damaged;
    const std::vector<std::string_view> lines = LinesOf(bytes);
    return kind == THandOverKind::Persons ? PersonsFault(lines, zone, line) : PlaceFault(lines, line);
}

THandOverCheck CheckFileBytes(const std::string& path,
                              const std::function<THandOverFault(std::string_view, int32_t&)>& judge)
{
    THandOverCheck check;
    check.Path = InstalledPath(path);
    std::string bytes;
    switch (TextFileState(path, bytes)) {
    case TTextFileState::Missing:
        check.Fault = THandOverFault::Missing;
        break;
    case TTextFileState::Unreadable:
        check.Fault = THandOverFault::Unreadable;
        break;
    default:
        check.Fault = judge(bytes, check.Line);
        break;
    }
    return check;
}

THandOverCheck CheckHandOverFile(const std::string& path, THandOverKind kind, double zone)
{
    return CheckFileBytes(path, [kind, zone](std::string_view bytes, int32_t& line) {
        return HandOverBytesFault(bytes, kind, zone, line);
    });
}

THandOverAdvice PersonHandOverAdvice()
{
    return {"現在の日時で始めます。",
            "メニュー（TEV64vmqx）の「出生データ」か、このプログラムの出生データの選択で人物を選び直してください。"};
}

std::string HandOverFaultText(const THandOverCheck& check, THandOverKind kind, const THandOverAdvice& advice)
{
    const std::string file = FileLabel(kind, check.Path);
    const std::string kept =
        "元のファイルは、次に書き込む時に " + rtl::ExtractFileName(check.Path) + ".unreadable の名前で残します。";
    switch (check.Fault) {
    case THandOverFault::None:
    case THandOverFault::Missing:
        return {};
    case THandOverFault::Unreadable:
        return file + CannotOpenText(check.Path) + CannotOpenAdvice(check.Path) + advice.GoOn;
    case THandOverFault::Damaged:
        if (check.Line > 0)
            return file + " の " + std::to_string(check.Line) + " 行目を読めません（形式が正しくありません）。" +
                   advice.GoOn + advice.Redo + kept;
        return file + " を読めません（空のファイルか、途中で切れているか、壊れているか、文字コードの違うファイルです）。" +
               advice.GoOn + advice.Redo + kept;
    case THandOverFault::WrongCount:
        return file + " を読めません（" +
               CountCause(static_cast<size_t>(check.Line), PlaceHandOverLines, TCounted::Lines) + "）。" + advice.GoOn +
               advice.Redo + kept;
    case THandOverFault::Impossible:
        return file + " の" +
               (kind == THandOverKind::Persons
                    ? (check.Line > 0 ? " " + std::to_string(check.Line) + " 行目の" : std::string()) + "日付・時刻・経緯度"
                    : std::string("経緯度")) +
               "にありえない値があります。" + advice.GoOn + advice.Redo + kept;
    }
    return {};
}

bool SetDamagedHandOverAside(const std::string& path, THandOverKind kind, double zone)
{
    if (!IsHandOverDamage(CheckHandOverFile(path, kind, zone).Fault)) return true;
    // A folder under the name is not set aside: the write that follows fails and is told.
    if (IsTakenByOther(path)) return true;
    return !rtl::MoveAside(rtl::ResolvePath(path)).empty();
}

std::string HandOverHeldBackText(const std::string& path, THandOverKind kind)
{
    return FileLabel(kind, InstalledPath(path)) +
           " は読めないファイルのまま名前を変えられなかったため、書き込みませんでした。元のファイルはそのまま残します。"
           "フォルダーの書き込みの権限を確かめてください。";
}

}  // namespace TEV64vmqxcommA1
