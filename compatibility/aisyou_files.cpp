#include "compatibility/aisyou_files.h"

#include <algorithm>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "core/calendar.h"
#include "core/coordinates.h"
#include "core/hand_over_file.h"
#include "core/hand_over_line.h"
#include "core/home_place.h"
#include "core/missing_file_texts.h"
#include "core/zone_change.h"
#include "dialogs/date_entry.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"
#include "core/text_file_check.h"

namespace TEV64aisyou1 {

using TEV64vmqxcommA1::NatalDataRecord;

std::string ProgramFolder;
TEV64vmqxcommA1::LanguageDataString CommonLanguage;
TEV64vmqxcommA1::LanguageDataString AisyouLanguage;
std::array<std::string, SetteiCount> AisyouNames = {"設定0", "設定1", "設定2", "設定3", "設定4",
                                                    "設定5", "設定6", "設定7", "設定8", "設定9"};

namespace {

constexpr int64_t MaxColour = 0xFFFFFF;

/// The installation's Japanese texts of the program, as langu/TEV64aisyou.jpn ships them: they
/// stand in for the entries of a language file that is missing or could not be read.
struct TAisyouFixedText {
    int16_t Entry;
    const char* Text;
};
constexpr TAisyouFixedText AisyouFixedTexts[] = {
    {0, "相性チャート"},
    {1, "印 刷"},
    {2, "出生Ａ変更"},
    {3, "出生Ｂ変更"},
    {4, "基本設定"},
    {5, "Ｖesmiroth QJ 相性座相"},
    {6, "座相許容度"},
    {7, "ワイド"},
    {8, "タイト"},
    {11, "度数による相性"},
    {12, "星座宮による相性"},
    {13, "出生Ａ"},
    {14, "出生Ｂ"},
    {16, "金星の座相"},
    {18, "共通部品 "},
    {19, "相性座相"},
    {20, "占星術相性プログラム"},
    {21, "相性座相"},
    {22, "相性ハーフサム"},
    {23, "設定"},
    {24, "表示色設定"},
    {25, "ハーモ数"},
    {26, "許容度"},
    {27, "ハーフサム"},
    {28, "座相許容度"},
    {29, "白"},
    {30, "黒"},
    {31, "その他"},
    {32, "背景色"},
    {33, "線色"},
    {34, "数値色"},
    {35, "星座宮色"},
    {36, "感受点色"},
    {37, "ドラッグで色を設定"},
    {38, "吉軸色"},
    {39, "凶軸色"},
    {40, "読込"},
    {41, "記憶"},
    {42, "相性上昇点"},
    {43, "上昇点からの相性"},
    {44, "方位による相性"},
    {45, "座興相性"},
    {108, "財運"},
    {109, "点"},
    {110, "性愛運"},
    {111, "合計"},
    {112, "対向軸　"},
    {113, "合軸　"},
    {114, "恋愛相性"},
    {115, "結婚相性"},
    {116, "情熱相性"},
    {117, "引き合い"},
    {118, "刺激し合う"},
    {119, "強く惹かれ合う"},
    {120, "心が通じ合う"},
    {121, "調和が取れる"},
    {122, "Ｂが支える"},
    {123, "Ａが支える"},
    {124, "新鮮な刺激"},
    {125, "夢を分かち合う"},
    {126, "情熱的"},
    {396, "設定ファイルがありません。初期設定を使います。"},
};

void Show(const std::string& text)
{
    if (!text.empty() && ShowAisyouMessage != nullptr) ShowAisyouMessage(text);
}

std::string SystemFolder() { return rtl::IncludeTrailingSlash(BaseSettei.SYSTEMDAT); }

std::array<std::string, SetteiCount> DefaultNames()
{
    std::array<std::string, SetteiCount> names;
    for (int32_t i = 0; i < SetteiCount; ++i) names[static_cast<size_t>(i)] = "設定" + rtl::IntToStr(i);
    return names;
}

// Reads a whole file as its bytes; the code of a failure (0 on success).
int32_t ReadBytes(const std::string& path, std::string& bytes)
{
    // A folder under the name opens as a stream and then throws from inside the library.
    if (TEV64vmqxcommA1::IsTakenByOther(path)) return rtl::ioerr::AccessDenied;
    std::string data;
    if (!rtl::ReadFileBytes(path, data)) {
        if (!rtl::FileExists(path)) return rtl::ioerr::FileNotFound;
        switch (rtl::UnreadableAt(path)) {
        case rtl::TUnreadable::NoPermission: return rtl::ioerr::AccessDenied;
        case rtl::TUnreadable::TooLarge: return rtl::ioerr::NoSensibleSize;
        default: return rtl::ioerr::ReadFault;
        }
    }
    bytes = std::move(data);
    return 0;
}

// The first line of a text, without its line end.
std::string_view FirstLine(std::string_view text)
{
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> Tokens(std::string_view text)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

bool ReadColour(std::string_view token, int32_t& colour)
{
    int64_t v = 0;
    if (!rtl::TryStrToInt64(token, v) || v < 0 || v > MaxColour) return false;
    colour = static_cast<int32_t>(v);
    return true;
}

bool ReadNumber(const std::vector<std::string_view>& tokens, double& value)
{
    double v = 0;
    if (tokens.empty() || !rtl::TryStrToFloat(tokens[0], v) || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// Place, name, remark and sex from the text after the four numbers of a person line: the place
// follows the first double quote, each text ends at "," and the remark at ",; the sex digit
// comes right after the remark's closing quote and comma.
void PersonTexts(std::string_view rest, NatalDataRecord& r)
{
    const size_t open = rest.find('"');
    if (open == std::string_view::npos) return;
    const size_t placeEnd = rest.find("\",\"", open + 1);
    if (placeEnd == std::string_view::npos) return;
    const size_t nameEnd = rest.find("\",\"", placeEnd + 3);
    if (nameEnd == std::string_view::npos) return;
    const size_t remarkEnd = rest.find("\",", nameEnd + 3);
    if (remarkEnd == std::string_view::npos) return;
    r.Dnat = std::string(rest.substr(open + 1, placeEnd - open - 1));
    r.Dnam = std::string(rest.substr(placeEnd + 3, nameEnd - placeEnd - 3));
    r.Dnay = std::string(rest.substr(nameEnd + 3, remarkEnd - nameEnd - 3));
    const char sex = remarkEnd + 2 < rest.size() ? rest[remarkEnd + 2] : '\0';
    r.Dsex = (sex >= '0' && sex <= '2') ? sex - '0' : 0;
}

std::string IntsLine(const char* tag, std::initializer_list<int32_t> values)
{
    std::string s = std::string(tag) + " ";
    for (const int32_t v : values) {
        const std::string n = rtl::IntToStr(v);
        s += std::string(n.size() < 12 ? 12 - n.size() : 0, ' ') + n;
    }
    return s;
}

std::string RealLine(const char* tag, double v) { return std::string(tag) + " " + rtl::FormatFloat("0.00", v); }

// The half-sum harmonic and orb have no fixed number of decimals: two where they hold the value,
// else every digit, so that a set saved with a harmonic of 0.001 does not come back as 0. The
// choice is made on the value the general text reads back as, so that saving a set read from
// such a line writes the same line again.
std::string ExactLine(const char* tag, double v)
{
    const std::string general = rtl::FloatToStr(v);
    double value = v;
    (void)rtl::TryStrToFloat(general, value);
    const std::string fixed = rtl::FormatFloat("0.00", value);
    double back = 0;
    const bool same = std::fabs(value) < 1e15 && rtl::TryStrToFloat(fixed, back) && back == value;
    return std::string(tag) + " " + (same ? fixed : general);
}

}  // namespace

int32_t AisyouLanguageRead()
{
    std::vector<std::string> unread;
    return AisyouLanguageRead(unread);
}

int32_t AisyouLanguageRead(std::vector<std::string>& unread)
{
    unread.clear();
    const std::string folder = SystemFolder() + "langu/";
    const std::string common = folder + "TEV64common." + BaseSettei.LANGUAGES;
    const std::string own = folder + "TEV64aisyou." + BaseSettei.LANGUAGES;
    const int32_t c = TEV64vmqxcommA1::LanguageDataRead(common, CommonLanguage);
    const int32_t a = TEV64vmqxcommA1::LanguageDataRead(own, AisyouLanguage);
    if (c != 0) unread.push_back(common);
    if (a != 0) {
        unread.push_back(own);
        // The charts' headings and score lines come from these texts: without them the charts
        // would stand with numbers and no words.
        for (const TAisyouFixedText& t : AisyouFixedTexts) {
            std::string& entry = AisyouLanguage[static_cast<size_t>(t.Entry)];
            if (entry.empty()) entry = t.Text;
        }
    }
    return c == 0 && a == 0 ? 0 : 1;
}

std::string AisyouText(int32_t n)
{
    if (n < 0 || n >= static_cast<int32_t>(AisyouLanguage.size())) return {};
    return AisyouLanguage[static_cast<size_t>(n)];
}

// ---- persons -------------------------------------------------------------------------------

std::string PersonFilePath(const std::string& folder, const std::string& fileName)
{
    const std::string dir = rtl::IncludeTrailingSlash(folder);
    // A folder under the name is no missing file: it is read, fails and is named.
    if (TEV64vmqxcommA1::IsAnythingAt(dir + fileName)) return dir + fileName;
    return dir + HandOverFile;
}

namespace {

/// The person of no file: today and now at the home place of the installation.
NatalDataRecord FreshPerson(double today, double now)
{
    NatalDataRecord fresh;
    fresh.Dymd = today;
    fresh.Dhms = now;
    TEV64vmqxcommA1::TakeHomePlace(fresh);
    return fresh;
}

}  // namespace

int32_t NatDTempRead(const std::string& path, double zone, double today, double now, NatalDataRecord& person)
{
    std::string line;
    if (rtl::FileExists(path)) {
        const std::vector<std::string> lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
        (void)rtl::IOResult();
        if (!lines.empty()) line = lines[0];
    }
    return PersonLineRead(line, zone, today, now, person);
}

int32_t PersonLineRead(const std::string& line, double zone, double today, double now, NatalDataRecord& person)
{
    const NatalDataRecord fresh = FreshPerson(today, now);
    if (rtl::TrimView(line).empty()) {
        person = fresh;
        return PersonFileNoLine;
    }
    // Four numbers separated by blanks, then the quoted texts.
    size_t pos = 0;
    const std::array<double, 4> v = TEV64vmqxcommA1::HandOverNumbers(line, pos);
    if (!TEV64vmqxcommA1::IsPackedCalendarMoment(v[0], v[1]) || !TEV64vmqxcommA1::IsLongitude(v[2]) ||
        !TEV64vmqxcommA1::IsLatitude(v[3])) {
        person = fresh;
        return PersonFileBadValue;
    }
    NatalDataRecord r;
    PersonTexts(std::string_view(line).substr(pos), r);
    double y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const double ut = TEV64vmqxcommA1::DYDTtoJuliandays(v[0], v[1], 0, 0);
    TEV64vmqxcommA1::JuliandaystoDYDT(ut, zone, 0, y, mo, d, h, mi, s, r.Dymd, r.Dhms);
    // The last day of year 9999 in universal time is already year 10000 east of Greenwich.
    if (!TEV64vmqxcommA1::IsPackedMomentSize(r.Dymd, r.Dhms)) {
        person = fresh;
        return PersonFileBadValue;
    }
    r.Dlon = v[2];
    r.Dlat = v[3];
    person = r;
    return PersonFileRead;
}

namespace {

/// The person of the file at path, a file that cannot be taken named (when tell) with the buttons
/// that choose the persons taken from it.
NatalDataRecord PersonRead(const std::string& path, const std::string& buttons, bool tell)
{
    double today = 0, now = 0;
    AisyouNow(today, now);
    // A file that is there but cannot be taken is named; the person is then the one of no file.
    namespace A1 = TEV64vmqxcommA1;
    A1::THandOverCheck check = A1::CheckHandOverFile(path, A1::THandOverKind::Persons, Zone);
    NatalDataRecord person = FreshPerson(today, now);
    if (!A1::IsHandOverDamage(check.Fault) && NatDTempRead(path, Zone, today, now, person) == PersonFileBadValue)
        check.Fault = A1::THandOverFault::Impossible;
    if (tell && A1::IsHandOverDamage(check.Fault))
        Show(A1::HandOverFaultText(check, A1::THandOverKind::Persons,
                                   {"現在の日時で始めます。", buttons + "で人物を選び直してください。"}));
    return person;
}

const char* ButtonOf(const std::string& fileName)
{
    return fileName == PersonBFile ? "「出生Ｂ変更」" : "「出生Ａ変更」";
}

}  // namespace

NatalDataRecord NatDTempRead(const std::string& fileName)
{
    return PersonRead(PersonFilePath(ProgramFolder, fileName), ButtonOf(fileName), true);
}

void StartPersonsRead(NatalDataRecord& a, NatalDataRecord& b)
{
    const std::string pathA = PersonFilePath(ProgramFolder, PersonAFile);
    const std::string pathB = PersonFilePath(ProgramFolder, PersonBFile);
    // Both persons from the one hand-over file: what is wrong with it is told once.
    const bool shared = pathA == pathB;
    const std::string buttonsA = shared ? std::string(ButtonOf(PersonAFile)) + ButtonOf(PersonBFile) : ButtonOf(PersonAFile);
    a = PersonRead(pathA, buttonsA, true);
    b = PersonRead(pathB, ButtonOf(PersonBFile), !shared);
}

bool ChosenPersonRead(std::string_view line, int32_t which, NatalDataRecord& person)
{
    namespace A1 = TEV64vmqxcommA1;
    double today = 0, now = 0;
    AisyouNow(today, now);
    A1::THandOverCheck check;
    check.Path = A1::InstalledPath(rtl::IncludeTrailingSlash(ProgramFolder) + HandOverFile);
    check.Fault = A1::HandOverBytesFault(std::string(line) + "\r\n", A1::THandOverKind::Persons, Zone, check.Line);
    // (the code page's text, as the file holds it)
    NatalDataRecord read;
    if (!A1::IsHandOverDamage(check.Fault) &&
        PersonLineRead(rtl::FromAnsi(line), Zone, today, now, read) != PersonFileRead)
        check.Fault = A1::THandOverFault::Impossible;
    if (A1::IsHandOverDamage(check.Fault)) {
        const std::string button = which == 1 ? "出生Ｂ変更" : "出生Ａ変更";
        Show(A1::HandOverFaultText(check, A1::THandOverKind::Persons,
                                   {"人物は前のままです。", "「" + button + "」で人物を選び直してください。"}));
        return false;
    }
    person = read;
    return true;
}

void AisyouNow(double& today, double& now) { TEV64vmqxcommA1::PresentZoneMoment(Zone, today, now); }

std::string FileStepMessage(const TFileStep& step)
{
    if (step.Code == 0) return {};
    if (step.Code == PersonFileHeldBack)
        return TEV64vmqxcommA1::HandOverHeldBackText(step.Path, TEV64vmqxcommA1::THandOverKind::Persons);
    if (step.Code == HandOverEmpty) return "引き継ぎファイル " + step.Path + " に人物がありません。人物は変わりません。";
    if (step.Reading)
        return "ファイル " + step.Path + " を読めませんでした（" + rtl::IoErrorText(step.Code) + "）。";
    return AisyouWriteFailedMessage(step.Path, step.Code);
}

TFileStep HandOverKeep(const std::string& folder, THandOverKeep& keep)
{
    keep = THandOverKeep{};
    const std::string dir = rtl::IncludeTrailingSlash(folder);
    const std::string handOver = dir + HandOverFile;
    if (!rtl::FileExists(handOver)) return {};
    std::string bytes;
    if (const int32_t e = ReadBytes(handOver, bytes); e != 0) return {e, handOver, true};
    // The copy on disk is for another program, should this one end before the hand-over is back
    // (the full horoscope puts it back). Where it cannot be written (a folder the user may not
    // write, where the dialog cannot write the hand-over file either), the bytes held here serve.
    const std::string kept = dir + HandOverKeptFile;
    keep.CopyWritten = rtl::WriteFileAtomic(rtl::ResolvePathForWrite(kept), bytes) == 0;
    keep.Kept = true;
    keep.Bytes = std::move(bytes);
    return {};
}

TFileStep HandOverRestore(const std::string& folder, const THandOverKeep& keep)
{
    if (!keep.Kept) return {};
    const std::string dir = rtl::IncludeTrailingSlash(folder);
    const std::string handOver = dir + HandOverFile;
    // A hand-over the dialog could not write holds its bytes still: nothing to write back.
    std::string now;
    const bool unchanged = rtl::FileExists(handOver) && ReadBytes(handOver, now) == 0 && now == keep.Bytes;
    if (!unchanged) {
        if (const int32_t e = rtl::WriteFileAtomic(rtl::ResolvePathForWrite(handOver), keep.Bytes); e != 0)
            return {e, handOver, false};
    }
    // The copy has served: left behind, another program could later put it back over a newer choice.
    if (keep.CopyWritten) (void)rtl::DeleteFile(dir + HandOverKeptFile);
    return {};
}

TFileStep PersonFileWrite(const std::string& folder, const std::string& personFile, std::string_view chosen)
{
    const std::string dir = rtl::IncludeTrailingSlash(folder);
    const std::string_view line = FirstLine(chosen);
    if (rtl::TrimView(line).empty()) return {HandOverEmpty, dir + HandOverFile, true};
    const std::string target = dir + personFile;
    // The person file is written anew: one that could not be read keeps its bytes aside.
    if (!TEV64vmqxcommA1::SetDamagedHandOverAside(target, TEV64vmqxcommA1::THandOverKind::Persons, Zone))
        return {PersonFileHeldBack, target, false};
    if (const int32_t e = rtl::WriteFileAtomic(rtl::ResolvePathForWrite(target), std::string(line) + "\r\n"); e != 0)
        return {e, target, false};
    return {};
}

std::array<bool, 2> PersonOnlyInMemory{};

void KeepPersonsOnlyInMemory(const std::array<NatalDataRecord, 2>& before, double zoneBefore)
{
    for (size_t p = 0; p < before.size(); ++p) {
        if (!PersonOnlyInMemory[p]) continue;
        NatalDataRecord person = before[p];
        TEV64vmqxcommA1::MoveToZone(person, zoneBefore, Zone, 0);
        (p == 0 ? PersonA : PersonB) = person;
    }
}

int32_t AisyouPersonChoose(int32_t person, const std::function<std::optional<std::string>()>& choose,
                           const std::function<bool()>& take)
{
    const std::string folder = rtl::IncludeTrailingSlash(ProgramFolder);
    const std::string personFile = person == 0 ? PersonAFile : PersonBFile;
    THandOverKeep keep;
    if (const TFileStep k = HandOverKeep(folder, keep); k.Code != 0) {
        Show(FileStepMessage(k));
        return PersonChoiceFailed;
    }
    std::optional<std::string> chosen;
    try {
        chosen = choose();
    } catch (...) {
        // The dialog failed part-way: the suite's hand-over file still goes back to what it held.
        Show(FileStepMessage(HandOverRestore(folder, keep)));
        throw;
    }
    // The person is the one the dialog chose, held in memory: never a file read back, which
    // may be another's where it could not be written.
    const std::string_view line = chosen ? FirstLine(*chosen) : std::string_view();
    NatalDataRecord taken;
    const bool hasLine = chosen && !rtl::TrimView(line).empty();
    if (chosen && !hasLine) Show(FileStepMessage({HandOverEmpty, folder + HandOverFile, true}));
    const bool readable = hasLine && ChosenPersonRead(line, person, taken);
    // The person file as it was, to go back to when the charts refuse the new person.
    std::string personBefore;
    const bool personFileWas = readable && ReadBytes(folder + personFile, personBefore) == 0;
    // The person file serves the next start; the choice stands where it cannot be written.
    const TFileStep written = readable ? PersonFileWrite(folder, personFile, line) : TFileStep{};
    Show(FileStepMessage(written));
    const TFileStep restored = HandOverRestore(folder, keep);
    Show(FileStepMessage(restored));
    if (!chosen) return restored.Code == 0 ? PersonNotChosen : PersonChoiceFailed;
    if (!readable) return PersonChoiceFailed;
    NatalDataRecord& target = person == 0 ? PersonA : PersonB;
    const NatalDataRecord before = target;
    target = taken;
    if (!take || take()) {
        PersonOnlyInMemory[static_cast<size_t>(person)] = written.Code != 0;
        return PersonChosen;
    }
    target = before;
    if (written.Code != 0) return PersonRefused;  // the person file was not changed
    const std::string path = rtl::ResolvePathForWrite(folder + personFile);
    if (personFileWas) {
        if (const int32_t e = rtl::WriteFileAtomic(path, personBefore); e != 0)
            Show(FileStepMessage({e, folder + personFile, false}));
    } else {
        (void)rtl::DeleteFile(folder + personFile);
    }
    return PersonRefused;
}

// ---- settings sets -------------------------------------------------------------------------

std::string AisyouSetteiPath(int32_t set)
{
    // Characters 2 and 3 of the decimal text of 100 + set: "00" to "09".
    return SystemFolder() + "aisyou" + rtl::IntToStr(100 + set).substr(1, 2) + ".ivm";
}

std::string AisyouNamesPath() { return SystemFolder() + SetNamesFile; }

std::vector<std::string> AisyouSetteiLines(const TAisyouSettings& s)
{
    const auto& c = s.AspectColor;
    return {
        IntsLine("CAW:=", {c[0][0], c[1][0], c[2][0], c[3][0], c[4][0], c[5][0], c[6][0]}),
        IntsLine("CAT:=", {c[0][1], c[1][1], c[2][1], c[3][1], c[4][1], c[5][1], c[6][1]}),
        IntsLine("CBA:=", {s.BackColor}),
        IntsLine("CLI:=", {s.LineColor}),
        IntsLine("CPL:=", {s.PointColor}),
        IntsLine("CSI:=", {s.SignColor}),
        IntsLine("CVA:=", {s.ValueColor}),
        IntsLine("CBN:=", {s.GoodColor}),
        IntsLine("CMA:=", {s.BadColor}),
        RealLine("OOA:=", s.WideOrb),
        RealLine("OOB:=", s.TightOrb),
        ExactLine("DGT:=", s.HalfSumHarmonic),
        ExactLine("SIS:=", s.HalfSumOrb),
    };
}

namespace {

// The keys of a set as AisyouSetteiLines writes them; the half-sum keys also read under their
// older names.
const std::vector<TEV64vmqxcommA1::TLineKey> SetteiKeys = {
    {"CAW:="}, {"CAT:="}, {"CBA:="}, {"CLI:="}, {"CPL:="}, {"CSI:="}, {"CVA:="},
    {"CBN:="}, {"CMA:="}, {"OOA:="}, {"OOB:="}, {"DGT:=", "HHN:="}, {"SIS:=", "HOB:="},
};

}  // namespace

TSetteiRead AisyouSetteiParse(const std::vector<std::string>& lines, TAisyouSettings& settings)
{
    TSetteiRead result;
    TAisyouSettings s = settings;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::string_view tag = line.substr(0, 5);
        const std::vector<std::string_view> t = Tokens(line.substr(tag.size()));
        bool ok = true;
        if (tag == "CAW:=" || tag == "CAT:=") {
            const size_t band = tag == "CAW:=" ? 0 : 1;
            std::array<int32_t, 7> v{};
            ok = t.size() >= v.size();
            for (size_t a = 0; ok && a < v.size(); ++a) ok = ReadColour(t[a], v[a]);
            if (ok)
                for (size_t a = 0; a < v.size(); ++a) s.AspectColor[a][band] = v[a];
        } else if (tag == "CBA:=" || tag == "CLI:=" || tag == "CPL:=" || tag == "CSI:=" || tag == "CVA:=" ||
                   tag == "CBN:=" || tag == "CMA:=") {
            int32_t* field = tag == "CBA:=" ? &s.BackColor
                             : tag == "CLI:=" ? &s.LineColor
                             : tag == "CPL:=" ? &s.PointColor
                             : tag == "CSI:=" ? &s.SignColor
                             : tag == "CVA:=" ? &s.ValueColor
                             : tag == "CBN:=" ? &s.GoodColor
                                              : &s.BadColor;
            ok = !t.empty() && ReadColour(t[0], *field);
        } else if (tag == "OOA:=") {
            ok = ReadNumber(t, s.WideOrb);
        } else if (tag == "OOB:=") {
            ok = ReadNumber(t, s.TightOrb);
        } else if (tag == "SIS:=" || tag == "HOB:=") {
            ok = ReadNumber(t, s.HalfSumOrb);
        } else if (tag == "DGT:=" || tag == "HHN:=") {
            double h = 0;
            ok = ReadNumber(t, h);
            if (ok && !SetHalfSumHarmonic(s, h)) result.HarmonicRefused = true;
        }
        if (!ok) {
            result.BadLine = static_cast<int32_t>(i + 1);
            return result;  // nothing taken
        }
    }
    // Each key of the writer's lines once: a key missing or given twice is told.
    namespace A1 = TEV64vmqxcommA1;
    const std::vector<std::string_view> lineViews(lines.begin(), lines.end());
    const A1::TKeyFaults faults = A1::KeyFaults(A1::LineKeys(lineViews, 5), SetteiKeys);
    result.MissingKeys = faults.Missing;
    for (const A1::TRepeatedKey& r : faults.Repeated) result.RepeatedKeys.push_back(r.Key);
    settings = s;
    result.Found = true;
    return result;
}

TSetteiRead AisyouSetteiRead(int32_t set)
{
    const std::string path = AisyouSetteiPath(set);
    TSetteiRead result;
    std::string bytes;
    const TEV64vmqxcommA1::TTextFileState state = TEV64vmqxcommA1::TextFileState(path, bytes);
    if (state == TEV64vmqxcommA1::TTextFileState::Missing) {
        result.Message = AisyouText(396);
        Show(result.Message);
        AisyouSetteiDefault();
        return result;
    }
    // A folder under the name, or bytes no writer of the set leaves, change nothing.
    if (state == TEV64vmqxcommA1::TTextFileState::Unreadable) {
        result.Message = "設定ファイル " + path + TEV64vmqxcommA1::CannotOpenText(path) + "設定は変わりません。" +
                         TEV64vmqxcommA1::CannotOpenAdvice(path);
        Show(result.Message);
        return result;
    }
    if (const std::string cause = TEV64vmqxcommA1::TextDamageCause(bytes); !cause.empty()) {
        result.Message = "設定ファイル " + path + " を読めませんでした（" + cause + "）。設定は変わりません。";
        Show(result.Message);
        return result;
    }
    const std::vector<std::string> lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
    if (const int32_t e = rtl::IOResult(); e != 0) {
        result.Message = "設定ファイル " + path + " を読めませんでした（" + rtl::IoErrorText(e) + "）。設定は変わりません。";
        Show(result.Message);
        return result;
    }
    result = AisyouSetteiParse(lines, AisyouSettings);
    if (result.BadLine != 0)
        result.Message = "設定ファイル " + path + " の " + rtl::IntToStr(result.BadLine) +
                         " 行目の値が正しくないため、読み込みませんでした。設定は変わりません。";
    else if (result.HarmonicRefused)
        result.Message = "設定ファイル " + path + " のハーモ数が 0 以下のため、ハーモ数は前の値のままです。";
    // A set the program did not write whole: what it lacks and what it gives twice is named.
    if (result.BadLine == 0 && (!result.MissingKeys.empty() || !result.RepeatedKeys.empty())) {
        namespace A1 = TEV64vmqxcommA1;
        A1::TKeyFaults faults;
        faults.Missing = result.MissingKeys;
        for (const std::string& k : result.RepeatedKeys) faults.Repeated.push_back({k, 1});
        const std::string text = "設定ファイル " + A1::InstalledPath(path) + " " +
                                 A1::KeyFaultsText(faults, "その設定は前の値のままです") +
                                 "。「記憶」で保存し直してください。";
        result.Message = result.Message.empty() ? text : result.Message + text;
    }
    Show(result.Message);
    return result;
}

int32_t AisyouSetteiWrite(int32_t set)
{
    const std::string path = AisyouSetteiPath(set);
    try {
        rtl::WriteAllLinesAtomic(path, AisyouSetteiLines(AisyouSettings));
    } catch (const rtl::EInOutError& e) {
        const int32_t code = e.ErrorCode != 0 ? e.ErrorCode : rtl::ioerr::DiskWriteError;
        Show(AisyouWriteFailedMessage(path, code));
        return code;
    }
    return 0;
}

void AisyouSetteiDefault() { AisyouSettings = TAisyouSettings{}; }

void AisyouSetteiWhite(TAisyouSettings& s)
{
    s.WideOrb = 6;
    s.TightOrb = 3;
    s.HalfSumHarmonic = 8;
    s.HalfSumOrb = 1;
    s.BackColor = 0xFFFFFF;
    s.LineColor = 0x000000;
    s.PointColor = 0x800000;
    s.SignColor = 0x008000;
    s.ValueColor = 0x000000;
    s.GoodColor = 0x0000FF;
    s.BadColor = 0x008000;
    constexpr std::array<int32_t, 7> aspect = {0x000000, 0x0000FF, 0x0000FF, 0xFF0000, 0x0000FF, 0xFF0000, 0xFF0000};
    for (size_t a = 0; a < aspect.size(); ++a) s.AspectColor[a] = {aspect[a], aspect[a]};
}

void AisyouSetteiWhite() { AisyouSetteiWhite(AisyouSettings); }

void AisyouNameRead()
{
    namespace A1 = TEV64vmqxcommA1;
    const std::string path = AisyouNamesPath();
    std::string bytes;
    const A1::TTextFileState state = A1::TextFileState(path, bytes);
    if (state == A1::TTextFileState::Missing) {
        AisyouNames = DefaultNames();
        return;
    }
    // A folder under the name, or bytes no writer of the names leaves, give the built-in names,
    // and the file is named with its cause; none of its lines becomes a name.
    const std::string file = "設定の名前のファイル " + path;
    const std::string standIn = "名前は 設定0～設定" + rtl::IntToStr(SetteiCount - 1) + " にしました。";
    if (state == A1::TTextFileState::Unreadable) {
        AisyouNames = DefaultNames();
        Show(file + A1::CannotOpenText(path) + standIn + A1::CannotOpenAdvice(path));
        return;
    }
    const std::vector<std::string_view> lines = A1::TextLines(bytes);
    std::string cause = A1::TextDamageCause(bytes);
    for (size_t i = 0; cause.empty() && i < AisyouNames.size() && i < lines.size(); ++i) {
        if (!A1::IsBadShortLine(lines[i])) continue;
        cause = rtl::IntToStr(static_cast<int32_t>(i + 1)) +
                (lines[i].size() > A1::MaxShortLineBytes
                     ? " 行目が長すぎます。設定の名前ではありません"
                     : " 行目に改行の文字が残っています。行末が CR CR LF で保存されたファイルです");
    }
    // The names are taken by their line: one repeated or lost would give every later set the
    // name of another.
    if (cause.empty()) cause = A1::CountCause(lines.size(), AisyouNames.size(), A1::TCounted::Lines);
    if (!cause.empty()) {
        AisyouNames = DefaultNames();
        Show(file + " を読めませんでした（" + cause + "）。" + standIn + "設定のタブで名前を付け直して、記憶してください。");
        return;
    }
    for (size_t i = 0; i < AisyouNames.size(); ++i)
        AisyouNames[i] = i < lines.size() ? rtl::FromAnsi(lines[i]) : std::string();
}

int32_t AisyouNameWrite()
{
    const std::string path = AisyouNamesPath();
    // (a folder or a device under the name is no missing file: the write fails, and is told)
    if (!rtl::FileExists(path) && !TEV64vmqxcommA1::IsTakenByOther(path)) return 0;
    try {
        rtl::WriteAllLinesAtomic(path, std::vector<std::string>(AisyouNames.begin(), AisyouNames.end()));
    } catch (const rtl::EInOutError& e) {
        const int32_t code = e.ErrorCode != 0 ? e.ErrorCode : rtl::ioerr::DiskWriteError;
        Show(AisyouWriteFailedMessage(path, code));
        return code;
    }
    return 0;
}

std::string AisyouWriteFailedMessage(const std::string& path, int32_t errorCode)
{
    (void)errorCode;  // (the step noted what stood in the way)
    return rtl::UnwritableMessage(path, rtl::FailedWriteOf(path));
}

}  // namespace TEV64aisyou1
