#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "core/TEV64vmqxcommA1.h"
#include "east_asian/ziwei/sibi_keisan.h"
#include "east_asian/ziwei/sibi_subject.h"

namespace {

using namespace TEV64sibi1;

TEST(HandOverLineRead, ReadsTheFieldsIntoLocalTime)
{
    TEV64vmqxcommA1::NatalDataRecord r;
    // 03:00 UT is 12:00 at +09:00 (ddu 0.375); a UT time near midnight changes the local date.
    EXPECT_EQ(HandOverLineRead("19840201 200000 139.75 35.6833 \"東京\",\"山田 花子\",\"備考\",1", 0.375, r), 0);
    EXPECT_EQ(r.Dymd, 19840202);
    EXPECT_EQ(r.Dhms, 50000);
    EXPECT_DOUBLE_EQ(r.Dlon, 139.75);
    EXPECT_DOUBLE_EQ(r.Dlat, 35.6833);
    EXPECT_EQ(r.Dnat, "東京");
    EXPECT_EQ(r.Dnam, "山田 花子");
    EXPECT_EQ(r.Dnay, "備考");
    EXPECT_EQ(r.Dsex, 1);
}

TEST(HandOverLineRead, MissingSeparatorsLeaveTheTextsEmpty)
{
    struct TCase { const char* Name; const char* Line; int32_t Want; };
    constexpr TCase cases[] = {
        {"no quotes", "20000101 000000 135 35 東京 山田", 1},
        {"place not closed", "20000101 000000 135 35 \"東京,山田", 1},
        {"remark not closed", "20000101 000000 135 35 \"東京\",\"山田\",\"memo", 1},
        {"sex not a digit", "20000101 000000 135 35 \"東京\",\"山田\",\"\",x", 2},
        {"sex a digit beyond 2", "20000101 000000 135 35 \"東京\",\"山田\",\"\",7", 2},
        {"sex missing at the end", "20000101 000000 135 35 \"東京\",\"山田\",\"\",", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TEV64vmqxcommA1::NatalDataRecord r;
        r.Dnam = "old";
        EXPECT_EQ(HandOverLineRead(c.Line, 0.0, r), c.Want);
        EXPECT_EQ(r.Dymd, 20000101);
        EXPECT_DOUBLE_EQ(r.Dlon, 135);
        // a bad sex keeps the rest of the record
        EXPECT_EQ(r.Dnam, c.Want == 1 ? "" : "山田");
        EXPECT_EQ(r.Dsex, 0);
    }
    // A quote beyond the first 100 characters of the text does not open the place.
    TEV64vmqxcommA1::NatalDataRecord r;
    EXPECT_EQ(HandOverLineRead("20000101 000000 135 35 " + std::string(120, 'a') + "\"p\",\"n\",\"r\",0", 0.0, r), 1);
}

TEST(SubjectRead, MissingFileGivesThePresentMoment)
{
    TEV64vmqxcommA1::NatalDataRecord r;
    r.Dnam = "old";
    r.Dsex = 1;
    EXPECT_EQ(SubjectRead((std::filesystem::temp_directory_path() / "no_such_NatDTemp.tmp").string(), 0.375,
                          20261214, 101500, r),
              SubjectNone);
    EXPECT_EQ(r.Dymd, 20261214);
    EXPECT_EQ(r.Dhms, 101500);
    EXPECT_EQ(r.Dnam, "");
    EXPECT_DOUBLE_EQ(r.Dlon, 139.0 + 41.0 / 60.0) << "the home place, Tokyo";
    EXPECT_DOUBLE_EQ(r.Dlat, 35.0 + 41.0 / 60.0);
    EXPECT_EQ(r.Dnat, "東京");
    EXPECT_EQ(r.Dsex, 0);
}

// A chart of the present moment stands at the home place: at 22:23 JST (13:23 UT) Tokyo's local
// mean time is 22:42, the hour 亥 (12); at Greenwich it would be 未 (8). Both ways to a subject
// of the present moment, no hand-over file and a forgotten person, agree.
TEST(SubjectRead, PresentSubjectTakesTheHourOfTheHomePlace)
{
    auto table = std::make_unique<TMonthTable>();
    table->fill(30);
    const double nowDate = 20240515, nowTime = 222300;
    TEV64vmqxcommA1::NatalDataRecord missing;
    ASSERT_EQ(SubjectRead((std::filesystem::temp_directory_path() / "no_such_NatDTemp.tmp").string(), 0.375, nowDate,
                          nowTime, missing),
              SubjectNone);
    for (const TEV64vmqxcommA1::NatalDataRecord& r : {missing, PresentSubject(nowDate, nowTime)}) {
        const double t = TEV64vmqxcommA1::DYDTtoJuliandays(r.Dymd, r.Dhms, 0.375, 0);
        EXPECT_EQ(SibiCompute(t, r.Dlon, 0, 2024, *table).H, 12);
    }
}

TEST(SubjectRead, ABadSexIsReportedAndTheRestOfTheFirstLineKept)
{
    const auto dir = std::filesystem::temp_directory_path() / ("sibi_subject_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "NatDTemp.tmp").string();
    struct TCase { const char* Name; const char* Sex; int32_t Want; int32_t Dsex; };
    constexpr TCase cases[] = {
        {"a woman", "1", SubjectFromFile, 1},
        {"neither", "2", SubjectFromFile, 2},
        {"a letter", "F", SubjectBadSex, 0},
        {"a digit beyond 2", "9", SubjectBadSex, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // the first line is the subject; the second, with a sound sex, is not read (plain ASCII
        // texts: the file is in the system code page)
        std::ofstream(path, std::ios::trunc | std::ios::binary)
            << "19840202 030000 139.75 35.68 \"Tokyo\",\"Yamada Hanako\",\"\"," << c.Sex
            << "\r\n20000101 000000 135 35 \"Akashi\",\"Test\",\"\",1\r\n";
        TEV64vmqxcommA1::NatalDataRecord r;
        EXPECT_EQ(SubjectRead(path, 0.375, 20261214, 101500, r), c.Want);
        EXPECT_EQ(r.Dsex, c.Dsex);
        EXPECT_EQ(r.Dnam, "Yamada Hanako");
        EXPECT_EQ(r.Dymd, 19840202);
        EXPECT_EQ(r.Dhms, 120000);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
