/*
 * Copies the settings record into the live state and back: the chart-state fields go through
 * SetteiToChartState and SetteiFromChartState, and the point flags, colours, line styles, degree
 * format and DOV are copied here field by field.
 */
#include "horoscope_small/live_settings.h"

#include "horoscope_small/wheel_geometry.h"

namespace TEV64horon001 {

void SetteiToLiveState(const THoronSettei& s)
{
    SetteiToChartState(s);
    PLT = s.PLT;
    AST = s.AST;
    for (std::size_t i = 0; i < ChartColor.Aspect.size(); ++i) {
        // Each aspect's pair holds its wide value at index 0 and its tight value at index 1,
        // matching CAW/CLW and CAT/CLT.
        ChartColor.Aspect[i] = {s.CAW[i], s.CAT[i]};
        ChartColor.Style[i] = {s.CLW[i], s.CLT[i]};
    }
    ChartColor.Back = s.CBA;
    ChartColor.Line = s.CLI;
    ChartColor.Plan = s.CPL;
    ChartColor.Sign = s.CSI;
    ChartColor.Val = s.CVA;
    DegreeFormat = s.DGT;
    DOV = s.DOV;
}

void SetteiFromLiveState(THoronSettei& s)
{
    SetteiFromChartState(s);
    s.PLT = PLT;
    s.AST = AST;
    for (std::size_t i = 0; i < ChartColor.Aspect.size(); ++i) {
        s.CAW[i] = ChartColor.Aspect[i][0];
        s.CAT[i] = ChartColor.Aspect[i][1];
        // Styles live as small integers in the picture state and as bytes in the file.
        s.CLW[i] = static_cast<uint8_t>(ChartColor.Style[i][0]);
        s.CLT[i] = static_cast<uint8_t>(ChartColor.Style[i][1]);
    }
    s.CBA = ChartColor.Back;
    s.CLI = ChartColor.Line;
    s.CPL = ChartColor.Plan;
    s.CSI = ChartColor.Sign;
    s.CVA = ChartColor.Val;
    // Narrowed to a byte, as the settings file holds it.
    s.DGT = static_cast<uint8_t>(DegreeFormat);
    s.DOV = static_cast<uint8_t>(DOV);
}

}  // namespace TEV64horon001
