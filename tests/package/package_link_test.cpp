// Built against the shared library only: every call here must resolve in TEV64vmqxcomm.
#include <gtest/gtest.h>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/birthdata/natal_format.h"
#include "dialogs/date_entry.h"
#include "dialogs/map_page.h"
#include "dialogs/place_list.h"
#include "dialogs/settings/settings_writer.h"
#ifdef SUITE_PACKAGE_HAS_DIALOGS
#include "dialogs/TEV64vmqxcommB2.h"
#include "dialogs/TEV64vmqxcommC3.h"
#include "dialogs/TEV64vmqxcommD1.h"
#include "dialogs/TEV64vmqxcommD2.h"
#endif

namespace {

TEST(SharedLibrary, CallsARoutineOfEachUnit)
{
    // TEV64vmqxcommA1: angles, calendars and module state.
    EXPECT_NEAR(TEV64vmqxcommA1::DC360(-30), 330, 1e-12);
    EXPECT_EQ(TEV64vmqxcommA1::YYMMDDtoJuliandays(2000, 1, 1, 0), 51544);
    EXPECT_EQ(TEV64vmqxcommA1::tq.size(), 3801u);
    // TEV64vmqxcommB2: the step buttons of the date dialog.
    EXPECT_EQ(TEV64vmqxcommB2::StepButtons[0].Number, 41);
    // TEV64vmqxcommB1: the base settings writer's lines.
    EXPECT_FALSE(TEV64vmqxcommB1::SetteiLines(TEV64vmqxcommA1::UvmqxBaseSettei{}).empty());
    // TEV64vmqxcommC1: birth-data file forms.
    EXPECT_TRUE(TEV64vmqxcommC1::IsNatalCsvName("a.CSV"));
    // TEV64vmqxcommD1: coordinate texts.
    double v = 0;
    EXPECT_TRUE(TEV64vmqxcommD1::chachstr60("S35 30", v));
    EXPECT_EQ(v, -35.5);
    // TEV64vmqxcommD2: map georeference.
    double lon = 0, lat = 0;
    EXPECT_TRUE(TEV64vmqxcommD2::MapPixelToLonLat({322.5, 200, 1.79, 1.79}, 322, 200, lon, lat));
    EXPECT_NEAR(lon, -0.28, 1e-9);
}

#ifdef SUITE_PACKAGE_HAS_DIALOGS
// The window units: their routines that need no window, and their module state.
TEST(SharedLibrary, CallsIntoTheWindowUnits)
{
    EXPECT_FALSE(TEV64vmqxcommB2::functionresalt);
    EXPECT_EQ(TEV64vmqxcommC3::AddPathDirectory("nat"), "nat\\");
    EXPECT_TRUE(TEV64vmqxcommC3::HasQuoteComma("a\",b"));
    EXPECT_EQ(TEV64vmqxcommC3::F12str[0], "子");
    EXPECT_TRUE(TEV64vmqxcommD1::CheckSyousu);
    EXPECT_EQ(TEV64vmqxcommD1::natpointdatafilename.size(), 11u);
    EXPECT_EQ(TEV64vmqxcommD2::MaplineNumber, 0);
}
#endif

}  // namespace
