#!/usr/bin/env python3
"""Writes the interpretation hint texts of the full horoscope program into a system-data folder.

Four files, Shift-JIS (CP932), CR LF, written for this suite from the keyword tables below:

  PLANETS.jpn   84 blocks of 8 lines: for each domain (人物, 物品, 場所, 動植物, その他,
                宝石金属色等, in this order) the 14 hinted points
  P_IN_H.jpn    168 blocks of 8 lines: for each house 1..12 the 14 hinted points
  houses.jpn    12 blocks of 8 lines, one per house
  aspects.jpn   91 blocks of 4 lines, one per pair of hinted points (0,1), (0,2) .. (0,13),
                (1,2) .. (12,13): a heading, then three lines that start with a four-byte label
                ("合　", "調和", "緊張") followed by the text for the conjunction and the
                parallels, the soft aspects and the hard aspects

Hinted points: 0 太陽 .. 9 冥王星, then 10..13 for the chart's points 17..20 (セレス, パラス,
ジュノー, ベスタ). Every line holds at most 38 full-width characters.

Usage: make_hint_texts.py OUTPUT_FOLDER
"""
import os
import sys

MAX_LINE_CHARS = 38

# name, what the point stands for (short, fits into a sentence), keywords of its nature
POINTS = [
    ("太陽", "自分らしさ", "生きる目的、意志、活力、誇り"),
    ("月", "心の動き", "感情、安心感、習慣、日々の暮らし"),
    ("水星", "知性", "考える力、言葉、学び、情報のやりとり"),
    ("金星", "愛と喜び", "好み、美しさ、楽しみ、人との和"),
    ("火星", "行動力", "勇気、意欲、争い、挑戦する力"),
    ("木星", "成長", "発展、寛大さ、幸運、広い視野"),
    ("土星", "責任", "努力、試練、忍耐、形にする力"),
    ("天王星", "変革", "独立、ひらめき、改革、自由"),
    ("海王星", "夢と想像", "直感、理想、癒し、境界が溶けること"),
    ("冥王星", "再生", "根本からの変化、底力、極限、復活"),
    ("セレス", "育む力", "養うこと、世話、実り、母性"),
    ("パラス", "知恵", "戦略、工夫、技芸、問題を解く力"),
    ("ジュノー", "結びつき", "約束、対等な関係、誠実さ、協力"),
    ("ベスタ", "献身", "集中、奉仕、打ち込むもの、大切な場"),
]

# domains in the order of the blocks of PLANETS.jpn, with the heading word
DOMAINS = ["人物", "物品", "場所", "動植物", "その他", "宝石金属色等"]

# For each domain and hinted point: the things the point signifies there.
MEANINGS = {
    "人物": [
        "父親、夫、目上の人、指導者、主役",
        "母親、妻、主婦、一般の人々、子ども",
        "若者、学生、書き手、商人、仲介者",
        "恋人、若い女性、芸術家、友人",
        "若い男性、競争相手、軍人、職人",
        "恩人、先生、裁判官、宗教家、旅人",
        "年長者、上司、管理者、祖父母",
        "発明家、変わり者、仲間、技術者",
        "夢見る人、芸術家、癒し手、弱い立場の人",
        "権力者、専門家、研究者、隠れた実力者",
        "母親役の人、世話をする人、農家",
        "知恵のある女性、参謀、職人、専門家",
        "配偶者、仕事の相棒、契約の相手",
        "家を守る人、奉仕する人、一筋の人",
    ],
    "物品": [
        "金、王冠、時計、大切な品、灯り",
        "器、食べ物、寝具、家庭の道具",
        "本、手紙、電話、文房具、乗り物",
        "装身具、化粧品、花、菓子、美術品",
        "刃物、工具、機械、火を使う道具",
        "贈り物、書物、大きな家具、外国の品",
        "古い物、石、骨組み、建材、暦",
        "電気製品、最新の機械、通信の道具",
        "飲み物、薬、香り、写真、映像",
        "遺品、地下の資源、保険、鍵のかかる物",
        "穀物、保存食、料理の道具",
        "盾、設計図、織物、道具箱",
        "指輪、契約書、対になった品",
        "炉、灯明、お守り、手入れされた道具",
    ],
    "場所": [
        "官庁、劇場、日の当たる場所、中心地",
        "家庭、台所、水辺、市場、生まれた土地",
        "学校、書店、駅、通り、郵便局",
        "庭園、美容室、劇場、宝飾店",
        "工場、運動場、鍛冶場、台所の火元",
        "大学、寺社、裁判所、遠い外国",
        "山、古い建物、役所、墓地、北の地",
        "研究所、放送局、空港、新しい街",
        "海、病院、酒場、映画館、霧の中",
        "地下、銀行の金庫、廃墟、火山",
        "畑、穀倉、保育所、食堂",
        "作戦室、工房、図書館",
        "式場、役所の窓口、取引の場",
        "家の奥の間、祭壇、修道院",
    ],
    "動植物": [
        "獅子、鷲、向日葵、月桂樹",
        "猫、兎、蟹、睡蓮、瓜の類",
        "鳥、猿、狐、薄荷、羊歯",
        "鳩、蝶、薔薇、百合、桃",
        "狼、蜂、唐辛子、あざみ",
        "馬、象、孔雀、樫の木、葡萄",
        "山羊、亀、松、杉、苔",
        "電気鰻、燕、珍しい植物",
        "魚、海豚、蓮、芥子、海藻",
        "蠍、蛇、蜘蛛、黒い花",
        "牛、麦、稲、実のなる木",
        "梟、オリーブ、知恵の鳥",
        "孔雀、白鳥、百合、柘榴",
        "驢馬、月桂樹、家の守り神",
    ],
    "その他": [
        "名誉、健康、創造、表に出ること",
        "変化、人気、日常、記憶",
        "移動、契約、計算、噂",
        "恋愛、社交、芸術、金銭",
        "争い、手術、事故、情熱",
        "拡大、楽観、法律、信仰",
        "制限、遅れ、孤独、成熟",
        "突然の出来事、分離、自由",
        "あいまいさ、犠牲、霊感、誤解",
        "生と死、秘密、継承、変身",
        "収穫、食事、喪失と回復",
        "知略、公正、創意工夫",
        "結婚、平等、誠実、嫉妬",
        "純粋さ、集中、奉仕、独り",
    ],
    "宝石金属色等": [
        "金、ルビー、黄色、橙色、日曜日",
        "銀、真珠、白、乳白色、月曜日",
        "水銀、瑪瑙、黄緑、縞模様、水曜日",
        "銅、エメラルド、桃色、緑、金曜日",
        "鉄、紅玉、赤、火曜日",
        "錫、トパーズ、紫、青、木曜日",
        "鉛、オニキス、黒、焦げ茶、土曜日",
        "ウラン、琥珀、電光の青、格子柄",
        "白金、紫水晶、海の青、淡い色",
        "プルトニウム、黒曜石、深紅",
        "麦色、翡翠、若草色",
        "灰青色、サファイア、銀灰色",
        "孔雀色、ガーネット、藍",
        "炎の色、白、橙色",
    ],
}

# number, the life area the house stands for, keywords of the house
HOUSES = [
    ("第１ハウス", "自分自身", "容姿、性格、第一印象、生き方の始まり"),
    ("第２ハウス", "お金と持ち物", "収入、財産、才能、価値観"),
    ("第３ハウス", "学びと身近な交流", "兄弟、近所、通信、短い旅、勉強"),
    ("第４ハウス", "家庭", "家族、住まい、故郷、心のよりどころ"),
    ("第５ハウス", "楽しみと創造", "恋愛、子ども、趣味、遊び、自己表現"),
    ("第６ハウス", "仕事と健康", "日々の務め、奉仕、体調、職場の仲間"),
    ("第７ハウス", "パートナー", "結婚、契約、対人関係、公然の敵"),
    ("第８ハウス", "深い結びつき", "共有財産、遺産、性、死と再生"),
    ("第９ハウス", "遠い世界", "外国、長い旅、高等教育、思想、信仰"),
    ("第１０ハウス", "社会での立場", "天職、名誉、地位、目標、親"),
    ("第１１ハウス", "仲間と希望", "友人、団体、未来の夢、支援"),
    ("第１２ハウス", "隠れた世界", "潜在意識、秘密、奉仕、休息、孤独"),
]

# Aspect labels (four bytes in the code page) and how the two natures meet under each tone.
ASPECT_TONES = [
    ("合　", "{a}と{b}がひとつになって強く働きます。"),
    ("調和", "{a}と{b}が無理なく助け合います。"),
    ("緊張", "{a}と{b}がぶつかり、努力で実を結びます。"),
]


def check_line(text):
    if len(text) > MAX_LINE_CHARS:
        raise ValueError(f"line longer than {MAX_LINE_CHARS} characters: {text}")
    return text


def block(lines, count):
    lines = [check_line(t) for t in lines]
    if len(lines) > count:
        raise ValueError(f"block of {len(lines)} lines: {lines[0]}")
    return lines + [""] * (count - len(lines))


def planets_file():
    out = []
    for domain in DOMAINS:
        for p, (name, nature, _) in enumerate(POINTS):
            things = MEANINGS[domain][p]
            out += block([
                f"【{name}が表す{domain}】",
                things + "。",
                f"{name}は{nature}を表します。",
                f"{domain}の面では、これらに{nature}が現れます。",
            ], 8)
    return out


def points_in_houses_file():
    out = []
    for hname, area, hkeys in HOUSES:
        for name, nature, pkeys in POINTS:
            out += block([
                f"【{name}が{hname}にあるとき】",
                f"{nature}が{area}の分野に向かいます。",
                f"{name}の言葉：{pkeys}",
                f"ハウスの言葉：{hkeys}",
                f"{area}を通して{nature}が育ちます。",
            ], 8)
    return out


def houses_file():
    out = []
    for hname, area, hkeys in HOUSES:
        out += block([
            f"【{hname}】",
            f"{area}を表すハウスです。",
            f"キーワード：{hkeys}",
            "ここにある天体は、この分野で働きます。",
        ], 8)
    return out


def aspects_file():
    out = []
    for a in range(len(POINTS)):
        for b in range(a + 1, len(POINTS)):
            na, pa, _ = POINTS[a]
            nb, pb, _ = POINTS[b]
            lines = [f"{na}－{nb}"]
            for label, text in ASPECT_TONES:
                lines.append(label + check_line(text.format(a=pa, b=pb)))
            out += block(lines, 4)
    return out


def write(folder, name, lines):
    data = "".join(line + "\r\n" for line in lines).encode("cp932")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for domain in DOMAINS:
        assert len(MEANINGS[domain]) == len(POINTS), domain
    write(folder, "PLANETS.jpn", planets_file())
    write(folder, "P_IN_H.jpn", points_in_houses_file())
    write(folder, "houses.jpn", houses_file())
    write(folder, "aspects.jpn", aspects_file())


if __name__ == "__main__":
    main()
