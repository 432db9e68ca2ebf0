#pragma once
// Data lines and side tables beside the wheel: date lines, place coordinates, and one column of
// data (header, place, point rows, elongation and lunar day, house cusps, 13-moon line) for one
// person and ring.
#include <cstdint>
#include <string>

namespace TEV64nptKZ001chartnpt {

/// Label, date and time line in the line colour.
void PYYMMDD(double x, double y, double size, const std::string& label, double date, double time, int32_t pane);
/// Latitude line in the value colour.
void Pnat1(double x, double y, const std::string& label, double latitude, double size, int32_t pane);
/// Longitude line in the value colour.
void Pnat2(double x, double y, const std::string& label, double longitude, double size, int32_t pane);
/// Side table of kind 0..4 (2 x ring + person) of the wheel views; narrow = 1 single-line rows.
void SideDataView(double x, double y, double size, int32_t kind, int32_t tab, int32_t pane, int32_t narrow);
/// Side table without the house table.
void SideDataViewP(double x, double y, double size, int32_t kind, int32_t tab, int32_t pane);
/// Side table without point rows and lunar lines.
void SideDataViewH(double x, double y, double size, int32_t kind, int32_t tab, int32_t pane);
/// Side table of the list view (rows with the second coordinate and quarter mark).
void SideDataView0(double x, double y, double size, int32_t kind, int32_t tab, int32_t pane);

}  // namespace TEV64nptKZ001chartnpt
