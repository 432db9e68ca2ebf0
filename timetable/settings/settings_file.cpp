#include "timetable/settings/settings_file.h"

#include <cmath>
#include <string_view>

#include "core/coordinates.h"
#include "core/home_place.h"
#include "core/text_file_check.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64timeasp1 {

namespace {

/// text right-aligned in width characters (never cut).
std::string PadLeft(std::string text, size_t width)
{
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

/// An integer right-aligned in width characters.
std::string IntField(int64_t value, size_t width) { return PadLeft(rtl::IntToStr(value), width); }

/// A real number with the given decimals right-aligned in width characters.
std::string FloatField(double value, int32_t decimals, size_t width)
{
    const std::string pattern = "0." + std::string(static_cast<size_t>(decimals), '0');
    return PadLeft(rtl::FormatFloat(pattern, value), width);
}

/// The blank-separated words of a line.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        const size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
        if (pos > start) words.push_back(line.substr(start, pos - start));
    }
    return words;
}

/// Reads the fields of the file one after the other; the first failure ends the reading.
class TFieldReader {
public:
    explicit TFieldReader(const std::vector<std::string>& lines) : Lines(lines) {}

    [[nodiscard]] bool Ok() const noexcept { return Good; }
    /// Whether any field was taken.
    [[nodiscard]] bool AnyTaken() const noexcept { return Taken > 0; }

    /// Moves to the numbers of the given 0-based line.
    void Line(size_t index)
    {
        if (!Good) return;
        if (index >= Lines.size()) {
            Good = false;
            return;
        }
        Current = Words(Lines[index]);
        Next = 0;
    }
    /// The next number of the line as an integer within lo..hi, stored into target.
    template <typename T>
    void Int(T& target, int64_t lo, int64_t hi)
    {
        if (!Good) return;
        int64_t v = 0;
        if (Next >= Current.size() || !rtl::TryStrToInt64(Current[Next], v) || v < lo || v > hi) {
            Good = false;
            return;
        }
        ++Next;
        ++Taken;
        target = static_cast<T>(v);
    }
    /// The next number of the line as a real within lo..hi.
    void Float(double& target, double lo, double hi)
    {
        if (!Good) return;
        double v = 0;
        if (Next >= Current.size() || !rtl::TryStrToFloat(Current[Next], v) || !std::isfinite(v) ||
            v < lo || v > hi) {
            Good = false;
            return;
        }
        ++Next;
        ++Taken;
        target = v;
    }
    /// The whole of the given 0-based line as a text.
    void Text(size_t index, std::string& target)
    {
        if (!Good) return;
        if (index >= Lines.size()) {
            Good = false;
            return;
        }
        target = Lines[index];
    }

private:
    const std::vector<std::string>& Lines;
    std::vector<std::string_view> Current;
    size_t Next = 0;
    size_t Taken = 0;
    bool Good = true;
};

}  // namespace

TTimeAspSettei DefaultTimeAspSettei()
{
    TTimeAspSettei s;
    for (auto& row : s.Points) row.fill(1);
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t p = 0; p <= 9; ++p) s.Points[r][p] = 0;
    for (auto& row : s.Aspects) row.fill(1);
    // Window rows 0 and 1 and the kinds the start button copies from them (5 from 0, 6 from 1).
    for (int32_t kind : {0, 1, 5, 6})
        for (int32_t a = 0; a <= 4; ++a) s.Aspects[kind][a] = 0;
    return s;
}

std::vector<std::string> TimeAspSetteiLines(const TTimeAspSettei& s)
{
    std::vector<std::string> lines;
    lines.reserve(25);
    for (int32_t r = 0; r < PointRows; ++r) {
        std::string line;
        for (int32_t p = 0; p < 24; ++p) line += IntField(s.Points[r][p], 2);
        lines.push_back(line);
    }
    for (int32_t k = 0; k < PairKinds; ++k) {
        std::string line;
        for (int32_t a = 0; a < AspectColumns; ++a) line += IntField(s.Aspects[k][a], 2);
        lines.push_back(line);
    }
    const std::string options = IntField(s.Ingress, 2) + " " + IntField(s.FileOut, 2) + " " +
                                IntField(s.ShortForm, 2) + " " + IntField(s.Method, 2) + " " +
                                IntField(s.Bunten, 2) + " " + IntField(s.NodeMode, 2) + " " +
                                IntField(s.Parallax, 2) + " " + IntField(s.EquinoxX, 16) + " " +
                                IntField(s.UserSign, 3) + " " + FloatField(s.UserDegree, 2, 3) + " " +
                                FloatField(s.HN, 4, 8) + " " + IntField(s.HNKind, 2) + " " + IntField(s.Dh, 3);
    lines.push_back(options);
    lines.push_back(s.PeriodStart);
    lines.push_back(s.PeriodEnd);
    lines.push_back(s.OutputName);
    lines.push_back(IntField(s.PeriodMode, 2));
    lines.push_back(IntField(s.OrbOption, 2) + " " + FloatField(s.Orb, 4, 2));
    return lines;
}

int32_t TimeAspSetteiReadFile(const std::string& path, TTimeAspSettei& settei, std::string* cause)
{
    const auto unreadable = [cause](std::string why) {
        if (cause) *cause = std::move(why);
        return SetteiUnreadable;
    };
    const std::string otherForm = "空のファイルか、形式の違うファイルです";
    // A folder under the name or a file that may not be read is no missing file: it is named.
    if (const rtl::TUnreadable kind = rtl::UnreadableAt(path); kind != rtl::TUnreadable::None) {
        if (cause) *cause = rtl::UnreadableCause(kind);
        return SetteiCannotOpen;
    }
    if (!rtl::FileExists(path)) return SetteiMissing;
    const std::vector<std::string> lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
    const int32_t io = rtl::IOResult();
    if (io != 0 && lines.empty()) return unreadable(otherForm);

    // Fields are read in turn: a failure keeps what came before it.
    TTimeAspSettei read = settei;
    TFieldReader in(lines);
    for (int32_t r = 0; r < PointRows; ++r) {
        in.Line(static_cast<size_t>(r));
        for (int32_t p = 0; p < 24; ++p) in.Int(read.Points[r][p], 0, 1);
    }
    for (int32_t k = 0; k < PairKinds; ++k) {
        in.Line(static_cast<size_t>(5 + k));
        for (int32_t a = 0; a < AspectColumns; ++a) in.Int(read.Aspects[k][a], 0, 1);
    }
    in.Line(19);
    in.Int(read.Ingress, 0, 1);
    in.Int(read.FileOut, 0, 1);
    in.Int(read.ShortForm, 0, 1);
    in.Int(read.Method, 0, 9);
    in.Int(read.Bunten, 0, 4);
    in.Int(read.NodeMode, 0, 2);
    in.Int(read.Parallax, 0, 1);
    // The fixed epoch is a moment the calendars can show.
    in.Int(read.EquinoxX, TEV64vmqxcommA1::FirstCalendarMoment, TEV64vmqxcommA1::LastCalendarMoment);
    in.Int(read.UserSign, 0, 12);
    in.Float(read.UserDegree, 0, 30);
    in.Float(read.HN, 0, 1000);
    in.Int(read.HNKind, 0, 1);
    in.Int(read.Dh, -1, 23);
    in.Text(20, read.PeriodStart);
    in.Text(21, read.PeriodEnd);
    in.Text(22, read.OutputName);
    in.Line(23);
    in.Int(read.PeriodMode, 0, 1);
    in.Line(24);
    in.Int(read.OrbOption, 0, 1);
    in.Float(read.Orb, 0, 3);
    if (!in.AnyTaken()) return unreadable(otherForm);  // not even the first number: no settings file
    // Every field is taken by its line: a line repeated or lost would tick other points and
    // options and take a date for the file name, so such a file is taken not at all.
    if (std::string count =
            TEV64vmqxcommA1::CountCause(lines.size(), TimeAspSetteiLineCount, TEV64vmqxcommA1::TCounted::Lines);
        !count.empty())
        return unreadable(std::move(count));
    settei = read;
    return in.Ok() && io == 0 ? SetteiRead : SetteiIncomplete;
}

int32_t TimeAspSetteiWriteFile(const std::string& path, const TTimeAspSettei& settei)
{
    try {
        rtl::WriteAllLinesAtomic(path, TimeAspSetteiLines(settei));
    } catch (const rtl::EInOutError& e) {
        return e.ErrorCode != 0 ? e.ErrorCode : rtl::ioerr::DiskWriteError;
    }
    return 0;
}

bool NatPTempRead(const std::string& path, TTransitPlace& place)
{
    place = TTransitPlace{};
    if (!rtl::FileExists(path)) {
        const TEV64vmqxcommA1::NatPoDataRecord home = TEV64vmqxcommA1::HomePlace();
        place = TTransitPlace{home.Dlon, home.Dlat, home.Dnat, home.Dnay};
        return false;
    }
    const std::vector<std::string> lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
    const bool readError = rtl::IOResult() != 0;
    double v = 0;
    if (lines.size() > 0 && rtl::TryStrToFloat(lines[0], v) && std::fabs(v) <= 180) place.Dlon = v;
    if (lines.size() > 1 && rtl::TryStrToFloat(lines[1], v) && std::fabs(v) <= 90) place.Dlat = v;
    if (lines.size() > 2) place.Dnat = lines[2];
    if (lines.size() > 3) place.Dnay = lines[3];
    return !readError && lines.size() >= 4;
}

int32_t NatPTempWrite(const std::string& path, const TTransitPlace& place)
{
    const std::vector<std::string> lines = {PadLeft(rtl::FormatFloat("0.000", place.Dlon), 4),
                                            PadLeft(rtl::FormatFloat("0.000", place.Dlat), 4), place.Dnat,
                                            place.Dnay};
    try {
        rtl::WriteAllLinesAtomic(path, lines);
    } catch (const rtl::EInOutError& e) {
        return e.ErrorCode != 0 ? e.ErrorCode : rtl::ioerr::DiskWriteError;
    }
    return 0;
}

}  // namespace TEV64timeasp1
