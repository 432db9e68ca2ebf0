#include "horoscope/tools/fixed_stars.h"

#include <cmath>
#include <string_view>

#include "core/angles.h"
#include "core/text_file_check.h"
#include "horoscope/chart/chart_tables.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ507fixstar {

int32_t FixedStarNPTmode = 0;

namespace {

/// The lines of the bytes that end in a line end (LF, a CR before it dropped); a last line
/// without one is left out.
std::vector<std::string_view> WholeLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    for (size_t from = 0, end = bytes.find('\n'); end != std::string_view::npos;
         from = end + 1, end = bytes.find('\n', from)) {
        std::string_view line = bytes.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

/// The number at the start of a line (after blanks), as the lenient reading takes it; false
/// when the line starts with no number, or with one beyond the doubles.
bool LeadingNumber(std::string_view line, double& value)
{
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    const size_t start = i;
    const auto digits = [&] {
        const size_t from = i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
        return i > from;
    };
    if (line[i] == '+' || line[i] == '-') ++i;
    bool any = digits();
    if (i < line.size() && line[i] == '.') {
        ++i;
        any = digits() || any;
    }
    if (!any) return false;
    if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
        const size_t mark = i++;
        if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
        if (!digits()) i = mark;  // "2.5 Eri" ends at the number
    }
    return rtl::TryStrToFloat(line.substr(start, i - start), value);
}

}  // namespace

TFixedStarCatalogue ReadFixedStars(const std::string& path)
{
    namespace A1 = TEV64vmqxcommA1;
    TFixedStarCatalogue out;
    std::string bytes;
    switch (A1::TextFileState(path, bytes)) {
    case A1::TTextFileState::Missing: out.Fault = TFixedStarFault::Missing; return out;
    case A1::TTextFileState::Unreadable: out.Fault = TFixedStarFault::Unreadable; return out;
    // Lines of bytes that are no text are no stars: none is taken from such a file.
    case A1::TTextFileState::Garbled: out.Fault = TFixedStarFault::Garbled; return out;
    default: break;
    }
    if (bytes.empty()) {
        out.Fault = TFixedStarFault::Empty;
        return out;
    }

    // A line cut off by the end of the file is left out with its record.
    const std::vector<std::string_view> lines = WholeLines(bytes);
    // Every value is taken by its line: a line repeated would make a star of the values of
    // another line, so a file of more lines than the catalogue's is taken not at all. (One lost
    // shifts a number line onto a name, which ends the catalogue there, as a cut does.)
    if (lines.size() > static_cast<size_t>(FixedStarCount) * 5) {
        out.Fault = TFixedStarFault::WrongCount;
        out.FaultLine = static_cast<int32_t>(lines.size());
        return out;
    }
    out.Stars.reserve(FixedStarCount);
    for (size_t first = 0; first + 5 <= lines.size() && static_cast<int32_t>(out.Stars.size()) < FixedStarCount;
         first += 5) {
        // The three numbers, each within what a star can have; the first line that is no number
        // or holds no such value ends the catalogue.
        struct TRange { double Low, High; };
        constexpr TRange ranges[3] = {{-FixedStarLonLimit, FixedStarLonLimit},
                                      {-FixedStarLatLimit, FixedStarLatLimit},
                                      {FixedStarBrightestValue, FixedStarFaintestValue}};
        double v[3] = {};
        size_t bad = 3;
        for (size_t k = 0; k < 3 && bad == 3; ++k)
            if (!LeadingNumber(lines[first + k], v[k]) || v[k] < ranges[k].Low || v[k] > ranges[k].High) bad = k;
        if (bad < 3) {
            out.Fault = TFixedStarFault::BadValue;
            out.FaultLine = static_cast<int32_t>(first + bad) + 1;
            break;
        }
        TFixedStar s;
        s.Lat = v[1];
        s.Value = v[2];
        // fmod is exact; -1e-20 must not round to 360.
        s.Lon = std::fmod(v[0], 360.0);
        if (s.Lon < 0) s.Lon += 360.0;
        if (s.Lon >= 360.0) s.Lon = 0;
        s.Name = rtl::FromAnsi(lines[first + 3]);
        s.Description = rtl::FromAnsi(lines[first + 4]);
        out.Stars.push_back(std::move(s));
    }
    out.Complete = static_cast<int32_t>(out.Stars.size()) == FixedStarCount;
    if (!out.Complete && out.Fault == TFixedStarFault::None) out.Fault = TFixedStarFault::CutShort;
    return out;
}

std::string FixedStarCatalogueMessage(const std::string& path, const TFixedStarCatalogue& catalogue,
                                      const std::string& shownText)
{
    std::string cause;
    switch (catalogue.Fault) {
    case TFixedStarFault::None: return {};
    case TFixedStarFault::Missing: cause = "ファイルがありません。"; break;
    case TFixedStarFault::Unreadable: {
        const char* why = rtl::UnreadableCause(rtl::UnreadableAt(path));
        cause = *why != '\0' ? std::string(why) + "。" : "ファイルを読み出せません。";
        break;
    }
    case TFixedStarFault::Empty: cause = "空のファイルです。"; break;
    case TFixedStarFault::Garbled:
        cause = "文字のファイルではありません。UTF-16 など別の形式で保存されたか、壊れています。";
        break;
    case TFixedStarFault::CutShort: cause = "途中で切れています。"; break;
    case TFixedStarFault::WrongCount:
        cause = TEV64vmqxcommA1::CountCause(static_cast<size_t>(catalogue.FaultLine), static_cast<size_t>(FixedStarCount) * 5,
                                            TEV64vmqxcommA1::TCounted::Lines) +
                "。";
        break;
    case TFixedStarFault::BadValue:
        cause = std::to_string(catalogue.FaultLine) + " 行目に、数値でない値か恒星にはあり得ない値があります。";
        break;
    }
    const std::string remedy =
        catalogue.Fault != TFixedStarFault::Unreadable
            ? std::string("インストールしたときのファイルをシステムデータのフォルダに入れ直すか、スイートを入れ直してください。")
        : *rtl::UnreadableAdvice(rtl::UnreadableAt(path)) != '\0'
            ? std::string(rtl::UnreadableAdvice(rtl::UnreadableAt(path)))
            : std::string("ファイルの読み取り権限を確かめてください。");
    return TEV64vmqxcommA1::InstalledPath(path) + "\n" + cause + "\n" + shownText + "\n" + remedy;
}

int64_t FixedStarMoment(uint8_t equinoxMode, int64_t fixedEpoch, int32_t ring, int64_t natal, int64_t progressed,
                        int64_t transit) noexcept
{
    if (equinoxMode == 4) return fixedEpoch;
    switch (ring) {
    case 1: return progressed;
    case 2: return transit;
    default: return natal;
    }
}

double FixedStarLongitude(double catalogueLon, int64_t t) noexcept
{
    const double lon = TEV64vmqxcommA1::DC360(
        catalogueLon + TEV64nptKZ001chartnpt::SaisaKeisan(static_cast<double>(FixedStarEpoch), static_cast<double>(t)));
    // A sum a hair below 0 reduces to 360 itself, which is the 0 of the next turn.
    return lon < 360.0 ? lon : 0.0;
}

std::vector<TFixedStarRow> FixedStarTable(const std::vector<TFixedStar>& stars, const TFixedStarInput& in)
{
    std::vector<TFixedStarRow> rows;
    rows.reserve(stars.size() + stars.size() / 10 + 1);
    for (std::size_t s = 0; s < stars.size(); ++s) {
        if (s % 10 == 0) {
            TFixedStarRow h;
            h.Header = true;
            rows.push_back(h);
        }
        TFixedStarRow r;
        r.Star = static_cast<int32_t>(s);
        r.Lon = FixedStarLongitude(stars[s].Lon, in.Moment);
        double ra = 0;
        TEV64vmqxcommA1::LPBPTORADC(r.Lon, stars[s].Lat, in.EquinoxTime, ra, r.Dec);
        // The star is a point of longitude only, standing still.
        PlanetPointData star{};
        star.LP = r.Lon;
        for (std::size_t j = 0; j < 24; ++j) {
            const TEV64nptKZ001chartnpt::Aspects a =
                TEV64nptKZ001chartnpt::ASPECT(in.Points[j], star, 0, in.Orbs, in.Motion[j], 0, in.Use);
            const bool drawn = a.Asp >= 0 && a.Asp <= 14;
            r.Kind[j] = drawn ? a.Asp : -1;
            r.Tight[j] = drawn ? a.Ast : 0;
        }
        rows.push_back(r);
    }
    return rows;
}

TFixedStarValueTexts FixedStarValues(const TFixedStarRow& row, const TFixedStar& star, int32_t precision)
{
    TFixedStarValueTexts t;
    t.Sign = TEV64vmqxcommA1::signC(row.Lon);
    t.Degrees = rtl::FormatFloat("00.00", TEV64vmqxcommA1::DC30(row.Lon, precision));
    t.Dec = rtl::FormatFloat("+00.00;-00.00;+00.00", row.Dec);
    t.Value = rtl::FormatFloat("0.0;-0.0", star.Value);
    return t;
}

}  // namespace TEV64nptKZ507fixstar
