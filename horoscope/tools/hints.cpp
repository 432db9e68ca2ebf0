/*
 * Reads the help texts that go with chart points, houses and aspect pairs, and builds the aspect
 * hint lines of a chosen point. Natal points 0..9 and 17..20 become hinted numbers 0..13, and the
 * *Block functions turn hinted numbers, modes and houses into block indexes that ReadHintBlock
 * reads from the file HintFilePath picks. HintFileProblem checks a mode's file before its texts
 * are shown and tells apart a missing, unreadable, damaged or wrongly sized file. ReadAspectTexts
 * loads each pair's three texts once, and aspecthint fills its lines from them. The remaining
 * functions size and place the hint window.
 */
#include "horoscope/tools/hints.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "horoscope/chart/aspects.h"
#include "horoscope/chart/damaged_files.h"
#include "horoscope/chart/drawing_geometry.h"
#include "horoscope/chart/window_routines.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64nptKZ999help {

using TEV64nptKZ001chartnpt::AspectGlyphSide;
using TEV64nptKZ001chartnpt::GlyphText;
using TEV64nptKZ001chartnpt::NPTstr12;

namespace {

// Reads count lines after skipping skip lines; lines past the end of the file stay empty. A file
// that cannot be read gives empty lines: the hints are a help, not data worth a message.
std::vector<std::string> ReadLines(const std::string& path, int64_t skip, int32_t count)
{
    // The result always has count entries, none for a negative count, whatever the file holds.
    std::vector<std::string> lines(static_cast<std::size_t>(std::max(count, 0)));
    if (skip < 0 || !rtl::FileExists(path)) return lines;
    try {
        rtl::TTextFile f(path, rtl::TIoMode::Checked);
        f.Reset();
        // Skipping stops at the end of the file, so the reads that follow get nothing.
        for (int64_t i = 0; i < skip && !f.Eof(); ++i) (void)f.ReadLn();
        for (std::string& line : lines) {
            if (f.Eof()) break;
            line = f.ReadLn();
        }
        f.CloseFile();
    } catch (const rtl::EInOutError&) {
        // whatever was read before the failure is shown
    }
    return lines;
}

// Number of UTF-8 bytes of the code point that starts with byte c.
std::size_t CodePointBytes(unsigned char c) noexcept
{
    // Lead bytes from 0xC0, 0xE0 and 0xF0 start 2-, 3- and 4-byte sequences; a continuation byte
    // counts as one, so a stray byte still advances.
    if (c < 0x80) return 1;
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

int32_t PairKind(int32_t ringA, int32_t ringB) noexcept
{
    // The table is symmetric: (0, 0) gives 0, (0, 1) gives 1, (2, 1) gives 4 and (2, 2) gives 5.
    // Both rings must be 0..2.
    const int32_t lo = std::min(ringA, ringB);
    const int32_t hi = std::max(ringA, ringB);
    static constexpr int32_t Kinds[3][3] = {{0, 1, 2}, {1, 3, 4}, {2, 4, 5}};
    return Kinds[lo][hi];
}

// Example: 1.5 gives " 1.50".
std::string OrbText(double orb) { return rtl::FormatFloat(" 0.00", orb); }

}  // namespace

// Example: 17 gives 10 and 20 gives 13; points 10..16 and any point past 20 have no hints and give
// -1.
int32_t HintedPoint(int32_t point) noexcept
{
    if (point >= 0 && point <= 9) return point;
    if (point >= 17 && point <= 20) return point - 7;
    return -1;
}

// The inverse of HintedPoint: hinted numbers 10..13 go back to points 17..20.
int32_t PointOfHinted(int32_t hinted) noexcept
{
    if (hinted >= 0 && hinted <= 9) return hinted;
    if (hinted >= 10 && hinted <= 13) return hinted + 7;
    return -1;
}

// Modes 1..6 each take a run of HintedPointCount blocks: mode 2 with hinted 3 gives
// HintedPointCount + 3.
int32_t PlanetBlock(int32_t mode, int32_t hinted) noexcept
{
    if (mode < 1 || mode > 6 || hinted < 0 || hinted >= HintedPointCount) return -1;
    return HintedPointCount * (mode - 1) + hinted;
}

// Each house 1..12 takes a run of HintedPointCount blocks in the same way.
int32_t PointInHouseBlock(int32_t house, int32_t hinted) noexcept
{
    if (house < 1 || house > 12 || hinted < 0 || hinted >= HintedPointCount) return -1;
    return HintedPointCount * (house - 1) + hinted;
}

int32_t HouseBlock(int32_t house) noexcept
{
    return house >= 1 && house <= 12 ? house - 1 : -1;
}

// Pairs are numbered through a triangle and get the same number in either order: (0, 1) gives 0,
// (0, n - 1) gives n - 2 and (1, 2) gives n - 1. A point paired with itself gives -1.
int32_t AspectPairBlock(int32_t a, int32_t b) noexcept
{
    if (a > b) std::swap(a, b);
    if (a < 0 || b >= HintedPointCount || a == b) return -1;
    // blocks before first point a: (n - 1) + (n - 2) + ... for the a points before it
    const int32_t n = HintedPointCount;
    return a * (n - 1) - a * (a - 1) / 2 + (b - a - 1);
}

std::string HintFilePath(const std::string& systemFolder, const std::string& name, const std::string& language)
{
    // An empty language, or nothing at name.language, falls back to name.txt.
    const std::string own = systemFolder + name + "." + language;
    // a folder under the language's name is that file, not to be read: it is named, never passed over
    if (!language.empty() && TEV64vmqxcommA1::IsAnythingAt(own)) return own;
    return systemFolder + name + ".txt";
}

std::vector<std::string> ReadHintBlock(const std::string& path, int32_t block, int32_t linesPerBlock)
{
    // A negative block, as from a point without hints, gives a block of blank lines and reads
    // nothing.
    if (block < 0) return std::vector<std::string>(static_cast<std::size_t>(std::max(linesPerBlock, 0)));
    // The product is taken in 64 bits, so a large block index cannot overflow the skip.
    return ReadLines(path, static_cast<int64_t>(block) * linesPerBlock, linesPerBlock);
}

TAspectTexts ReadAspectTexts(const std::string& path)
{
    TAspectTexts texts{};
    // The whole file is read once; each pair's block has an unused first line and three text lines
    // after it.
    const std::vector<std::string> lines = ReadLines(path, 0, AspectPairBlocks * AspectBlockLines);
    for (int32_t a = 0; a < HintedPointCount; ++a) {
        for (int32_t b = a + 1; b < HintedPointCount; ++b) {
            const auto first = static_cast<std::size_t>(AspectPairBlock(a, b) * AspectBlockLines);
            const auto pa = static_cast<std::size_t>(PointOfHinted(a));
            const auto pb = static_cast<std::size_t>(PointOfHinted(b));
            for (std::size_t t = 0; t < 3; ++t) {
                // Each text starts at byte 5 of its line, as CopyAnsiBytes takes it, and is stored
                // under both orders of the natal point numbers, so texts[p][q] equals texts[q][p].
                std::string text = rtl::CopyAnsiBytes(lines[first + 1 + t], 5, 255);
                texts[pb][pa][t] = text;
                texts[pa][pb][t] = std::move(text);
            }
        }
    }
    return texts;
}

// Kinds whose numbers sum to 24 share a class, 12 has one alone, and 24 and 25 each have their
// own; any other kind gives 0.
int32_t FancHintaspect(int32_t kind) noexcept
{
    switch (kind) {
    case 5: case 19: return 1;
    case 7: case 17: return 2;
    case 8: case 16: return 3;
    case 12: return 4;
    case 1: case 23: return 5;
    case 3: case 21: return 6;
    case 11: case 13: return 7;
    case 2: case 22: return 8;
    case 4: case 20: return 9;
    case 6: case 18: return 10;
    case 9: case 15: return 11;
    case 10: case 14: return 12;
    case 24: return 13;
    case 25: return 14;
    default: return 0;
    }
}

int32_t AspectTextOfKind(int32_t kind) noexcept
{
    // Example: kind 12 is class 4 and takes text 2; kind 5 is class 1 and takes text 1; kinds 24
    // and 25 and unknown kinds take text 0.
    static constexpr std::array<int32_t, 15> TextOfClass = {0, 1, 2, 1, 2, 1, 2, 2, 1, 1, 1, 2, 1, 0, 0};
    return TextOfClass[static_cast<std::size_t>(FancHintaspect(kind))];
}

int32_t houseint(double x, const TCuspRows& cusps, int32_t houseSystem) noexcept
{
    // Systems 1 and 3 set f = 1 and read every other cusp row, a = 2k + 1 and b = 2k + 3, while
    // the other systems read rows k and k + 1. A house contains x when its two cusps lie on
    // opposite sides of x, each within 90 degrees; the last such house wins and none gives -1.
    // Example: system 0 with cusps 0 and 30 and x = 10 gives d1 = -10 and d2 = 20, so house 1.
    const int32_t f = houseSystem == 1 || houseSystem == 3 ? 1 : 0;
    const int32_t houses = houseSystem == 3 ? 8 : 12;
    // Rows the system writes: the 24 divisions of system 1 and the 16 of system 3 wrap onto their
    // own first row, never onto rows another system left behind.
    const int32_t rows = houseSystem == 1 ? 24 : houseSystem == 3 ? 16 : 12;
    int32_t found = -1;
    for (int32_t k = 0; k < houses; ++k) {
        const int32_t a = (k * (1 + f) + f) % rows;
        const int32_t b = (a + f + 1) % rows;
        const double d1 = TEV64vmqxcommA1::DC180(cusps[static_cast<std::size_t>(a)] - x);
        const double d2 = TEV64vmqxcommA1::DC180(cusps[static_cast<std::size_t>(b)] - x);
        const bool opposite = (d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0);
        if (std::fabs(d1) < 90 && std::fabs(d2) < 90 && opposite) found = k + f + 1;
    }
    if (found == -1) return -1;
    // With f = 1, found runs one past the last house, so 9 under system 3 and 13 under system 1
    // wrap to 1.
    if (houseSystem == 3) return found > 8 ? found - 8 : found;
    return found >= 13 ? found - 12 : found;
}

std::vector<THintLine> aspecthint(const TAspectHintInput& in, const TAspectTexts& texts)
{
    std::vector<THintLine> lines;
    if (in.Code < 0) return lines;
    // Code packs ring and point as R * 100 + P: 123 gives point 23 of ring 1.
    const int32_t P = in.Code % 100;
    const int32_t R = in.Code / 100;
    if (P >= 48 || R > 2) return lines;

    std::vector<int32_t> rings;
    bool parallels = false;
    // View 0 compares the point with all three rings, views 2..4 with one ring, R, and views 5..7
    // with a fixed ring pair; parallels are listed only for views 0, 2, 3 and 4.
    switch (in.View) {
    case 0: rings = {0, 1, 2}; parallels = true; break;
    case 2: case 3: case 4: rings = {R}; parallels = true; break;
    case 5: rings = {0, 2}; break;  // natal and transit
    case 6: rings = {0, 1}; break;  // natal and progressed
    case 7: rings = {1, 2}; break;
    default: return lines;
    }
    const bool triple = in.View == 0;
    const bool oneRing = in.View >= 2 && in.View <= 4;

    // A second person's point P carries the glyph of P % 24.
    const std::string ownGlyph = GlyphText(0xE000 + static_cast<char32_t>(P % 24));
    const std::string ownLabel = NPTstr12(P, R);
    // The pair texts are kept by point number 0..23: a second person's point reads its planet's.
    const auto& ownTexts = texts[static_cast<std::size_t>(P % 24)];
    auto add = [&](int32_t j, int32_t Q, const std::string& aspect, double orb, int32_t textNo, int32_t colour) {
        THintLine l;
        l.Orb = orb;
        l.Color = colour;
        l.Text = ownGlyph + ownLabel + aspect + GlyphText(0xE000 + static_cast<char32_t>(j % 24)) + NPTstr12(j, Q) +
                 OrbText(orb) + " " + ownTexts[static_cast<std::size_t>(j % 24)][static_cast<std::size_t>(textNo)];
        lines.push_back(std::move(l));
    };
    auto colour = [&](int32_t kind, int32_t tight) {
        // Colours are indexed by kind + 1, and column 1 is used only when tight is 1.
        return in.Colours[static_cast<std::size_t>(kind + 1)][tight == 1 ? 1 : 0];
    };

    const PlanetPointData& own = in.Points[static_cast<std::size_t>(P)][static_cast<std::size_t>(R)];
    for (const int32_t Q : rings) {
        // Views 2, 3 and 4 take kinds 0, 3 and 5, the diagonal of PairKind's table.
        const int32_t k = oneRing ? (in.View - 2 == 0 ? 0 : in.View - 2 == 1 ? 3 : 5) : PairKind(R, Q);
        // e switches the orbs and the filtering use set to set 6 for a single aspect or set 7 for
        // whole degrees.
        const int32_t e = in.SingleAspect != -1 ? 6 : in.WholeDegrees ? 7 : k;
        const auto& useK = in.Use[static_cast<std::size_t>(k)];
        const auto& useE = in.Use[static_cast<std::size_t>(e)];
        const ORBs& orbs = in.Orbs[static_cast<std::size_t>(e)];
        int32_t first = 0;
        int32_t last = 23;
        // Ring 2 always compares points 0..23; the other rings take points 24..47 when Persons is
        // 2, points 0..23 when it is 1, and both ranges otherwise.
        if (Q != 2) {
            if (in.Persons == 2) first = 24, last = 47;
            else if (in.Persons != 1) last = 47;
        }
        for (int32_t j = first; j <= last; ++j) {
            // A nonzero AspectShown entry leaves that point out, and the point never pairs with
            // itself on its own ring.
            if (in.AspectShown[static_cast<std::size_t>(j)][static_cast<std::size_t>(Q)] != 0) continue;
            if (j == P && Q == R) continue;
            const PlanetPointData& other = in.Points[static_cast<std::size_t>(j)][static_cast<std::size_t>(Q)];
            TEV64nptKZ001chartnpt::Aspects a;
            bool listed = false;
            // Each branch passes one use set to ASPECT and filters the result with the other; view
            // 0 and the ring pairs swap these roles, and the one-ring views pass the other point
            // first and add no filter.
            if (triple) {
                a = TEV64nptKZ001chartnpt::ASPECT(own, other, in.System, orbs, 0, 0, useK);
                listed = a.Asp != -1 && useE[static_cast<std::size_t>(a.Asp)] == 0;
            } else if (oneRing) {
                a = TEV64nptKZ001chartnpt::ASPECT(other, own, in.System, orbs, 0, 0, useK);
                listed = a.Asp != -1;
            } else {
                a = TEV64nptKZ001chartnpt::ASPECT(own, other, in.System, orbs, 0, 0, useE);
                listed = a.Asp != -1 && useK[static_cast<std::size_t>(a.Asp)] == 0;
            }
            if (listed) {
                const std::string aspect =
                    AspectGlyphSide[static_cast<std::size_t>(a.Asp + 1)] + (a.Aas == 0 ? "接" : "離");
                add(j, Q, aspect, std::fabs(a.Aor), AspectTextOfKind(a.Asp), colour(a.Asp, a.Ast));
            }
            if (!parallels) continue;
            const auto& useP = triple ? useK : useE;
            // The kind 24 and 25 lines need their flag, Ppt or Pct, at 1 and their use entry at 0,
            // and they always take text 0.
            if (a.Ppp == 24 && a.Ppt == 1 && useP[24] == 0)
                add(j, Q, AspectGlyphSide[25] + "　", a.pop, 0, colour(24, a.Ppt));
            if (a.Ppc == 25 && a.Pct == 1 && useP[25] == 0)
                add(j, Q, AspectGlyphSide[26] + "　", a.poc, 0, colour(25, a.Pct));
        }
    }

    // The lines come out in SortByOrb's order, not in the order the rings were searched.
    SortByOrb(lines);
    return lines;
}

double HouseCoordinate(const PlanetPointData& p, int32_t coordMode) noexcept
{
    if (coordMode == 0) return p.LP;
    if (coordMode == 2) return p.RA;
    if (coordMode == 4) return p.HX;
    // Any other mode gives 0.
    return 0;
}

std::string HintFileOfMode(const std::string& systemFolder, const std::string& language, int32_t mode)
{
    if (mode == 0) return HintFilePath(systemFolder, "aspects", language);
    if (mode >= 1 && mode <= 6) return HintFilePath(systemFolder, "PLANETS", language);
    if (mode == 7) return HintFilePath(systemFolder, "P_IN_H", language);
    if (mode == 8) return HintFilePath(systemFolder, "houses", language);
    // Other modes get an empty path, which HintFileProblem reports as no problem.
    return {};
}

std::string HintFileProblem(const std::string& systemFolder, const std::string& language, int32_t mode)
{
    const std::string path = HintFileOfMode(systemFolder, language, mode);
    if (path.empty()) return {};
    std::string bytes;
    const int32_t code = TEV64nptKZ001chartnpt::ReadWholeFile(path, bytes);
    // A folder under the name is no file either, but is told as what it is.
    if (code == rtl::ioerr::FileNotFound && !TEV64vmqxcommA1::IsTakenByOther(path))
        return "ヒントのファイル " + path + " が見つかりません。" + TEV64nptKZ001chartnpt::ReinstallAdvice;
    if (code != 0)
        return "ヒントのファイル " + path + TEV64vmqxcommA1::CannotOpenText(path) + TEV64vmqxcommA1::CannotOpenAdvice(path);
    TEV64nptKZ001chartnpt::TTextDamage damage = TEV64nptKZ001chartnpt::TextDamage(bytes);
    // Cut at a line end, the file is text still; its blocks after the cut would show blank.
    const int64_t lines = mode == 0   ? int64_t{AspectPairBlocks} * AspectBlockLines
                          : mode <= 6 ? int64_t{PlanetBlocks} * HintBlockLines
                          : mode == 7 ? int64_t{PointInHouseBlocks} * HintBlockLines
                                      : int64_t{HouseBlocks} * HintBlockLines;
    // The texts are taken by their place in blocks of lines: a line repeated would give every
    // later point, house or pair the text of another. Fewer lines are a file cut at a line end
    // (or one lost, which no count tells from a cut).
    const int64_t found = std::count(bytes.begin(), bytes.end(), '\n');
    // Line ends are compared only when TextDamage found nothing: fewer than expected become
    // CutShort, and more give their own count message.
    if (damage == TEV64nptKZ001chartnpt::TTextDamage::None && found < lines)
        damage = TEV64nptKZ001chartnpt::TTextDamage::CutShort;
    if (damage == TEV64nptKZ001chartnpt::TTextDamage::None && found > lines)
        return "ヒントのファイル " + path + " を読めません（" +
               TEV64vmqxcommA1::CountCause(static_cast<size_t>(found), static_cast<size_t>(lines),
                                           TEV64vmqxcommA1::TCounted::Lines) +
               "）。" + TEV64nptKZ001chartnpt::ReinstallAdvice;
    // An empty result means the file can be read.
    if (damage == TEV64nptKZ001chartnpt::TTextDamage::None) return {};
    // Bytes of another encoding name it.
    const std::string cause = damage == TEV64nptKZ001chartnpt::TTextDamage::NotText
                                  ? TEV64vmqxcommA1::GarbledCause(bytes)
                                  : TEV64nptKZ001chartnpt::TextDamageReason(damage);
    return "ヒントのファイル " + path + " を読めません（" + cause + "）。" +
           TEV64nptKZ001chartnpt::ReinstallAdvice;
}

std::vector<std::string> ReadHintText(const std::string& systemFolder, const std::string& language, int32_t mode,
                                      int32_t point, int32_t house)
{
    // point is mapped to its hinted number first; a point without hints gives block -1 and so
    // blank lines.
    const int32_t hinted = HintedPoint(point);
    if (mode >= 1 && mode <= 6)
        return ReadHintBlock(HintFilePath(systemFolder, "PLANETS", language), PlanetBlock(mode, hinted));
    if (mode == 7)
        return ReadHintBlock(HintFilePath(systemFolder, "P_IN_H", language), PointInHouseBlock(house, hinted));
    // Mode 8 takes point as a house number 1..12; mode 0 and unknown modes give no lines here,
    // because aspect texts come from ReadAspectTexts.
    if (mode == 8) return ReadHintBlock(HintFilePath(systemFolder, "houses", language), HouseBlock(point));
    return {};
}

std::size_t CodePointsEnd(const std::string& text, std::size_t pos, int32_t count) noexcept
{
    // Each step is cut at the text's end, so a truncated sequence stops at text.size(). Example:
    // "aé" read from 0 over 2 code points ends at byte 3.
    for (int32_t c = 0; c < count && pos < text.size(); ++c)
        pos += std::min(CodePointBytes(static_cast<unsigned char>(text[pos])), text.size() - pos);
    return pos;
}

std::array<std::string, 6> HintLinePieces(const std::string& line)
{
    // code points of each piece: glyph 1, label 2, aspect 3, glyph 1, label 2, the rest
    return SplitCodePoints(line, std::array<int32_t, 5>{1, 2, 3, 1, 2});
}

double HintLineHeight(int32_t mode, int32_t lastLine, int32_t clientWidth, int32_t clientHeight,
                      int32_t widthShare) noexcept
{
    // Example: mode 0 with clientHeight 600 and lastLine 10 gives 50, but clientWidth 800 with
    // widthShare 20 caps it at 40.
    const double h = mode == 0 ? static_cast<double>(clientHeight) / (lastLine + 2) : clientHeight / 5.0;
    return std::min(h, static_cast<double>(clientWidth) / widthShare);
}

TWindowPlace KeepOnScreen(int32_t left, int32_t top, int32_t width, int32_t height, int32_t screenWidth,
                          int32_t screenHeight) noexcept
{
    TWindowPlace p{left, top};
    // The right and bottom edges are pulled one pixel inside the screen first, and the clamps to 0
    // then win for a window larger than the screen. Example: left 1800 and width 300 on a 1920
    // screen give 1619.
    if (p.Top + height > screenHeight) p.Top = screenHeight - height - 1;
    if (p.Left + width > screenWidth) p.Left = screenWidth - width - 1;
    if (p.Top < 0) p.Top = 0;
    if (p.Left < 0) p.Left = 0;
    return p;
}

std::array<int32_t, 2> ZoomedSize(int32_t width, int32_t height, bool up) noexcept
{
    // The factors are √3 and 1/√3, so zooming up and then down nearly restores a size: 300 gives
    // 519 and then 299, truncation costing a pixel.
    const double f = up ? 1.7320508 : 0.57735027;
    return {static_cast<int32_t>(std::trunc(width * f)), static_cast<int32_t>(std::trunc(height * f))};
}

}  // namespace TEV64nptKZ999help
