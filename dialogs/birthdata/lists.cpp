/*
 * Builds what the birth-data windows list: record sort orders, text lines for records and for
 * files, and a folder's file entries with their column widths and sort. Text keys become UTF-16
 * code units, numeric keys become doubles, and both are ranked by RankTexts or RankNumbers.
 * SelectionOrder turns those ranks into a permutation that ApplyOrder uses to reorder the items in
 * place. NatalDataWidths and NatalFileWidths measure a whole list first, and their widths are then
 * passed to each call of NatalDataListLine or NatalFileListLine so that every line shares the same
 * columns.
 */
#include "dialogs/birthdata/lists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <utility>

#include "dialogs/birthdata/maintenance_files.h"
#include "dialogs/birthdata/record_order.h"
#include "dialogs/birthdata/selection_files.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"

namespace TEV64vmqxcommC1 {

// The index is the order number that NatalDataOrder and NatalDataSort take, so caption k names
// order k, and index 0 is the unsorted file order.
const std::array<const char*, 11> NatalSortCaption{
    "ソートなし", "名前正順", "名前逆順", "年月日正順", "年月日逆順", "月日年正順",
    "月日年逆順", "備考正順", "備考逆順", "性別正順", "性別逆順",
};

namespace {

// The UTF-16 code units of a UTF-8 text (a character beyond U+FFFF becomes a surrogate pair).
void AppendUtf16(const std::string& s, std::u16string& out)
{
    // The lead byte decides the sequence length. When the text ends before that many bytes, the
    // next shorter form is tried, down to the lone byte taken as its own value.
    out.clear();
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        size_t len = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            len = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            len = 2;
        }
        // U+1F600 becomes 0xF600 after the subtraction, giving a high unit of 0xD800 + 0x3D =
        // 0xD83D and a low unit of 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += len;
    }
}

double DateKey(const NatalDataRecord& r)
{
    // The time digits go into the fraction, so records on the same Dymd rank by Dhms.
    return r.Dymd + r.Dhms / 1000000;
}

double MonthDayKey(const NatalDataRecord& r)
{
    // For a Dymd of 12340506, year is 1234 and the key is 506 * 1000 + 1234 = 507234 plus the time
    // fraction, so month and day outrank the year.
    const double year = rtl::Int(r.Dymd / 10000);
    return (r.Dymd - year * 10000) * 1000 + year + r.Dhms / 1000000;
}

// Keys computed once per item, ranked, then put in the selection sort's order.
template <typename T, typename Key>
void SortByNumbers(std::span<T> items, Key key, bool descending)
{
    std::vector<double> keys;
    keys.reserve(items.size());
    for (const T& x : items)
        keys.push_back(key(x));
    // Ranking and ordering are the same as in NatalDataOrder's number keys, so files and records
    // sort with the same tie rule.
    const std::vector<uint32_t> order = SelectionOrder(RankNumbers(keys, descending));
    ApplyOrder(items, std::span<const uint32_t>(order));
}

std::string Blanks(size_t n)
{
    return std::string(n, ' ');
}

}  // namespace

int32_t NatalTextCompare(const std::string& a, const std::string& b) noexcept
{
    // Ordering by code units puts any character above U+FFFF, whose surrogates lie at
    // 0xD800..0xDFFF, before characters from U+E000 to U+FFFF.
    std::u16string ua;
    std::u16string ub;
    AppendUtf16(a, ua);
    AppendUtf16(b, ub);
    const int c = ua.compare(ub);
    // Whatever magnitude compare returns, the result is reduced to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::vector<uint32_t> NatalDataOrder(std::span<const NatalDataRecord> records, int32_t order)
{
    using R = NatalDataRecord;
    // Each field is converted once per record, so RankTexts compares the same code units that
    // NatalTextCompare does.
    auto text = [&](std::string R::*field, bool descending) {
        std::vector<std::u16string> keys(records.size());
        for (size_t i = 0; i < records.size(); ++i)
            AppendUtf16(records[i].*field, keys[i]);
        return SelectionOrder(RankTexts(keys, descending));
    };
    auto number = [&](auto key, bool descending) {
        std::vector<double> keys;
        keys.reserve(records.size());
        for (const R& r : records)
            keys.push_back(key(r));
        return SelectionOrder(RankNumbers(keys, descending));
    };
    auto sex = [](const R& r) { return static_cast<double>(r.Dsex); };
    // The case numbers match the indexes of NatalSortCaption.
    switch (order) {
    case 1: return text(&R::Dnam, false);
    case 2: return text(&R::Dnam, true);
    case 3: return number(DateKey, false);
    case 4: return number(DateKey, true);
    case 5: return number(MonthDayKey, false);
    case 6: return number(MonthDayKey, true);
    case 7: return text(&R::Dnay, false);
    case 8: return text(&R::Dnay, true);
    case 9: return number(sex, true);  // 正順: 2, 1, 0
    case 10: return number(sex, false);
    default: break;
    }
    // For order 0 and any unknown order, the result is the identity permutation 0, 1, 2, and so
    // on, which keeps file order.
    std::vector<uint32_t> same(records.size());
    for (size_t i = 0; i < same.size(); ++i)
        same[i] = static_cast<uint32_t>(i);
    return same;
}

void NatalDataSort(std::span<NatalDataRecord> records, int32_t order)
{
    // Zero or one record, or an order outside 1..10, leaves the records as they are, without
    // computing keys.
    if (order < 1 || order > 10 || records.size() < 2)
        return;
    const std::vector<uint32_t> result = NatalDataOrder(records, order);
    ApplyOrder(records, std::span<const uint32_t>(result));
}

void NatalDataWidths(std::span<const NatalDataRecord> records, int32_t& w1, int32_t& w2)
{
    int32_t nam = 0;
    int32_t nat = 0;
    for (const NatalDataRecord& r : records) {
        nam = std::max(nam, rtl::AnsiLength(r.Dnam));
        nat = std::max(nat, rtl::AnsiLength(r.Dnat));
    }
    // The extra 1 leaves a gap after the widest entry, and with no records both widths are 1.
    w1 = nam + 1;
    w2 = nat + 1;
}

std::string NatalDataListLine(const NatalDataRecord& r, bool detail, int32_t w1, int32_t w2,
                              const std::string& zoneName, bool maintenance)
{
    // The short form is the name alone, with no columns.
    if (!detail)
        return rtl::Trim(r.Dnam);
    char moment[64];
    // Date and time print as whole numbers in fixed widths, 8 and 6, so the later columns line up.
    std::snprintf(moment, sizeof moment, "%8.0f %6.0f", r.Dymd, r.Dhms);
    char zone[64];
    // The zone name is put in parentheses and padded on the right to at least 5 characters, plus
    // one blank.
    std::snprintf(zone, sizeof zone, "%-5s ", ("(" + zoneName + ")").c_str());
    // Blanks are appended before the cut so that a short name still fills its w1 + 1 column.
    std::string line = TEV64vmqxcommA1::copys(r.Dnam + Blanks(64), 1, w1 + 1);
    line += moment;
    // The maintenance window's layout adds a second blank here, uses a place column one wider (w2
    // + 1), and adds a blank before the longitude.
    line += maintenance ? "  " : " ";
    line += zone;
    line += maintenance ? TEV64vmqxcommA1::copys(r.Dnat + Blanks(63), 1, w2 + 1)
                        : TEV64vmqxcommA1::copys(r.Dnat + Blanks(64), 1, w2);
    line += rtl::FormatFloat(" N000.00; S000.00", r.Dlat);
    if (maintenance)
        line += ' ';
    line += rtl::FormatFloat(" E000.00; W000.00", r.Dlon);
    line += ' ';
    line += r.Dnay;
    return line;
}

int32_t PackedFileTime(int64_t unixSeconds) noexcept
{
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (::localtime_r(&t, &tm) == nullptr)
        return 0;
    // Seconds are halved, so 59 is stored as 29 and NatalFileListLine shows 58. Years before 1980
    // fall outside this field.
    const uint32_t packed = (static_cast<uint32_t>(tm.tm_year + 1900 - 1980) << 25) |
                            (static_cast<uint32_t>(tm.tm_mon + 1) << 21) | (static_cast<uint32_t>(tm.tm_mday) << 16) |
                            (static_cast<uint32_t>(tm.tm_hour) << 11) | (static_cast<uint32_t>(tm.tm_min) << 5) |
                            static_cast<uint32_t>(tm.tm_sec / 2);
    return static_cast<int32_t>(packed);
}

std::vector<TNatalFileEntry> NatalFileScan(const std::string& folder, bool strict)
{
    namespace fs = std::filesystem;
    std::vector<TNatalFileEntry> files;
    const std::string dir = rtl::IncludeTrailingSlash(folder);
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        // Names beginning with a dot are left out, matching NatalFileNameProblem, which refuses
        // such names. Entries that are not regular files are left out too.
        if (name.empty() || name[0] == '.' || !e.is_regular_file(ec))
            continue;
        // The strict check is the maintenance window's two-argument one, and the lenient check is
        // the selection dialog's one-argument one.
        const bool passes = strict ? TEV64vmqxcommC2::NatalDataFileCheck(dir, name) : NatalDataFileCheck(dir + name);
        if (!passes)
            continue;
        // Failures are reported through ec instead of exceptions. An unreadable directory yields
        // no iterations, and so an empty list.
        const auto size = e.file_size(ec);
        const auto stamp = fs::last_write_time(e.path(), ec);
        // The file clock is converted to the system clock to get seconds since the Unix epoch,
        // which PackedFileTime turns into local time.
        const auto secs = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::file_clock::to_sys(stamp).time_since_epoch())
                              .count();
        // Only the low 32 bits of the size are kept, stored in a signed field.
        files.push_back({name, static_cast<int32_t>(static_cast<uint32_t>(size)), PackedFileTime(secs)});
    }
    // The folder's own order: names in order, as the file system of the original platform lists them.
    std::sort(files.begin(), files.end(),
              [](const TNatalFileEntry& a, const TNatalFileEntry& b) { return NatalTextCompare(a.Name, b.Name) < 0; });
    return files;
}

void NatalFileWidths(const std::vector<TNatalFileEntry>& files, int32_t& lenName, int32_t& lenSize)
{
    int32_t nam = 0;
    int32_t siz = 0;
    for (const TNatalFileEntry& f : files) {
        // Name bytes count at most 255, the same cap that NatalFileNameProblem applies to new
        // names.
        nam = std::max(nam, std::min(255, rtl::AnsiLength(f.Name)));
        const double full = static_cast<double>(static_cast<uint32_t>(f.Size));
        // The truncated common logarithm is one less than the digit count: 12345 gives 4, and the
        // + 1 below makes 5. A size of 0 gives -1, so with 0 as the starting maximum, an empty or
        // all-zero list still gets width 1.
        siz = std::max(siz, static_cast<int32_t>(rtl::Trunc(std::log(full + 0.1) / 2.302585093)));
    }
    lenName = nam + 1;
    lenSize = siz + 1;
}

void NatalFileSort(std::vector<TNatalFileEntry>& files, int32_t key, int32_t direction)
{
    using F = TNatalFileEntry;
    // Any nonzero direction sorts descending.
    const bool descending = direction != 0;
    std::span<F> s(files);
    switch (key) {
    case 1: {
        std::vector<std::u16string> keys(files.size());
        for (size_t i = 0; i < files.size(); ++i)
            AppendUtf16(files[i].Name, keys[i]);
        const std::vector<uint32_t> order = SelectionOrder(RankTexts(keys, descending));
        ApplyOrder(s, std::span<const uint32_t>(order));
        break;
    }
    case 2: SortByNumbers(s, [](const F& f) { return static_cast<double>(f.Size); }, descending); break;
    case 3: SortByNumbers(s, [](const F& f) { return static_cast<double>(f.Time); }, descending); break;
    default: break;
    }
}

int32_t NatalFileSortStep(int32_t& key, int32_t& direction) noexcept
{
    // Traced from the start, the cycle is: key 0 becomes name up and returns 86, then name down
    // returns 87, size up 88, size down 89, time up 90, time down 91, and back to none, which
    // returns 85.
    if (key == 0) {
        key = 1;
        direction = 0;
        return 86;
    }
    if (key < 1 || key > 3 || (direction != 0 && direction != 1))
        return -1;
    if (direction == 0) {
        direction = 1;
        // Turning an ascending key descending gives its odd caption: key 2 becomes 86 + 2 + 1 =
        // 89.
        return 86 + (key - 1) * 2 + 1;
    }
    if (key == 3) {
        key = 0;
        direction = 0;
        return 85;
    }
    key += 1;
    direction = 0;
    return 86 + (key - 1) * 2;
}

std::string NatalFileListLine(const TNatalFileEntry& f, bool detail, int32_t lenName, int32_t lenSize)
{
    if (!detail)
        return f.Name;
    char size[48];
    // Sizes are right-aligned to lenSize digits and printed as the signed stored value.
    std::snprintf(size, sizeof size, "%*d ", lenSize, f.Size);
    const uint32_t t = static_cast<uint32_t>(f.Time);
    char when[48];
    // These fields unpack what PackedFileTime stored, with the year offset from 1980 and seconds
    // doubled back.
    std::snprintf(when, sizeof when, "%04u/%02u/%02u %02u:%02u:%02u", 1980 + (t >> 25), (t >> 21) & 15u,
                  (t >> 16) & 31u, (t >> 11) & 31u, (t >> 5) & 63u, (t & 31u) * 2);
    // The name is padded with blanks and cut to lenName, so longer names are clipped to the shared
    // column width.
    return TEV64vmqxcommA1::copys(f.Name + Blanks(94), 1, lenName) + " " + size + " " + when;
}

}  // namespace TEV64vmqxcommC1
