// The classical dignities window as a user sees it: its headings stay inside their columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "horoscope/tools/windows/form508.h"
#include "tests/horoscope/tools/tool_windows_fixture.h"

namespace {
namespace kt = TEV64nptKZ508koten;
using tool_windows_test::WindowSizes;
using TEV64nptKZ001chartnpt::ChartV;

class DignitiesWindow : public tool_windows_test::TToolWindowFixture {};

TEST_F(DignitiesWindow, HeadingsDoNotRunOverTheColumnLineToTheirRight)
{
    // Noon gives the day text under the triplicity heading, midnight the night text.
    for (const double clock : {120000.0, 0.0}) {
        const bool day = clock > 0;
        ChartV[0].NData1[0].Dhms = clock;
        Form->ChartWrite(Form);
        Open<kt::TForm508>("N508", [&](kt::TForm508* f) {
            for (const auto& size : WindowSizes) {
                SCOPED_TRACE(std::string(size.Name) + (day ? " day" : " night"));
                if (size.Width > 0) f->SetBounds(0, 0, size.Width, size.Height);
                vcltest::ProcessEvents();
                const kt::TKotenTable& t = f->DrawnTable();
                const int u = f->DrawnUnit();
                ASSERT_GT(u, 0);
                ASSERT_EQ(t.Day, day);
                // The column lines of the planet table start at the top of the picture.
                std::vector<int> columns;
                for (const kt::TKotenLine& l : t.Lines)
                    if (l.X1 == l.X2 && l.Y1 == 0) columns.push_back(l.X1);
                ASSERT_FALSE(columns.empty());
                vcl::TCanvas* c = f->Image1->Canvas;
                c->Font->Name = kt::KotenFontName;
                int headings = 0;
                for (const kt::TKotenText& x : t.Texts) {
                    if (x.Y >= 2 * u) continue;  // the heading rows only
                    ++headings;
                    int right = 1 << 30;
                    for (int column : columns)
                        if (column > x.X && column < right) right = column;
                    c->Font->Height = x.FontHeight;
                    EXPECT_LE(x.X + c->TextWidth(x.Text), right) << x.Text << " at unit " << u;
                    EXPECT_GE(x.FontHeight, u / 4) << x.Text << " stays readable";
                }
                EXPECT_EQ(headings, 10) << "nine column headings and the day or night text";
                vcltest::Grab(f, Shots() + "/horoKZ_form508_headings_" + size.Name + (day ? "_day" : "_night") + ".png");
            }
        });
    }
}

}  // namespace
