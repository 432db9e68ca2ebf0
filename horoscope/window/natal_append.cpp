#include "horoscope/window/natal_append.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/missing_file_texts.h"
#include "core/text_file_check.h"
#include "dialogs/birthdata/natal_format.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64nptKZ001chartnpt {

namespace {
namespace fs = std::filesystem;
constexpr int32_t MaxRecords = 10000;

// The file's lines as bytes, without their line ends; false when it cannot be read.
bool ReadRawLines(const std::string& path, std::vector<std::string>& lines)
{
    // A folder opens as a stream and then throws from inside the library.
    if (!rtl::FileExists(path)) return false;
    std::string bytes;
    if (!rtl::ReadFileBytes(path, bytes)) return false;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return true;
}

}  // namespace

std::string AppendNatalRecord(const std::string& path, const TEV64vmqxcommA1::NatalDataRecord& r, double ddu)
{
    using namespace TEV64vmqxcommC1;
    const bool csv = IsNatalCsvName(path);
    if (std::string why = NatalRecordProblem(r, csv, ddu); !why.empty()) return why;
    const std::string record = rtl::ToAnsi(csv ? NatalLineCsv(r, ddu) : NatalLineNative(r, ddu));

    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (ec) return "ファイルを確認できません: " + path;
    // A folder under the name, a read-only file, a folder that cannot be written: told as the
    // failed save it would be, before the file is read.
    if (const rtl::TUnwritable seen = rtl::UnwritableAt(path); seen != rtl::TUnwritable::None)
        return rtl::UnwritableDetail(path, seen);
    std::vector<std::string> lines;
    int32_t count = 0;
    // A device under the name (a link to one) holds no records to keep: it is written in place,
    // as a new file is.
    if (exists && !TEV64vmqxcommA1::IsTakenByOther(path)) {
        if (rtl::UnreadableAt(path) != rtl::TUnreadable::None)
            return "出生データファイル " + TEV64vmqxcommA1::InstalledPath(path) + TEV64vmqxcommA1::CannotOpenText(path) +
                   "記録は追加しません。" + TEV64vmqxcommA1::CannotOpenAdvice(path);
        TNatalFileContent content;
        try {
            content = NatalFileParse(path, ddu, csv);
        } catch (const std::exception& e) {
            return rtl::ExceptionText(e);
        }
        // A damaged file is told as the birth-data dialogs tell it, and stays as it is; an empty
        // one (a list begun by hand) takes the record.
        if (content.Fault != TNatalFileFault::None && content.Fault != TNatalFileFault::Empty)
            return NatalFileFaultText(NatalFileDamageOf(content, path), TNatalReader::Append);
        if (!content.Problems.empty()) return NatalProblemsText(content.Problems);
        if (static_cast<int32_t>(content.Records.size()) >= MaxRecords)
            return "データが10000件あるため追加できません: " + path;
        count = csv ? 0 : content.DeclaredCount;
        if (!ReadRawLines(path, lines)) return "読み込みに失敗: " + path;
        // Blank lines at the end would stand between the old records and the new one.
        while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string::npos) lines.pop_back();
    }
    if (!csv) {
        if (lines.empty()) lines.emplace_back();
        lines[0] = std::to_string(count + 1);
    }
    lines.push_back(record);

    // Written beside the file and renamed over it when whole: a failed write keeps the file as it was.
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    rtl::TUnwritable why = rtl::TUnwritable::None;
    if (rtl::WriteFileAtomic(path, bytes, &why) != 0) return rtl::UnwritableDetail(path, why);
    return {};
}

}  // namespace TEV64nptKZ001chartnpt
