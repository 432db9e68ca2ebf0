#include "dialogs/birthdata/handover.h"

#include <algorithm>

#include "core/hand_over_file.h"
#include "dialogs/birthdata/natal_format.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommC1 {

namespace {

std::string InProgramFolder(const char* name)
{
    return rtl::IncludeTrailingSlash(CurrentDirP) + name;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += rtl::ToAnsi(line) + "\r\n";
    return rtl::WriteFileAtomic(path, bytes) == 0;
}

/// Writes the hand-over file anew. One there that the programs cannot read (they name it) is
/// first moved aside, so that its bytes stay; when it cannot be moved the choice is not written,
/// as a failed write loses it.
void WriteHandOver(const std::vector<std::string>& lines)
{
    const std::string path = InProgramFolder(HandOverFileName);
    if (!TEV64vmqxcommA1::SetDamagedHandOverAside(path, TEV64vmqxcommA1::THandOverKind::Persons,
                                                  TEV64vmqxcommA1::vmqxBaseSettei.ddu))
        return;
    WriteLines(path, lines);
}

void PushRecordHistory(const std::string& line, bool onlyWhenPresent)
{
    const std::string path = InProgramFolder(RecordHistoryFileName);
    if (onlyWhenPresent && !rtl::FileExists(path))
        return;
    TNatalHistory h = NatalHistoryRead(path);
    NatalHistoryUpdate(h, line);
    NatalHistoryWrite(path, h);
}

}  // namespace

void NatalHistoryUpdate(TNatalHistory& lines, const std::string& e)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == e) {
            for (size_t k = i; k + 1 < lines.size(); ++k)
                lines[k] = lines[k + 1];
        }
    }
    for (size_t k = lines.size() - 1; k > 0; --k)
        lines[k] = lines[k - 1];
    lines[0] = e;
}

TNatalHistory NatalHistoryRead(const std::string& path)
{
    TNatalHistory h{};
    std::vector<std::string> lines;
    try {
        lines = rtl::ReadAllLines(path, rtl::TIoMode::Checked);
    } catch (const rtl::EInOutError&) {
        return h;
    }
    for (size_t i = 0; i < h.size() && i < lines.size(); ++i)
        h[i] = lines[i];
    return h;
}

bool NatalHistoryWrite(const std::string& path, const TNatalHistory& lines)
{
    return WriteLines(path, std::vector<std::string>(lines.begin(), lines.end()));
}

std::vector<int32_t> NatalDataChosenLines(std::vector<int32_t> selected, int32_t currentLine, int32_t fastCois,
                                          int32_t recordCount)
{
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    if (selected.empty() && fastCois == 0 && currentLine >= 0)
        selected.push_back(currentLine);
    std::vector<int32_t> chosen;
    for (const int32_t j : selected)
        if (j >= 0 && j < recordCount && j < NatalDataMax)
            chosen.push_back(j);
    return chosen;
}

bool NatalDataHandOver(const std::vector<int32_t>& lines)
{
    const double ddu = TEV64vmqxcommA1::vmqxBaseSettei.ddu;
    std::vector<std::string> out;
    for (const int32_t j : lines)
        if (j >= 0 && j < maxnatnumber && j < NatalDataMax)
            out.push_back(NatalLineNative(BornData[j], ddu));
    if (out.empty())
        return false;
    WriteHandOver(out);
    if (out.size() == 1)
        PushRecordHistory(out[0], false);
    return true;
}

bool NatalDataHistoryChoice(const std::string& text)
{
    NatalDataRecord probe;
    if (text.empty() || !ParseNatalLineNative(text, 0.0, probe).empty())
        return false;
    WriteHandOver({text});
    PushRecordHistory(text, true);
    return true;
}

int32_t NatalDataFileChoisWrite(const std::string& path, int32_t index)
{
    const std::string normal = rtl::NormalizePath(path);
    std::string folder = rtl::ExtractFilePath(normal);
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    WriteLines(InProgramFolder(LastChoiceFileName), {folder, rtl::ExtractFileName(normal), rtl::IntToStr(index)});
    const std::string historyPath = InProgramFolder(FileHistoryFileName);
    TNatalHistory h = NatalHistoryRead(historyPath);
    NatalHistoryUpdate(h, path);
    NatalHistoryWrite(historyPath, h);
    return 0;
}

NatCois NatalDataFileChoisRead()
{
    const TEV64vmqxcommA1::UvmqxBaseSettei& s = TEV64vmqxcommA1::vmqxBaseSettei;
    NatCois c{s.NATALDATA, {}, -1};
    const std::string lastPath = InProgramFolder(LastChoiceFileName);
    if (rtl::FileExists(lastPath)) {
        try {
            const std::vector<std::string> lines = rtl::ReadAllLines(lastPath, rtl::TIoMode::Checked);
            int32_t index = -1;
            if (lines.size() >= 3 && rtl::TryStrToInt(lines[2], index))
                c = NatCois{lines[0], lines[1], index};
        } catch (const rtl::EInOutError&) {
            c = NatCois{s.NATALDATA, {}, -1};
        }
    }
    c.DDirectory = rtl::IncludeTrailingSlash(c.DDirectory);
    if (!rtl::FileExists(c.DDirectory + c.DFileName) || c.DFileName.empty()) {
        c.DDirectory = rtl::IncludeTrailingSlash(s.NATALDATA);
        if (c.DFileName.empty() || !rtl::FileExists(c.DDirectory + c.DFileName))
            c.DFileName.clear();
    }
    if (s.NATALMEMRint == 1) {
        c.DFileName.clear();
        c.DlistIndex = -1;
    }
    if (c.DFileName.empty() || !rtl::FileExists(c.DDirectory + c.DFileName)) {
        c.DFileName.clear();
        c.DlistIndex = -1;
    }
    return c;
}

}  // namespace TEV64vmqxcommC1
