/*
 * Holds the fixed UTF-8 names of the Nine Star chart and builds its reading texts from them. A
 * reading index 0..80 picks a palace by index / 9 and a met star by index % 9. ReadingTitle joins
 * the two names, and ReadingText joins the palace's matter with the star's sense, padded by
 * Padded. CharCount and CharSlice measure UTF-8 by characters rather than bytes. ReadingLines then
 * cuts a padded text into three lines for the chart, and NoLineStart keeps closing punctuation off
 * the start of a line.
 */
#include "east_asian/nine_star/texts.h"

#include <algorithm>
#include <vector>

namespace TEV64sangen1 {

const std::array<const char*, 9> StarNumeral{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
const std::array<const char*, 9> StarName{"一白水星", "二黒土星", "三碧木星", "四緑木星", "五黄土星",
                                          "六白金星", "七赤金星", "八白土星", "九紫火星"};
const std::array<const char*, 9> CellPalace{"巽", "離", "坤", "震", "中", "兌", "艮", "坎", "乾"};
const std::array<const char*, 4> RowTitle{"一番掛け　過去現在目的", "二番掛け　過去現在目的",
                                          "三番掛け　経過或は変化", "四番掛け　結果　　　　"};
const std::array<const char*, 3> RelationName{"中吉", "大吉", "大凶"};
const std::array<const char*, 4> CurseName{"", "神の崇", "仏の崇", "生霊の崇"};
const std::array<const char*, 4> DayStarModeName{"即切替", "近方閏有", "近方閏無", "後のみ"};
const std::array<const char*, 2> YearRuleName{"　　　", "年真伝"};
const std::array<const char*, 4> PillarLabel{"年", "月", "日", "時"};
const std::array<const char*, 10> StemName{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const std::array<const char*, 12> BranchName{"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

namespace {

// One character but three bytes in UTF-8, so byte lengths and CharCount differ for every padded
// text.
constexpr const char* IdeographicBlank = "　";

// What the palace in which the natal star stands governs: the matter of the reading.
constexpr std::array<const char*, 9> PalaceMatter{
    "巽宮は信用・縁談・遠方との往来を司り、物事が整って広がってゆく所。",
    "離宮は名誉・学問・発覚・別離を司り、隠れていた事が明るみに出る所。",
    "坤宮は家庭・勤労・母なるものを司り、地道な努力が実を結ぶ所。",
    "震宮は発展・新規の事・言葉を司り、勢いよく物事が動き出す所。",
    "中宮は万事の中心にして盛衰の極みを司り、吉凶ともに強く現れる所。",
    "兌宮は金銭・喜び・口舌・恋愛を司り、楽しみと散財が隣り合う所。",
    "艮宮は変化・相続・継ぎ目を司り、物事が止まっては改まる所。",
    "坎宮は苦労・秘密・交わりを司り、表に出ない悩みが深まる所。",
    "乾宮は目上・勝負・活動・援助を司り、大きな力が働く所。",
};

// How the star met in that palace colours the matter.
constexpr std::array<const char*, 9> MetStarSense{
    "一白水星が掛かれば水の気が静かに染み入り、人の情や秘め事が成り行きを左右する。焦らず流れに従えば道は開ける。",
    "二黒土星が掛かれば土の気が重く留まり、地道な働きと忍耐が求められる。目立たぬ努力が後の実りとなる。",
    "三碧木星が掛かれば木の気が勢いよく伸び、声や噂が先に立つ。早まった言動を慎めば進展は早い。",
    "四緑木星が掛かれば風の気が遠くへ運び、縁や信用がまとまりやすい。人の話をよく聞き、和を心掛けるとよい。",
    "五黄土星が掛かれば腐敗と再生の気が強く働き、物事が極端に振れやすい。古い物を整理し、無理を通さぬこと。",
    "六白金星が掛かれば天の気が高く満ち、目上の引き立てや大きな仕事に恵まれる。驕りを戒めれば力が発揮される。",
    "七赤金星が掛かれば沢の気が和やかに潤し、飲食や金銭の喜びがある。口の災いと浪費には気を付けること。",
    "八白土星が掛かれば山の気が物事を止め、変化と転換の時を迎える。身内や財産の事を改め、節目を大切にする。",
    "九紫火星が掛かれば火の気が明るく照らし、才知や名声が表に出る。争いや離別の火種は早めに鎮めること。",
};

// The palaces themselves, as the lower half of each row explains them.
constexpr std::array<const char*, 9> CellSense{
    "巽宮　東南、風の宮。信用・縁談・商い・遠方との往来を表す。本命星がここにあれば人との縁がまとまりやすく、評判が広がる時。約束を守り、身なりと言葉を整えることが開運の鍵となる。",
    "離宮　南、火の宮。名誉・学問・美・発覚と別離を表す。本命星がここにあれば才能が認められる一方、隠し事は露見しやすい。見栄を張らず、正直に振る舞うことが肝要である。",
    "坤宮　南西、地の宮。家庭・勤労・母・土地を表す。本命星がここにあれば地道な仕事に向き、周囲を支える役回りとなる。急がず、与えられた務めを丁寧に果たすことで信頼を得る。",
    "震宮　東、雷の宮。発展・新規・言葉・若さを表す。本命星がここにあれば物事が勢いよく始まり、計画を実行に移す好機である。ただし騒がしく空回りしやすいので、準備を怠らぬこと。",
    "中宮　中央、万事の要。盛衰・権力・変動を表す。本命星がここにあれば八方から注目を集め、運気の振れ幅が大きい。新しい事は控えめにし、足元を固めて周囲との調和を保つべき時。",
    "兌宮　西、沢の宮。金銭・喜び・飲食・恋愛・口舌を表す。本命星がここにあれば楽しみや実入りに恵まれるが、散財と口論を招きやすい。節度を守り、言葉を選ぶことで喜びが続く。",
    "艮宮　東北、山の宮。変化・相続・継ぎ目・身内を表す。本命星がここにあれば物事が一旦止まり、改めて出直す時となる。古いものを整理し、家族や財産の事に心を配るとよい。",
    "坎宮　北、水の宮。苦労・秘密・交わり・始まりを表す。本命星がここにあれば表立った動きは控え、内に力を蓄える時。悩みは一人で抱えず、信頼できる人に打ち明けると道が開ける。",
    "乾宮　北西、天の宮。目上・勝負・活動・援助を表す。本命星がここにあれば大きな力が味方し、仕事や勝負事に勢いが出る。人の上に立つ時ほど謙虚さを忘れず、独断を慎むこと。",
};

// Pads a text, prefixed with an ideographic blank, with ideographic blanks to ReadingLength
// characters (a longer one is cut there).
std::string Padded(const std::string& body)
{
    // The blank is prefixed before cutting, so it counts towards ReadingLength.
    std::string text = IdeographicBlank + body;
    // A body of 200 characters becomes 201 with the blank and is cut here to 145; a shorter one
    // passes whole.
    text = CharSlice(text, 1, ReadingLength);
    // For a 100-character body, 101 characters remain, so 44 blanks are added to reach 145.
    for (int32_t n = CharCount(text); n < ReadingLength; ++n) text += IdeographicBlank;
    return text;
}

// 81 readings are 9 palaces times 9 met stars.
bool ValidReading(int32_t index) noexcept { return index >= 0 && index < 81; }

}  // namespace

int32_t CharCount(const std::string& text) noexcept
{
    int32_t n = 0;
    for (const char c : text) {
        // Only continuation bytes have the top bits 10, so each lead or ASCII byte starts one
        // character and a multi-byte sequence counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

std::string CharSlice(const std::string& text, int32_t first, int32_t count)
{
    std::string out;
    // Continuation bytes keep their lead byte's number, so a character is always copied or skipped
    // whole.
    int32_t index = 0;  // 1-based number of the character being read
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++index;
        // Stops at the first lead byte past the slice; with count 0 or less nothing is copied.
        if (index >= first + count) break;
        if (index >= first) out += text[i];
    }
    return out;
}

bool NoLineStart(const std::string& character) noexcept
{
    static constexpr std::array<const char*, 44> Closing{
        "、", "。", "，", "．", "・", "：", "；", "？", "！", "ー", "」", "』", "）", "】", "〕", "〉", "》", "］",
        "｝", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ",
        "ュ", "ョ", "々", "ゝ", "ゞ", ")", ",", "."};
    for (const char* c : Closing) {
        // Compares the whole string, so a text of two or more characters never matches.
        if (character == c) return true;
    }
    return false;
}

std::array<std::string, 3> ReadingLines(const std::string& text)
{
    std::vector<std::string> chars;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes before the first lead byte are dropped, because chars is still empty.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) chars.emplace_back();
        if (!chars.empty()) chars.back() += text[i];
    }
    std::array<std::string, 3> lines;
    size_t next = 0;
    for (std::string& line : lines) {
        // Lines start where the previous one stopped, hung characters included, so none is
        // repeated; a short text leaves the later lines empty.
        const size_t end = std::min(chars.size(), next + static_cast<size_t>(ReadingLineLength));
        // Characters after the third line and its hung ones are never placed in any line.
        for (; next < end; ++next) line += chars[next];
        // Hang at most two such characters on the line ("。」"), as typesetting does.
        for (int32_t hung = 0; hung < 2 && next < chars.size() && NoLineStart(chars[next]); ++hung) line += chars[next++];
    }
    return lines;
}

std::string ReadingTitle(int32_t index)
{
    if (!ValidReading(index)) return {};
    // Index 10 gives palace 1 (離) and star 1 (二黒土星): "離宮にて二黒土星掛かり".
    return std::string(CellPalace[static_cast<size_t>(index / 9)]) + "宮にて" + StarName[static_cast<size_t>(index % 9)] +
           "掛かり";
}

std::string ReadingText(int32_t index)
{
    if (!ValidReading(index)) return {};
    // Both texts are joined before padding, so the 145-character cut applies to their sum.
    return Padded(std::string(PalaceMatter[static_cast<size_t>(index / 9)]) + MetStarSense[static_cast<size_t>(index % 9)]);
}

std::string CellText(int32_t cell)
{
    // Outside 0..8 the result is empty, not a padded blank text.
    if (cell < 0 || cell > 8) return {};
    return Padded(CellSense[static_cast<size_t>(cell)]);
}

}  // namespace TEV64sangen1
