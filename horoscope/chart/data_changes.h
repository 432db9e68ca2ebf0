#pragma once
// The state changes of the chart window's natal and transit data commands, without the window:
// taking the chosen persons of the selection dialog, the transit moment, applying data to all
// tabs, the present moment, dropping minutes and stepping a moment.
#include <cstdint>
#include <string_view>

#include "horoscope/chart/chart_state.h"

namespace TEV64nptKZ001chartnpt {

/// Takes the persons of the choice the selection dialog accepted (chosen: its hand-over bytes,
/// TEV64vmqxcommC1::ChosenHandOver; the file is not read back) into the first (person 1) or
/// second (person 2) person of the current tab: every entry of NData1 (NData2) is replaced,
/// Gousei (Gousei2) := the highest member index. Person 1 also sets Gouseitype := GouseiSettei
/// and, for one person with TabNameAuto = 0, the tab's name := the natal name. A composite is
/// named by text 175 (method 0) or 176. TITRAN := 0. A negative result of ReadChosenHandOver is
/// returned and nothing changes.
int32_t TakeChosenPersons(int32_t person, std::string_view chosen);

/// The transit of the current tab := the record (date, time, place, name, remark, sex); TITRAN := 0.
void TakeTransitRecord(const NatalDataRecord& record);

/// TITRAN after a change of the transit moment: a reversed transit (5 or more) stays 5, else 0.
[[nodiscard]] uint8_t TitranAfterMomentChange(uint8_t titran) noexcept;

/// Every unprotected tab (the current one included) gets the transit moment dymd/dhms. With
/// renaming, each such tab also gets the current tab's transit name and the caption natal name
/// + transit name (so a caption is never left empty).
void SetTransitMomentOfTabs(double dymd, double dhms, bool renaming);

/// The current tab's natal data (and composite members) to every other unprotected tab; each
/// such tab's name := natal name + transit name.
void ApplyNatalToAllTabs();

/// The current tab's transit moment and name to every unprotected tab; names as above.
void ApplyTransitToAllTabs();

/// The transit of the current tab := the local moment dymd/dhms, its name emptied; Ettrans set.
void SetTransitNow(double dymd, double dhms);

/// The transit time of the current tab without minutes and seconds.
void DropTransitMinutes();

/// The packed date and time as the core's conversions read them (a negative packed date is a
/// negative year with a positive month and day).
void UnpackMoment(double dymd, double dhms, double& year, double& month, double& day, double& hour,
                  double& minute, double& second) noexcept;

/// Steps a local moment: years and days keep the clock reading (29 February of a year step goes
/// where the calendar conversion takes it), seconds are elapsed time, so a step across a leap
/// second lands on the clock reading the elapsed time gives. The record's Dymd/Dhms are replaced;
/// ET receives the new ephemeris time.
void StepMoment(NatalDataRecord& target, int64_t dYear, int64_t dDay, int64_t dSecond);

/// The natal moment (entry 0 of NData1) of the current tab stepped.
void shortcutdatachaangeN(int64_t& dYear, int64_t& dDay, int64_t& dSecond);
/// The transit moment of the current tab stepped; TITRAN by TitranAfterMomentChange, name emptied.
void shortcutdatachaangeT(int64_t& dYear, int64_t& dDay, int64_t& dSecond);

}  // namespace TEV64nptKZ001chartnpt
