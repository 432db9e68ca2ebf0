/*
 * Holds a fixed table of Japanese texts keyed by language entry number. FillBuiltInTexts copies
 * them into a language table only where an entry is empty, and BuiltInText looks one up by number.
 */
#include "timetable/settings/texts.h"

namespace TEV64timeasp1 {
namespace {

// One row of the table: the entry number it fills and its text.
struct TBuiltInText {
    int32_t Entry;
    const char* Text;
};

/// As langu/TEV64timeasp.jpn ships them.
constexpr TBuiltInText BuiltInTexts[] = {
    {43, "出力結果は5分単位で丸められます"},
    {44, "通常モード　分単位"},
    {45, "精細モード　秒単位"},
    {47, "パスワード入力"},
    {48, "Pass"},
    {82, "開始日"},
    {83, "終了日"},
    {84, "星座境界"},
    {85, "位置情報"},
    {94, "時期表"},
    {95, "人"},
    {97, " 使用する"},
    {98, " 使用しない"},
    {100, "複数の出生データ（グループ）"},
    {101, "経過地選択"},
    {102, "進行経過時期表　"},
    {103, "バージョン "},
    {104, "占星術時期表プログラム"},
    {105, "年"},
    {106, "月"},
    {107, "日"},
    {108, "設定ファイルを保存できませんでした"},
    {111, "一覧が一杯です。以降はファイルにのみ出力します"},
    {112, "天文暦を読めません。計算を中止します"},
    {113, "経過地ファイルを保存できませんでした"},
    {114, "時期表ファイルに書き込めません："},
    {115, "許容度を数字で入力してください"},
    {116, "ﾕｰｻﾞｰ感受点の度数を数字で入力してください"},
    {117, "ＨＮを数字で入力してください"},
    {118, "プログラムを起動できませんでした："},
    {119, "期間を数字で入力してください"},
    {120, "開始年齢"},
    {121, "終了年齢"},
};

}  // namespace

void FillBuiltInTexts(TEV64vmqxcommA1::LanguageDataString& own)
{
    for (const TBuiltInText& t : BuiltInTexts) {
        std::string& entry = own[static_cast<size_t>(t.Entry)];
        // Only empty entries are filled, so a text the language file already gave wins.
        if (entry.empty()) entry = t.Text;
    }
}

const char* BuiltInText(int32_t n) noexcept
{
    // A linear scan of the table; the first row with entry n answers.
    for (const TBuiltInText& t : BuiltInTexts)
        if (t.Entry == n) return t.Text;
    // A number with no row, such as 99, gives an empty text.
    return "";
}

}  // namespace TEV64timeasp1
