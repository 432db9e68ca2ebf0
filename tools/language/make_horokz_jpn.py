#!/usr/bin/env python3
"""Writes the full horoscope program's Japanese texts, sysTEV64/langu/TEV64horoKZ.jpn.

Same format as the common texts (see make_common_jpn.py): entry number in columns 1-3, notes in
bytes 4-40, the text from byte 41, Shift-JIS (CP932), CR LF.

The menu captions come in runs of consecutive entries in the order of the window's menu items
(MENU_RUNS); the program sets them at start-up and builds the titles of the shortcut editor from
the same entries. Entry 0 is the window title.

Usage: make_horokz_jpn.py OUTPUT
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_common_jpn import line  # noqa: E402

# Glyphs of the symbol font (private-use code points) used in captions.
USER_POINT_GLYPH = "\ue017"
ANTI_NODE_GLYPH = "\ue01e"
# Aspect glyphs of the thirteen single-aspect limits 0, 30, 36, 45, 51.4, 60, 72, 90, 120, 135,
# 144, 150 and 180 degrees.
LIMIT_GLYPHS = ["\ue01f", "\ue024", "\ue027", "\ue025", "\ue028", "\ue020", "\ue029",
                "\ue021", "\ue022", "\ue02a", "\ue02b", "\ue026", "\ue023"]
LIMIT_ANGLES = ["０", "３０", "３６", "４５", "51.4", "６０", "７２", "９０",
                "１２０", "１３５", "１４４", "１５０", "１８０"]

# Menu captions: (first entry, [(menu item, caption), ...]); each run takes consecutive entries.
MENU_RUNS = [
    (1, [("N000", "ファイル"), ("N001", "タブ情報読み出し"), ("N002", "タブ情報保存"),
         ("N010", "スタートアップ読込"), ("N011", "スタートアップ登録"),
         ("N012", "スタートアップ削除"), ("N020", "タブ追加"), ("N021", "タブ削除")]),
    (9, [("N099", "終了"), ("N100", "表示"), ("N101", "黄道系表示"), ("N102", "赤道系表示"),
         ("N103", "室座標系表示"), ("N110", "３重円全表示"), ("N111", "出生入替"),
         ("N112", "出生円表示"), ("N113", "進行円表示"), ("N114", "経過円表示"),
         ("N115", "一覧表表示")]),
    (23, [("N130", "座相線"), ("N131", "deram spell"), ("N140", "画面サイズ"),
          ("N141", "最小化"), ("N142", "900x600"), ("N143", "1280x800"), ("N144", "1440x900"),
          ("N145", "1600x1000"), ("N146", "1760x1100"), ("N147", "1920x1200"),
          ("N148", "最大化"), ("N149", "任意設定")]),
    (35, [("N200", "出生円"), ("N201", "出生移動"), ("N202", "出生data読込"),
          ("N203", "時期表読込"), ("N204", "日付時刻入力"), ("N205", "カレンダー入力"),
          ("N206", "出生地変更"), ("N207", "出生名変更"), ("N208", "合成元"),
          ("N209", "出生サビアン表"), ("N210", "月相"), ("N211", "新月"), ("N212", "上弦"),
          ("N213", "満月"), ("N214", "下弦"), ("N215", "次新月"), ("N220", "二分二至"),
          ("N221", "春分"), ("N222", "夏至"), ("N223", "秋分"), ("N224", "冬至"),
          ("N225", "次春分")]),
    (57, [("N300", "経過円"), ("N301", "経過移動"), ("N302", "出生データ読込"),
          ("N303", "時期表読込"), ("N304", "日付時刻入力"), ("N305", "カレンダー入力"),
          ("N306", "経過地変更"), ("N307", "経過名変更"), ("N308", "経過日時を現在に"),
          ("N310", "月相"), ("N311", "新月"), ("N312", "上弦"), ("N313", "満月"),
          ("N314", "下弦"), ("N315", "次新月"), ("N316", "月相再置－"), ("N317", "月相再置＋"),
          ("N320", "二分二至"), ("N321", "春分"), ("N322", "夏至"), ("N323", "秋分"),
          ("N324", "冬至"), ("N325", "次春分"), ("N330", "回帰"), ("N331", "太陽回帰－"),
          ("N332", "太陽回帰＋"), ("N333", "月回帰－"), ("N334", "月回帰＋"),
          ("N335", "進行太陽回帰－"), ("N336", "進行太陽回帰＋"), ("N337", "進行月回帰－"),
          ("N338", "進行月回帰＋"), ("N339", "revolution method"), ("N340", "個人図"),
          ("N341", "個人春分図"), ("N342", "個人夏至図"), ("N343", "個人秋分図"),
          ("N344", "個人冬至図"), ("N345", "個人次春分図"), ("N346", "個人新月"),
          ("N347", "個人上弦"), ("N348", "個人満月"), ("N349", "個人下弦"),
          ("N350", "個人次新月")]),
    (101, [("N400", "調波"), ("N401", "Addey調波"), ("N402", "Ｋ調波"), ("N403", "分割調波"),
           ("N404", "Evertin調波"), ("N405", "調波解除"), ("N406", "調波表"),
           ("N407", "分割調波振動表"), ("N500", "ツール"), ("N501", "天体配列"),
           ("N502", "天文暦"), ("N503", "感受点移動図"), ("N504", "Arab.part"),
           ("N505", "Half Sum"), ("N506", "Ｍａｐ"), ("N507", "恒星"), ("N508", "古典メソッド"),
           ("N509", "出没時刻"), ("N510", "太陽・月時刻計算"), ("N600", "出力"),
           ("N601", "印刷"), ("N602", "全印刷"), ("N603", "座相線幅設定"),
           ("N604", "クリップボードにコピー"), ("N605", "表示data出生data化"),
           ("N700", "オプション"), ("N701", "設定"), ("N702", "ショートカット割付"),
           ("N703", "基本設定"), ("N800", "バージョン"), ("N900", "終了"), ("N1000", "座相"),
           ("N1010", "感受点意味"), ("N1011", "人物"), ("N1012", "物品"), ("N1013", "場所"),
           ("N1014", "動植物"), ("N1015", "宝石金属色等"), ("N1016", "その他"),
           ("N1020", "ハウス状況"), ("N1030", "ハウス意味"), ("N2001", "タブ追加"),
           ("N2002", "タブ削除")]),
    (144, [("N150", "画面モード"), ("N151", "通常"), ("N152", "四画面"), ("N153", "上下"),
           ("N154", "左右")]),
    # Views 5, 6 and 7 are natal + transit, natal + progressed and progressed + transit.
    (184, [("N116", "２重円出生経過"), ("N117", "２重円出生進行"), ("N118", "２重円進行経過")]),
    (187, [("N230", "全ての出生に適用する"), ("N252", "出生２出生data読込"),
           ("N253", "出生２時期表読込"), ("N254", "出生２日付時刻入力"),
           ("N255", "出生２カレンダー入力")]),
    (198, [("N318", "進行月相再置－"), ("N319", "進行月相再置＋")]),
    (225, [("N030", "タブ情報保護"), ("N031", "タブ情報保護解除"), ("N040", "タブ名変更"),
           ("N390", "分切捨")]),
    (236, [("N309", "全ての経過に適用する")]),
    (271, [("N360", "進行新月"), ("N361", "進行上弦"), ("N362", "進行満月"), ("N363", "進行下弦"),
           ("N364", "進行次新月")]),
    # The steps of the time-step sub-menus, forward and back (their titles are entries 279, 280).
    (281, [("N271", "+1s"), ("N272", "+1m"), ("N273", "+1h"), ("N274", "+1d"), ("N275", "+7d"),
           ("N276", "+1y")]),
    (301, [("N281", "-1s"), ("N282", "-1m"), ("N283", "-1h"), ("N284", "-1d"), ("N285", "-7d"),
           ("N286", "-1y")]),
    (479, [("NA000", "座相"), ("NA02", "座相表示限定解除")]
          + [(f"NA1{k:02d}", LIMIT_GLYPHS[k] + LIMIT_ANGLES[k] + "゜限定") for k in range(13)]
          + [("NA00", "実数比較"), ("NA01", "度数域比較")]),
]

# Every other text: (entry, note for translators, text). Notes are ASCII, at most 36 characters.
ENTRIES = [
    (0, "window title", "ホロスコープ３重円ＫＺ"),
    # Chart window
    (149, "start size: the present size", "現在の大きさ"),
    (153, "file could not be read or written", "ファイルの読み書きができませんでした"),
    (154, "line width box: caption", "座相線幅設定"),
    (155, "line width box: prompt", "座相線の幅をピクセル数で入力してください"),
    (158, "name box: prompt", "名前を入力してください"),
    (164, "ephemeris could not be read", "天文暦ファイルから位置を読めませんでした"),
    (175, "composite: position vectors", "位置ベクトル合成"),
    (176, "composite: middle moment", "中間時期合成"),
    (179, "name after moon phase re-placing", "月相再置"),
    (192, "side table header: natal 1", "出生Ｎ１"),
    (193, "side table header: natal 2", "出生Ｎ２"),
    (194, "side table header: progressed 1", "進行Ｐ１"),
    (195, "side table header: progressed 2", "進行Ｐ２"),
    (196, "side table header: transit", "経過Ｔ"),
    (200, "resolution dialog: title", "画面サイズ設定"),
    (279, "menu: natal time-step sub-menu", "出生時刻移動"),
    (280, "menu: transit time-step sub-menu", "経過時刻移動"),
    (496, "tab limit reached", "タブは101個までしか作れません"),
    # Animation window
    (201, "animation: title", "グルグル"),
    (202, "animation: start moment label", "開始日時"),
    (203, "animation: days", "日"),
    (204, "animation: hours", "時"),
    (205, "animation: minutes", "分"),
    (206, "animation: seconds", "秒"),
    (207, "animation: start", "開始"),
    (208, "animation: end", "終了"),
    (209, "animation: stop", "停止"),
    (210, "animation: step", "間隔"),
    (211, "animation: reverse", "逆行"),
    (212, "animation: stop condition", "停止設定"),
    (213, "animation: speed", "速度"),
    (214, "animation preset: 1 day", "1日"),
    (215, "animation preset: sidereal day", "恒星日"),
    (216, "animation preset: 1 year", "1年"),
    (217, "animation preset: 1 minute", "1分"),
    (218, "animation preset: 10 minutes", "10分"),
    (219, "animation preset: 1 hour", "１時間"),
    (220, "animation: latitude", "緯度"),
    (221, "animation: longitude", "経度"),
    (222, "animation: now", "↑現在"),
    (223, "animation: stop orb above 8", "停止オーブは８度以下にしてください"),
    (224, "animation: latitude limit", "緯度の限界に達したので停止しました"),
    # Time-table and calendar windows
    (230, "time table: title", "時期表読込"),
    (231, "time table: load and show", "読込表示"),
    (232, "time table: larger text", "拡　　大"),
    (233, "time table: smaller text", "縮　　小"),
    (235, "calendar: title", "日付時刻入力"),
    (237, "calendar: present time", "現在時刻"),
    # Harmonic windows
    (240, "harmonic dialog: title", "調波設定"),
    (241, "harmonic dialog: clear", "調波解除"),
    (242, "harmonic: not a number", "調波数は数字で入力してください"),
    (243, "harmonic: negative", "調波数が負の値です"),
    (245, "divided harmonic dialog: title", "分割調波設定"),
    (246, "divided harmonic dialog: clear", "分割調波解除"),
    (250, "harmonic dial dialog: title", "Evertin調波設定"),
    (251, "harmonic dial dialog: dial group", "ダイアル"),
    (258, "harmonic table: hide marked", "非表示"),
    (259, "harmonic table: show marked", "再表示"),
    (261, "vibration table: title", "分割調波振動表"),
    (262, "vibration table: average label", "平均 "),
    # Planet arrangement and ephemeris windows
    (264, "arrangement: title", "天体配列"),
    (265, "arrangement: count", "数"),
    (266, "ephemeris window: title", "天文暦"),
    (267, "ephemeris window: step", "間隔"),
    (268, "ephemeris window: draw again", "再表示"),
    (269, "ephemeris window: declinations", "２データ"),
    (270, "ephemeris window: copy", "クリップボードにコピー"),
    # Sensitive-point movement window
    (290, "movement: title (after ring)", "感受点移動図"),
    (291, "movement: date input", "年月日入力"),
    (292, "movement: time input", "時分秒入力"),
    (293, "movement: interval", "間隔"),
    (294, "movement: aspect lines", "座相線"),
    (295, "movement: print", "印刷"),
    (296, "tool windows: enlarge", "拡大"),
    (297, "tool windows: reduce", "縮小"),
    (298, "movement: date prompt", "開始日を年月日８桁で入力してください"),
    (299, "movement: time prompt", "開始時刻を時分秒６桁で入力してください"),
    # Arabic parts, half sums and map
    (300, "Arabic parts: title", "アラビックパーツ"),
    (310, "half sums: title", "ハーフサム"),
    (311, "half sums: 40 axes", "４０軸"),
    (312, "half sums: all axes", "全軸"),
    (313, "half sums: harmonic number", "ハーモ数"),
    (314, "half sums: number box caption", "ハーモニック数"),
    (315, "half sums: number box prompt", "ハーモニック数を入力してください"),
    (316, "half sums: after an axis name", "軸"),
    (320, "astro map: title", "アストロマップ"),
    (321, "astro map: page up", "↑"),
    (322, "astro map: page down", "↓"),
    (323, "astro map points: none", "無し"),
    (324, "astro map points: standard", "標準"),
    (325, "astro map points: all", "全"),
    (326, "astro map: show", "表示"),
    (327, "astro map lines: none", "無し"),
    (328, "astro map lines: IC-MC", "IC-MC"),
    (329, "astro map lines: ASC-DSC", "ASC－DSC"),
    (330, "astro map lines: both", "IC-MC＋ASN-DSN"),
    (331, "astro map lines: major aspects", "メジャー"),
    (332, "astro map lines: all aspects", "全座相"),
    # Fixed stars, dignities, rising times, solar and lunar timing
    (339, "dignities: after a house number", "室"),
    (340, "fixed stars: title", "恒星"),
    (341, "fixed stars: by longitude", "黄経"),
    (342, "fixed stars: by name", "名称"),
    (343, "fixed stars: by description", "説明"),
    (344, "fixed stars: enlarge", "拡大"),
    (345, "fixed stars: reduce", "縮小"),
    (346, "fixed stars: after a magnitude", "等"),
    (347, "dignities: house table heading", "ハウスと度数支配星"),
    (348, "dignities: title", "古典メソッド"),
    (349, "dignities column: planet", "天体"),
    (350, "dignities column: rulership", "本拠"),
    (351, "dignities column: exaltation", "高揚"),
    (352, "dignities column: triplicity", "三区分支配"),
    (353, "dignities column: terms", "ターム"),
    (354, "dignities column: face", "フェイス"),
    (355, "dignities column: detriment", "デトリメント"),
    (356, "dignities column: fall", "失墜"),
    (357, "dignities column: score", "得点"),
    (358, "dignities: day chart", "昼の図"),
    (359, "dignities: night chart", "夜の図"),
    (360, "rising times: title", "出没時刻"),
    (361, "solar and lunar timing: title", "太陽・月時刻計算"),
    (362, "timing: lunar block heading", "月の周期"),
    (363, "timing: solar block heading", "太陽の周期"),
    (364, "fixed stars: catalogue incomplete", "恒星データを最後まで読めませんでした。読めた恒星だけを表示します。"),
    # Settings dialog
    (365, "settings: title", "３重円の設定"),
    (366, "settings: form label 1", "３重円の設定"),
    (367, "settings: form label 2", "設定内容"),
    (368, "settings page: display", "表示設定"),
    (369, "settings: sign", "星座"),
    (370, "settings: degree", "度数"),
    (371, "settings: chart display", "チャート表示"),
    (372, "settings: aspect display", "座 相 表 示"),
    (373, "settings: show all points", "全表示"),
    (374, "settings: standard points", "標準"),
    (375, "settings: hide all points", "非表示"),
    (376, "settings: user point kinds",
     USER_POINT_GLYPH + "　 Ｕ　 DSC　 " + ANTI_NODE_GLYPH + "　 AV"),
    (377, "settings: all aspect lines", "全表示"),
    (378, "settings: standard aspect lines", "標準"),
    (379, "settings: no aspect lines", "非表示"),
    (380, "settings: user points", "ユーザー感受点設定"),
    (381, "settings: latitude", "黄緯度数"),
    (382, "settings page: aspects", "座相設定"),
    (383, "settings: major", "Major"),
    (384, "settings: minor", "Minor"),
    (385, "settings: wide", "Wide"),
    (386, "settings: tight", "Tight"),
    (387, "settings: applying", "接近"),
    (388, "settings: separating", "離反"),
    (389, "settings: parallels", "平行"),
    (390, "settings: all aspects", "全"),
    (391, "settings: one kind", "一種"),
    (392, "settings: no aspects", "無"),
    (393, "settings: 12th harmonic", "HN=12"),
    (394, "settings: orbs", "許容度"),
    (395, "settings: reset orbs", "初期化"),
    (396, "settings page: colours", "表示色設定"),
    (397, "settings: aspect line heading", "座相線"),
    (398, "settings: aspect line colours", "座相線の色と種類"),
    (399, "settings: background colour", "背景色"),
    (400, "settings: line colour", "線色"),
    (401, "settings: number colour", "数値色"),
    (402, "settings: sign colour", "星座宮色"),
    (403, "settings: point colour", "感受点色"),
    (404, "settings: drag source", "ドラック元"),
    (405, "settings: other colour", "その他"),
    (406, "settings preset: white", "白"),
    (407, "settings preset: black", "黒"),
    (408, "settings page: calculation", "計算設定"),
    (409, "settings: fixed equinox", "固定春分点"),
    (410, "settings: century bar", "100年"),
    (411, "settings: year bar", "１年"),
    (412, "settings: month bar", "１月"),
    (413, "settings: reset", "ﾘｾｯﾄ"),
    (414, "settings: composite", "合成設定"),
    (415, "settings: node", "ノード設定"),
    (416, "settings: house system", "室形式"),
    (417, "settings: progression", "進行形式"),
    (418, "settings: transit", "経過形式"),
    (419, "settings page: start", "初期表示"),
    (420, "settings: start screen", "初期画面種"),
    (421, "settings: start size", "初期画面サイズ"),
    (422, "settings: number display", "数値表示設定"),
    (423, "settings: parallax", "視差設定"),
    (424, "settings: display precision", "表示精度"),
    (425, "settings: discovery dates", "発見年考慮"),
    (426, "settings: reset all", "初期化"),
    (427, "settings: store into slot", "記　憶"),
    (428, "settings: load slot", "読　込"),
    (429, "settings: slots", "登録設定"),
    (430, "slot file missing (empty: silent)", "設定ファイルがないので初期値を使います"),
    (431, "slot file unreadable (after path)", " を読めなかったので初期値に戻しました"),
    (432, "slot file not written (after path)", " に設定を書き込めませんでした"),
    (433, "settings preset: navy", "紺"),
    (434, "settings: preset heading", "short cut"),
    (437, "shortcuts: command grid hint", "コマンドごとに割り付けたキーの一覧です"),
    (438, "shortcuts: key grid hint", "キーごとに割り付けられたコマンドの一覧です"),
    (450, "store slot: question", "現在の設定を登録します。よろしいですか？"),
    (451, "store slot: caption (follows)", "登録名："),
    (452, "store slot: file (follows)", "ファイル名："),
    (453, "store slot: note", "登録した設定は読込で呼び出せます"),
    (454, "settings: automatic tab names", "タブ名自動更新"),
    (478, "settings: screen mode heading", "画面分割"),
    # Shortcut dialog
    (460, "shortcuts: title", "メニュー　ショートカット設定"),
    (461, "shortcuts: write and close", "決定書込"),
    (462, "shortcuts: factory keys", "初期値に戻す"),
    (465, "shortcuts: command column", "コマンド"),
    (466, "shortcuts: key column", "ショートカット"),
    # Version dialog, Sabian list and hint windows
    (471, "version: suite (version follows)", "ＶＭＱＸ　Ver "),
    (472, "version: program (version follows)", "ホロスコープ３重円ＫＺ"),
    (473, "version: last line", "占星術ホロスコーププログラム"),
    (474, "Sabian list: title", "サビアン"),
    (475, "Sabian list: larger text", "フォント拡大"),
    (476, "Sabian list: smaller text", "フォント縮小"),
    (477, "hint window: title", "ヒント"),
]


def menu_entries():
    out = []
    for first, items in MENU_RUNS:
        out += [(first + k, f"menu {name}", caption) for k, (name, caption) in enumerate(items)]
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    entries = menu_entries() + ENTRIES
    numbers = [e[0] for e in entries]
    assert len(numbers) == len(set(numbers)), "an entry number is used twice"
    assert all(0 <= n <= 500 for n in numbers)
    out = [b"// TEV64 full horoscope program texts, Japanese. Entry in columns 1-3, text from byte 41."]
    out += [line(*e) for e in sorted(entries)]
    with open(sys.argv[1], "wb") as f:
        f.write(b"\r\n".join(out) + b"\r\n")


if __name__ == "__main__":
    main()
