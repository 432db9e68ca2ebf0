#!/usr/bin/env python3
"""Writes the suite menu's Japanese texts, sysTEV64/langu/TEV64vmqx.jpn.

Same format as the common texts (see make_common_jpn.py): entry number in columns 1-3, notes in
bytes 4-40, the text from byte 41, Shift-JIS (CP932), CR LF.

Entries 20 onward are the known programs, two entries each: the program's file name, then its
caption. The menu ends the table at the first empty entry, so keep the pairs without gaps.

Usage: make_vmqx_jpn.py OUTPUT
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_common_jpn import line  # noqa: E402

ENTRIES = [
    (0, "window caption", "ＶＭＱＸメニュー"),
    (1, "birth-data button and menu item", "出生データ"),
    (2, "basic settings button and menu", "基本設定"),
    (3, "product label (about on click)", "Ｖesmiroth ＶＭＱＸ"),
    (4, "zone label heading", "地方時設定"),
    (5, "about: before the suite version", "ＶＭＱＸ　Ver "),
    (6, "about: before the menu version", "ＶＭＱＸメニュー　"),
    (7, "about: last part", "占星術・東洋占術プログラム集"),
    (8, "caption prompt: title", "ボタン名の入力"),
    (9, "caption prompt (path follows)", "ボタンに表示する名前を入力してください："),
    (10, "program file dialog filter", "プログラム (TEV64*)|TEV64*|すべてのファイル (*)|*"),
    (11, "edit mode check box label", "ﾌﾟﾛｸﾞﾗﾑ設定"),
    (12, "question: clear the slot", "このボタンの設定を消去しますか？"),
]

# The suite's programs by their file names in the program folder, with the captions the menu
# gives them.
KNOWN_PROGRAMS = [
    ("TEV64horoKZ", "ホロスコープ"),
    ("TEV64horo", "簡易ホロスコープ"),
    ("TEV64timeasp", "進行経過時期表"),
    ("TEV64aisyou", "相性ホロスコープ"),
    ("TEV64sichu", "四柱推命"),
    ("TEV64sangen", "三元九星"),
    ("TEV64syuku", "宿曜"),
    ("TEV64sibi", "紫微斗数"),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    entries = list(ENTRIES)
    assert len(KNOWN_PROGRAMS) <= 40
    for j, (name, caption) in enumerate(KNOWN_PROGRAMS):
        entries.append((20 + 2 * j, f"known program {j}: file name", name))
        entries.append((21 + 2 * j, f"known program {j}: caption", caption))
    numbers = [e[0] for e in entries]
    assert len(numbers) == len(set(numbers)), "an entry number is used twice"
    out = [b"// TEV64 menu texts, Japanese. Entry in columns 1-3, text from byte 41."]
    out += [line(*e) for e in sorted(entries)]
    with open(sys.argv[1], "wb") as f:
        f.write(b"\r\n".join(out) + b"\r\n")


if __name__ == "__main__":
    main()
