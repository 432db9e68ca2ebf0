#!/usr/bin/env python3
"""Writes the aspect time table's Japanese texts, sysTEV64/langu/TEV64timeasp.jpn.

Same format as the common texts (see make_common_jpn.py): entry number in columns 1-3, notes in
bytes 4-40, the text from byte 41, Shift-JIS (CP932), CR LF. Entries 0 to 121 are all present;
timetable/settings/texts.h names the numbers the program uses.

Usage: make_timeasp_jpn.py OUTPUT
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_common_jpn import line  # noqa: E402

# (entry, note for translators, text). Notes are ASCII and at most 36 characters.
ENTRIES = [
    (0, "window title", "進行経過時期表"),
    (1, "start button", "計算開始"),
    (2, "exit button", "終　了"),
    (3, "load settings", "設定読出"),
    (4, "save settings", "設定保存"),
    (5, "row button: all", "全"),
    (6, "row button: standard", "標"),
    (7, "row button: none", "非"),
    (8, "basic settings", "基本設定"),
    (9, "person: change button", "出生変更"),
    (10, "transit place: change button", "場所変更"),
    (11, "person: label", "出  生"),
    (12, "transit place: label", "経過地"),
    (13, "mode button in age mode", "日付入力"),
    (14, "period preset group", "計算期間"),
    (15, "preset: 7 days", "7日"),
    (16, "preset: 1 month", "１月"),
    (17, "preset: 1 year", "１年"),
    (18, "preset: 2 years", "２年"),
    (19, "preset: 5 years", "５年"),
    (20, "preset: 10 years", "10年"),
    (21, "preset: 50 years", "50年"),
    (22, "preset: 100 years", "100年"),
    (23, "reset period fields", "入力値初期化"),
    (24, "progression method label", "進行形式"),
    (25, "divided harmonic label", "分割調波設定"),
    (26, "divided harmonic: unused", "未使用"),
    (27, "harmonic number label", "ＨＮ＝"),
    (28, "user point label", "ﾕｰｻﾞｰ感受点"),
    (29, "user point sign: unused", "未"),
    (30, "clear special settings", "特殊設定解除"),
    (31, "node mode group", "ノード設定"),
    (32, "equinox mode group", "春分点設定"),
    (33, "equinox: true, geometric", "真幾"),
    (34, "equinox: mean, geometric", "平幾"),
    (35, "equinox: true, apparent", "真視"),
    (36, "equinox: mean, apparent", "平視"),
    (37, "equinox: fixed epoch", "固定"),
    (38, "epoch reset button", "ﾘｾｯﾄ"),
    (39, "parallax box", "視差"),
    (40, "orb box", "許容度"),
    (41, "change buttons", "変更"),
    (42, "file output box", "ﾌｧｲﾙ出力"),
    (43, "resolution note: 5 minutes", "出力結果は5分単位で丸められます"),
    (44, "resolution note: minutes", "通常モード　分単位"),
    (45, "resolution note: seconds", "精細モード　秒単位"),
    (46, "product label", "Ｖesmiroth QJ 進行経過時期表"),
    (47, "access code box: title", "パスワード入力"),
    (48, "access code box: prompt", "Pass"),
    (49, "harmonic kind group", "調波種別"),
    (50, "harmonic kind: K", "Ｋ調波"),
    (51, "harmonic kind: A", "Ａ調波"),
    # Point rows of the point grid
    (52, "point row: natal", "Ｎ"),
    (53, "point row: progressed", "Ｐ"),
    (54, "point row: transit", "Ｔ"),
    (55, "point row: converse progressed", "ＲＰ"),
    (56, "point row: converse transit", "ＲＴ"),
    (57, "point grid label", "感受点"),
    # Pair groups of the aspect grid
    (58, "aspect row 1", "N-P N-RP"),
    (59, "aspect row 2", "N-T N-RT"),
    (60, "aspect row 3", "P-P P-RP RP-RP"),
    (61, "aspect row 4", "P-T P-RT RP-T RP-RT"),
    (62, "aspect row 5", "T-T T-RT RT-RT"),
    (63, "aspect grid label", "座相"),
    # Hints of the grids and fields
    (64, "hint: point grid", "クリックで感受点を選択・解除します"),
    (65, "hint: aspect grid", "クリックで座相を選択・解除します"),
    (66, "hint: all button", "全て選択"),
    (67, "hint: standard button", "標準の選択"),
    (68, "hint: none button", "全て解除"),
    (69, "hint: period start", "開始日を年月日８桁で入力"),
    (70, "hint: period end", "終了日を年月日８桁で入力"),
    (71, "hint: age start", "開始年齢を年数で入力"),
    (72, "hint: age end", "終了年齢を年数で入力"),
    (73, "hint: orb", "許容度（度）"),
    (74, "hint: output name", "出力ファイル名"),
    (75, "output file dialog title", "時期表ファイル"),
    (76, "output file filter", "時期表ファイル (*.asp)"),
    (77, "fixed epoch label", "固定春分点"),
    (78, "epoch: century", "世紀"),
    (79, "epoch: year", "年"),
    (80, "epoch: month", "月"),
    (81, "transit place: none", "経過地未設定"),
    (82, "date mode: start label", "開始日"),
    (83, "date mode: end label", "終了日"),
    (84, "ingress option label", "星座境界"),
    (85, "detail option label", "位置情報"),
    (86, "options group", "オプション"),
    (87, "output group", "出力"),
    (88, "person group", "対象"),
    (89, "search: running", "計算中"),
    (90, "search: finished", "計算終了"),
    (91, "search: date reached", "計算日"),
    (92, "search: line count", "行数"),
    (93, "search: stopped", "中止しました"),
    (94, "result window title", "時期表"),
    (95, "group: persons", "人"),
    (96, "user point: degree", "度"),
    (97, "option: used", " 使用する"),
    (98, "option: not used", " 使用しない"),
    (99, "mode button in date mode", "年齢入力"),
    (100, "person field: group loaded", "複数の出生データ（グループ）"),
    (101, "place dialog: title", "経過地選択"),
    (102, "version message: first", "進行経過時期表　"),
    (103, "version message: version", "バージョン "),
    (104, "version message: last", "占星術時期表プログラム"),
    (105, "epoch label: year unit", "年"),
    (106, "epoch label: month unit", "月"),
    (107, "epoch label: day unit", "日"),
    (108, "settings file write error", "設定ファイルを保存できませんでした"),
    (109, "base settings needed", "基本設定の必要があります"),
    (110, "base settings still missing", "基本設定の必要があります。正常な動作ができません"),
    (111, "result list full", "一覧が一杯です。以降はファイルにのみ出力します"),
    (112, "ephemeris read error", "天文暦を読めません。計算を中止します"),
    (113, "place file write error", "経過地ファイルを保存できませんでした"),
    (114, "output file error (path follows)", "時期表ファイルに書き込めません："),
    (115, "orb is no number", "許容度を数字で入力してください"),
    (116, "user degree is no number", "ﾕｰｻﾞｰ感受点の度数を数字で入力してください"),
    (117, "HN is no number", "ＨＮを数字で入力してください"),
    (118, "launch failed (path follows)", "プログラムを起動できませんでした："),
    (119, "period is no number", "期間を数字で入力してください"),
    (120, "age mode: start label", "開始年齢"),
    (121, "age mode: end label", "終了年齢"),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    numbers = [e[0] for e in ENTRIES]
    assert len(numbers) == len(set(numbers)), "an entry number is used twice"
    assert sorted(numbers) == list(range(122)), "entries 0 to 121 must all be there"
    out = [b"// TEV64 aspect time table texts, Japanese. Entry in columns 1-3, text from byte 41."]
    out += [line(*e) for e in sorted(ENTRIES)]
    with open(sys.argv[1], "wb") as f:
        f.write(b"\r\n".join(out) + b"\r\n")


if __name__ == "__main__":
    main()
