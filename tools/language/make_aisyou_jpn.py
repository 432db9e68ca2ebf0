#!/usr/bin/env python3
"""Writes the compatibility program's Japanese texts, sysTEV64/langu/TEV64aisyou.jpn.

Same format as the common texts (see make_common_jpn.py): entry number in columns 1-3, notes in
bytes 4-40, the text from byte 41, Shift-JIS (CP932), CR LF. Only the entries the program shows
are written; the others stay empty.

Usage: make_aisyou_jpn.py OUTPUT
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_common_jpn import line  # noqa: E402

# (entry, note for translators, text). Notes are ASCII and at most 36 characters.
ENTRIES = [
    # Window and buttons
    (0, "window title", "相性チャート"),
    (1, "print button", "印 刷"),
    (2, "change person A", "出生Ａ変更"),
    (3, "change person B", "出生Ｂ変更"),
    (4, "basic settings", "基本設定"),
    (5, "product label", "Ｖesmiroth QJ 相性座相"),
    (6, "orb label before the first load", "座相許容度"),
    (7, "orb: wide", "ワイド"),
    (8, "orb: tight", "タイト"),
    # Headings of the grid tabs
    (11, "grid tab: by degree", "度数による相性"),
    (12, "grid tab: by whole sign", "星座宮による相性"),
    (13, "grid column: person A", "出生Ａ"),
    (14, "grid column: person B", "出生Ｂ"),
    (16, "grid tab: Venus rows", "金星の座相"),
    (43, "ascendant tab: from own ascendant", "上昇点からの相性"),
    (44, "ascendant tab: by azimuth sector", "方位による相性"),
    # Version message: 18 + library version, 19 + " Ver.14.00", 20
    (18, "version: library (version follows)", "共通部品 "),
    (19, "version: program (Ver. follows)", "相性座相"),
    (20, "version: last line", "占星術相性プログラム"),
    # Tabs
    (21, "tab: aspect grid", "相性座相"),
    (22, "tab: half sums", "相性ハーフサム"),
    (23, "tab: settings", "設定"),
    (42, "tab: ascendant", "相性上昇点"),
    (45, "tab: score", "座興相性"),
    # Settings tab
    (24, "settings: colours", "表示色設定"),
    (25, "settings: half-sum harmonic", "ハーモ数"),
    (26, "settings: half-sum orb", "許容度"),
    (27, "settings: half-sum group", "ハーフサム"),
    (28, "settings: aspect orbs", "座相許容度"),
    (29, "preset: light", "白"),
    (30, "preset: dark", "黒"),
    (31, "palette: other colour", "その他"),
    (32, "colour: background", "背景色"),
    (33, "colour: lines and texts", "線色"),
    (34, "colour: numbers", "数値色"),
    (35, "colour: sign glyphs", "星座宮色"),
    (36, "colour: point glyphs", "感受点色"),
    (37, "palette: drag hint", "ドラッグで色を設定"),
    (38, "colour: favourable", "吉軸色"),
    (39, "colour: unfavourable", "凶軸色"),
    (40, "settings set: load", "読込"),
    (41, "settings set: store", "記憶"),
    # Score tab: A + 108 n 109 + 110 n 109 = 111 n 109
    (108, "score: second house", "財運"),
    (109, "score: unit", "点"),
    (110, "score: eighth house", "性愛運"),
    (111, "score: sum", "合計"),
    (112, "axis line: oppositions", "対向軸　"),
    (113, "axis line: conjunctions", "合軸　"),
    (114, "rating: Venus and Mars", "恋愛相性"),
    (115, "rating: Sun and Moon", "結婚相性"),
    (116, "rating: Moon, Mars and Sun", "情熱相性"),
    (117, "fourth line: attraction", "引き合い"),
    (118, "pair list: tense pull", "刺激し合う"),
    (119, "pair list: strong pull", "強く惹かれ合う"),
    (120, "pair list: Moon trine Moon", "心が通じ合う"),
    (121, "pair list: harmony", "調和が取れる"),
    (122, "pair list: A Sun, B Saturn", "Ｂが支える"),
    (123, "pair list: A Saturn, B Moon", "Ａが支える"),
    (124, "pair list: Uranus", "新鮮な刺激"),
    (125, "pair list: Neptune", "夢を分かち合う"),
    (126, "pair list: Moon and Mars", "情熱的"),
    # Messages
    (396, "settings set file missing", "設定ファイルがありません。初期設定を使います。"),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    numbers = [e[0] for e in ENTRIES]
    assert len(numbers) == len(set(numbers)), "an entry number is used twice"
    out = [b"// TEV64 compatibility program texts, Japanese. Entry in columns 1-3, text from byte 41."]
    out += [line(*e) for e in sorted(ENTRIES)]
    with open(sys.argv[1], "wb") as f:
        f.write(b"\r\n".join(out) + b"\r\n")


if __name__ == "__main__":
    main()
