/*
 * Moves chart settings between the live variables of the chart unit and their K-prefixed working
 * copies, and checks and takes the settings dialog's typed values. BaseSetteiBakup fills the
 * copies before the dialog edits them. BaseSetteiRestore writes the copies back and then derives
 * the epoch time and the special orbs from the dialog's fields. DialogValuesProblem reports text
 * that BaseSetteiRestore would otherwise read as 0, so it is run before the restore.
 */
#include "horoscope/settings/working_copies.h"

#include <cmath>
#include <cstdlib>

#include "core/text.h"
#include "core/timescale.h"
#include "core/typed_input.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/settings/grid_rules.h"
#include "horoscope/settings/user_points.h"
#include "horoscope/settings/slot_files.h"
#include "platform/rtl/numbers.h"

namespace TEV64nptKZ701settei {

namespace cs = TEV64nptKZ001chartnpt;

void BaseSetteiBakup()
{
    cs::KVbyte = cs::Vbyte;
    cs::KVbyte2 = cs::Vbyte2;
    cs::Kat = cs::at;
    cs::Kcacolor = cs::cacolor;
    cs::Kcaline = cs::caline;
    cs::Korb = cs::orb;
    cs::KUserPoint = cs::UserPoint;
    cs::KUserPointT = cs::UserPointT;
    cs::KUserPointB = cs::UserPointB;
    // Only the current tab's house, progression and transit methods are copied; the KChartV
    // entries of the other tabs keep what they hold.
    const cs::ChartVal& tab = cs::ChartV[cs::ChartTabNumber];
    cs::ChartVal& ktab = cs::KChartV[cs::ChartTabNumber];
    ktab.TIHOUSE = tab.TIHOUSE;
    ktab.TIPROG = tab.TIPROG;
    ktab.TITRAN = tab.TITRAN;
    cs::KBUNTEN = cs::BaseSettei.BUNTEN;
    cs::KChartColor = cs::ChartColor;
    cs::Knodemode = cs::nodemode;
    cs::Kdg = cs::dg;
    cs::Ksisa = cs::sisa;
    cs::KGouseitype = cs::GouseiSettei;
    cs::kFastChartType = cs::FastChartType;
    cs::kChartWindoeX = cs::ChartWindoeX;
    cs::kChartWindoeY = cs::ChartWindoeY;
    cs::KDATAoutview = cs::DATAoutview;
    cs::KDATAdiscover = cs::DATAdiscover;
    cs::kGamenBunkatu = cs::GamenBunkatu;
    // BaseSetteiRestore does not copy KSyunbuntenTime back. It recomputes SyunbuntenTime from the
    // epoch bars instead.
    cs::KSyunbuntenTime = cs::SyunbuntenTime;
}

double EpochPackedDate(int32_t century, int32_t year, int32_t month) noexcept
{
    // Example: century 19, year 94, month 6 gives 1994 x 10000 + 600 + 1 = 19940601. Century -2
    // with year 5 gives |-195| = 195, so 1950601, which is then negated to -1950601.
    const double packed = std::abs(century * 100 + year) * 10000.0 + month * 100.0 + 1.0;
    return century < 0 ? -packed : packed;
}

void BaseSetteiRestore(const TSetteiDialogValues& dialog)
{
    cs::Vbyte = cs::KVbyte;
    cs::Vbyte2 = cs::KVbyte2;
    cs::at = cs::Kat;
    cs::cacolor = cs::Kcacolor;
    cs::caline = cs::Kcaline;
    cs::orb = cs::Korb;
    cs::UserPoint = cs::KUserPoint;
    cs::UserPointT = cs::KUserPointT;
    cs::UserPointB = cs::KUserPointB;
    cs::ChartVal& tab = cs::ChartV[cs::ChartTabNumber];
    const cs::ChartVal& ktab = cs::KChartV[cs::ChartTabNumber];
    tab.TIHOUSE = ktab.TIHOUSE;
    tab.TIPROG = ktab.TIPROG;
    tab.TITRAN = ktab.TITRAN;
    cs::BaseSettei.BUNTEN = cs::KBUNTEN;
    cs::ChartColor = cs::KChartColor;
    cs::nodemode = cs::Knodemode;
    cs::dg = cs::Kdg;
    cs::sisa = cs::Ksisa;
    cs::GouseiSettei = cs::KGouseitype;
    cs::FastChartType = cs::kFastChartType;
    cs::ChartWindoeX = cs::kChartWindoeX;
    cs::ChartWindoeY = cs::kChartWindoeY;
    cs::DATAoutview = cs::KDATAoutview;
    cs::DATAdiscover = cs::KDATAdiscover;

    // The epoch comes from the dialog's scroll bars, not from a working copy, so the bars decide
    // YYMMDD and SyunbuntenTime.
    cs::YYMMDD = EpochPackedDate(dialog.ScrollBar4, dialog.ScrollBar5, dialog.ScrollBar6);
    // A time of 0 places the moment at 00:00 of the first day of the month.
    cs::SyunbuntenTime = TEV64vmqxcommA1::DYDTtoEphmerisTime(cs::YYMMDD, 0, cs::BaseSettei.ddu, cs::EPT);
    cs::GamenBunkatu = cs::kGamenBunkatu;

    using TEV64vmqxcommA1::StringToFloatN;
    // The special orbs are read here, after the working copies are back, and they are not part of
    // the copied set.
    cs::TokOrbW = StringToFloatN(dialog.Edit8);
    cs::TokOrbT = StringToFloatN(dialog.Edit9);
    // The dialog shows the whole-degree orbs less one and keeps whole degrees only.
    cs::TpkOrbW = rtl::Int(StringToFloatN(dialog.Edit10) + 1);
    // Example: Edit11 text "5.7" gives Int(6.7) = 6.
    cs::TpkOrbT = rtl::Int(StringToFloatN(dialog.Edit11) + 1);
    // Orb sets 6 and 7 are filled only after all four orb values are set, so they use the numbers
    // just typed.
    FillOrbSet(cs::orb[6], cs::TokOrbW, cs::TokOrbT);
    FillOrbSet(cs::orb[7], cs::TpkOrbW, cs::TpkOrbT);
}

std::string DialogValuesProblem(const TSetteiDialogValues& dialog)
{
    using TEV64vmqxcommA1::ReadTypedNumber;
    double v = 0;
    // Each message ends with a space and the offending text in single quotes.
    const auto quoted = [](const std::string& text) { return " '" + text + "'"; };
    // The first failing field decides the message. The checks run through the special orbs, then
    // the two shown less one, then the grid row by row, then the user points.
    for (const std::string* field : {&dialog.Edit8, &dialog.Edit9})
        if (!ReadTypedNumber(*field, 0, MaxOrbCell, v)) return "特殊オーブは 0～180 の数値で入力してください:" + quoted(*field);
    for (const std::string* field : {&dialog.Edit10, &dialog.Edit11})
        if (!ReadTypedNumber(*field, 0, MaxOrbCell - 1, v))
            return "特殊オーブは 0～179 の数値で入力してください:" + quoted(*field);
    // OrbCells holds 6 rows of 10 cells, and RingPairLabel[row] names the failing row in the
    // message.
    for (size_t row = 0; row < dialog.OrbCells.size(); ++row)
        for (const std::string& cell : dialog.OrbCells[row])
            if (!ReadTypedNumber(cell, 0, MaxOrbCell, v))
                return "オーブは 0～180 の数値で入力してください: " + RingPairLabel[row] + quoted(cell);
    for (size_t k = 0; k < dialog.UserKind.size(); ++k) {
        if (dialog.UserKind[k] != UserPointEntered) continue;  // the other kinds do not read the fields
        // This is the same [0, 30) bound that UserPointTake uses, so any degree accepted here is
        // also taken there.
        if (!ReadTypedNumber(dialog.UserDegree[k], 0, std::nextafter(30.0, 0.0), v))
            return "ユーザーポイントの度数は 0 以上 30 未満の数値で入力してください: " + std::string(UserPointRowLabel[k]) +
                   quoted(dialog.UserDegree[k]);
        if (!ReadTypedNumber(dialog.UserLatitude[k], -90, 90, v))
            return "ユーザーポイントの緯度は -90～90 の数値で入力してください: " + std::string(UserPointRowLabel[k]) +
                   quoted(dialog.UserLatitude[k]);
    }
    // An empty string means every field can be taken.
    return {};
}

}  // namespace TEV64nptKZ701settei
