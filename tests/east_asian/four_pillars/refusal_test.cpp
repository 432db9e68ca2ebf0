// A chart the ephemeris refuses (a person outside the file, a damaged block of it), offscreen: the
// refusal is told, and the window, "説明" and "印刷" go on with the last chart that was whole; at
// start, with none before, they say that there is no chart instead of a reading of the failed read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "east_asian/four_pillars/texts.h"
#include "east_asian/four_pillars/window/TEV64sicsetu.h"
#include "east_asian/four_pillars/window/TEV64sichu1.h"
#include "platform/rtl/codepage.h"
#include "tests/damaged_ephemeris.h"
#include "tests/vcl/harness.h"
#include "tests/vcl/pdf_view.h"

namespace {

using namespace TEV64sichu1;
using TEV64vmqxcommA1::NatalDataRecord;

// The items of the explanation list that "説明" opens, or nothing when it opened no list.
std::vector<std::string> Explanation(TForm1* form, vcltest::TScriptedDialogs& dialogs)
{
    std::vector<std::string> items;
    bool opened = false;
    vcltest::OnNextModal([&](vcl::TForm* f) {
        opened = true;
        auto* w = static_cast<TEV64sicsetu::TForm30*>(f);
        for (int i = 0; i < w->ListBox1->Items->Count; ++i) items.push_back(w->ListBox1->Items->Strings[i]);
        vcltest::Click(w->Button1);
    });
    dialogs.ThenAnswer(vcl::mrOk);  // a message in place of the list
    form->N4->Click();
    if (!opened) vcl::Application->OnModalBegin = nullptr;
    return items;
}

// The printed page, read back from the PDF at a low resolution; a null image when nothing printed.
QImage PrintedPage(TForm1* form, const std::string& folder, vcltest::TScriptedDialogs& dialogs)
{
    vcl::TPrinter* p = vcl::Printer();
    const std::string pdf = folder + "四柱推命.pdf";
    std::filesystem::remove(pdf);
    SichuSettei.OUTPUTDAT = folder;
    p->PdfFolder.clear();
    dialogs.ThenAnswer(vcl::mrOk);  // the print dialog, or a message in its place
    dialogs.ThenAnswer(vcl::mrOk);  // where the PDF went
    form->Print1->Click();
    p->PdfFolder.clear();
    if (!std::filesystem::exists(pdf)) return {};
    (void)vcltest::RunCommand("pdftoppm -r 40 -png -singlefile '" + pdf + "' '" + pdf + "' 2>/dev/null");
    return QImage(QString::fromStdString(pdf + ".png"));
}

NatalDataRecord Person(const char* name, double ymd, double hms)
{
    NatalDataRecord r;
    r.Dnam = name;
    r.Dymd = ymd;
    r.Dhms = hms;
    r.Dlon = 135;
    r.Dlat = 35;
    r.Dcan = 1;
    return r;
}

class SichuRefusal : public ::testing::Test {
protected:
    const vcltest::TDesktopScope desktop{vcltest::OneScreenDesktop(1600, 1000, 0, 0)};
    void SetUp() override
    {
        if (!vcl::Printer()->Printers().empty()) GTEST_SKIP() << "a printer is set up here";
        ASSERT_TRUE(vcl::LoadSymbolFont(vcltest::SuiteDir() + "/vmqxeudc.tte"));
        dir = vcltest::TempDir("sichu_refusal");
        saved = vcl::Application->ProgramFolder;
        vcl::Application->ProgramFolder = dir;
    }
    void TearDown() override
    {
        delete form;
        CoisNatalDataHook = nullptr;
        vcl::Application->ProgramFolder = saved;
    }
    // The window of a good chart: 見本　花子, 1984-02-10 12:00 at +09:00, on the ephemeris file.
    // A start-up in the test's program folder; what it says is answered at once.
    void Start()
    {
        SichuSettei.SYSTEMDAT = SUITE_SOURCE_DIR "/data/sysTEV64/";
        vcltest::TDialogScript quiet;
        form = new TForm1(vcl::Application);
    }
    void StartWithAGoodChart(const std::string& ephemeris)
    {
        Start();
        sichu_test::UseJapan();
        SichuSettei.SYSTEMDAT = SUITE_SOURCE_DIR "/data/sysTEV64/";
        SichuSettei.EPHEMERIS = ephemeris;
        SichuPerson = Person("見本　花子", 19840210, 120000);
        SichuPerson.Dsex = 1;
        FlowYear = 2026;
        form->SetBounds(0, 0, 1008, 700);
        vcltest::ShowForm(form);
        form->CRTOut();
        ASSERT_TRUE(Chart.InEphemeris);
    }
    std::string dir, saved;
    TForm1* form = nullptr;
};

// Rows: the refusal (a person outside the file, the block of the person's birth zeroed) × what
// follows it (the chart's picture and person, "説明", "印刷", a command that recomputes).
TEST_F(SichuRefusal, ARefusedPersonLeavesTheLastChartEverywhere)
{
    const std::string piece = dir + "zeroed.dat";
    // 1980-01-01 03:30 UT: zeros over its blocks, the file whole for years around them
    testsupport::WriteEphemerisZeroedAround(SUITE_EPHEMERIS_FILE, piece,
                                            testsupport::EphemerisDayNumber(1980, 1, 1), 3000);
    struct TCase {
        const char* Name;
        std::string Ephemeris;
        NatalDataRecord Refused;
        std::string MessagePart;
    };
    const TCase cases[] = {
        {"outside the file", SUITE_EPHEMERIS_FILE, Person("伊藤一郎", 16001021, 80000), "天文暦の範囲外です"},
        {"damaged block", piece, Person("伊藤二郎", 19800101, 123000), "天文暦ファイル " + piece + " が壊れています"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        delete form;
        StartWithAGoodChart(c.Ephemeris);
        const QImage picture = form->Image1->Picture->Bitmap->ToImage();
        const NatalDataRecord person = SichuPerson;
        const int32_t flowYear = FlowYear;
        std::vector<std::string> explained;
        QImage page;
        {
            vcltest::TDialogScript dialogs;
            explained = Explanation(form, *dialogs);
            page = PrintedPage(form, vcltest::TempDir("sichu_refusal_before"), *dialogs);
            ASSERT_FALSE(explained.empty());
            ASSERT_FALSE(page.isNull());
            EXPECT_EQ(dialogs->Requests.size(), 2u);  // the print dialog and where the PDF went
        }

        vcltest::TDialogScript dialogs;
        dialogs->ThenAnswer(vcl::mrOk);
        CoisNatalDataHook = [&c](bool) { return c.Refused; };
        form->N1->Click();
        ASSERT_EQ(dialogs->Requests.size(), 1u);
        EXPECT_NE(dialogs->Requests[0].Text.find(c.MessagePart), std::string::npos) << dialogs->Requests[0].Text;
        EXPECT_NE(dialogs->Requests[0].Text.find(c.Refused.Dnam), std::string::npos) << dialogs->Requests[0].Text;
        EXPECT_EQ(SichuPerson.Dnam, person.Dnam);
        EXPECT_EQ(SichuPerson.Dymd, person.Dymd);
        EXPECT_TRUE(Chart.InEphemeris);
        EXPECT_TRUE(form->Image1->Picture->Bitmap->ToImage() == picture) << "the picture changed";
        dialogs->Requests.clear();
        EXPECT_EQ(Explanation(form, *dialogs), explained);
        EXPECT_TRUE(PrintedPage(form, vcltest::TempDir("sichu_refusal_after"), *dialogs) == page) << "the page changed";
        EXPECT_EQ(dialogs->Requests.size(), 2u);  // no message: the print dialog and the PDF's place

        // a command that recomputes works on the kept chart
        form->N3->Click();
        form->N2->Click();
        EXPECT_EQ(FlowYear, flowYear);
        EXPECT_TRUE(form->Image1->Picture->Bitmap->ToImage() == picture) << "the picture changed";
        EXPECT_EQ(dialogs->Requests.size(), 2u);
    }
}

// At start with a person outside the file (from the hand-over file): the chart says so, and
// "説明" and "印刷" say that there is no chart, without a reading of the failed read.
TEST_F(SichuRefusal, AtStartARefusedPersonGivesNoReadingAnywhere)
{
    const std::string line = rtl::ToAnsi("16001020 230000  135.000  035.000 \"東京\",\"伊藤一郎\",\"\",0\r\n");
    std::ofstream(dir + "NatDTemp.tmp", std::ios::binary | std::ios::trunc) << line;
    Start();
    ASSERT_EQ(SichuPerson.Dnam, "伊藤一郎");
    EXPECT_FALSE(Chart.InEphemeris);
    vcltest::ShowForm(form);
    vcltest::ProcessEvents();

    vcltest::TDialogScript dialogs;
    EXPECT_TRUE(Explanation(form, *dialogs).empty());
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_NE(dialogs->Requests[0].Text.find("命式がありません"), std::string::npos) << dialogs->Requests[0].Text;
    EXPECT_NE(dialogs->Requests[0].Text.find("天文暦の範囲外です"), std::string::npos) << dialogs->Requests[0].Text;

    dialogs->Requests.clear();
    EXPECT_TRUE(PrintedPage(form, vcltest::TempDir("sichu_refusal_start"), *dialogs).isNull());
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_NE(dialogs->Requests[0].Text.find("命式がありません"), std::string::npos) << dialogs->Requests[0].Text;
}

}  // namespace
