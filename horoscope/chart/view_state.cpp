/*
 * Pure functions behind the chart window's view commands: each takes the current value and returns
 * the next one, or changes one tab in place. The caller stores the result and redraws.
 */
#include "horoscope/chart/view_state.h"

#include <utility>

namespace TEV64nptKZ001chartnpt {

int32_t NextZasouSenMode(int32_t mode, int32_t hmnt) noexcept
{
    // For example, mode 1 on a non-dial tab gives 2 % 2 = 0.
    const int32_t modes = hmnt == 2 ? 3 : 2;
    const int32_t next = (mode + 1) % modes;
    // A negative mode can leave a negative remainder, and that wraps to 0.
    return next < 0 ? 0 : next;
}

std::array<aspectuse025, 8> LimitedAspectUse(const std::array<aspectuse025, 8>& kat, int32_t k) noexcept
{
    std::array<aspectuse025, 8> a = kat;
    // In these tables 0 marks an aspect in use, so set 6 starts with every aspect left out.
    a[6].fill(1);
    if (k < 0 || k > 12) return a;
    for (size_t set = 0; set <= 6; ++set) {
        a[set][static_cast<size_t>(k)] = 0;
        // The mirror of k = 3 is 21. Aspects 0 and 12 have none.
        if (k >= 1 && k <= 11) a[set][static_cast<size_t>(24 - k)] = 0;
    }
    return a;
}

int32_t NextVgamenMem(int32_t mem, int32_t step) noexcept
{
    int32_t v = mem + step;
    if (v == -1) v = 2;
    if (v == 3) v = 0;
    return v;
}

void ExchangePersons(ChartVal& tab) noexcept
{
    std::swap(tab.NData1, tab.NData2);
}

TScaledWindow ScaledWindow(bool up, int32_t width, int32_t height, int32_t screenWidth,
                           int32_t screenHeight) noexcept
{
    TScaledWindow s;
    if (!up && width <= 300) return s;
    // Both factors are cube roots, so three steps double or halve the size: 800 x 600 grows to
    // 1007 x 755.
    const double f = up ? 1.25992105 : 0.793700526;
    s.Changed = true;
    s.Width = static_cast<int32_t>(width * f);
    s.Height = static_cast<int32_t>(height * f);
    if (up) {
        // Page Up stops at the screen: the window never grows beyond it.
        if (screenWidth > 0 && s.Width > screenWidth) s.Width = screenWidth;
        if (screenHeight > 0 && s.Height > screenHeight) s.Height = screenHeight;
        // When the screen clamp leaves no growth, an unchanged result is returned.
        if (s.Width <= width && s.Height <= height) return TScaledWindow{};
    }
    s.Top = static_cast<int32_t>((screenHeight - s.Height) / 2.0);
    s.Left = static_cast<int32_t>((screenWidth - s.Width) / 2.0);
    return s;
}

}  // namespace TEV64nptKZ001chartnpt
