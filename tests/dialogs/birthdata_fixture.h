#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/birthdata/birthdata.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"
#include "rtl/temp_dir.h"

/// A temporary installation: a folder for birth-data files, settings at +09:00 and the program
/// folder of the hand-over files, all inside one fresh temp folder.
class TBirthDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TEV64vmqxcommA1::vmqxBaseSettei = {};
        TEV64vmqxcommA1::vmqxBaseSettei.ddu = 0.375;
        TEV64vmqxcommA1::vmqxBaseSettei.NATALDATA = Dir.Path + "nat/";
        TEV64vmqxcommA1::vmqxBaseSettei.SYSTEMDAT = Dir.Path + "sys/";
        Dir.WriteBytes("nat/.keep", "");
        Dir.WriteBytes("sys/.keep", "");
        Dir.WriteBytes("prog/.keep", "");
        TEV64vmqxcommC1::CurrentDirP = Dir.Path + "prog/";
        TEV64vmqxcommC1::CurrentDir = Dir.Path + "prog/";
        TEV64vmqxcommC1::maxnatnumber = 0;
        TEV64vmqxcommC2::maxnatnumber = -2;
        TEV64vmqxcommC2::NatalDataReadOnly = false;
        TEV64vmqxcommC2::UseNatalDataDir = Dir.Path + "nat/";
        TEV64vmqxcommC2::NatalDataTempPrepare(TEV64vmqxcommA1::vmqxBaseSettei.SYSTEMDAT);
    }
    void TearDown() override { TEV64vmqxcommC2::NatalDataTempEnd(); }

    /// Writes UTF-8 lines as CP932 with CR LF under nat/ and returns the full path.
    std::string WriteNat(const std::string& name, const std::vector<std::string>& lines) const
    {
        std::string bytes;
        for (const std::string& l : lines)
            bytes += rtl::ToAnsi(l) + "\r\n";
        return Dir.WriteBytes("nat/" + name, bytes);
    }
    std::string NatBytes(const std::string& name) const { return Dir.ReadBytes("nat/" + name); }

    TTempDir Dir;
};

/// A native record line in universal time, numbered so that each line differs.
inline std::string RecordLine(int i)
{
    return "19700101 000000  139.767  035.681 \"東京\",\"人" + std::to_string(i) + "\",\"\"," + std::to_string(i % 3);
}
