#!/usr/bin/env python3
"""Writes the suite's common Japanese texts, sysTEV64/langu/TEV64common.jpn.

Format of a language file: the entry number in columns 1-3, free notes in bytes 4-40, the text
from byte 41 (at most 255 bytes), Shift-JIS (CP932), CR LF. Lines starting with "//" are comments.

Usage: make_common_jpn.py OUTPUT
"""
import sys

# (entry, note for translators, text). Notes are ASCII and at most 36 characters.
ENTRIES = [
    (0, "exit button", "終了"),
    (1, "close button", "閉じる"),
    (2, "cancel button", "中止"),
    (4, "OK button", "決定"),
    # Basic settings dialog
    (10, "settings: title", "基本設定"),
    (11, "settings: system-data folder", "システムデータ"),
    (12, "settings: birth-data folder", "出生データ"),
    (13, "settings: ephemeris file", "天文暦ファイル名"),
    (14, "settings: output folder", "作成データ格納先"),
    (15, "settings: list colours", "出生データ選択色"),
    (16, "settings: equinox mode", "春分点設定"),
    (17, "time zone label", "地方時設定"),
    (18, "settings: remember choice", "出生データ位置記憶"),
    (19, "settings: language", "言語設定"),
    (20, "settings: background colour", "背景色"),
    (21, "settings: text colour", "文字色"),
    (22, "settings: forget", "忘却"),
    (23, "settings: remember", "記憶"),
    (24, "male", "男性"),
    (25, "female", "女性"),
    (26, "neither", "中性"),
    (27, "settings: selection colour", "選択色"),
    (28, "settings: zone region box", "地方時採用地方"),
    (29, "settings: browse buttons", "参照"),
    (30, "settings: change buttons", "変更"),
    (31, "settings: reset all", "全初期化"),
    (32, "settings: reset colours", "出生色初期化"),
    (33, "settings: save", "設定保存"),
    (34, "settings: reset folders", "ディレクトリ設定初期化"),
    (35, "symbol font file missing", "vmqxeudc.tteがありません。ＶＭＱＸを再インストールしてください。"),
    (37, "symbol font not registered", "ＶＭ外字の登録が出来ませんでした。フォントの設定を確認して下さい。"),
    (38, "ephemeris unreadable (after path)", "天文暦ファイルが読めません。"),
    (39, "settings not written (after path)", "に基本設定ファイルを書き込めませんでした。"),
    (40, "system folder reset (after path)", "をシステムデータフォルダーに設定しました。"),
    (41, "typed zone kept out (zone follows)", "は地方時の一覧にありません。地方時は前の設定のままです："),
    # Date and time dialog
    (50, "date dialog: title", "日時入力"),
    (51, "date label", "生年月日"),
    (52, "time label", "生時分秒"),
    (53, "step: year -100", "-100年"),
    (54, "step: year -10", "-10年"),
    (55, "step: year -1", "-１年"),
    (56, "step: month -1", "-１月"),
    (57, "step: day -10", "-10日"),
    (58, "step: day -1", "-１日"),
    (59, "step: day +1", "+1日"),
    (60, "step: day +10", "+10日"),
    (61, "step: month +1", "+1月"),
    (62, "step: year +1", "+1年"),
    (63, "step: year +10", "+10年"),
    (64, "step: year +100", "+100年"),
    (65, "step: hour -10", "-10時"),
    (66, "step: hour -1", "-1時"),
    (67, "step: minute -10", "-10分"),
    (68, "step: minute -1", "-1分"),
    (69, "step: second -10", "-10秒"),
    (70, "step: second -1", "-1秒"),
    (71, "step: second +1", "+1秒"),
    (72, "step: second +10", "+10秒"),
    (73, "step: minute +1", "+1分"),
    (74, "step: minute +10", "+10分"),
    (75, "step: hour +1", "+1時"),
    (76, "step: hour +10", "+10時"),
    # Birth-data selection dialog
    (80, "selection: title (version follows)", "出生データ選択　Ver "),
    (81, "selection: folder reset", "ﾌｫﾙﾀﾞｰ・ﾘｾｯﾄ"),
    (82, "file view switch", "ﾌｧｲﾙ表示切替"),
    (83, "data view switch", "データ表示切替"),
    (84, "selection: maintenance", "出生データメンテナンス"),
    (85, "file sort: none", "ﾌｧｲﾙ･ｿｰﾄ"),
    (86, "file sort: name ascending", "名前順▲"),
    (87, "file sort: name descending", "名前順▼"),
    (88, "file sort: size ascending", "サイズ順▲"),
    (89, "file sort: size descending", "サイズ順▼"),
    (90, "file sort: time ascending", "日時順▲"),
    (91, "file sort: time descending", "日時順▼"),
    (93, "screen reset", "画面リセット"),
    (94, "file has no records", "データがありません"),
    (95, "not a birth-data file", "出生データファイルではありません"),
    (96, "nothing chosen", "データが選択されていません"),
    # Birth-data maintenance window
    (100, "maintenance: title (version follows)", "出生データメンテナンス　Ver "),
    (101, "maintenance: store count", "ﾃﾝﾎﾟﾗﾘ人数"),
    (102, "maintenance: add record", "データ追加"),
    (103, "maintenance: change record", "データ変更"),
    (104, "maintenance: data view switch", "データ表示切替"),
    (105, "maintenance: delete record", "ﾃﾞｰﾀ削除"),
    (106, "maintenance: new file", "新規作成"),
    (107, "maintenance: copy to store", "ﾃﾝﾎﾟﾗﾘにｺﾋﾟｰ"),
    (108, "maintenance: copy from store", "ﾃﾝﾎﾟﾗﾘからｺﾋﾟｰ"),
    (109, "maintenance: clear store", "ﾃﾝﾎﾟﾗﾘをｸﾘｱ"),
    (110, "maintenance: delete file", "ﾌｧｲﾙ削除"),
    (111, "maintenance: rename file", "名前変更"),
    (112, "maintenance: file view switch", "ﾌｧｲﾙ表示切替"),
    (113, "maintenance: file sort", "ﾌｧｲﾙｿｰﾄ"),
    (114, "maintenance: run sort", "ソート実行"),
    (115, "maintenance: run sort", "ソート実行"),
    (117, "birth-data file write error", "出生データファイルの書き込みに失敗しました"),
    (118, "file name exists", "同じ名前のファイルがあります"),
    (119, "file name box: title", "ファイル名"),
    (120, "file name box: prompt", "ファイル名を入力してください"),
    (121, "no file chosen", "ファイルが選択されていません"),
    (122, "rename failed (after path)", " の名前を変更できませんでした"),
    (123, "delete file: ask (after name)", "を削除しますか？（中止で元に戻せます）"),
    # Birth-data input dialog
    (130, "input: title", "出生データ入力"),
    (131, "input: date", "生年月日"),
    (132, "input: time", "生時分秒"),
    (133, "input: longitude", "経度"),
    (134, "input: name", "姓　　名"),
    (135, "input: remark", "備　　考"),
    (136, "input: latitude", "緯度"),
    (137, "input: sex", "性　　別"),
    (138, "input: place name", "地名"),
    (140, "input: birthplace; place list title", "出 生 地"),
    (141, "input: place list button", "一覧選択"),
    (142, "input: dialog failed", "出生データ入力画面を開けませんでした"),
    (143, "input: quote-comma warning", "「\",」（ダブルクォートとカンマの並び）は正しく保存できません"),
    # Place list and map
    (149, "place list: title", "計算地選択"),
    (150, "place list: latitude", "緯度"),
    (151, "place list: longitude", "経度"),
    (152, "place list: place name", "地名"),
    (153, "place list: remark", "備考"),
    (154, "place list: map button", "マップ入力"),
    (155, "place list: data view switch", "データ表示"),
    (156, "place list: decimal mode", "小数表示"),
    (157, "dialog could not open", "画面を開けませんでした"),
    (158, "file unreadable (after name)", "が読めません"),
    (159, "coordinates invalid", "緯度・経度を正しく入力してください"),
    (160, "place list: degree-minute mode", "度分表示"),
    (161, "file history: head item", "＜最近使ったファイル＞"),
    (162, "person history: head item", "＜最近選んだデータ＞"),
    (163, "place list: back to upper list", "▲上の一覧へ戻る"),
    (164, "date or time edit not a number", "日付と時刻は数字で入力してください"),
    (165, "map: page without georeference", "この地図では位置を読めません"),
    (170, "map: title", "計算地マップ入力"),
    # Record sort orders of the maintenance window and the selection dialog
    (181, "sort: none", "ソート無し"),
    (182, "sort: name ascending", "名前正順"),
    (183, "sort: name descending", "名前逆順"),
    (184, "sort: birth date ascending", "生年月日正順"),
    (185, "sort: birth date descending", "生年月日逆順"),
    (186, "sort: month-day-year ascending", "生月日年正順"),
    (187, "sort: month-day-year descending", "生月日年逆順"),
    (188, "sort: remark ascending", "備考正順"),
    (189, "sort: remark descending", "備考逆順"),
    (190, "sort: sex ascending", "性別正順"),
    (191, "sort: sex descending", "性別逆順"),
    (223, "place list file missing (after name)", " がありません"),
    # Unit labels of dates and times (also in the time-table files)
    (420, "unit: year", "年"),
    (421, "unit: month", "月"),
    (422, "unit: day", "日"),
    (423, "unit: hour", "時"),
    (424, "unit: minute", "分"),
    (425, "unit: second", "秒"),
]

# The 70 world map pages, seven rows of ten; page n is entry 326 + n. The map tool draws each
# page over the region named here.
MAP_PAGES = [
    "世界全図", "日本全図", "東アジア", "東南アジア", "南アジア・中東",
    "ヨーロッパ", "アフリカ", "北アメリカ", "南アメリカ", "オセアニア",
    "北海道", "東北", "関東", "中部", "近畿", "中国", "四国", "九州", "沖縄", "東京周辺",
    "中国東北部", "華北", "華中", "華南", "中国西部",
    "朝鮮半島", "台湾", "モンゴル", "極東ロシア", "シベリア",
    "インドシナ", "マレー半島", "インドネシア", "フィリピン", "インド",
    "中東", "中央アジア", "トルコ・コーカサス", "北アフリカ", "南部アフリカ",
    "イギリス・アイルランド", "西ヨーロッパ", "中央ヨーロッパ", "北ヨーロッパ", "南ヨーロッパ",
    "東ヨーロッパ", "ロシア西部", "地中海", "西アフリカ", "東アフリカ",
    "カナダ", "アメリカ西部", "アメリカ中部", "アメリカ東部", "アラスカ",
    "ハワイ", "メキシコ・中米", "カリブ海", "南アメリカ北部", "南アメリカ南部",
    "オーストラリア東部", "オーストラリア西部", "ニュージーランド", "太平洋諸島", "大西洋",
    "インド洋", "北極圏", "南極", "北半球", "南半球",
]


def line(number, note, text):
    head = f"{number:03d} {note}".encode("ascii")
    if len(head) > 40:
        raise ValueError(f"note of entry {number} is too long")
    body = text.encode("cp932")
    if len(body) > 255:
        raise ValueError(f"text of entry {number} is longer than 255 bytes")
    return head.ljust(40, b" ") + body


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    entries = list(ENTRIES)
    assert len(MAP_PAGES) == 70
    entries += [(326 + n, f"map page {n}", name) for n, name in enumerate(MAP_PAGES)]
    numbers = [e[0] for e in entries]
    assert len(numbers) == len(set(numbers)), "an entry number is used twice"
    out = [b"// TEV64 common texts, Japanese. Entry in columns 1-3, text from byte 41."]
    out += [line(*e) for e in sorted(entries)]
    with open(sys.argv[1], "wb") as f:
        f.write(b"\r\n".join(out) + b"\r\n")


if __name__ == "__main__":
    main()
