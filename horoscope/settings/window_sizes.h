#pragma once
// The chart window's sizes as the window-size menu makes them and as a settings slot stores the
// start size (CWX, CWY): one table, so the menu, the start-size choice and the start-up agree.
#include <array>
#include <cstdint>
#include <string_view>

namespace TEV64nptKZ701settei {

/// One size preset of the window-size menu: the chart picture is Width x Height pixels.
struct TChartSizePreset {
    std::string_view MenuItem;  // the menu command that makes it
    int32_t Width = 0;
    int32_t Height = 0;
};

/// The fixed presets of the window-size menu, in menu order.
inline constexpr std::array<TChartSizePreset, 6> ChartSizePresets = {{
    {"N142", 900, 600},
    {"N143", 1280, 800},
    {"N144", 1440, 900},
    {"N145", 1600, 1000},
    {"N146", 1760, 1100},
    {"N147", 1920, 1200},
}};

/// The start size (CWX, CWY) of the factory settings. A slot holding it has never been given a
/// window size, so the window opens at the largest preset that fits the screen instead.
inline constexpr int32_t FactoryWindowWidth = 640;
inline constexpr int32_t FactoryWindowHeight = 480;

/// The largest preset whose window, the picture plus the frame around it, fits the screen's
/// available area; nullptr when none does.
[[nodiscard]] constexpr const TChartSizePreset* LargestFittingPreset(int32_t frameWidth, int32_t frameHeight,
                                                                     int32_t availableWidth,
                                                                     int32_t availableHeight) noexcept
{
    const TChartSizePreset* found = nullptr;
    for (const TChartSizePreset& p : ChartSizePresets) {
        const bool fits = frameWidth + p.Width <= availableWidth && frameHeight + p.Height <= availableHeight;
        if (fits && (!found || p.Width * p.Height > found->Width * found->Height)) found = &p;
    }
    return found;
}

/// The stored start size (0, 0) that opens the chart window maximised.
inline constexpr int32_t MaximisedChartSize = 0;

/// Index in ChartSizePresets of a picture size, -1 when it is none of them.
[[nodiscard]] constexpr int32_t ChartSizePresetOf(int32_t width, int32_t height) noexcept
{
    for (size_t i = 0; i < ChartSizePresets.size(); ++i)
        if (ChartSizePresets[i].Width == width && ChartSizePresets[i].Height == height) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace TEV64nptKZ701settei
