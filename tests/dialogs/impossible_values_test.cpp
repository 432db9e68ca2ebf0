// Values no place on the Earth or no calendar date has stop at the birth-data readers: the line
// is refused with its reason and the file opens read-only, as for any line that does not read.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/birthdata_fixture.h"

namespace {

using TEV64vmqxcommA1::NatalDataRecord;
using TEV64vmqxcommC1::NatalRecordProblem;
using TEV64vmqxcommC1::ParseNatalLineCsv;
using TEV64vmqxcommC1::ParseNatalLineNative;
using namespace TEV64vmqxcommC2;

// Four hundred nines is past the largest double (about 1.8e308), so this latitude cannot be held
// as a finite number.
const std::string Digits400(400, '9');

// Date and Time default to a sound first moment of 1970, so a case that names only longitude and
// latitude tests the coordinates alone; the fields fill in order Name, Lon, Lat, Date, Time.
struct TValueCase {
    const char* Name;
    std::string Lon, Lat, Date = "19700101", Time = "000000";
};

// Each case spoils one value and keeps the others sound; for example "date of 1e22" sets only
// Date, with longitude and latitude 0.
const TValueCase BadValues[] = {
    {"longitude 1e22", "1e22", "35"},
    {"longitude inf", "inf", "35"},
    {"latitude nan", "139", "nan"},
    {"longitude as a hexadecimal float", "0x1p7", "35"},
    {"latitude of 400 digits", "139", Digits400},
    {"longitude past 180", "180.001", "35"},
    {"longitude past -180", "-180.001", "35"},
    {"latitude past 90", "0", "90.001"},
    {"latitude past -90", "0", "-90.001"},
    {"date of 1e22", "0", "0", "1e22"},
    {"time of 1e22", "0", "0", "19700101", "1e22"},
};

// The native layout separates the numbers by spaces and the CSV layout by commas; both end in the
// same sound quoted fields, so a refusal can only come from the value under test.
std::string NativeLine(const TValueCase& c)
{
    return c.Date + " " + c.Time + " " + c.Lon + " " + c.Lat + " \"p\",\"n\",\"\",0";
}
std::string CsvLine(const TValueCase& c)
{
    return c.Date + "," + c.Time + "," + c.Lon + "," + c.Lat + ",\"p\",\"n\",\"\",0";
}

TEST(ImpossibleValues, RecordLinesAreRefusedWithTheirReason)
{
    for (const TValueCase& c : BadValues) {
        SCOPED_TRACE(c.Name);
        // The record starts with marker values; finding Dlon and Dlat still 3 and 4 shows that a
        // refused line leaves the record untouched.
        NatalDataRecord r{1, 2, 3, 4, "keep", "keep", "keep", 1, true};
        EXPECT_NE(ParseNatalLineNative(NativeLine(c), 0, r), "");
        EXPECT_NE(ParseNatalLineCsv(CsvLine(c), 0, r), "");
        EXPECT_EQ(r.Dlon, 3);
        EXPECT_EQ(r.Dlat, 4);
    }
    // The ends of the ranges are places.
    const TValueCase edges[] = {{"east and north", "180", "90"}, {"west and south", "-180", "-90"}};
    for (const TValueCase& c : edges) {
        SCOPED_TRACE(c.Name);
        NatalDataRecord r;
        EXPECT_EQ(ParseNatalLineNative(NativeLine(c), 0, r), "");
        EXPECT_EQ(r.Dlon, std::stod(c.Lon));
        EXPECT_EQ(ParseNatalLineCsv(CsvLine(c), 0, r), "");
        EXPECT_EQ(r.Dlat, std::stod(c.Lat));
    }
}

TEST(ImpossibleValues, TheWriterRefusesWhatTheReaderWould)
{
    // A record the writer takes must read back: no coordinate off the Earth is written.
    const double offEarth[][2] = {{181, 0}, {-181, 0}, {0, 91}, {0, -91}, {1e22, 0}};
    for (const auto& lonLat : offEarth) {
        SCOPED_TRACE(testing::Message() << lonLat[0] << ", " << lonLat[1]);
        const NatalDataRecord r{19700101, 0, lonLat[0], lonLat[1], "n", "p", "", 0, false};
        // The record is judged under both values of the second argument, and each must refuse it.
        EXPECT_NE(NatalRecordProblem(r, false, 0), "");
        EXPECT_NE(NatalRecordProblem(r, true, 0), "");
    }
    EXPECT_EQ(NatalRecordProblem({19700101, 0, -180, 90, "n", "p", "", 0, false}, false, 0), "");
}

class ImpossibleValuesFile : public TBirthDataTest {};

TEST_F(ImpossibleValuesFile, OpensReadOnlyWithTheReason)
{
    const std::string good = "19700101 000000  139.767  035.681 \"東京\",\"人\",\"\",0";
    const std::string goodCsv = "19700101,000000, 139.767, 035.681,\"東京\",\"人\",\"\",0";
    for (const TValueCase& c : BadValues) {
        SCOPED_TRACE(c.Name);
        for (const bool csv : {false, true}) {
            const std::string name = csv ? "bad.csv" : "bad.dat";
            if (csv)
                WriteNat(name, {goodCsv, CsvLine(c)});
            else
                WriteNat(name, {"2", good, NativeLine(c)});
            const std::string before = NatBytes(name);
            NatalDataRead(Dir.Path + "nat/", name);
            EXPECT_EQ(maxnatnumber, 1) << "the good line is read";
            EXPECT_TRUE(NatalDataReadOnly);
            ASSERT_EQ(NatalDataProblems.size(), 1u);
            EXPECT_EQ(NatalDataProblems[0].Line, csv ? 2 : 3);
            EXPECT_NE(NatalDataReadOnlyText().find(NatalDataProblems[0].Reason), std::string::npos);
            // A file opened read-only is never written: the writer answers NatalWriteReadOnly, and
            // the bytes stay as they were.
            EXPECT_EQ(NatalDataWrite(name), NatalWriteReadOnly);
            EXPECT_EQ(NatBytes(name), before);
        }
    }
}

}  // namespace
