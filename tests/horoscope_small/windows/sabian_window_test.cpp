// The one-wheel program's Sabian list: the full program's list window with this program's
// captions and size, filled from the installation's Sabian file with a degree selected.
#include <gtest/gtest.h>

#include <memory>

#include "horoscope_small/windows/sabian.h"
#include "platform/rtl/errors.h"
#include "tests/horoscope_small/windows/windows_fixture.h"

namespace {
using namespace TEV64horon998sabian;
using TEV64nptKZ998sabian::TForm998;

class SmallSabian : public small_windows_test::TSmallWindows {
protected:
    void SetUp() override
    {
        TSmallWindows::SetUp();
        // The loaded flag and the text cache are cleared so each test makes FillSabianList read
        // the Sabian file afresh.
        SabianLoaded = false;
        sabiantxt = {};
    }
};

TEST_F(SmallSabian, ListOfThreeSixtyWithTheDegreeSelected)
{
    struct TCase {
        int Degree, Top;
    };
    // Each case gives a degree and the expected first visible row. Degrees 0 and 1 keep the list
    // at its top, while 125 and 200 scroll it so that the selected row sits one below the top row.
    for (const TCase c : {TCase{0, 0}, TCase{1, 0}, TCase{125, 124}, TCase{200, 199}}) {
        SCOPED_TRACE(c.Degree);
        TForm998 form(nullptr);
        FillSabianList(form, c.Degree);
        ASSERT_EQ(form.ListBox1->Items->Count, 360);
        EXPECT_EQ(form.ListBox1->ItemIndex, c.Degree);
        EXPECT_EQ(form.ListBox1->TopIndex, c.Top);
    }
    // One fill is enough to mark the file as loaded.
    EXPECT_TRUE(SabianLoaded);
    // each degree's first line without its heading, joined with the second
    EXPECT_EQ(sabiantxt[0].rfind("001: ", 0), 0u);
    EXPECT_NE(sabiantxt[0].find("雪解けの川に最初の舟を押し出す若者"), std::string::npos);
    EXPECT_EQ(sabiantxt[0].find("牡羊座01度"), std::string::npos);
}

TEST_F(SmallSabian, CaptionsAndSizeOfThisProgram)
{
    TForm998 form(nullptr);
    FillSabianList(form, 10);
    EXPECT_EQ(std::string(form.Caption), "サビアン");
    EXPECT_EQ(std::string(form.Button1->Caption), "終了");
    EXPECT_EQ(std::string(form.Button4->Caption), "フォント拡大");
    EXPECT_EQ(std::string(form.Button5->Caption), "フォント縮小");
    EXPECT_EQ(form.ClientWidth, 581);
    EXPECT_EQ(form.ClientHeight, 153);
    vcltest::ShowForm(&form);
    EXPECT_TRUE(vcltest::Grab(&form, small_windows_test::Screenshot("small_sabian_list.png")));
    form.Hide();
}

TEST_F(SmallSabian, MissingFileRaisesAndLoadsNothing)
{
    // SYSTEMDAT points at an empty temporary folder, so the Sabian file is absent. Filling must
    // raise EInOutError and leave the flag unset.
    TEV64horon001::BaseSettei.SYSTEMDAT = vcltest::TempDir("small_sabian_missing") + "/";
    TForm998 form(nullptr);
    EXPECT_THROW(FillSabianList(form, 3), rtl::EInOutError);
    EXPECT_FALSE(SabianLoaded);
}

TEST_F(SmallSabian, DoubleClickWithoutADegreeOpensNothing)
{
    int modals = 0;
    // Any modal window that opens is counted and closed at once, so the test does not wait on it.
    vcltest::OnNextModal([&](vcl::TForm* f) {
        ++modals;
        f->Close();
    });
    // −1 stands for no degree and must open nothing, while degree 5 opens exactly one modal
    // window.
    Image1DblClick(-1);
    EXPECT_EQ(modals, 0);
    Image1DblClick(5);
    EXPECT_EQ(modals, 1);
}

}  // namespace
