#!/usr/bin/env python3
"""Writes the language list and the Japanese zone names of the installation:
sysTEV64/language.dat and sysTEV64/langu/TEV64timezone.jpn.

language.dat: three lines per language (display name, language code = extension of the language
files, code page), no header. TEV64timezone.<code>: 39 lines, line k + 1 the regions of zone item k
of the settings dialog (item 38 is read but not offered). Both Shift-JIS (CP932), CR LF.

Usage: make_settings_lists.py SYSTEM_DATA_FOLDER
"""
import os
import sys

LANGUAGES = [
    ("日本語", "jpn", "932"),
]

# (offset of the zone item, the regions that keep it as their standard time). The offsets are
# the settings dialog's, in its order; the regions follow the tz database (2024).
ZONES = [
    ("-12:00", "ベーカー島、ハウランド島（無人島）"),
    ("-11:00", "米領サモア、ニウエ、ミッドウェー諸島"),
    ("-10:00", "ハワイ、クック諸島、タヒチ、アリューシャン列島西部"),
    ("-09:30", "マルキーズ諸島（仏領ポリネシア）"),
    ("-09:00", "アラスカ、ガンビエ諸島"),
    ("-08:00", "米国・カナダ太平洋標準時（ロサンゼルス、バンクーバー）、ピトケアン諸島"),
    ("-07:00", "米国・カナダ山岳部標準時（デンバー、カルガリー）、アリゾナ"),
    ("-06:00", "米国・カナダ中部標準時（シカゴ）、メキシコシティ、中米諸国"),
    ("-05:00", "米国・カナダ東部標準時（ニューヨーク、トロント）、ペルー、コロンビア"),
    ("-04:30", "ベネズエラ（2007年～2016年）"),
    ("-04:00", "大西洋標準時（カナダ沿海州、プエルトリコ）、ボリビア、ベネズエラ"),
    ("-03:30", "ニューファンドランド"),
    ("-03:00", "ブラジル（ブラジリア、サンパウロ）、アルゼンチン、ウルグアイ"),
    ("-01:00", "アゾレス諸島、カーボベルデ"),
    (" 00:00", "協定世界時、イギリス、アイルランド、ポルトガル、アイスランド、西アフリカ"),
    ("+01:00", "中央ヨーロッパ（ドイツ、フランス、イタリア、スペイン）、ナイジェリア"),
    ("+02:00", "東ヨーロッパ（フィンランド、ギリシャ）、エジプト、イスラエル、南アフリカ"),
    ("+03:00", "モスクワ、トルコ、サウジアラビア、東アフリカ（ケニア）"),
    ("+03:30", "イラン"),
    ("+04:00", "アラブ首長国連邦、オマーン、アゼルバイジャン、モーリシャス"),
    ("+04:30", "アフガニスタン"),
    ("+05:00", "パキスタン、ウズベキスタン、モルディブ"),
    ("+05:30", "インド、スリランカ"),
    ("+06:00", "バングラデシュ、ブータン、キルギス"),
    ("+06:30", "ミャンマー、ココス諸島"),
    ("+07:00", "タイ、ベトナム、カンボジア、インドネシア西部（ジャカルタ）"),
    ("+08:00", "中国、台湾、香港、シンガポール、フィリピン、西オーストラリア（パース）"),
    ("+08:45", "オーストラリア南東部ユークラ周辺"),
    ("+09:00", "日本、韓国、北朝鮮、インドネシア東部、パラオ"),
    ("+09:30", "南オーストラリア（アデレード）、ノーザンテリトリー（ダーウィン）"),
    ("+10:00", "オーストラリア東部（シドニー、ブリスベン）、グアム、ウラジオストク"),
    ("+10:30", "ロード・ハウ島"),
    ("+11:00", "ソロモン諸島、ニューカレドニア、マガダン"),
    ("+11:30", "ノーフォーク島（2015年まで）"),
    ("+12:00", "ニュージーランド、フィジー、カムチャツカ"),
    ("+12:45", "チャタム諸島"),
    ("+13:00", "トンガ、サモア、フェニックス諸島"),
    ("+14:00", "ライン諸島（キリバス）"),
]
SPARE = "（予備）"


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"".join(line.encode("cp932") + b"\r\n" for line in lines))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    assert len(ZONES) == 38
    write_lines(os.path.join(folder, "language.dat"), [field for lang in LANGUAGES for field in lang])
    write_lines(os.path.join(folder, "langu", "TEV64timezone.jpn"), [regions for _, regions in ZONES] + [SPARE])


if __name__ == "__main__":
    main()
