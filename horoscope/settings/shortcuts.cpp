/*
 * Keeps the chart window's 177 menu shortcut codes (cs::menuitemsSh) in step with the shortcut
 * text file. ReadShortcutFile parses the lines into a fresh code table and replaces menuitemsSh
 * only once the bytes pass the damage check and at least one line holds a known id. ShortcutLines
 * and writeshotcut write the table back, one line per command. LoadShortcuts adds the messages,
 * and for a damaged file it moves the file aside and falls back to the factory file.
 * ShortcutAssignments and AssignShortcutKey serve the menu and the editor from the same table, and
 * menuitemsId, TitleTexts and menuitemsSh all share one index order.
 */
#include "horoscope/settings/shortcuts.h"

#include <cctype>
#include <utility>

#include "core/missing_file_texts.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/chart/damaged_files.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/move_aside.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/textfile.h"

namespace TEV64nptKZ701settei {

namespace cs = TEV64nptKZ001chartnpt;

// Index i here is index i of menuitemsSh and TitleTexts and line i of a written file, so
// reordering or inserting entries changes what existing files mean. Every id fits the five
// characters the reader takes.
const std::array<std::string_view, 177> menuitemsId = {
    "N001", "N002", "N030", "N031", "N010", "N011", "N012", "N020", "N021", "N040", "N099", "N101",
    "N102", "N103", "N110", "N111", "N112", "N113", "N114", "N116", "N117", "N118", "N115", "N131",
    "N141", "N142", "N143", "N144", "N145", "N146", "N147", "N148", "N149", "N151", "N152", "N153",
    "N154", "N130", "NA00", "NA01", "NA002", "NA100", "NA101", "NA102", "NA103", "NA104", "NA105",
    "NA106", "NA107", "NA108", "NA109", "NA110", "NA111", "NA112", "N201", "N202", "N203", "N204",
    "N205", "N206", "N207", "N208", "N209", "N211", "N212", "N213", "N214", "N215", "N221", "N222",
    "N223", "N224", "N225", "N230", "N252", "N253", "N254", "N255", "N271", "N272", "N273", "N274",
    "N275", "N276", "N281", "N282", "N283", "N284", "N285", "N286", "N301", "N302", "N303", "N304",
    "N305", "N306", "N307", "N308", "N309", "N390", "N311", "N312", "N313", "N314", "N315", "N316",
    "N317", "N318", "N319", "N360", "N361", "N362", "N363", "N364", "N321", "N322", "N323", "N324",
    "N325", "N331", "N332", "N333", "N334", "N335", "N336", "N337", "N338", "N339", "N341", "N342",
    "N343", "N344", "N345", "N346", "N347", "N348", "N349", "N350", "N371", "N372", "N373", "N374",
    "N375", "N376", "N381", "N382", "N383", "N384", "N385", "N386", "N401", "N402", "N403", "N404",
    "N405", "N406", "N407", "N501", "N502", "N503", "N504", "N505", "N506", "N507", "N508", "N509",
    "N510", "N601", "N602", "N603", "N604", "N605", "N701", "N702", "N703", "N800", "N900"
};

namespace {

// Count check: 26 letters + 10 digits + 3×10 modified digits + 7×26 modified letters + 7×12
// function keys + 8 editing keys = 340, the array size.
std::array<std::string, 340> BuildKeyList()
{
    std::array<std::string, 340> keys;
    size_t n = 0;
    // Writes at n without a bound check, so the loops below must add exactly 340 entries.
    auto add = [&](std::string s) { keys[n++] = std::move(s); };
    for (char c = 'A'; c <= 'Z'; ++c) add(std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) add(std::string(1, c));
    for (const char* prefix : {"Shift+", "Ctrl+", "Alt+"}) {
        for (char c = '0'; c <= '9'; ++c) add(prefix + std::string(1, c));
    }
    for (const char* prefix : {"Ctrl+", "Shift+", "Alt+", "Shift+Ctrl+", "Shift+Alt+", "Ctrl+Alt+", "Shift+Ctrl+Alt+"}) {
        for (char c = 'A'; c <= 'Z'; ++c) add(prefix + std::string(1, c));
    }
    // The empty prefix yields the plain F1..F12. Unlike the letters, function keys have no
    // "Ctrl+Alt+" row.
    for (const char* prefix : {"", "Ctrl+", "Shift+", "Alt+", "Shift+Ctrl+", "Shift+Alt+", "Shift+Ctrl+Alt+"}) {
        for (int f = 1; f <= 12; ++f) add(prefix + ("F" + std::to_string(f)));
    }
    for (const char* s : {"Ins", "Shift+Ins", "Ctrl+Ins", "Del", "Shift+Del", "Ctrl+Del", "Alt+BkSp", "Shift+Alt+BkSp"}) add(s);
    return keys;
}

}  // namespace

// Built once during static initialisation. AssignShortcutKey compares texts against it.
const std::array<std::string, 340> menuitemsKey = BuildKeyList();

namespace {
// The program language texts that make up each command's title: A "/" B ("/" C); B -1 means
// text A alone, C -1 no third part. In table order.
struct TTitleTexts {
    // Indices into the program language texts; -1 in B or C marks that part as absent.
    int16_t A, B, C;
};
// Entry i titles menuitemsId[i]. For example, index 24 {10, 25, 26} belongs to N141 and becomes
// text10 "/" text25 "/" text26.
constexpr TTitleTexts TitleTexts[177] = {
    {1, 2, -1}, {1, 3, -1}, {1, 225, -1}, {1, 226, -1}, {1, 4, -1}, {1, 5, -1}, {1, 6, -1},
    {1, 7, -1}, {1, 8, -1}, {1, 227, -1}, {1, 9, -1}, {10, 11, -1}, {10, 12, -1}, {10, 13, -1},
    {10, 14, -1}, {10, 15, -1}, {10, 16, -1}, {10, 17, -1}, {10, 18, -1}, {10, 184, -1},
    {10, 185, -1}, {10, 186, -1}, {10, 19, -1}, {10, 24, -1}, {10, 25, 26}, {10, 25, 27},
    {10, 25, 28}, {10, 25, 29}, {10, 25, 30}, {10, 25, 31}, {10, 25, 32}, {10, 25, 33},
    {10, 25, 34}, {10, 144, 145}, {10, 144, 146}, {10, 144, 147}, {10, 144, 148}, {479, 23, -1},
    {479, 494, -1}, {479, 495, -1}, {479, 480, -1}, {479, 481, -1}, {479, 482, -1}, {479, 483, -1},
    {479, 484, -1}, {479, 485, -1}, {479, 486, -1}, {479, 487, -1}, {479, 488, -1}, {479, 489, -1},
    {479, 490, -1}, {479, 491, -1}, {479, 492, -1}, {479, 493, -1}, {35, 36, -1}, {35, 37, -1},
    {35, 38, -1}, {35, 39, -1}, {35, 40, -1}, {35, 41, -1}, {35, 42, -1}, {35, 43, -1},
    {35, 44, -1}, {35, 45, 46}, {35, 45, 47}, {35, 45, 48}, {35, 45, 49}, {35, 45, 50},
    {35, 51, 52}, {35, 51, 53}, {35, 51, 54}, {35, 51, 55}, {35, 51, 56}, {35, 187, -1},
    {35, 188, -1}, {35, 189, -1}, {35, 190, -1}, {35, 191, -1}, {35, 279, 281}, {35, 279, 282},
    {35, 279, 283}, {35, 279, 284}, {35, 279, 285}, {35, 279, 286}, {35, 279, 301}, {35, 279, 302},
    {35, 279, 303}, {35, 279, 304}, {35, 279, 305}, {35, 279, 306}, {57, 58, -1}, {57, 59, -1},
    {57, 60, -1}, {57, 61, -1}, {57, 62, -1}, {57, 63, -1}, {57, 64, -1}, {57, 65, -1},
    {57, 236, -1}, {57, 228, -1}, {57, 66, 67}, {57, 66, 68}, {57, 66, 69}, {57, 66, 70},
    {57, 66, 71}, {57, 66, 72}, {57, 66, 73}, {57, 66, 198}, {57, 66, 199}, {57, 66, 271},
    {57, 66, 272}, {57, 66, 273}, {57, 66, 274}, {57, 66, 275}, {57, 74, 75}, {57, 74, 76},
    {57, 74, 77}, {57, 74, 78}, {57, 74, 79}, {57, 80, 81}, {57, 80, 82}, {57, 80, 83},
    {57, 80, 84}, {57, 80, 85}, {57, 80, 86}, {57, 80, 87}, {57, 80, 88}, {57, 80, 89},
    {57, 90, 91}, {57, 90, 92}, {57, 90, 93}, {57, 90, 94}, {57, 90, 95}, {57, 90, 96},
    {57, 90, 97}, {57, 90, 98}, {57, 90, 99}, {57, 90, 100}, {57, 280, 281}, {57, 280, 282},
    {57, 280, 283}, {57, 280, 284}, {57, 280, 285}, {57, 280, 286}, {57, 280, 301}, {57, 280, 302},
    {57, 280, 303}, {57, 280, 304}, {57, 280, 305}, {57, 280, 306}, {101, 102, -1}, {101, 103, -1},
    {101, 104, -1}, {101, 105, -1}, {101, 106, -1}, {101, 107, -1}, {101, 108, -1}, {109, 110, -1},
    {109, 111, -1}, {109, 112, -1}, {109, 113, -1}, {109, 114, -1}, {109, 115, -1}, {109, 116, -1},
    {109, 117, -1}, {109, 118, -1}, {109, 119, -1}, {120, 121, -1}, {120, 122, -1}, {120, 123, -1},
    {120, 124, -1}, {120, 125, -1}, {126, 127, -1}, {126, 128, -1}, {126, 129, -1}, {130, -1, -1},
    {131, -1, -1}
};
}  // namespace

// A is never negative in the table, so each title starts with text A. B and C are appended with
// "/" only when they are 0 or above.
std::array<std::string, 177> ShortcutTitles(const TEV64vmqxcommA1::LanguageDataString& texts)
{
    std::array<std::string, 177> titles;
    auto text = [&](int16_t n) -> const std::string& { return texts[static_cast<size_t>(n)]; };
    for (size_t i = 0; i < titles.size(); ++i) {
        const TTitleTexts& t = TitleTexts[i];
        titles[i] = text(t.A);
        if (t.B >= 0) titles[i] += "/" + text(t.B);
        if (t.C >= 0) titles[i] += "/" + text(t.C);
    }
    return titles;
}

// Turns the three flags into a TShiftState and lets the class library encode key and modifiers
// into one 16-bit code.
uint16_t ShortCut(uint16_t key, bool shift, bool ctrl, bool alt) noexcept
{
    vcl::TShiftState state;
    if (shift) state << vcl::ssShift;
    if (ctrl) state << vcl::ssCtrl;
    if (alt) state << vcl::ssAlt;
    return vcl::ShortCut(key, state);
}


std::string FactoryShortcutFileName() { return cs::ShortcutFileName + "bk"; }

// Keeps only the result code; the damage kind and the key faults are dropped.
int32_t readshotcut(const std::string& FileName)
{
    cs::TTextDamage damage = cs::TTextDamage::None;
    return ReadShortcutFile(FileName, damage);
}

int32_t ReadShortcutFile(const std::string& FileName, cs::TTextDamage& damage)
{
    TEV64vmqxcommA1::TKeyFaults keys;
    return ReadShortcutFile(FileName, damage, keys);
}

int32_t ReadShortcutFile(const std::string& FileName, cs::TTextDamage& damage, TEV64vmqxcommA1::TKeyFaults& keys)
{
    // Outputs are reset before any early return, so on an I/O failure the caller sees None and no
    // key faults.
    damage = cs::TTextDamage::None;
    keys = {};
    const std::string path = cs::BaseSettei.SYSTEMDAT + FileName;
    std::string bytes;
    // The raw bytes are read first so that damage is judged before the file is split into lines.
    int32_t code = cs::ReadWholeFile(path, bytes);
    if (code != 0) return code;
    damage = cs::TextDamage(bytes);
    // On damage, menuitemsSh is left exactly as it was.
    if (damage != cs::TTextDamage::None) return rtl::ioerr::InvalidNumber;
    (void)rtl::IOResult();
    const std::vector<std::string> lines = rtl::ReadAllLines(path, rtl::TIoMode::Unchecked);
    code = rtl::IOResult();
    if (code != 0) return code;
    // The file stands for the whole assignment: commands it gives no key have none, so a
    // reading discards what an earlier editing left unwritten.
    std::array<uint16_t, 177> codes{};
    bool known = false;
    std::vector<std::string> ids;
    for (const std::string& line : lines) {
        // A line shorter than five characters gives the whole line as id; an empty line gives "",
        // which matches no id.
        const std::string id = rtl::Trim(line.substr(0, 5));
        ids.push_back(id);
        // The text is taken from the sixth character on, at most 256 characters, trimmed.
        const std::string text = line.size() > 5 ? rtl::Trim(line.substr(5, 256)) : std::string();
        // Every table entry is checked against the id. When an id repeats, a later line with a
        // text overwrites the code, while a later empty text leaves the earlier code in place.
        for (size_t i = 0; i < codes.size(); ++i) {
            if (menuitemsId[i] != id) continue;
            known = true;
            if (!text.empty()) codes[i] = TextToShortCut(text);
        }
    }
    // A text of something else would take every key from the menu.
    if (!known) {
        damage = cs::TTextDamage::Format;
        return rtl::ioerr::InvalidNumber;
    }
    // This is the only point where the table is replaced, after every check has passed.
    cs::menuitemsSh = codes;
    // The writer writes a line for every command: one lost or given twice is told.
    static const std::vector<TEV64vmqxcommA1::TLineKey> commands = [] {
        std::vector<TEV64vmqxcommA1::TLineKey> k;
        for (const std::string_view id : menuitemsId) k.push_back({std::string(id)});
        return k;
    }();
    // All line ids, including unknown and empty ones, are compared with the command list to find
    // ids that are missing or given twice.
    keys = TEV64vmqxcommA1::KeyFaults(std::vector<std::string_view>(ids.begin(), ids.end()), commands);
    return 0;
}

// The factory flag chooses both the opening phrase and the closing advice (reinstall, or rewrite
// from the editor).
std::string ShortcutKeysMessage(const std::string& path, const TEV64vmqxcommA1::TKeyFaults& keys, bool factory)
{
    return (factory ? "ショートカットキーの初期値のファイル " : "ショートカットキーのファイル ") +
           TEV64vmqxcommA1::InstalledPath(path) + " " +
           TEV64vmqxcommA1::KeyFaultsText(keys, "そのコマンドはショートカットキーなしにしました") + "。" +
           (factory ? std::string(cs::ReinstallAdvice)
                    : std::string("キーを割り付け直すときは、ショートカットキーの設定で決定書込をしてください。"));
}

int32_t LoadShortcuts()
{
    cs::TTextDamage damage = cs::TTextDamage::None;
    TEV64vmqxcommA1::TKeyFaults keys;
    // A failed read leaves menuitemsSh as it was, so the messages below decide only what is
    // reported.
    const int32_t code = ReadShortcutFile(cs::ShortcutFileName, damage, keys);
    // A folder under the file's name or a file that may not be read is no missing file: it is
    // named, and stays where it is.
    if (const std::string path = cs::BaseSettei.SYSTEMDAT + cs::ShortcutFileName;
        code != 0 && rtl::UnreadableAt(path) != rtl::TUnreadable::None) {
        if (cs::ChartMessage != nullptr)
            cs::ChartMessage("ショートカットキーのファイル " + path + TEV64vmqxcommA1::CannotOpenText(path) +
                             "ショートカットキーなしで動作します。" + TEV64vmqxcommA1::CannotOpenAdvice(path));
        // Returns before any fallback: the unopenable file is neither moved nor replaced by the
        // factory file.
        return code;
    }
    if (keys.Any() && cs::ChartMessage != nullptr)
        cs::ChartMessage(ShortcutKeysMessage(cs::BaseSettei.SYSTEMDAT + cs::ShortcutFileName, keys, false));
    // Any failure other than damage leaves damage None and ends here with its code. Its keys are
    // empty then, so no key message is shown either.
    if (damage == cs::TTextDamage::None) return code;
    // The editor writes the file again: its bytes are kept under another name first.
    const std::string path = cs::BaseSettei.SYSTEMDAT + cs::ShortcutFileName;
    // The damaged file is moved aside before the factory read, and the returned name is passed to
    // KeptAsideText in the message.
    const std::string aside = rtl::MoveAside(path);
    cs::TTextDamage factoryDamage = cs::TTextDamage::None;
    TEV64vmqxcommA1::TKeyFaults factoryKeys;
    // A successful factory read replaces menuitemsSh. Otherwise the table keeps what it held
    // before this call.
    const bool factory = ReadShortcutFile(FactoryShortcutFileName(), factoryDamage, factoryKeys) == 0;
    if (cs::ChartMessage != nullptr) {
        cs::ChartMessage("ショートカットキーのファイル " + path + " を読めませんでした（" + cs::TextDamageReason(damage) +
                         "）。" + (factory ? "初期値のショートカットキーを使います。" : "ショートカットキーなしで動作します。") +
                         cs::KeptAsideText(aside) + "キーを割り付け直すときは、ショートカットキーの設定で決定書込をしてください。");
        if (factoryDamage != cs::TTextDamage::None) cs::ChartMessage(FactoryShortcutsDamagedMessage(factoryDamage));
        // The unopenable-factory message is shown only when the factory read failed.
        if (const std::string unreadable = FactoryShortcutsUnreadableMessage(); !factory && !unreadable.empty())
            cs::ChartMessage(unreadable);
        if (factoryKeys.Any())
            cs::ChartMessage(ShortcutKeysMessage(cs::BaseSettei.SYSTEMDAT + FactoryShortcutFileName(), factoryKeys, true));
    }
    // The result stays the main file's code (the damage code), whatever the factory read gave.
    return code;
}

// Returns an empty string when nothing blocks the path, so callers test for emptiness.
std::string FactoryShortcutsUnreadableMessage()
{
    const std::string path = cs::BaseSettei.SYSTEMDAT + FactoryShortcutFileName();
    if (rtl::UnreadableAt(path) == rtl::TUnreadable::None) return {};
    return "ショートカットキーの初期値のファイル " + path + TEV64vmqxcommA1::CannotOpenText(path) +
           TEV64vmqxcommA1::CannotOpenAdvice(path);
}

std::string FactoryShortcutsDamagedMessage(cs::TTextDamage damage)
{
    return "ショートカットキーの初期値のファイル " + cs::BaseSettei.SYSTEMDAT + FactoryShortcutFileName() +
           " を読めません（" + cs::TextDamageReason(damage) + "）。" + cs::ReinstallAdvice;
}

// Each id is padded to six characters before the text: "N001" becomes "N001  " and "NA002" becomes
// "NA002 ". This lines up with the reader's five-character id and its text from the sixth
// character.
std::vector<std::string> ShortcutLines(const std::array<uint16_t, 177>& codes)
{
    std::vector<std::string> lines;
    lines.reserve(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        lines.push_back((std::string(menuitemsId[i]) + "      ").substr(0, 6) + ShortCutToText(codes[i]));
    }
    return lines;
}

// Checked mode, so a failed write raises instead of setting IOResult.
void writeshotcut()
{
    rtl::WriteAllLinesAtomic(cs::BaseSettei.SYSTEMDAT + cs::ShortcutFileName, ShortcutLines(cs::menuitemsSh),
                             rtl::TIoMode::Checked);
}

// Builds the item list in table order. If indices 3 and 10 hold the same code, index 3 keeps it
// and index 10 is given 0, while menuitemsSh itself is left unchanged.
std::vector<TMenuShortcut> ShortcutAssignments()
{
    std::vector<TMenuShortcut> items;
    items.reserve(menuitemsId.size());
    for (size_t i = 0; i < menuitemsId.size(); ++i) {
        TMenuShortcut m;
        // The command id "NA002" is applied to the menu item named "NA02".
        m.MenuItem = menuitemsId[i] == "NA002" ? std::string("NA02") : std::string(menuitemsId[i]);
        m.ShortCut = cs::menuitemsSh[i];
        // The scan covers only earlier entries and stops as soon as the code becomes 0; an entry
        // that already holds 0 is never scanned.
        for (size_t j = 0; j < i && m.ShortCut != 0; ++j) {
            if (cs::menuitemsSh[j] == m.ShortCut) m.ShortCut = 0;
        }
        items.push_back(std::move(m));
    }
    return items;
}

bool AssignShortcutKey(int32_t index, uint16_t shortCut)
{
    if (index < 0 || index >= ShortcutCount) return false;
    // The code is accepted only when its text is one of the 340 listed texts. An empty text never
    // matches.
    const std::string text = ShortCutToText(shortCut);
    bool taken = false;
    for (const auto& k : menuitemsKey) {
        if (!text.empty() && k == text) {
            cs::menuitemsSh[static_cast<size_t>(index)] = shortCut;
            taken = true;
            break;
        }
    }
    // Runs whether or not the key was taken. For example, a key whose text is not listed leaves
    // the row's old code in place but clears that code from every other command.
    for (int32_t i = 0; i < ShortcutCount; ++i) {
        if (i != index && cs::menuitemsSh[static_cast<size_t>(i)] == shortCut) cs::menuitemsSh[static_cast<size_t>(i)] = 0;
    }
    return taken;
}

}  // namespace TEV64nptKZ701settei
