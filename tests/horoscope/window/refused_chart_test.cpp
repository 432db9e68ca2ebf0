// A chart the ephemeris refuses, reached through the chart window's own menu commands offscreen:
// a moment after the file's last day, a block of zeros, a block with random bytes over it; typed
// into the date dialog, chosen as a person in the selection dialog (handed over through its
// file), or reached by a step of one year. The refusal is told, and the window goes on with the
// chart it showed: the tab's name, the moments, the picture, a tool window, the printed page and
// the saved tab set are those of before. The chart window used to turn white and keep the refused
// moment, from which every command then worked.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/TEV64vmqxcommB2.h"
#include "dialogs/selection/selection_window.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"
#include "horoscope/chart/tab_files.h"
#include "horoscope/tools/windows/form501.h"
#include "horoscope/window/form001.h"
#include "tests/damaged_ephemeris.h"
#include "tests/horoscope/window/chart_window_fixture.h"
#include "tests/vcl/harness.h"
#include "tests/vcl/pdf_view.h"

namespace {
namespace fs = std::filesystem;
namespace support = testsupport;
using namespace TEV64nptKZ001chartnpt;

std::string RefusedChartFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class TRefusal { Outside, Zeros, RandomBytes };
enum class TRefusalPath { TypedDate, ChosenPerson, YearStep };

// A refused moment, JST (+09:00): the good chart of each row is the same day a year before.
struct TRefusalKind {
    const char* Name;
    TRefusal Kind;
    double Dymd;
    double Dhms;
    const char* Person;  // its line in the birth-data file (UT)
};
constexpr TRefusalKind RefusalKinds[] = {
    {"after the file's last day", TRefusal::Outside, 21020301, 90000, "21020301 000000 139.767 35.681 \"Outside\",\"Tokyo\",\"\",0"},
    {"zeros over the block", TRefusal::Zeros, 21000218, 90000, "21000218 000000 139.767 35.681 \"Zeroed\",\"Tokyo\",\"\",0"},
    {"random bytes over the block", TRefusal::RandomBytes, 21000101, 90000, "21000101 000000 139.767 35.681 \"Noise\",\"Tokyo\",\"\",0"},
};

struct TPathCase {
    const char* Name;
    TRefusalPath Path;
};
constexpr TPathCase RefusalPaths[] = {
    {"日付時刻入力 (N204)", TRefusalPath::TypedDate},
    {"出生data読込 (N202)", TRefusalPath::ChosenPerson},
    {"出生時刻移動 +1y (N276)", TRefusalPath::YearStep},
};

// What the window and its commands give from the chart it shows.
struct TShownChart {
    std::string Caption;
    std::string TabName;
    NatalDataRecord Natal, Transit;
    QImage Picture;
    std::vector<int32_t> ArrangedPoints;
    std::vector<double> ArrangedAngles;
    QImage Printed;
    std::string TabSet;
};

class RefusedChart : public chart_window_test::TChartWindowFixture {
protected:
    void SetUp() override
    {
        OpenWindow("refused_chart_");
        if (HasFatalFailure()) return;
        BaseSettei.ddu = 0.375;
        EPT = 0;
        TabNameAuto = 0;
        Out = BaseSettei.OUTPUTDAT;
        if (!Out.empty() && Out.back() != '/') Out += '/';
        fs::create_directories(Out);
        // The persons of the refused moments, one birth-data file (count line, then one person a line).
        std::ofstream persons(Dir + "nat/refused.dat", std::ios::binary | std::ios::trunc);
        persons << std::size(RefusalKinds) << "\r\n";
        for (const TRefusalKind& k : RefusalKinds) persons << k.Person << "\r\n";
    }

    // A piece of the suite's file around the refused moment, damaged as the row says.
    std::string EphemerisFor(const TRefusalKind& k)
    {
        const std::string source = vcltest::SuiteDir() + "/eph/TEV64eph.dat";
        const std::string path = Dir + "eph_" + std::to_string(static_cast<int>(k.Kind)) + ".dat";
        const int32_t y = static_cast<int32_t>(k.Dymd / 10000);
        const auto m = static_cast<uint32_t>(static_cast<int32_t>(k.Dymd / 100) % 100);
        const auto d = static_cast<uint32_t>(static_cast<int32_t>(k.Dymd) % 100);
        const int32_t day = support::EphemerisDayNumber(y, m, d);
        switch (k.Kind) {
        case TRefusal::Outside:
            // ends about a year before the refused moment
            support::WriteEphemerisPiece(source, path, day - 800, day - 250);
            break;
        case TRefusal::Zeros: support::WriteEphemerisZeroedAround(source, path, day, 500); break;
        case TRefusal::RandomBytes: support::WriteEphemerisNoiseAt(source, path, day); break;
        }
        return path;
    }

    // The messages about the ephemeris (the date dialog names tables of its own that the test's
    // folder lacks).
    std::vector<std::string> Messages()
    {
        std::vector<std::string> m;
        for (const vcl::TDialogRequest& r : Dialogs->Requests)
            if (r.Kind == vcl::dkMessage && r.Text.find("天文暦") != std::string::npos) m.push_back(r.Text);
        return m;
    }

    void TypeDate(double dymd, double dhms)
    {
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TEV64vmqxcommB2::TForm93*>(d);
            ASSERT_NE(f, nullptr);
            f->Edit1->Text = std::to_string(static_cast<int64_t>(dymd));
            f->Edit2->Text = std::to_string(static_cast<int64_t>(dhms));
            f->Button1->Click();
        });
        Form->Item("N204")->Click();
    }

    void ChoosePerson(int line)
    {
        bool ran = false;
        vcltest::OnNextModal([&](vcl::TForm* d) {
            auto* f = dynamic_cast<TEV64vmqxcommC1::TForm94*>(d);
            ASSERT_NE(f, nullptr);
            ran = true;
            f->SelectFileEntry("refused.dat");
            f->ListBox1Click(f->ListBox1);
            ASSERT_EQ(f->CurrentFile(), "refused.dat");
            f->ListBox2->ItemIndex = line;
            f->ListBox2->Selected[line] = true;
            f->Button4->Click();
        });
        Form->Item("N202")->Click();
        EXPECT_TRUE(ran);
    }

    // The window and the commands that show, print or save the chart, read now.
    TShownChart Shown()
    {
        TShownChart s;
        s.Caption = Form->TabSet1->Tabs->Strings[0];
        s.TabName = ChartV[0].TabName;
        s.Natal = ChartV[0].NData1[0];
        s.Transit = ChartV[0].TData;
        s.Picture = Form->Image1->Picture->Bitmap->ToImage().copy();
        // 天体配列
        vcltest::OnNextModal([&](vcl::TForm* f) {
            vcltest::ProcessEvents();
            if (auto* w = dynamic_cast<TEV64nptKZ501hairetsu::TForm501*>(f))
                for (const auto& g : w->DrawnPlan().Glyphs) {
                    s.ArrangedPoints.push_back(g.Point);
                    s.ArrangedAngles.push_back(g.SpreadDeg);
                }
            f->Close();
        });
        Form->Item("N501")->Click();
        vcl::Application->OnModalBegin = nullptr;
        // 印刷: the page without a printer, rendered
        for (const auto& e : fs::directory_iterator(Out))
            if (e.path().extension() == ".pdf") fs::remove(e.path());
        Dialogs->ThenAnswer(vcl::mrOk);  // print dialog
        Dialogs->ThenAnswer(vcl::mrOk);  // where the PDF went
        Form->Item("N601")->Click();
        for (const auto& e : fs::directory_iterator(Out))
            if (e.path().extension() == ".pdf") {
                (void)vcltest::ReadPdfView(e.path().string(), 30);
                s.Printed = QImage(QString::fromStdString(e.path().string() + ".render.png"));
            }
        // タブ情報保存's file
        const std::string set = Dir + "set.hD";
        EXPECT_EQ(WriteTabSetFile(set), TabFileOk);
        s.TabSet = RefusedChartFileBytes(set);
        Dialogs->Requests.clear();
        return s;
    }

    std::string Out;
    vcltest::TDialogScript Dialogs;
};

TEST_F(RefusedChart, TheWindowAndItsCommandsGoOnFromTheChartOfBefore)
{
    for (const TRefusalKind& k : RefusalKinds) {
        const std::string ephemeris = EphemerisFor(k);
        for (const TPathCase& p : RefusalPaths) {
            SCOPED_TRACE(std::string(k.Name) + ", " + p.Name);
            // The good chart: the same day a year before, the transit at noon of that day.
            BaseSettei.EPHEMERIS = ephemeris;
            ChartToldFailuresForget();
            ChartTabCount = 1;
            ChartTabNumber = 0;
            ChartV[0] = ChartVal{};
            ChartV[0].NData1[0] = {k.Dymd - 10000, k.Dhms, 139.767, 35.681, "before", "東京", "", 0, false};
            ChartV[0].TData = {k.Dymd - 10000, 120000, 139.767, 35.681, "transit", "東京", "", 0, false};
            ChartV[0].TabName = "tab of before";
            ChartV[0].dhp = 24;
            ChartV[0].HMN = ChartV[0].hnp = ChartV[0].hnt = 1;
            Form->TabSet();
            Form->ChartWrite(Form);
            ASSERT_TRUE(ChartPaneValid[1]) << "the chart of before is computed";
            const TShownChart before = Shown();
            ASSERT_FALSE(before.ArrangedPoints.empty());
            ASSERT_FALSE(before.Printed.isNull());

            Dialogs->Requests.clear();
            switch (p.Path) {
            case TRefusalPath::TypedDate: TypeDate(k.Dymd, k.Dhms); break;
            case TRefusalPath::ChosenPerson: ChoosePerson(static_cast<int>(&k - RefusalKinds)); break;
            case TRefusalPath::YearStep: Form->Item("N276")->Click(); break;
            }
            const std::vector<std::string> told = Messages();
            std::string all;
            for (const std::string& t : told) all += t + "\n";
            ASSERT_EQ(told.size(), 1u) << "the refusal is told once:\n" << all;
            if (k.Kind == TRefusal::Outside) EXPECT_EQ(told[0].find("天文暦の範囲外です"), 0u) << told[0];
            else EXPECT_EQ(told[0], support::DamagedEphemerisMessage(ephemeris));

            EXPECT_TRUE(ChartPaneValid[1]) << "the window shows a computed chart";
            const TShownChart after = Shown();
            EXPECT_EQ(after.Caption, before.Caption) << "the tab keeps its name";
            EXPECT_EQ(after.TabName, before.TabName);
            EXPECT_EQ(after.Natal.Dymd, before.Natal.Dymd);
            EXPECT_EQ(after.Natal.Dhms, before.Natal.Dhms);
            EXPECT_EQ(after.Natal.Dnam, before.Natal.Dnam);
            EXPECT_EQ(after.Natal.Dlon, before.Natal.Dlon);
            EXPECT_EQ(after.Transit.Dymd, before.Transit.Dymd);
            EXPECT_TRUE(after.Picture == before.Picture) << "the picture of before";
            EXPECT_EQ(after.ArrangedPoints, before.ArrangedPoints) << "天体配列";
            EXPECT_EQ(after.ArrangedAngles, before.ArrangedAngles) << "天体配列";
            EXPECT_TRUE(after.Printed == before.Printed) << "印刷";
            EXPECT_EQ(after.TabSet, before.TabSet) << "タブ情報保存";
            EXPECT_TRUE(Messages().empty()) << "the commands after it tell nothing more";
        }
    }
}

}  // namespace
