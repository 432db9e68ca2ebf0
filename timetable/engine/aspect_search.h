#pragma once
// The aspect time search: five charts (natal N, progressed P, transits T, converse progressed RP,
// converse transits RT) stepped through a period in windows of four steps; exact aspects,
// parallels, contra-parallels, orb entries and exits and sign ingresses found between samples,
// sorted per window and handed to an event sink. Positions come through a chart source, the
// message loop through a yield callback. No Qt here.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "timetable/engine/time_positions.h"

namespace TEV64timeasp {

enum TChartRow : int32_t { RowN = 0, RowP = 1, RowT = 2, RowRP = 3, RowRT = 4 };
constexpr int32_t PairKindCount = 14;
constexpr int32_t AspectColumns = 15;  // 0..12 aspects, 13 parallel, 14 contra-parallel
constexpr int32_t ParallelColumn = 13;
constexpr int32_t ContraParallelColumn = 14;
constexpr int32_t UserPoint = 24;
/// Lines of the result list counted from line 2 (lines 0 and 1 are the header and subject).
constexpr int32_t ListLineLimit = 327660;
/// The end moment the stop button sets: the running window is finished, then the loop ends.
constexpr int64_t StopEnd = -100000000;
/// The end moment the close button sets.
constexpr int64_t CloseEnd = -1000000;

/// The 13 aspect angles; index 9 is the septile, a seventh of the circle (51.42857 degrees), the
/// angle the chart programs use.
extern const std::array<double, 13> AspectAngles;

/// One pair kind: the two charts, their two-letter labels, hour-only flag and the window row of
/// the aspect use it takes.
struct TPairKind {
    int32_t First, Second;
    const char* FirstLabel;
    const char* SecondLabel;
    bool HourOnly;
    int32_t UseRow;
};
extern const std::array<TPairKind, PairKindCount> PairKinds;
/// The two-letter labels of the five charts.
extern const std::array<const char*, 5> ChartLabels;

struct TListingInputs {
    /// 0 = chosen. Cells 0..23 chart points, cell 24 of row N the user point (set by the engine).
    std::array<std::array<int32_t, 25>, 5> Points{};
    /// The window's five aspect-use rows ("N-P N-RP", "N-T N-RT", "P-P P-PR RP-RP",
    /// "P-T P-RT RP-T RP-RT", "T-T T-RT RT-RT"); 0 = used.
    std::array<std::array<int32_t, AspectColumns>, 5> AspectUse{};
    int32_t PeriodMode = 0;  // 0 dates (yyyymmdd), 1 ages in years
    double StartValue = 0, EndValue = 0;
    NatalDataRecord Person;  // birth date and time for the age mode (local time)
    double Zone = 0.375;
    int32_t Calendar = 0;
    int32_t UserSign = 0;      // 0 unused, else 1..12
    double UserDegree = 0;     // 0..29
    double HN = 1;             // harmonic number
    int32_t HarmonicKind = 0;  // 0 K harmonic, 1 A harmonic
    int32_t DividedHarmonic = -1;
    bool OrbOn = false;
    double Orb = 1;
    bool IngressOn = false;
};

/// One found moment: the data of its line.
struct TAspectEvent {
    int64_t Moment = 0;     // ephemeris time, the sort key
    bool Ingress = false;
    int32_t Kind = -1;      // pair kind; -1 for an ingress
    int32_t FirstRow = 0, SecondRow = 0;
    int32_t First = 0, Second = 0;  // point numbers j and i (an ingress: Second only)
    int32_t Aspect = 0;     // 0..12, 13 parallel, 14 contra-parallel
    int32_t Phase = 0;      // 0 exact, 1 orb below, 2 orb above
    int32_t Sign = 0;       // an ingress: the sign entered
    bool Backward = false;  // an ingress: entered backwards at its 29th degree
    bool HourOnly = false;
    const char* FirstLabel = "";
    const char* SecondLabel = "";
    int32_t Sample = 0;     // k of the window
    double D0 = 0, F = 0;   // distance from exactness at sample k and the change over the step
    int64_t WindowStart = 0;
    double Step = 0;
};

/// Where the engine's charts come from.
class TChartSource {
public:
    virtual ~TChartSource() = default;
    /// The natal chart and birth moment; false when it cannot be computed.
    virtual bool Natal(TCurrentChart& chart, int64_t& birth) = 0;
    /// The chart of row P, T, RP or RT for the sample moment t (RP and RT reflected by the caller).
    virtual bool Row(int32_t row, int64_t t, TCurrentChart& chart) = 0;
    /// After a failed read: the message naming the ephemeris file's dates when the moment lay
    /// outside them; empty for any other failure.
    [[nodiscard]] virtual std::string OutsideText() const { return {}; }
};

/// The program's chart source: the routines of TTimeAspCharts at the transit place.
class TEphemerisChartSource : public TChartSource {
public:
    TEphemerisChartSource(TTimeAspCharts& charts, double transitLon, double transitLat)
        : Charts_(charts), Lon_(transitLon), Lat_(transitLat) {}
    bool Natal(TCurrentChart& chart, int64_t& birth) override;
    bool Row(int32_t row, int64_t t, TCurrentChart& chart) override;
    [[nodiscard]] std::string OutsideText() const override { return Charts_.OutsideText; }

private:
    TTimeAspCharts& Charts_;
    double Lon_, Lat_;
    // One ephemeris file throughout the search: its identity is checked at the first read only.
    TEV64vmqxcommA1::TEphemerisBatch Batch_;
};

/// Receives the search's output.
struct TEventSink {
    /// One sorted event; toList is false once the list is full (the file still gets it). Return
    /// false to end the search (an output error): nothing further is handed over.
    std::function<bool(const TAspectEvent& event, bool toList)> Event;
    /// Once, when the list would pass ListLineLimit (text 111).
    std::function<void()> ListFull;
    /// A chart could not be computed (text 112); the search ends, nothing of that window is output.
    std::function<void(int32_t text)> Failure;
    /// After each window's output: the window's start and the line count.
    std::function<void(int64_t windowStart, int32_t lines)> WindowDone;
};

class TAspectSearch {
public:
    /// Runs the whole search. yield is called four times per window (its start, after sampling,
    /// after pair kind 2, after kind 5); it may call Stop or Close.
    void Listing(const TListingInputs& in, TChartSource& source, const TEventSink& sink,
                 const std::function<void()>& yield);
    /// The stop button: the current window is finished and output, then the search ends.
    void Stop() noexcept { End_ = StopEnd; }
    /// The close button.
    void Close() noexcept { End_ = CloseEnd; }

    /// The step chosen for the points of rows T and RT.
    [[nodiscard]] static double StepFor(const TListingInputs& in) noexcept;
    /// Harmonic and divided-harmonic transforms of the natal longitudes 0..23.
    static void ApplyHarmonics(const TListingInputs& in, std::array<double, ChartPointCount>& lon) noexcept;
    /// The start and end moments of the period.
    static void Period(const TListingInputs& in, int64_t& start, int64_t& end) noexcept;

    /// Test every used aspect at every sample without skipping the ones far from the separation
    /// or the steps that move too little to reach one, and sort each window by the plain
    /// selection sort: the plain scan that the quick one must equal event for event.
    bool PlainScan = false;

    // State readable after (or during) a search.
    int64_t WindowStart = 0;
    double Step = 0;
    int64_t Birth = 0;
    int32_t LineCounter = 2;
    bool ListIsFull = false;
    bool Failed = false;
    [[nodiscard]] int64_t EndMoment() const noexcept { return End_; }
    /// Longitude and declination (degrees) of point p of chart row (0..4) at sample k (0..4) of
    /// the current window: the values an event handed to the sink was found between.
    [[nodiscard]] double Longitude(int32_t row, int32_t p, int32_t k) const noexcept { return L_[row][p][k]; }
    [[nodiscard]] double Declination(int32_t row, int32_t p, int32_t k) const noexcept { return D_[row][p][k]; }

private:
    int64_t End_ = 0;
    // L: 15 rows x 25 points x 5 samples; D: 5 rows.
    double L_[15][25][5]{};
    double D_[5][25][5]{};
    int32_t Empty_[5]{};
    int32_t NatalBound_ = 23;
    std::array<std::array<int32_t, AspectColumns>, PairKindCount> Use_{};
    // Per aspect-use row: for each half-degree of separation, a lower bound of the distance to
    // the nearest used aspect (either side of the circle); a step whose separation changes by
    // less than that cannot cross any of them.
    static constexpr int32_t NearBuckets = 720;
    std::array<std::array<double, NearBuckets>, 5> NearestAspect_{};
    // Per aspect-use row and half-degree of separation: the used aspects (bit a) that can lie
    // within 10 degrees of a separation there, so the others need no test at all.
    std::array<std::array<uint16_t, NearBuckets>, 5> NearAspects_{};
    // Per chart row and point, over the current window: the sum of the steps' longitude changes
    // and the least and greatest declination (row N: no motion, its one declination).
    double Motion_[5][25]{};
    double DeclMin_[5][25]{};
    double DeclMax_[5][25]{};
    std::vector<size_t> Order_;  // the window's events in output order
    std::vector<uint64_t> MinTree_;
    std::vector<TAspectEvent> Events_;
    const TListingInputs* In_ = nullptr;

    void PairKind(int32_t kind);
    void AspectDiffSet(int32_t kind, int32_t j, int32_t i, int32_t k);
    void AspectCrossTest(int32_t kind, int32_t j, int32_t i, int32_t k, int32_t phase, double d0raw, double d1raw,
                         double separation);
    void PairWindow(int32_t kind, int32_t j, int32_t i, bool usePar, bool useContra);
    void WindowSummaries();
    [[nodiscard]] inline bool PairMayMeet(int32_t kind, int32_t j, int32_t i, bool usePar, bool useContra) const noexcept;
    void ParallelTest(int32_t kind, int32_t j, int32_t i, int32_t k, double d0, double d1);
    void ContraParallelTest(int32_t kind, int32_t j, int32_t i, int32_t k, double d0, double d1);
    void DeclinationTest(int32_t kind, int32_t j, int32_t i, int32_t k, double d0, double d1, int32_t aspect);
    void NearestAspectTables();
    void SelectionSortEvents();
    void SortEvents();
    void Ingresses();
    void SignIngressAdd(int32_t row, int32_t i, int32_t s, int32_t k, double d0, double f);
    void AddEvent(TAspectEvent e, int32_t k, double d0, double f);
};

}  // namespace TEV64timeasp
