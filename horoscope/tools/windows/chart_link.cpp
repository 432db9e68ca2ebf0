/*
 * Hooks into the chart window, each a function pointer that starts null, so a caller must test it
 * before calling.
 */
#include "horoscope/tools/windows/chart_link.h"

namespace TEV64nptKZ001chartnpt {

vcl::TForm* (*ChartWindowForm)() = nullptr;
void (*ChartWindowRedraw)() = nullptr;
vcl::TTimer* (*ChartWindowTimer)() = nullptr;
uint16_t (*ChartWindowShortCut)(const char* name) = nullptr;
void (*ChartWindowCoordinates)(int32_t item) = nullptr;

}  // namespace TEV64nptKZ001chartnpt
