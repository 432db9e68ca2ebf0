#include "east_asian/four_pillars/texts.h"

#include "core/TEV64vmqxcommA1.h"
#include "east_asian/four_pillars/names.h"
#include "east_asian/table_file_message.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/io_messages.h"

namespace TEV64sichu1 {

using namespace TEV64vmqxcommA1;

TSichuTexts SichuTexts;

namespace {

// One sentence per twelve stage (outer) and ten god (inner): how the god's gift comes in that stage.
constexpr std::array<const char*, 120> Judgements = {
    "兄弟の力を得る", "伸びる力に乗って競争に勝ち抜く力を得る", "伸びる力に乗って衣食に恵まれ楽しみが増える", "伸びる力に乗って才能を表現して認められる",
    "伸びる力に乗って人脈から思わぬ財を得る", "伸びる力に乗って堅実に財を築く", "伸びる力に乗って困難を越えて実力を示す", "伸びる力に乗って信用を得て地位が上がる",
    "伸びる力に乗って独自の技能で道を開く", "伸びる力に乗って学びと目上の引き立てを得る", "変化の中で兄弟や仲間の力を得る", "変化の中で競争に勝ち抜く力を得る",
    "変化の中で衣食に恵まれ楽しみが増える", "変化の中で才能を表現して認められる", "変化の中で人脈から思わぬ財を得る", "変化の中で堅実に財を築く",
    "変化の中で困難を越えて実力を示す", "変化の中で信用を得て地位が上がる", "変化の中で独自の技能で道を開く", "変化の中で学びと目上の引き立てを得る",
    "晴れやかに兄弟や仲間の力を得る", "晴れやかに競争に勝ち抜く力を得る", "晴れやかに衣食に恵まれ楽しみが増える", "晴れやかに才能を表現して認められる",
    "晴れやかに人脈から思わぬ財を得る", "晴れやかに堅実に財を築く", "晴れやかに困難を越えて実力を示す", "晴れやかに信用を得て地位が上がる",
    "晴れやかに独自の技能で道を開く", "晴れやかに学びと目上の引き立てを得る", "自分の足で兄弟や仲間の力を得る", "自分の足で競争に勝ち抜く力を得る",
    "自分の足で衣食に恵まれ楽しみが増える", "自分の足で才能を表現して認められる", "自分の足で人脈から思わぬ財を得る", "自分の足で堅実に財を築く",
    "自分の足で困難を越えて実力を示す", "自分の足で信用を得て地位が上がる", "自分の足で独自の技能で道を開く", "自分の足で学びと目上の引き立てを得る",
    "勢いに任せて兄弟や仲間の力を得る", "勢いに任せて競争に勝ち抜く力を得る", "勢いに任せて衣食に恵まれ楽しみが増える", "勢いに任せて才能を表現して認められる",
    "勢いに任せて人脈から思わぬ財を得る", "勢いに任せて堅実に財を築く", "勢いに任せて困難を越えて実力を示す", "勢いに任せて信用を得て地位が上がる",
    "勢いに任せて独自の技能で道を開く", "勢いに任せて学びと目上の引き立てを得る", "落ち着いて兄弟や仲間の力を得る", "落ち着いて競争に勝ち抜く力を得る",
    "落ち着いて衣食に恵まれ楽しみが増える", "落ち着いて才能を表現して認められる", "落ち着いて人脈から思わぬ財を得る", "落ち着いて堅実に財を築く",
    "落ち着いて困難を越えて実力を示す", "落ち着いて信用を得て地位が上がる", "落ち着いて独自の技能で道を開く", "落ち着いて学びと目上の引き立てを得る",
    "穏やかに兄弟や仲間の力を得る", "穏やかに競争に勝ち抜く力を得る", "穏やかに衣食に恵まれ楽しみが増える", "穏やかに才能を表現して認められる",
    "穏やかに人脈から思わぬ財を得る", "穏やかに堅実に財を築く", "穏やかに困難を越えて実力を示す", "穏やかに信用を得て地位が上がる",
    "穏やかに独自の技能で道を開く", "穏やかに学びと目上の引き立てを得る", "静かに集中して兄弟や仲間の力を得る", "静かに集中して競争に勝ち抜く力を得る",
    "静かに集中して衣食に恵まれ楽しみが増える", "静かに集中して才能を表現して認められる", "静かに集中して人脈から思わぬ財を得る", "静かに集中して堅実に財を築く",
    "静かに集中して困難を越えて実力を示す", "静かに集中して信用を得て地位が上がる", "静かに集中して独自の技能で道を開く", "静かに集中して学びと目上の引き立てを得る",
    "蓄えを生かして兄弟や仲間の力を得る", "蓄えを生かして競争に勝ち抜く力を得る", "蓄えを生かして衣食に恵まれ楽しみが増える", "蓄えを生かして才能を表現して認められる",
    "蓄えを生かして人脈から思わぬ財を得る", "蓄えを生かして堅実に財を築く", "蓄えを生かして困難を越えて実力を示す", "蓄えを生かして信用を得て地位が上がる",
    "蓄えを生かして独自の技能で道を開く", "蓄えを生かして学びと目上の引き立てを得る", "思い切って兄弟や仲間の力を得る", "思い切って競争に勝ち抜く力を得る",
    "思い切って衣食に恵まれ楽しみが増える", "思い切って才能を表現して認められる", "思い切って人脈から思わぬ財を得る", "思い切って堅実に財を築く",
    "思い切って困難を越えて実力を示す", "思い切って信用を得て地位が上がる", "思い切って独自の技能で道を開く", "思い切って学びと目上の引き立てを得る",
    "夢を育てながら兄弟や仲間の力を得る", "夢を育てながら競争に勝ち抜く力を得る", "夢を育てながら衣食に恵まれ楽しみが増える", "夢を育てながら才能を表現して認められる",
    "夢を育てながら人脈から思わぬ財を得る", "夢を育てながら堅実に財を築く", "夢を育てながら困難を越えて実力を示す", "夢を育てながら信用を得て地位が上がる",
    "夢を育てながら独自の技能で道を開く", "夢を育てながら学びと目上の引き立てを得る", "人の助けを受けて兄弟や仲間の力を得る", "人の助けを受けて競争に勝ち抜く力を得る",
    "人の助けを受けて衣食に恵まれ楽しみが増える", "人の助けを受けて才能を表現して認められる", "人の助けを受けて人脈から思わぬ財を得る", "人の助けを受けて堅実に財を築く",
    "人の助けを受けて困難を越えて実力を示す", "人の助けを受けて信用を得て地位が上がる", "人の助けを受けて独自の技能で道を開く", "人の助けを受けて学びと目上の引き立てを得る",
};

constexpr const char* Blank = "　";

}  // namespace

TSichuTexts SichuTextRead(const std::string& path)
{
    // The table is held to the suite's one rule for its text files before a line is taken: an
    // empty file, one of no text or saved in another encoding, and a line no writer of the table
    // writes (a CR left of CR CR LF, a line of no text length) refuse it whole.
    const std::string bytes = EastAsian::TableFileBytes(path, true);
    const std::vector<std::string_view> lines = EastAsian::TableFileLines(bytes);
    // The texts are taken by their line: one line repeated or lost would put every later text
    // beside the wrong pillar, god or star.
    if (std::string cause = TEV64vmqxcommA1::CountCause(lines.size(), SichuTextLines, TEV64vmqxcommA1::TCounted::Lines);
        !cause.empty())
        throw EastAsian::ETableFileDamage(cause + "。", path);
    size_t at = 0;
    auto next = [&]() {
        if (at >= lines.size())
            throw rtl::EInOutError(rtl::ioerr::ReadBeyondEnd, rtl::IoErrorMessage(rtl::ioerr::ReadBeyondEnd, path));
        EastAsian::CheckTableTextLine(lines[at], at + 1, path);
        return rtl::FromAnsi(lines[at++]);
    };
    TSichuTexts t;
    for (auto& s : t.Pillar) s = next();
    for (auto& s : t.Stem) s = next();
    for (auto& s : t.Branch) s = next();
    for (auto& s : t.Pairing) s = next();
    for (auto& s : t.Stage) s = next();
    for (auto& s : t.Star) s = next();
    return t;
}

std::string JudgementSentence(int32_t stage, int32_t god)
{
    if (stage < 0 || stage > 11 || god < 0 || god > 9) return {};
    return Judgements[stage * 10 + god];
}

std::vector<std::string> ExplanationLines(const TSichuChart& c, const TSichuTexts& t)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) {
        const std::string label(PillarLabels[i]);
        lines.push_back(label + Blank + F10str[c.Stem[i]] + Blank + t.Stem[c.Stem[i]]);
        lines.push_back(std::string(Blank) + Blank + F12str[c.Branch[i]] + Blank + t.Branch[c.Branch[i]]);
    }
    lines.emplace_back();
    for (int i = 0; i < 4; ++i) {
        const int32_t god = c.StemGod[i];  // 10 for the day pillar: two blanks
        const int32_t hidden = c.HiddenGod[i];
        const int32_t stage = c.Stage[i];
        lines.push_back(std::string(PillarLabels[i]) + Blank + std::string(GodNames[god]) + std::string(GodNames[hidden]));
        lines.push_back(god < 10 ? std::string("　　　　") + t.Pairing[god * 10 + hidden] : std::string());
        lines.push_back(std::string("　　") + std::string(StageNames[stage]) + Blank + t.Stage[stage * 4 + i]);
        lines.push_back(god < 10 ? std::string("　　") + JudgementSentence(stage, god) : std::string());
    }
    lines.emplace_back();
    for (const TStarList& l : c.Stars) {
        auto add = [&lines, &t](int32_t star) {
            if (star >= 1 && star <= 57)
                lines.push_back(std::string("　　") + std::string(StarName(star)) + "　　　" + t.Star[star - 1]);
        };
        for (int k = 0; k < l.GoodCount; ++k) add(l.Good[k]);
        for (int k = 0; k < l.BadCount; ++k) add(l.Bad[k]);
    }
    return lines;
}

namespace {

// The characters of a UTF-8 text, one code point each.
std::vector<std::string_view> Characters(std::string_view s)
{
    std::vector<std::string_view> out;
    for (size_t i = 0; i < s.size();) {
        size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Japanese line breaking (禁則): what may not begin a line, and what may not end one.
bool NoLineStart(std::string_view c)
{
    static constexpr std::string_view List[] = {"、", "。", "，", "．", "・", "：", "；", "？", "！", "）", "」",
                                                "』", "】", "〕", "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ",
                                                "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ",
                                                "ュ", "ョ", "々", ",", ".", ")", "!", "?"};
    for (std::string_view x : List)
        if (c == x) return true;
    return false;
}

bool NoLineEnd(std::string_view c) { return c == "「" || c == "『" || c == "（" || c == "【" || c == "〔" || c == "("; }

}  // namespace

std::vector<std::string> WrapExplanationLine(const std::string& line, int maxWidth,
                                             const std::function<int(std::string_view)>& width)
{
    const std::vector<std::string_view> chars = Characters(line);
    std::vector<int> w(chars.size());
    int total = 0;
    for (size_t i = 0; i < chars.size(); ++i) total += (w[i] = width(chars[i]));
    if (total <= maxWidth || chars.empty()) return {line};

    // Continuation indent: up to the end of the last blank run among the first twelve characters.
    size_t indentChars = 0;
    for (size_t i = 0; i < chars.size() && i < 12; ++i)
        if (chars[i] == Blank) indentChars = i + 1;
    const int blankWidth = width(Blank);
    while (indentChars > 0 && static_cast<int>(indentChars) * blankWidth > maxWidth / 2) --indentChars;
    std::string indent;
    for (size_t i = 0; i < indentChars; ++i) indent += Blank;
    const int indentWidth = static_cast<int>(indentChars) * blankWidth;

    std::vector<std::string> out;
    size_t start = 0;
    bool first = true;
    while (start < chars.size()) {
        const int room = maxWidth - (first ? 0 : indentWidth);
        size_t end = start;
        int used = 0;
        while (end < chars.size() && used + w[end] <= room) used += w[end++];
        if (end == start) end = start + 1;  // a character wider than the room still goes somewhere
        if (end < chars.size()) {
            // Pull characters down until the break is allowed, keeping at least one on the line.
            size_t e = end;
            while (e > start + 1 && (NoLineStart(chars[e]) || NoLineEnd(chars[e - 1]))) --e;
            if (e > start + 1 || !(NoLineStart(chars[e]) || NoLineEnd(chars[e - 1]))) end = e;
        }
        std::string piece = first ? std::string() : indent;
        for (size_t i = start; i < end; ++i) piece += chars[i];
        out.push_back(std::move(piece));
        start = end;
        first = false;
    }
    return out;
}

}  // namespace TEV64sichu1
