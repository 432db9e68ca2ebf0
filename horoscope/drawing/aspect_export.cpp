/*
 * Writes the aspect-table CSV for every tab. WriteAspectTable walks tabs 0 up to ChartTabCount (no
 * further than 100) and sets ChartTabNumber to each. It draws each tab into pane 1 with
 * ChartWriting1, which fills the shared NPTPoints and PointDailyMotion. TabBlocks then reads those
 * shared arrays to build nine blocks of lines, so a tab must be drawn before its blocks are built.
 * All lines are kept in memory and written in one atomic write. AspectDataFileName builds the
 * target path from OUTPUTDAT, or CurrentDirStr when that is empty, plus a file-name-safe stem.
 */
#include "horoscope/drawing/aspect_export.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/angles.h"
#include "core/timescale.h"
#include "horoscope/chart/aspects.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/table_texts.h"
#include "horoscope/drawing/pane_render.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/textfile.h"

namespace TEV64nptKZ001chartnpt {

namespace {

using rtl::FormatFloat;
using TEV64vmqxcommA1::DC30;
using TEV64vmqxcommA1::signC;

// Rows and columns of every block: Sun to Midheaven, then the node, the apogee and the next
// four bodies of the ephemeris file.
constexpr std::array<int, 18> ExportPoints = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20};

// Longest stem taken from the person's name, in bytes: the whole name must stay within the 255 bytes
// that file systems allow.
constexpr std::size_t NameBytes = 180;

// Full-width blank that fills the corner cell of each block's header row and footer rows.
const std::string IdeographicSpace = "\u3000";

// The person's name as a piece of a file name: no folder separators, no "..", no control
// characters, no characters the desktop's file systems refuse, cut on a character boundary.
std::string SafeFileNameStem(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        // The lead byte gives the length of a UTF-8 sequence: 0xF0 and up four bytes, 0xE0 three,
        // 0xC0 two, anything else one.
        std::size_t len = 1;
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        // A sequence cut short by the end of the name is dropped.
        if (i + len > name.size()) break;
        // Stops before a character that would pass 180 bytes, so no character is split; with 179
        // bytes kept, a 3-byte character ends the stem.
        if (out.size() + len > NameBytes) break;
        if (len == 1) {
            const bool bad = c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                             c == '"' || c == '<' || c == '>' || c == '|';
            out += bad ? '_' : static_cast<char>(c);
        } else {
            out.append(name, i, len);
        }
        i += len;
    }
    // The search resumes at the replaced spot, so "..." becomes "__." and no ".." can remain.
    for (std::size_t p = out.find(".."); p != std::string::npos; p = out.find("..", p)) out.replace(p, 2, "__");
    return out;
}


// The nine blocks of one tab computed into pane 1.
void TabBlocks(int32_t tab, std::vector<std::string>& lines)
{
    const ChartVal& v = ChartV[tab];
    const TChartDisplayNames names = ChartDisplayNames(tab, 1);
    // every orb and tight limit 1 degree, no parallels, every aspect tested
    ORBs orbs{};
    for (std::size_t i = 0; i <= 7; ++i) orbs[i] = 1.0;
    const aspectuse025 use{};
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, tDate = 0, tTime = 0;
    // Transit moment as local date and time at the zone offset, for the block's transit line.
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(Ettrans, BaseSettei.ddu, EPT, y, mo, d, h, mi, s, tDate, tTime);
    for (int j = 0; j <= 8; ++j) {
        const int a = j / 3;
        // Row ring a and column ring b; for example j = 5 gives a = 1, b = 2.
        const int b = j % 3;
        const auto ra = static_cast<std::size_t>(a);
        const auto rb = static_cast<std::size_t>(b);
        lines.push_back(std::to_string(tab) + "－" + std::to_string(j));
        lines.push_back(AspectDataDateText(v.NData1[0].Dymd, v.NData1[0].Dhms) + names.Natal);
        lines.push_back(AspectDataDateText(tDate, tTime) + " " + names.Transit);
        lines.push_back(MarkStr[16 + ra] + "-" + MarkStr[16 + rb] + " Aspect ");
        std::string head = IdeographicSpace + " ";
        for (int c : ExportPoints) head += "," + PointGlyph[c];
        lines.push_back(head);
        for (int r : ExportPoints) {
            const auto kr = static_cast<std::size_t>(r);
            std::string row = PointGlyph[r];
            for (int c : ExportPoints) {
                // Only the same point in the same ring is left blank.
                if (r == c && a == b) {
                    row += ",";
                    continue;
                }
                const auto kc = static_cast<std::size_t>(c);
                // Compares the row point in ring a with the column point in ring b, using 1-degree
                // orbs and the daily motions of both.
                Tasp = ASPECT(NPTPoints[kr][ra][1], NPTPoints[kc][rb][1], ZahyoMode, orbs, PointDailyMotion[ra][kr],
                              PointDailyMotion[rb][kc], use);
                // A negative Asp means no aspect and leaves the cell empty; otherwise the glyph
                // sits at Asp + 1.
                row += "," + (Tasp.Asp < 0 ? std::string() : AspectGlyph[static_cast<std::size_t>(Tasp.Asp + 1)]);
            }
            const double l = NPTPoints[kr][ra][1].LP;
            // Each row ends with the row point's sign glyph and its position within the sign as
            // 00.00.
            row += "," + SignGlyph[static_cast<std::size_t>(signC(l))] + FormatFloat("00.00", DC30(l, 0));
            lines.push_back(row);
        }
        std::string signs = IdeographicSpace + " ", degrees = signs, hundredths = signs;
        for (int c : ExportPoints) {
            const double l = NPTPoints[static_cast<std::size_t>(c)][rb][1].LP;
            signs += "," + SignGlyph[static_cast<std::size_t>(signC(l))] + " ";
            degrees += "," + FormatFloat("00", std::trunc(DC30(l, 0))) + ".";
            // Hundredths come from the fraction of the full longitude; for example l = 45.678
            // gives "67 ".
            hundredths += "," + FormatFloat("00", std::trunc((l - std::trunc(l)) * 100)) + " ";
        }
        lines.push_back(signs);
        lines.push_back(degrees);
        lines.push_back(hundredths);
        // The blank line closes the block. A block is 27 lines: five header lines, 18 rows, three
        // footers and this one. The reserve in WriteAspectTable counts on this.
        lines.emplace_back();
    }
}

}  // namespace

std::string AspectDataDateText(double date, double time)
{
    // The part after ';' formats negative dates. The time is padded to six digits, so 93005 gives
    // "093005".
    return FormatFloat("  00000000; -00000000", date) + " " + FormatFloat("000000", time);
}

std::string AspectDataFileName()
{
    std::string folder = BaseSettei.OUTPUTDAT.empty() ? CurrentDirStr : BaseSettei.OUTPUTDAT;
    // Adds '/' only when the folder is not empty and does not already end in a separator.
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    std::string name;
    const int32_t t = ChartTabNumber;
    // Outside -1..100 the name stays empty, giving "HoroAspectData2.csv".
    if (t >= -1 && t <= 100) {
        const ChartVal& v = ChartV[t];
        // A composite uses language text 175 or 176, chosen by Gouseitype, in place of the
        // person's name.
        name = v.Gousei > 0 ? LanguageDataStr[v.Gouseitype == 0 ? 175 : 176] : v.NData1[0].Dnam;
    }
    return folder + "HoroAspectData2" + SafeFileNameStem(name) + ".csv";
}

int32_t WriteAspectTable(const std::string& path)
{
    // Kept so that each failure path can restore the tab.
    const int32_t current = ChartTabNumber;
    std::vector<std::string> lines;
    // Three opening lines, then nine 27-line blocks per tab.
    lines.reserve(3 + static_cast<std::size_t>(ChartTabCount) * 9 * 27);
    lines.emplace_back();
    lines.push_back(std::to_string(ChartTabCount));
    lines.emplace_back();
    for (int32_t t = 0; t < ChartTabCount && t <= 100; ++t) {
        ChartTabNumber = t;
        // Must come before TabBlocks; it fills the positions and ChartPaneValid for tab t.
        ChartWriting1(t, 1);
        if (!ChartPaneValid[1]) {  // no positions for this tab: nothing worth writing
            ChartTabNumber = current;
            return 2;
        }
        TabBlocks(t, lines);
    }
    try {
        // Checked mode reports a failed write as EInOutError, caught below.
        rtl::WriteAllLinesAtomic(path, lines, rtl::TIoMode::Checked);
    } catch (const rtl::EInOutError&) {
        ChartTabNumber = current;
        return 1;
    }
    // On success ChartTabNumber stays at the last tab drawn.
    return 0;
}

}  // namespace TEV64nptKZ001chartnpt
