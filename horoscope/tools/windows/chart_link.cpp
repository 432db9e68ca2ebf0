#include "horoscope/tools/windows/chart_link.h"

namespace TEV64nptKZ001chartnpt {

vcl::TForm* (*ChartWindowForm)() = nullptr;
void (*ChartWindowRedraw)() = nullptr;
vcl::TTimer* (*ChartWindowTimer)() = nullptr;

}  // namespace TEV64nptKZ001chartnpt
