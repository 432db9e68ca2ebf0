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
    (3, "apply button", "適用"),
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
    # Names given to a natal chart moved to a lunation (the same words as entries 490-493, so
    # that the eclipse test recognises them)
    (46, "natal lunation: new moon", "新月"),
    (47, "natal lunation: first quarter", "上弦"),
    (48, "natal lunation: full moon", "満月"),
    (49, "natal lunation: last quarter", "下弦"),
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
    (166, "place list file missing (after name)", " がありません"),
    (167, "date preview: not a date", "日付ではありません"),
    (168, "date preview: not a time", "時刻ではありません"),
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
    (192, "house system table: entry 11", "その他"),
    # Chart captions: equinox, harmonics and ring letters
    (396, "equinox: true", "真春分点"),
    (397, "equinox: mean", "平均春分点"),
    (398, "positions: apparent", "視位置"),
    (399, "positions: geometric", "幾何位置"),
    (400, "equinox: fixed epoch (date follows)", "固定春分点"),
    (401, "harmonic number (number follows)", "調波数"),
    (402, "harmonic kind: K", "Ｋ調波"),
    (403, "harmonic kind: Addey", "Addey調波"),
    (404, "harmonic kind: Evertin", "Evertin調波"),
    (405, "divided harmonic (after the glyph)", "分割調波"),
    (406, "ring letter: natal", "Ｎ"),
    (407, "ring letter: progressed", "Ｐ"),
    (408, "ring letter: transit", "Ｔ"),
    (409, "coordinates: ecliptic", "黄道"),
    (410, "coordinates: ecliptic, short", "黄"),
    (411, "coordinates: equatorial", "赤道"),
    (412, "coordinates: equatorial, short", "赤"),
    (413, "coordinates: house space", "室空間"),
    (414, "coordinates: house space, short", "室"),
    (418, "close (tool windows)", "閉じる"),
    # Unit labels of dates and times (also in the time-table files)
    (420, "unit: year", "年"),
    (421, "unit: month", "月"),
    (422, "unit: day", "日"),
    (423, "unit: hour", "時"),
    (424, "unit: minute", "分"),
    (425, "unit: second", "秒"),
    # Polarity, quality and element labels of the planet arrangement
    (464, "polarity: even-numbered signs", "男性"),
    (465, "polarity: odd-numbered signs", "女性"),
    (466, "quality: cardinal", "活動"),
    (467, "quality: fixed", "不動"),
    (468, "quality: mutable", "柔軟"),
    (469, "element: fire", "火"),
    (470, "element: earth", "地"),
    (471, "element: air", "風"),
    (472, "element: water", "水"),
    # Choices of the chart settings
    (477, "parallax ignored", "視差無視"),
    (478, "parallax applied", "視差考慮"),
    (479, "numbers: decimal", "小数表示"),
    (480, "numbers: degrees and minutes", "度分表示"),
    # Eclipses, lunations and returns: names given to charts
    (482, "solar eclipse", "日食"),
    (483, "total solar eclipse", "皆既日食"),
    (484, "annular solar eclipse", "金環日食"),
    (485, "partial solar eclipse", "部分日食"),
    (486, "lunar eclipse", "月食"),
    (487, "total lunar eclipse", "皆既月食"),
    (488, "partial lunar eclipse", "部分月食"),
    (489, "penumbral lunar eclipse", "半影月食"),
    (490, "lunation: new moon", "新月"),
    (491, "lunation: first quarter", "上弦"),
    (492, "lunation: full moon", "満月"),
    (493, "lunation: last quarter", "下弦"),
    (495, "solar return", "太陽回帰"),
    (496, "progressed solar return", "進行太陽回帰"),
    (497, "lunar return", "月回帰"),
    (498, "progressed lunar return", "進行月回帰"),
]

# Progression methods 0..9 (entries 200..209).
PROGRESSIONS = [
    "1日1年伝統法", "1日1年ＶＭ法", "ﾀﾞｲﾚｸｼｮﾝ黄経", "ﾀﾞｲﾚｸｼｮﾝ赤経", "ﾀﾞｲﾚｸｼｮﾝＨＺ",
    "１度１年黄経", "１度１年赤経", "１度１年ＨＺ", "１月１年黄経", "ＣＰＳ",
]

# Transit kinds 0..9 (entries 210..219): 5..9 are the converse of 0..4. The settings offer
# entries 210 and 215 as the choice of direction.
TRANSIT_KINDS = [
    "Normal", "太陽回帰", "進行太陽回帰", "月回帰", "進行月回帰",
    "Reverse", "逆太陽回帰", "逆進行太陽回帰", "逆月回帰", "逆進行月回帰",
]

# House systems 0..10 (entries 220..230); entry 192 names an eleventh slot of the table.
HOUSE_SYSTEMS = [
    "Placidus", "Campanus", "Regiomontanus", "Egypt", "Koch", "Equal",
    "SolarSign", "Solar", "Geodetic.Pla.", "Geodetic.Koch", "AsnSign",
]

# The Arabic parts of the parts window in its row order (entries 231..250), each with what it
# is read for (entries 251..270). The twentieth row is spare.
ARABIC_PARTS = [
    ("幸運", "財運・健康"),
    ("精神", "意志・知性"),
    ("友情", "交友・協力"),
    ("愛", "恋愛・好意"),
    ("結婚", "配偶者・契約"),
    ("父", "父・権威"),
    ("母", "母・家庭"),
    ("援助", "支援・恩恵"),
    ("娯楽", "楽しみ・趣味"),
    ("病気", "病気・事故"),
    ("子供", "子供・後継"),
    ("旅行", "旅行・遠方"),
    ("危機", "危険・試練"),
    ("名誉", "名声・評価"),
    ("昼夜幸運", "昼夜で替わる幸運"),
    ("遺産", "相続・共有財産"),
    ("秘密", "隠れた敵・孤独"),
    ("霊感", "直感・夢"),
    ("変革", "独立・突発"),
    ("予備", "予備"),
]

# Names of chart points 0..11 (entries 271..282) and of the node (point 15) for the axes.
POINT_NAMES = [
    "太陽", "月", "水星", "金星", "火星", "木星", "土星", "天王星", "海王星", "冥王星", "ＡＳＣ", "ＭＣ",
]
# One-character names of the points of the half-sum axes (point 15 the lunar node).
AXIS_ABBREVIATIONS = {0: "日", 1: "月", 2: "水", 3: "金", 4: "火", 5: "木", 6: "土", 7: "天", 8: "海",
                      9: "冥", 10: "Ａ", 11: "Ｍ", 15: "ノ"}

# The two points of each of the 40 midpoint axes of the half-sum window (entries 283..322).
MIDPOINT_AXES = [
    (0, 3), (0, 5), (0, 8), (0, 9), (0, 15), (0, 10), (0, 11), (1, 3), (1, 7), (1, 8),
    (2, 3), (2, 5), (2, 9), (2, 15), (3, 4), (3, 7), (3, 8), (3, 9), (3, 11), (4, 5),
    (4, 6), (4, 7), (4, 8), (4, 9), (5, 6), (5, 7), (5, 8), (5, 9), (5, 15), (5, 11),
    (6, 7), (6, 8), (6, 9), (7, 8), (7, 9), (7, 10), (8, 9), (8, 15), (9, 11), (10, 11),
]

# Lunar node modes 0..2 (entries 323..325).
NODE_MODES = ["真平均位置", "真位置", "平均位置"]

# The 13-moon calendar: tones (entry 427 + tone mod 13, so 427 is the thirteenth tone), seals
# (entry 440 + seal mod 20, so 440 is the twentieth seal) and colours (entry 460 + seal mod 4,
# so 460 is the colour of the twentieth seal). The chart writes colour + tone + seal.
MOON13_TONES = [
    "宇宙の", "磁気の", "月の", "電気の", "自己存在の", "倍音の", "律動の",
    "共振の", "銀河の", "太陽の", "惑星の", "スペクトルの", "水晶の",
]
MOON13_SEALS = [
    "太陽", "竜", "風", "夜", "種", "蛇", "世界の橋渡し", "手", "星", "月",
    "犬", "猿", "人", "空歩く者", "魔法使い", "鷲", "戦士", "地球", "鏡", "嵐",
]
MOON13_COLOURS = ["黄色い", "赤い", "白い", "青い"]


def name_tables():
    """The entries of the chart programs' name tables and the 13-moon texts."""
    assert len(PROGRESSIONS) == 10 and len(TRANSIT_KINDS) == 10 and len(HOUSE_SYSTEMS) == 11
    assert len(ARABIC_PARTS) == 20 and len(POINT_NAMES) == 12 and len(MIDPOINT_AXES) == 40
    assert len(MOON13_TONES) == 13 and len(MOON13_SEALS) == 20 and len(MOON13_COLOURS) == 4
    out = []
    out += [(200 + i, f"progression method {i}", t) for i, t in enumerate(PROGRESSIONS)]
    out += [(210 + i, f"transit kind {i}", t) for i, t in enumerate(TRANSIT_KINDS)]
    out += [(220 + i, f"house system {i}", t) for i, t in enumerate(HOUSE_SYSTEMS)]
    out += [(231 + i, f"Arabic part {i}: name", n) for i, (n, _) in enumerate(ARABIC_PARTS)]
    out += [(251 + i, f"Arabic part {i}: meaning", m) for i, (_, m) in enumerate(ARABIC_PARTS)]
    out += [(271 + i, f"point name {i}", t) for i, t in enumerate(POINT_NAMES)]

    # The axis names stand in a column 4 units wide at 1.2 units a character, before the
    # suffix "軸": one character a point.
    out += [(283 + i, f"midpoint axis {a}/{b}", AXIS_ABBREVIATIONS[a] + AXIS_ABBREVIATIONS[b])
            for i, (a, b) in enumerate(MIDPOINT_AXES)]
    out += [(323 + i, f"node mode {i}", t) for i, t in enumerate(NODE_MODES)]
    out += [(427 + i, f"13-moon tone {i}", t) for i, t in enumerate(MOON13_TONES)]
    out += [(440 + i, f"13-moon seal {i}", t) for i, t in enumerate(MOON13_SEALS)]
    out += [(460 + i, f"13-moon colour {i}", t) for i, t in enumerate(MOON13_COLOURS)]
    return out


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
    entries += name_tables()
    numbers = [e[0] for e in entries]
    assert len(numbers) == len(set(numbers)), "an entry number is used twice"
    out = [b"// TEV64 common texts, Japanese. Entry in columns 1-3, text from byte 41."]
    out += [line(*e) for e in sorted(entries)]
    with open(sys.argv[1], "wb") as f:
        f.write(b"\r\n".join(out) + b"\r\n")


if __name__ == "__main__":
    main()
