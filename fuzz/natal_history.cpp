// The history files of the birth-data dialogs ("NatDmen.tmp" records, "NatCmen.tmp" files) and
// the last choice "NatCTemp.tmp": read, a record line chosen from the history handed over, the
// histories written and read back the same.
#include <cstdint>
#include <string>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/birthdata/handover.h"
#include "dialogs/birthdata/natal_format.h"
#include "dialogs/birthdata/selection_state.h"
#include "fuzz/fuzz_support.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TEV64vmqxcommC1;
    fuzz::CleanScratchFolder();
    const std::string folder = fuzz::ScratchFolder().string() + "/";
    CurrentDirP = folder;
    TEV64vmqxcommA1::vmqxBaseSettei.NATALDATA = folder;
    TEV64vmqxcommA1::vmqxBaseSettei.NATALMEMRint = 0;

    const std::string records = fuzz::WriteInput(RecordHistoryFileName, data, size);
    fuzz::WriteInput(FileHistoryFileName, data, size);
    fuzz::WriteInput(LastChoiceFileName, data, size);
    const TNatalHistory h = NatalHistoryRead(records);

    // What the program does with the lines: the choice of one record line.
    for (const std::string& line : h) {
        TEV64vmqxcommA1::NatalDataRecord r;
        const bool isRecord = !line.empty() && ParseNatalLineNative(line, 0.0, r).empty();
        TNotWritten notWritten;
        FUZZ_CHECK(NatalDataHistoryChoice(line, &notWritten) == isRecord);
        // A line with bytes the code page does not define comes back with "?" in their place.
        if (!isRecord || rtl::FromAnsi(rtl::ToAnsi(line)) != line) continue;
        // Recorded, or told: in the scratch folder every write can be made.
        FUZZ_CHECK(notWritten.Text().empty());
        FUZZ_CHECK(NatalHistoryRead(records)[0] == line);
        const auto handed = rtl::ReadAllLines(folder + HandOverFileName, rtl::TIoMode::Checked);
        FUZZ_CHECK(handed.size() == 1 && handed[0] == line);
        break;
    }

    // The last choice: an existing file, or none and no line.
    const TEV64vmqxcommA1::NatCois c = NatalDataFileChoisRead();
    if (c.DFileName.empty()) FUZZ_CHECK(c.DlistIndex == -1);
    else FUZZ_CHECK(rtl::FileExists(c.DDirectory + c.DFileName));

    // A history of lines the code page can write reads back the same.
    TNatalHistory clean = h;
    for (std::string& line : clean)
        if (rtl::FromAnsi(rtl::ToAnsi(line)) != line || line.find_first_of("\r\n") != std::string::npos) line.clear();
    const std::string copy = folder + "history_copy.tmp";
    FUZZ_CHECK(NatalHistoryWrite(copy, clean));
    FUZZ_CHECK(NatalHistoryRead(copy) == clean);
    return 0;
}
