/*
 * Builds the version dialog and fills its text. VersionLines joins three program texts, the suite
 * version, the program version and the fixed history into memo lines. The constructor creates the
 * close button and a read-only memo, wires the handlers, then calls FormCreate to fill both. Every
 * way out (the button, a click on the form surface, Esc) sets ModalResult to mrCancel, so the
 * caller never gets an OK result.
 */
#include "horoscope/settings/dialogs/form800.h"

#include "core/TEV64vmqxcommA1.h"
#include "horoscope/chart/TEV64nptKZ001chartnpt.h"

namespace TEV64nptKZ800version {

namespace {

// What each version brought, oldest first; continuation lines are indented under their version.
constexpr const char* History[] = {
    " 1.00 プレリリース",
    " 1.01 画面表示全独立化、旧タブ情報互換化",
    " 1.10 画面表示等調整",
    " 1.11 arbicでエラーが出ていた点を修正",
    " 1.20 単一座相表示機能を追加",
    " 1.30 度数域座相表示機能を追加",
    " 2.00 ショートカット設定変更",
    "      　設定ファイル変更",
    "      進行月相拡充",
    "      データ表示調整",
    " 2.01 ショートカット設定一部不具合訂正",
    " 2.02 座相関連一部不具合訂正",
    " 2.03 経過名調整",
    " 2.04 チャート内容保護機能追加",
    "      １番のチャート名に:があると保存できなかった点を修正",
    " 2.04a タブのドラッグ＆ドロップができなかった点を修正",
    " 2.04b ハーフサム表示のNPT切替が不調だった点を修正",
    " 3.00 VMQX　TEVに対応",
    " 3.01 月相、四季、回帰での動作不全に対応",
    " 3.02 特定座相表示(単一座相)を座相表示設定に関わらず表示",
    " 3.10 感受点移動図、ハーフサム、マップ、出没正常動作",
    "      メニュー出生から出生交換を削除、表示を使用のこと",
    "      ショートカット一部訂正(出生交換)",
    " 3.11 恒星表示が64bitのみエラーとなっていた",
    "      出生２の地球系進行感受点位置が違っていた",
    " 3.12 原子時刻系計算ルーチンに一部エラーがあった",
    " 3.13 ダイレクション黄経の進行出力に進行日時の実位置を出力していた",
    " 3.14 春分図・個人春分図の計算に一部正常動作しない部分があった",
    " 3.15 ューザー感受点設定を正常動作するようにした",
    " 3.16 ューザー感受点表示に一部エラーがあった",
    " 3.17 タブ名変更を追加",
    " 3.18 CPSに不正な計算",
    " 3.19 出生データ読込によるタブ名の更新を設定に入れた",
    " 3.20 経過円-月相-月相再置に不具合、進行月相にエラーがあった",
    " 3.21 新元号に表記対応、日時入力に一部不正動作があった",
    " 3.22 タブ表示多少の変更斜角から角形、背景色採用",
    " 3.23 タブ情報関連修正",
    " 3.24 合成元情報修正",
    " 3.25 ハーフサム40軸位置訂正、二重円表示と座相設定が対応していなかった",
    " 3.26 3.25の修正が充分でなかった",
    " 3.27 出生交換の際に座相表示に不具合が出ることがあった",
    " 3.28 バージョン表示で不具合が出る場合があった",
};

}  // namespace

// The three texts are passed in rather than read from LanguageDataStr, so the line list can be
// built without the language tables loaded.
std::vector<std::string> VersionLines(const std::string& suiteVersion, const std::string& text471,
                                      const std::string& text472, const std::string& text473)
{
    // Five header lines come first, so the history starts at index 5; the third is text 473 alone,
    // with no version after it.
    std::vector<std::string> lines = {text471 + suiteVersion, text472 + ProgramVersion, text473, "", " Version Up "};
    // Each History entry becomes one line, continuation lines included, in array order, oldest
    // first.
    lines.insert(lines.end(), std::begin(History), std::end(History));
    return lines;
}

TForm800::TForm800(vcl::TComponent* Owner) : vcl::TForm(Owner)
{
    Name = "Form800";
    Caption = "version";
    BorderStyle = vcl::bsSingle;
    Position = vcl::poScreenCenter;
    Font->Height = 15;
    ClientWidth = 409;
    ClientHeight = 591;
    KeyPreview = true;  // Esc closes the dialog wherever the focus is

    Button1 = new vcl::TButton(this);
    Button1->Name = "Button1";
    Button1->Parent = this;
    Button1->Caption = "閉じる";
    Button1->SetBounds(8, 6, 90, 25);
    // OnClick is set to a lambda that forwards to the member handler with the sender unchanged.
    Button1->OnClick = [this](vcl::TObject* s) { Button1Click(s); };

    Memo1 = new vcl::TMemo(this);
    Memo1->Name = "Memo1";
    Memo1->Parent = this;
    Memo1->SetBounds(0, 37, 409, 554);
    Memo1->ScrollBars = vcl::ssVertical;
    Memo1->ReadOnly = true;

    // A click anywhere on the form outside the two controls closes it like 閉じる.
    OnClick = [this](vcl::TObject* s) { Button1Click(s); };
    OnKeyUp = [this](vcl::TObject* s, uint16_t& k, vcl::TShiftState sh) { FormKeyUp(s, k, sh); };
    // FormCreate runs only after both controls exist, because it writes to Button1 and Memo1.
    FormCreate(this);
}

void TForm800::FormCreate(vcl::TObject*)
{
    using namespace TEV64nptKZ001chartnpt;
    // Overrides the fixed caption set in the constructor with the language table's text.
    Button1->Caption = LanguageDataStr2[418];
    Memo1->Lines->Clear();
    // Clearing first means a second call rebuilds the text instead of adding it twice.
    for (const std::string& l : VersionLines(TEV64vmqxcommA1::VMQXvarsion(BaseSettei), LanguageDataStr[471],
                                             LanguageDataStr[472], LanguageDataStr[473]))
        Memo1->Lines->Add(l);
}

// Setting ModalResult ends a modal ShowModal loop; there is no OK path.
void TForm800::Button1Click(vcl::TObject*) { ModalResult = vcl::mrCancel; }

void TForm800::FormKeyUp(vcl::TObject*, uint16_t& Key, vcl::TShiftState)
{
    if (Key == 27) ModalResult = vcl::mrCancel;
}

}  // namespace TEV64nptKZ800version
