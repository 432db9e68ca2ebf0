/*
 * Reads a birth-data file into BornData and maxnatnumber, with a lenient check that decides
 * whether a file counts as birth data at all. NatalDataRead runs the check and then picks the CSV
 * or native reader by the file name. Both readers go through ReadInto, which resets
 * NatalDataProblems and NatalDataDamage, parses the whole file, records its damage and copies at
 * most NatalDataMax records. The check uses DataLon and DataLat as scratch while it reads the
 * first record.
 */
#include "dialogs/birthdata/selection_files.h"

#include <algorithm>

#include "core/text_file_check.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommC1 {

// Both are reset at the start of every read, so they describe only the most recently read file.
std::vector<TNatalLineProblem> NatalDataProblems;
TNatalFileDamage NatalDataDamage;

namespace {

// The extension runs from the last dot of the name part, lower-cased for ASCII only: "b.DAT" gives
// ".dat", and a name with no dot gives an empty string.
std::string LowerExtension(const std::string& path)
{
    const std::string name = rtl::ExtractFileName(path);
    const size_t dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string{} : name.substr(dot);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

bool TextPartShape(const std::string& text)
{
    // Matches a text part such as ` "Tokyo","Taro",...`: a leading space and quote, then a ","
    // somewhere in the text.
    return text.size() >= 2 && text[0] == ' ' && text[1] == '"' && text.find("\",\"") != std::string::npos;
}

// Both forms share the reading; only how a failure shows differs between the two readers.
void ReadInto(const std::string& FileName, bool csv)
{
    NatalDataProblems.clear();
    NatalDataDamage = {};
    const std::string ext = LowerExtension(FileName);
    // Repeats the check's rejection, because the NAT and CSV readers can also be called directly,
    // without NatalDataRead.
    if (ext == ".exe" || ext == ".dll" || ext == ".bmp" || ext == ".mpg" || !rtl::FileExists(FileName)) {
        maxnatnumber = -1;
        // A folder under the name is no missing file: it is told with its cause.
        if (TEV64vmqxcommA1::IsTakenByOther(FileName)) {
            NatalDataDamage.Fault = TNatalFileFault::Unreadable;
            NatalDataDamage.Path = TEV64vmqxcommA1::InstalledPath(FileName);
        }
        return;
    }
    TNatalFileContent content;
    try {
        content = NatalFileParse(FileName, TEV64vmqxcommA1::vmqxBaseSettei.ddu, csv);
    } catch (const rtl::EInOutError& e) {
        maxnatnumber = -1;
        NatalDataProblems.push_back({0, e.what()});
        NatalDataDamage.Fault = TNatalFileFault::Unreadable;
        NatalDataDamage.Path = TEV64vmqxcommA1::InstalledPath(FileName);
        return;
    }
    // Damage is recorded before the readability test, so the dialog can report it even when
    // maxnatnumber ends at -1.
    NatalDataDamage = NatalFileDamageOf(content, FileName);
    // A sound file that fails the lenient check is no birth-data file of the dialog's.
    if (!content.Readable || (content.Fault == TNatalFileFault::None && !NatalDataFileCheck(FileName))) {
        maxnatnumber = -1;
        return;
    }
    // first(NatalDataMax) keeps the work slot at index 10000 out of the reader's reach.
    maxnatnumber = NatalRecordsInto(content.Records, std::span(BornData).first(NatalDataMax));
    NatalDataProblems = std::move(content.Problems);
}

}  // namespace

bool NatalDataFileCheck(const std::string& FileName)
{
    const std::string ext = LowerExtension(FileName);
    if (ext == ".exe" || ext == ".dll" || ext == ".bmp" || ext == ".mpg")
        return false;
    if (!rtl::FileExists(FileName))
        return false;
    rtl::TTextFile f(FileName, rtl::TIoMode::Checked);
    if (IsNatalCsvName(FileName)) {
        try {
            // For CSV, a readable first line is enough.
            f.Reset();
            (void)f.ReadLn();
            f.CloseFile();
            return true;
        } catch (const rtl::EInOutError&) {
            return false;
        }
    }
    bool readsOk = true;
    int32_t count = -1;
    std::string text;
    try {
        f.Reset();
        count = f.ReadInt();
        (void)f.ReadLn();
        // Both pairs are read only to prove that the first record's numbers parse; the values
        // themselves are discarded.
        DataLon = f.ReadFloat();
        DataLat = f.ReadFloat();
        DataLon = f.ReadFloat();
        DataLat = f.ReadFloat();
        text = f.ReadLn();
        f.CloseFile();
    } catch (const rtl::EInOutError&) {
        readsOk = false;
        text.clear();
    }
    // A failed read leaves the text empty, so the text-part shape only decides the case where
    // every read succeeded but the count was negative.
    return (readsOk && count >= 0) || TextPartShape(text);
}

void NatalDataRead(const std::string& FileName)
{
    if (!NatalDataFileCheck(FileName))
        return;
    if (IsNatalCsvName(FileName))
        NatalDataReadCSV(FileName);
    else
        NatalDataReadNAT(FileName);
}

void NatalDataReadNAT(const std::string& FileName)
{
    ReadInto(FileName, false);
}

void NatalDataReadCSV(const std::string& FileName)
{
    ReadInto(FileName, true);
}

}  // namespace TEV64vmqxcommC1
