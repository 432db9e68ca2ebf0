#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/maintenance/TEV64vmqxcommC2.h"
#include "dialogs/selection/TEV64vmqxcommC1.h"
#include "dialogs/window_driver.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"
#include "rtl/temp_dir.h"

/// The raw bytes of a file.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// A fresh installation in a temp folder, made the program folder: the base settings with the
/// system data in "sys/" and the birth data in "nat/", the common Japanese texts and the sample
/// persons of the installation data.
class TWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string settings = ReadFile(std::string(SUITE_SOURCE_DIR) + "/data/VmqxTEV64.dat");
        const size_t at = settings.find("SYS=sysTEV64/");
        ASSERT_NE(at, std::string::npos);
        settings.replace(at, 13, "SYS=sys/");
        Dir.WriteBytes("VmqxTEV64.dat", settings);
        Dir.WriteBytes("sys/langu/TEV64common.jpn",
                       ReadFile(std::string(SUITE_SOURCE_DIR) + "/data/sysTEV64/langu/TEV64common.jpn"));
        // The input dialog reads the lunar month table that the build writes into the program folder.
        Dir.WriteBytes("sys/VMSQ%B.DAT", ReadFile(std::string(SUITE_DIR) + "/sysTEV64/VMSQ%B.DAT"));
        for (const char* name : {"sample.dat", "sample.csv"})
            Dir.WriteBytes(std::string("nat/") + name,
                           ReadFile(std::string(SUITE_SOURCE_DIR) + "/data/nat/" + name));
        savedProgramFolder_ = vcl::Application->ProgramFolder;
        vcl::Application->ProgramFolder = Dir.Path;
        TEV64vmqxcommC1::CurrentDir = Dir.Path;
        TEV64vmqxcommC1::CurrentDirP = Dir.Path;
        rtl::ChDir(Dir.Path);
        TEV64vmqxcommA1::vmqxBaseSettei = {};
        (void)TEV64vmqxcommA1::VMQXsettei(TEV64vmqxcommA1::vmqxBaseSettei);

        // The units keep their state for the process; each test starts from a first call.
        TEV64vmqxcommC1::n = {};
        TEV64vmqxcommC1::sorttype = 0;
        TEV64vmqxcommC1::NatalDataViewType = false;
        TEV64vmqxcommC1::NatalFileViewType = false;
        TEV64vmqxcommC1::ColumnToSortA = 0;
        TEV64vmqxcommC1::ColumnToSortB = 0;
        TEV64vmqxcommC2::NatalDataViewType = false;
        TEV64vmqxcommC2::TempNumber = 0;
        savedInput_ = TEV64vmqxcommC2::NatalDataInput;
    }

    void TearDown() override
    {
        EXPECT_EQ(Unscripted->Unexpected, 0) << "a message or input box the test did not expect";
        TEV64vmqxcommC2::NatalDataInput = savedInput_;
        vcl::Application->OnModalBegin = nullptr;
        vcl::Application->ProgramFolder = savedProgramFolder_;
        rtl::ChDir(savedProgramFolder_);
    }

    std::string NatDir() const { return Dir.Path + "nat/"; }

    /// The lines of a CP932 text file under the folder, in UTF-8 without line ends.
    std::vector<std::string> Lines(const std::string& name) const
    {
        const std::string text = rtl::FromAnsi(Dir.ReadBytes(name));
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos)
                end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    /// Where the pictures of the windows go.
    static std::string PicturePath(const std::string& name) { return std::string(TEST_OUTPUT_DIR) + "/" + name; }

    TTempDir Dir;
    /// Answers (cancels) the boxes a test does not script itself, so none waits for a person.
    windowtest::TDialogScript Unscripted;

private:
    std::string savedProgramFolder_;
    TEV64vmqxcommC2::TNatalDataInput savedInput_;
};

/// True when the text holds the part.
inline bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
