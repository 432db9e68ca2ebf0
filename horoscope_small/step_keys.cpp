/*
 * Maps key characters to chart actions and applies a time step to a chart. KeyPressAction checks
 * the live-mode toggle first; outside live mode it looks the key up in the step table through
 * StepKeySeconds. StepChartMoment then moves the record's local date and time by converting them
 * to ephemeris time, adding the seconds and converting back.
 */
#include "horoscope_small/step_keys.h"

#include "core/timescale.h"

namespace TEV64horon001 {

namespace {

struct TKeyStep {
    char16_t Keys[3];
    int64_t Seconds;
};
// Each row holds the three characters of one physical key and its signed step in seconds: a year,
// 7 days, a day, an hour, a minute or a second. The lookup returns the first row that holds the
// key.
constexpr TKeyStep KeySteps[] = {
    {{u'c', u'C', u'ｿ'}, -YearStepSeconds},
    {{u'v', u'V', u'ﾋ'}, YearStepSeconds},
    {{u'z', u'Z', u'ﾂ'}, -604800},
    {{u'x', u'X', u'ｻ'}, 604800},
    {{u'a', u'A', u'ﾁ'}, -86400},
    {{u's', u'S', u'ﾄ'}, 86400},
    {{u'q', u'Q', u'ﾀ'}, -3600},
    {{u'w', u'W', u'ﾃ'}, 3600},
    {{u'1', u'!', u'ﾇ'}, -60},
    {{u'2', u'"', u'ﾌ'}, 60},
    {{u'3', u'#', u'ｱ'}, -1},
    {{u'4', u'$', u'ｳ'}, 1},
};

}  // namespace

bool IsLiveModeKey(char16_t key) noexcept { return key == u'd' || key == u'D' || key == u'ｼ'; }

int64_t StepKeySeconds(char16_t key) noexcept
{
    for (const TKeyStep& k : KeySteps)
        for (const char16_t c : k.Keys)
            if (c == key) return k.Seconds;
    return 0;
}

TKeyAction KeyPressAction(char16_t key, bool liveMode, int64_t& step) noexcept
{
    // step is cleared first, so every result other than Step leaves it at 0.
    step = 0;
    if (IsLiveModeKey(key)) return liveMode ? TKeyAction::LiveOff : TKeyAction::LiveOn;
    // While live mode is on, the step keys are ignored, so the moment cannot be moved under a
    // running clock.
    if (liveMode) return TKeyAction::None;
    step = StepKeySeconds(key);
    return step != 0 ? TKeyAction::Step : TKeyAction::None;
}

void StepChartMoment(TEV64vmqxcommA1::NatalDataRecord& record, int64_t seconds, double zone) noexcept
{
    const int64_t et = TEV64vmqxcommA1::DYDTtoEphmerisTime(record.Dymd, record.Dhms, zone, 0) + seconds;
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(et, zone, 0, y, mo, d, h, mi, s, record.Dymd, record.Dhms);
    // After the step the stored title no longer describes the new moment, so it is emptied.
    record.Dnam.clear();
}

}  // namespace TEV64horon001
