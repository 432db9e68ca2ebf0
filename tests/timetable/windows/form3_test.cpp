// The result window of the aspect time table: a real search into the list and the file, the
// file read back as the chart programs read it, a list of hundreds of thousands of lines, the
// search's failures, and the start of the full horoscope program from a line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/timescale.h"
#include "horoscope/tools/timetable_lines.h"
#include "menu/recording_program.h"
#include "platform/rtl/codepage.h"
#include "timetable/engine/time_positions.h"
#include "timetable/windows/form3.h"
#include "vcl/harness.h"

using namespace TEV64timeout;
namespace asp = TEV64timeasp;

namespace {

// Reads the file's raw bytes and splits them at each CR LF pair, so every line must end in CR LF.
// A lone LF stays inside a line, and bytes after the last CR LF fail the check below. An empty
// file gives no lines and passes.
std::vector<std::string> FileLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string all = ss.str();
    std::vector<std::string> lines;
    size_t at = 0;
    // Each pass takes the text up to the next CR LF and moves `at` two bytes past it. When no pair
    // is left, `at` is where any unterminated tail begins, so it equals the size only if the file
    // ends in CR LF.
    for (size_t e; (e = all.find("\r\n", at)) != std::string::npos; at = e + 2) lines.push_back(all.substr(at, e - at));
    EXPECT_EQ(at, all.size()) << "text after the last line end";
    return lines;
}

// Fixture that gives each test a fresh temporary folder and a shown result window, deleted by the
// test rather than by a close.
class ResultWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The static local runs the font load only the first time any test of the suite reaches
        // it. Later SetUp calls reuse that result.
        static const bool fontLoaded = vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte");
        (void)fontLoaded;
        Dir = vcltest::TempDir("timetable_result");
        Form = new TForm3(nullptr);
        // With FreeOnClose off, closing the window does not free it. TearDown's delete is then its
        // only owner, and a test may still read the form after a close.
        Form->FreeOnClose = false;
        vcltest::ShowForm(Form);
    }
    void TearDown() override { delete Form; }
    std::string Dir;
    TForm3* Form = nullptr;
};

// Builds the inputs the tests share: ten days of transits from 2024-01-01 to 2024-01-11, a zone of
// 0.375 day (0.375 × 24 = 9 hours), a natal chart of 1980-05-05 12:30, an orb of 1 and ingresses
// on.
asp::TListingInputs NatalTransitInputs()
{
    asp::TListingInputs in;
    // Every point and aspect cell starts at 1. Only points 0 to 9 of rows N and T and the whole of
    // aspect row 1 are then set to 0.
    for (auto& r : in.Points) r.fill(1);
    for (auto& r : in.AspectUse) r.fill(1);
    for (int p = 0; p <= 9; ++p) in.Points[asp::RowN][p] = in.Points[asp::RowT][p] = 0;
    in.AspectUse[1].fill(0);  // N-T: every aspect, parallels too
    in.PeriodMode = 0;
    in.StartValue = 20240101;
    in.EndValue = 20240111;
    in.Zone = 0.375;
    in.Person.Dymd = 19800505;
    in.Person.Dhms = 123000;
    in.Person.Dnam = "試験";
    in.OrbOn = true;
    in.Orb = 1;
    in.IngressOn = true;
    return in;
}

// A chart source of straight motions that can fail at a given call or act there.
struct TSteady : asp::TChartSource {
    // Counts Row calls. Its value before a call is that call's zero-based index, which FailAt and
    // ActAt are compared with.
    int Calls = 0;
    // Zero-based index of the Row call that returns false. -1 never matches, since Calls starts at
    // 0 and only grows.
    int FailAt = -1;
    std::function<void()> AtCall;
    int ActAt = -1;
    bool Natal(asp::TCurrentChart& c, int64_t& birth) override
    {
        // Natal longitudes are point p at p × 15 degrees (0, 15, 30, …), with the birth moment at
        // 0.
        for (int p = 0; p < 24; ++p) c.Lon[p] = p * 15.0;
        birth = 0;
        return true;
    }
    bool Row(int32_t, int64_t t, asp::TCurrentChart& c) override
    {
        // The action runs before the failure check and the count. With ActAt 12 it happens during
        // the thirteenth call, and that call still returns a chart.
        if (Calls == ActAt && AtCall) AtCall();
        if (Calls++ == FailAt) return false;
        // Point p starts at p × 7 degrees and moves 1 + p degrees per day of t seconds, wrapped
        // into 0 to 360. For example, point 1 at t = 86400 is at 7 + 1 × 2 = 9 degrees.
        for (int p = 0; p < 24; ++p) c.Lon[p] = std::fmod(p * 7.0 + static_cast<double>(t) / 86400.0 * (1 + p), 360.0);
        return true;
    }
};

}  // namespace

// Runs a real ephemeris search through the window, then the same search straight through the
// engine. It checks the window's list and file against the engine's events line by line: two
// heading lines, then one line per event in engine order.
TEST_F(ResultWindow, ARealSearchListsAndWritesEveryLineAsTheReadersTakeIt)
{
    asp::TListingInputs in = NatalTransitInputs();
    asp::TTimeAspCharts charts;
    charts.Settings.Ephemeris = TIMETABLE_EPHEMERIS;
    charts.Settings.Equinox = 0;
    charts.Settings.NodeMode = 1;
    charts.Settings.Zone = in.Zone;
    charts.Persons = {in.Person};
    asp::TEphemerisChartSource source(charts, 139.7, 35.7);

    TTableSetup setup;
    // The table's zone must equal the search's 0.375 day, or the time columns would not match the
    // engine moments converted below.
    setup.Options.ZoneDays = in.Zone;
    setup.Options.Resolution = 7;
    setup.Options.OrbField = true;
    setup.ZoneName = "JST";
    setup.Year = 2024, setup.Month = 2, setup.Day = 3;
    setup.Subject.Person = in.Person;
    setup.OutputPath = Dir + "table.asp";
    vcltest::TDialogScript dialogs;
    // RunSearch returns true on a finished search. Afterwards no dialog was asked for, the output
    // file is closed, Button1 is enabled again and Button2 is disabled.
    ASSERT_TRUE(Form->RunSearch(in, source, setup));
    EXPECT_TRUE(dialogs->Requests.empty());
    EXPECT_FALSE(Form->OutputOpen());
    EXPECT_TRUE(Form->Button1->Enabled);
    EXPECT_FALSE(Form->Button2->Enabled);

    // The same search again, its events kept as the engine gives them.
    asp::TTimeAspCharts charts2 = charts;
    // A copy of the chart settings gives the second source the same starting point as the first.
    // The sink stores every event in the order the engine gives them.
    asp::TEphemerisChartSource source2(charts2, 139.7, 35.7);
    asp::TAspectSearch search;
    std::vector<asp::TAspectEvent> events;
    asp::TEventSink sink;
    sink.Event = [&](const asp::TAspectEvent& e, bool) { events.push_back(e); return true; };
    search.Listing(in, source2, sink, {});
    ASSERT_GT(events.size(), 20u);

    const std::vector<std::string> file = FileLines(setup.OutputPath);
    // The file holds the heading and subject lines plus exactly one line per event. The list shows
    // the same lines, each converted from the file's ANSI bytes.
    ASSERT_EQ(file.size(), events.size() + 2);
    ASSERT_EQ(Form->ListBox1->Items->Count, static_cast<int>(file.size()));
    for (size_t i = 0; i < file.size(); ++i) EXPECT_EQ(rtl::FromAnsi(file[i]), Form->ListBox1->Items->Strings[static_cast<int>(i)]);
    EXPECT_EQ(file[0], TimeTableBytes(TimeAspHeaderLine(0.375, "JST", 2024, 2, 3)));
    // 0.375 day is 9 hours, so the header must read back as 540 minutes (9 × 60).
    EXPECT_EQ(TEV64nptKZ203jikihyou::TimeTableZoneMinutesBytes(file[0]), 540);
    // the window shows how far the search came: the last window's date and the line count
    const std::string progress = Form->Label1->Caption;
    // rfind with start 0 checks that the caption begins with the 2024-01 date part. The next check
    // finds the file's line count, preceded by a space, somewhere in it.
    EXPECT_EQ(progress.rfind("2024年01月", 0), 0u) << progress;
    EXPECT_NE(progress.find(" " + std::to_string(file.size()) + "行"), std::string::npos) << progress;
    EXPECT_EQ(file[1], TimeTableBytes(TimeAspSubjectLine(setup.Subject)));

    int ingresses = 0;
    for (size_t n = 0; n < events.size(); ++n) {
        const asp::TAspectEvent& e = events[n];
        const std::string& line = file[n + 2];
        SCOPED_TRACE("line " + std::to_string(n + 2) + ": " + rtl::FromAnsi(line));
        // the date and time columns as the chart programs read them, against the moment
        const auto read = TEV64nptKZ203jikihyou::ParseTimeTableLineBytes(line);
        ASSERT_TRUE(TEV64nptKZ203jikihyou::IsEventLine(read));
        double y, mo, d, h, mi, s, pd, pt;
        // The engine's moment is split at the same 0.375 zone into date and time parts. Dymd is
        // yyyymmdd and Dhms is hhmmss, with the seconds taken as 0 on hour-only events.
        TEV64vmqxcommA1::EphmerisTimeToYYMMDDHHMSSCDYDT(e.Moment, 0.375, 0, y, mo, d, h, mi, s, pd, pt);
        EXPECT_EQ(read.Dymd, y * 10000 + mo * 100 + d);
        EXPECT_EQ(read.Dhms, h * 10000 + mi * 100 + (e.HourOnly ? 0 : s));
        // Resolution 7 is what the setup passes, so this is the time column every line of the file
        // should begin with.
        const std::string time = AspectEventTime(e.Moment, 0.375, 7, e.HourOnly);
        // Ingress lines are counted and checked whole: time, sign, "29in" when entered backward or
        // " 0in" otherwise, then the point and its chart label. Every other event is an aspect
        // line, checked below.
        if (e.Ingress) {
            ++ingresses;
            // the sign entered, in either direction
            EXPECT_EQ(rtl::FromAnsi(line), time + SignSymbol(e.Sign) + (e.Backward ? "29in" : " 0in") +
                                               PointSymbol(e.Second) + ChartLabel(e.SecondRow));
            continue;
        }
        // The engine event is copied field by field into the output module's event so that
        // AspectEventLine can render its short form. The file's line must begin with those bytes
        // and go on for more than 20 further bytes of positions.
        TEV64timeout::TAspectEvent head;
        head.Moment = e.Moment;
        head.HourOnly = e.HourOnly;
        head.First.Chart = e.FirstRow, head.First.Point = e.First;
        head.Second.Chart = e.SecondRow, head.Second.Point = e.Second;
        head.Aspect = e.Aspect, head.Phase = e.Phase, head.D0 = e.D0, head.F = e.F;
        TLineOptions shortForm = setup.Options;
        shortForm.Detail = false;
        const std::string prefix = TimeTableBytes(AspectEventLine(head, shortForm));
        EXPECT_EQ(line.substr(0, prefix.size()), prefix);
        EXPECT_GT(line.size(), prefix.size() + 20) << "no positions part";
        // Only events with a nonzero Phase must carry the orb column, written as " Orb=1.00"
        // because the orb is 1.
        if (e.Phase != 0) {
            EXPECT_NE(rtl::FromAnsi(line).find(" Orb=1.00"), std::string::npos);
        }
    }
    EXPECT_GT(ingresses, 0) << "ten days of transits without a Moon ingress";

    // The screenshot folder is created first, then the grab of the window into it must succeed.
    std::filesystem::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(vcltest::Grab(Form, SCREENSHOT_DIR "/timetable_result.png"));
}

// Every form of file the search writes is a sound time table to the chart programs' reader:
// none of it is refused as damaged, and its lines are the file's.
TEST_F(ResultWindow, EveryFileTheSearchWritesIsReadWholeByTheChartPrograms)
{
    struct TCase {
        const char* Name;
        double ZoneDays;
        int32_t Resolution;
        bool OrbField, Detail, TransitOnly;
        double Start, End;
    };
    // The six setups vary the zone from -9:30 to +12:45, the resolution, the orb column, short or
    // detailed form and a transit-only subject. Their dates include a span across a year end and
    // one before year zero. Each case runs on TSteady's straight motions.
    const TCase cases[] = {
        {"resolution 0 at +9", 0.375, 0, false, true, true, 20240101, 20240111},
        {"resolution 6, orbs, short form at -3:30", -3.5 / 24, 6, true, false, false, 20240101, 20240111},
        {"seconds at +5:45", 5.75 / 24, 7, true, true, false, 20240101, 20240111},
        {"seconds at UT, across a year end", 0, 7, false, true, true, 20231225, 20240105},
        {"at +12:45 in 500 BC", 12.75 / 24, 7, true, true, false, -5000301, -5000311},
        {"at -9:30", -9.5 / 24, 3, false, true, false, 19991225, 20000105},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm3 form(nullptr);
        form.FreeOnClose = false;
        TSteady source;
        asp::TListingInputs in = NatalTransitInputs();
        in.Zone = c.ZoneDays;
        in.StartValue = c.Start;
        in.EndValue = c.End;
        TTableSetup setup;
        // Zones are in days. For example, -3.5 / 24 is -3 h 30 min, and 5.75 / 24 is +5 h 45 min.
        setup.Options.ZoneDays = c.ZoneDays;
        setup.Options.Resolution = c.Resolution;
        setup.Options.OrbField = c.OrbField;
        setup.Options.Detail = c.Detail;
        setup.ZoneName = "ZZZ";
        setup.Subject.TransitOnly = c.TransitOnly;
        setup.Subject.Person = in.Person;
        setup.Subject.Dh = 3;
        setup.Subject.HN = 2.5;
        setup.OutputPath = Dir + "sound.asp";
        vcltest::TDialogScript dialogs;
        ASSERT_TRUE(form.RunSearch(in, source, setup));
        const std::vector<std::string> written = FileLines(setup.OutputPath);
        ASSERT_GT(written.size(), 10u) << "a table of events";
        // The reader must report no fault. If it does, the message prints the written line at
        // index FaultLine - 1, since FaultLine counts from 1. The lines it returns must equal
        // those split from the raw bytes.
        const TEV64nptKZ203jikihyou::TTimeTableFile read = TEV64nptKZ203jikihyou::ReadTimeTableFile(setup.OutputPath);
        EXPECT_EQ(read.Fault, TEV64nptKZ203jikihyou::TTimeTableFault::None)
            << "line " << read.FaultLine << ": "
            << (read.FaultLine > 0 ? rtl::FromAnsi(written[static_cast<size_t>(read.FaultLine - 1)]) : "");
        EXPECT_EQ(read.Lines, written);
    }
}

// Fills the window with 300,000 lines in batches of 50, as one search window would add them.
// RowsPainted then shows whether painting touched only the visible rows.
TEST_F(ResultWindow, HundredsOfThousandsOfLinesPaintOnlyTheRowsShown)
{
    ASSERT_TRUE(Form->OpenOutput(Dir + "big.asp"));
    const int total = 300000;
    std::vector<std::string> batch;
    for (int i = 0; i < total; ++i) {
        batch.push_back("2024年01月01日00時00分  " + std::to_string(i));
        if (batch.size() == 50) {  // one search window's lines
            ASSERT_TRUE(Form->AddLines(batch));
            batch.clear();
            if (i % 20000 == 0) vcltest::ProcessEvents();
        }
    }
    vcltest::ProcessEvents();
    // Takes each row as 16 pixels tall and counts one partly shown row. For example, a client
    // height of 400 gives 400 / 16 + 1 = 26 rows.
    const int rows = Form->ListBox1->ClientHeight / 16 + 1;
    // painting happened a handful of times, never over the whole list
    EXPECT_GT(Form->RowsPainted, 0);
    // Forty screenfuls is the ceiling, a small fraction of the 300,000 lines, so no paint pass
    // went over the whole list.
    EXPECT_LT(Form->RowsPainted, 40 * rows);
    EXPECT_EQ(Form->ListBox1->Items->Count, total);

    // a jump deep into the list paints that row and its neighbours only
    Form->RowsPainted = 0;
    // Selecting row 250,000 brings it into view. The repaint must then cover at most two
    // screenfuls, and the top row must be no more than one screenful above it.
    Form->ListBox1->ItemIndex = 250000;
    Form->ListBox1->Repaint();
    vcltest::ProcessEvents();
    EXPECT_GT(Form->RowsPainted, 0);
    EXPECT_LE(Form->RowsPainted, 2 * rows);
    EXPECT_GE(Form->ListBox1->TopIndex, 250000 - rows);

    // past the list's limit the file still gets every line
    std::vector<std::string> more(40000, "2024年01月01日00時00分  over");
    // The 40,000 extra lines take the list past ListLineLimit, where it stops growing. The closed
    // file still holds all 340,000 lines.
    ASSERT_TRUE(Form->AddLines(more));
    EXPECT_EQ(Form->ListBox1->Items->Count, asp::ListLineLimit);
    ASSERT_TRUE(Form->CloseOutput());
    EXPECT_EQ(FileLines(Dir + "big.asp").size(), static_cast<size_t>(total) + more.size());
}

// Two failures are tried: an output folder that does not exist, and a chart source that fails on
// its Row call of index 30. Each must produce exactly one dialog containing the given text, and
// leave the window idle with the file closed and Button1 enabled.
TEST_F(ResultWindow, FailuresEndTheSearchWithOneMessageAndAClosableWindow)
{
    struct TCase {
        const char* Name;
        std::string OutputPath;
        int FailAt;
        const char* MessagePart;
    };
    const TCase cases[] = {
        {"no output folder", Dir + "missing/folder/t.asp", -1, "missing/folder/t.asp"},
        {"chart fails", Dir + "f.asp", 30, "天文暦"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm3 form(nullptr);
        form.FreeOnClose = false;
        TSteady source;
        source.FailAt = c.FailAt;
        asp::TListingInputs in = NatalTransitInputs();
        in.OrbOn = false;
        TTableSetup setup;
        setup.OutputPath = c.OutputPath;
        vcltest::TDialogScript dialogs;
        EXPECT_FALSE(form.RunSearch(in, source, setup));
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_NE(dialogs->Requests[0].Text.find(c.MessagePart), std::string::npos) << dialogs->Requests[0].Text;
        EXPECT_FALSE(form.OutputOpen());
        EXPECT_TRUE(form.Button1->Enabled);
        EXPECT_FALSE(form.Searching());
    }
}

// Three births outside the ephemeris's dates and an ephemeris path with no file each end the
// search with one message. That message must match the expected text exactly, both in the dialog
// and in Label1, and only the two heading lines are listed.
TEST_F(ResultWindow, ABirthOutsideTheEphemerisFileNamesItsDates)
{
    struct TCase {
        const char* Name;
        std::string File;
        double Born;
        const char* Text;
    };
    const TCase cases[] = {
        {"660 BC", TIMETABLE_EPHEMERIS, -6600211, "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
        {"1799", TIMETABLE_EPHEMERIS, 17991231, "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
        {"2400", TIMETABLE_EPHEMERIS, 24000101, "天文暦の範囲外です（1800年01月12日～2399年12月26日）"},
        {"no file", Dir + "none.dat", 19800505, "天文暦を読めませんでした。検索を終えます。"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm3 form(nullptr);
        form.FreeOnClose = false;
        asp::TListingInputs in = NatalTransitInputs();
        in.Person.Dymd = c.Born;
        asp::TTimeAspCharts charts;
        charts.Settings.Ephemeris = c.File;
        charts.Settings.Zone = in.Zone;
        charts.Persons = {in.Person};
        asp::TEphemerisChartSource source(charts, 139.7, 35.7);
        TTableSetup setup;
        setup.Options.ZoneDays = in.Zone;
        setup.Subject.Person = in.Person;
        vcltest::TDialogScript dialogs;
        EXPECT_FALSE(form.RunSearch(in, source, setup));
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_EQ(dialogs->Requests[0].Text, c.Text);
        EXPECT_EQ(form.ListBox1->Items->Count, 2);  // the two heading lines, no event
        EXPECT_EQ(form.Label1->Caption(), c.Text) << "the line under the list says why the search ended";
        EXPECT_FALSE(form.Searching());
    }
}

// A file that opens but takes no bytes (a full disk): the search ends after the window whose
// lines could not be written, the path is shown once, and the window can be closed.
TEST_F(ResultWindow, AFailedWriteEndsTheSearchWithOneMessage)
{
    // Opening /dev/full succeeds, but every write to it fails for lack of space, so the first
    // window's lines cannot be written.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device here";
    TForm3 form(nullptr);
    form.FreeOnClose = false;
    TSteady source;
    asp::TListingInputs in = NatalTransitInputs();
    in.EndValue = 20250101;  // a year: far more windows than the search gets to
    TTableSetup setup;
    setup.Options.Resolution = 7;
    setup.OutputPath = "/dev/full";
    vcltest::TDialogScript dialogs;
    EXPECT_FALSE(form.RunSearch(in, source, setup));
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_NE(dialogs->Requests[0].Text.find("/dev/full"), std::string::npos) << dialogs->Requests[0].Text;
    // With a year of windows ahead, fewer than 200 Row calls shows the search stopped soon after
    // the failed write.
    EXPECT_LT(source.Calls, 200) << "the search went on after the failed write";
    EXPECT_FALSE(form.OutputOpen());
    EXPECT_TRUE(form.Button1->Enabled);
    EXPECT_FALSE(form.Searching());
    // nothing of the window that failed reaches the list: the header and subject only
    EXPECT_EQ(form.ListBox1->Items->Count, 2);
}

// A time-table file that cannot be made (a folder stands in its place, or its folder is a
// regular file, which stops root too): the path is told once, and the window is not left blank:
// it lists the heading and subject lines as the same search without a file does, and says under
// the list why the search ended.
TEST_F(ResultWindow, AFileThatCannotBeMadeLeavesTheHeadingLinesAndSaysWhy)
{
    // The first run sets no output path and records the two heading lines that a search lists
    // without a file. Both failing runs below must list the same two.
    asp::TListingInputs in = NatalTransitInputs();
    TTableSetup setup;
    setup.Options.ZoneDays = in.Zone;
    setup.Subject.Person = in.Person;
    std::vector<std::string> heading;
    {
        TForm3 form(nullptr);
        form.FreeOnClose = false;
        TSteady source;
        vcltest::TDialogScript dialogs;
        ASSERT_TRUE(form.RunSearch(in, source, setup));
        ASSERT_GT(form.ListBox1->Items->Count, 2);
        for (int i = 0; i < 2; ++i) heading.push_back(form.ListBox1->Items->Strings[i]);
    }
    // A folder named folder.asp stands where the file should go. A regular file named plain stands
    // where plain/t.asp needs a folder.
    std::filesystem::create_directories(Dir + "folder.asp");
    std::ofstream(Dir + "plain") << "x";
    for (const std::string& path : {Dir + "folder.asp", Dir + "plain/t.asp"}) {
        SCOPED_TRACE(path);
        TForm3 form(nullptr);
        form.FreeOnClose = false;
        vcltest::ShowForm(&form);
        TSteady source;
        setup.OutputPath = path;
        vcltest::TDialogScript dialogs;
        EXPECT_FALSE(form.RunSearch(in, source, setup));
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_NE(dialogs->Requests[0].Text.find(path), std::string::npos) << dialogs->Requests[0].Text;
        ASSERT_EQ(form.ListBox1->Items->Count, 2);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(form.ListBox1->Items->Strings[i], heading[static_cast<size_t>(i)]);
        // Label1 must carry the text saying the time-table file could not be made.
        EXPECT_NE(form.Label1->Caption().find("時期表ファイルを作れません"), std::string::npos) << form.Label1->Caption();
        EXPECT_TRUE(form.Button1->Enabled);
        EXPECT_FALSE(form.Searching());
    }
}

// During Row call index 12, the steady source either closes the window or clicks Button2. The
// search must stop within 40 calls, and the file and list must hold the same lines.
TEST_F(ResultWindow, StopAndCloseDuringTheSearchFinishTheCurrentWindowOnly)
{
    struct TCase {
        const char* Name;
        bool Close;  // the window's close box, else "中止"
    };
    for (const TCase c : {TCase{"stop", false}, TCase{"close", true}}) {
        SCOPED_TRACE(c.Name);
        TForm3 form(nullptr);
        form.FreeOnClose = false;
        vcltest::ShowForm(&form);
        TSteady source;
        source.ActAt = 12;
        source.AtCall = [&] {
            if (c.Close) form.Close();
            else vcltest::Click(form.Button2);
        };
        asp::TListingInputs in = NatalTransitInputs();
        in.EndValue = 20250101;  // a year: far more windows than the search gets to
        TTableSetup setup;
        setup.OutputPath = Dir + "c.asp";
        form.RunSearch(in, source, setup);
        EXPECT_LT(source.Calls, 40) << "the search went on";
        // A close hides the window without freeing it, since FreeOnClose is off. A stop leaves the
        // window shown.
        EXPECT_EQ(form.Visible, !c.Close);
        EXPECT_FALSE(form.OutputOpen());
        EXPECT_TRUE(form.Button1->Enabled);
        // what was found up to the stop is listed and written
        EXPECT_EQ(FileLines(setup.OutputPath).size(), static_cast<size_t>(form.ListBox1->Items->Count));
    }
}

// LaunchOfLine turns an event line's date and time columns into yyyymmdd and hhmmss strings and
// takes the rest, without trailing spaces, as the title. Header, subject, person and
// impossible-date lines give no launch.
TEST(LaunchOfLine, DateTimeAndTitleFromTheColumns)
{
    const std::string sun = PointSymbol(0), moon = PointSymbol(1), conj = AspectSymbol(0);
    // Shell syntax in a title must come back unchanged, character for character.
    const std::string hostile = "\"; rm -rf ~; echo \" $(touch x) `id` a  b";
    struct TCase {
        const char* Name;
        std::string Line;
        bool Event;
        const char* Date;
        const char* Time;
        std::string Title;
    };
    const TCase cases[] = {
        {"minutes", "2024年03月15日12時05分  " + sun + "t " + conj + moon + "n ", true, "20240315", "120500",
         sun + "t " + conj + moon + "n"},
        {"hour only", "2024年03月15日07時  　  " + sun + "p " + conj + moon + "n ", true, "20240315", "070000",
         sun + "p " + conj + moon + "n"},
        {"seconds", "2024年03月15日12時05分30秒  " + sun + "t", true, "20240315", "120530", sun + "t"},
        {"negative year", "-0044年03月15日12時05分  x", true, "-00440315", "120500", "x"},
        {"hostile text", "2024年03月15日12時05分  " + hostile, true, "20240315", "120500", hostile},
        {"cut on a character", "2024年03月15日12時05分  " + [] { std::string s; for (int i = 0; i < 45; ++i) s += "あ"; return s; }(),
         true, "20240315", "120500", [] { std::string s; for (int i = 0; i < 39; ++i) s += "あ"; return s; }()},
        {"header", "[Aspect Time] by VesmirothTEV9    JST  2024/01/01", false, "", "", ""},
        {"subject", "  Transit", false, "", "", ""},
        {"person", "     試験 1980年05月05日12時30分 ", false, "", "", ""},
        {"month 13", "2024年13月15日12時05分  x", false, "", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto l = LaunchOfLine(c.Line);
        // has_value must match Event. Non-event lines are only checked for giving no launch.
        ASSERT_EQ(l.has_value(), c.Event);
        if (!c.Event) continue;
        EXPECT_EQ(l->Date, c.Date);
        EXPECT_EQ(l->Time, c.Time);
        EXPECT_EQ(l->Title, c.Title);
        // In the cut case, 45 characters come back as 39 whole characters, and every title stays
        // within 80 ANSI bytes.
        EXPECT_LE(rtl::AnsiLength(l->Title), 80);
    }
}

// A double click on an event line must run TEV64horoKZ from ProgramFolder with three arguments:
// the date, the time and the title, each reaching the program as written.
TEST_F(ResultWindow, ADoubleClickStartsTheFullProgramWithTheLineWhole)
{
    const std::string folder = Dir + "prog/";
    const std::string prog = menutest::WriteRecordingProgram(folder + "TEV64horoKZ");
    Form->ProgramFolder = folder;
    const std::string hostile = "\"; rm -rf ~; echo \" $(touch x) a  b";
    Form->AddLines({"[Aspect Time] by VesmirothTEV9    JST  2024/01/01", "  Transit",
                    "2024年03月15日07時  　  " + hostile});
    vcltest::TDialogScript dialogs;
    Form->ListBox1->ItemIndex = 2;
    const vcl::TRect r = Form->ListBox1->ItemRect(2);
    vcltest::DoubleClickAt(Form->ListBox1, r.Left + 10, r.Top + 5);
    const auto rec = menutest::RecordedRun(prog);
    // The recording program stores how it was run. Four entries are expected for the three
    // arguments, which sit at 1 to 3.
    ASSERT_EQ(rec.size(), 4u) << "the program did not run with three arguments";
    EXPECT_EQ(rec[1], "20240315");
    EXPECT_EQ(rec[2], "070000");
    EXPECT_EQ(rec[3], hostile);
    // The touch command inside the title left no file x in the program folder.
    EXPECT_FALSE(std::filesystem::exists(folder + "x"));
    EXPECT_TRUE(dialogs->Requests.empty());

    // without the program a double click does nothing, and says nothing
    Form->ProgramFolder = Dir + "empty/";
    Form->ListBox1DblClick(Form->ListBox1);
    EXPECT_TRUE(dialogs->Requests.empty());
}
