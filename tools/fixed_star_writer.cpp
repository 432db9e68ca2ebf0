// Writes the fixed-star catalogue "fixdstar.txt" of the full horoscope program from the star
// list of Swiss Ephemeris (sefstars.txt).
//
//   fixed_star_writer OUTPUT [EPHE_FOLDER]
//
// EPHE_FOLDER (default /usr/share/libswe/ephe) holds sefstars.txt and the planetary files.
// The 111 brightest stars that carry a traditional name, one per designation (the first name the
// list gives it); entries that are no star of a constellation (reference points with magnitude
// and parallax 0, the galactic poles, the almanac's test record, clusters and galaxies) are left
// out. Five lines a star, in order of longitude:
//   1 ecliptic longitude, degrees   2 ecliptic latitude, degrees   3 visual magnitude
//   4 name and designation          5 a short description: constellation, magnitude class and the
//                                     side of the ecliptic
// Positions are geocentric, referred to the mean equinox and mean ecliptic of the catalogue
// epoch, modified Julian day 51543.0 TT, with proper motion (and radial velocity) applied and no
// nutation, aberration or light deflection: the programs add the precession to the chart's moment
// themselves. Shift-JIS (CP932), CR LF. Swiss Ephemeris is AGPL: only the tools and the test
// oracles link it, never the suite's programs.
#include <iconv.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int StarCount = 111;
constexpr double CatalogueEpochMJD = 51543.0;  // TT

// The 88 constellations: abbreviation and Japanese name.
struct TConstellation {
    const char* Abbr;
    const char* Name;
};
constexpr TConstellation Constellations[] = {
    {"And", "アンドロメダ座"}, {"Ant", "ポンプ座"}, {"Aps", "ふうちょう座"}, {"Aqr", "みずがめ座"},
    {"Aql", "わし座"}, {"Ara", "さいだん座"}, {"Ari", "おひつじ座"}, {"Aur", "ぎょしゃ座"},
    {"Boo", "うしかい座"}, {"Cae", "ちょうこくぐ座"}, {"Cam", "きりん座"}, {"Cnc", "かに座"},
    {"CVn", "りょうけん座"}, {"CMa", "おおいぬ座"}, {"CMi", "こいぬ座"}, {"Cap", "やぎ座"},
    {"Car", "りゅうこつ座"}, {"Cas", "カシオペヤ座"}, {"Cen", "ケンタウルス座"}, {"Cep", "ケフェウス座"},
    {"Cet", "くじら座"}, {"Cha", "カメレオン座"}, {"Cir", "コンパス座"}, {"Col", "はと座"},
    {"Com", "かみのけ座"}, {"CrA", "みなみのかんむり座"}, {"CrB", "かんむり座"}, {"Crv", "からす座"},
    {"Crt", "コップ座"}, {"Cru", "みなみじゅうじ座"}, {"Cyg", "はくちょう座"}, {"Del", "いるか座"},
    {"Dor", "かじき座"}, {"Dra", "りゅう座"}, {"Equ", "こうま座"}, {"Eri", "エリダヌス座"},
    {"For", "ろ座"}, {"Gem", "ふたご座"}, {"Gru", "つる座"}, {"Her", "ヘルクレス座"},
    {"Hor", "とけい座"}, {"Hya", "うみへび座"}, {"Hyi", "みずへび座"}, {"Ind", "インディアン座"},
    {"Lac", "とかげ座"}, {"Leo", "しし座"}, {"LMi", "こじし座"}, {"Lep", "うさぎ座"},
    {"Lib", "てんびん座"}, {"Lup", "おおかみ座"}, {"Lyn", "やまねこ座"}, {"Lyr", "こと座"},
    {"Men", "テーブルさん座"}, {"Mic", "けんびきょう座"}, {"Mon", "いっかくじゅう座"}, {"Mus", "はえ座"},
    {"Nor", "じょうぎ座"}, {"Oct", "はちぶんぎ座"}, {"Oph", "へびつかい座"}, {"Ori", "オリオン座"},
    {"Pav", "くじゃく座"}, {"Peg", "ペガスス座"}, {"Per", "ペルセウス座"}, {"Phe", "ほうおう座"},
    {"Pic", "がか座"}, {"Psc", "うお座"}, {"PsA", "みなみのうお座"}, {"Pup", "とも座"},
    {"Pyx", "らしんばん座"}, {"Ret", "レチクル座"}, {"Sge", "や座"}, {"Sgr", "いて座"},
    {"Sco", "さそり座"}, {"Scl", "ちょうこくしつ座"}, {"Sct", "たて座"}, {"Ser", "へび座"},
    {"Sex", "ろくぶんぎ座"}, {"Tau", "おうし座"}, {"Tel", "ぼうえんきょう座"}, {"Tri", "さんかく座"},
    {"TrA", "みなみのさんかく座"}, {"Tuc", "きょしちょう座"}, {"UMa", "おおぐま座"}, {"UMi", "こぐま座"},
    {"Vel", "ほ座"}, {"Vir", "おとめ座"}, {"Vol", "とびうお座"}, {"Vul", "こぎつね座"},
};

// Bayer letters as the list spells them; the three-letter spellings first.
struct TGreek {
    const char* Spelling;
    const char* Letter;
};
constexpr TGreek GreekLetters[] = {
    {"omi", "ο"}, {"ome", "ω"}, {"al", "α"}, {"be", "β"}, {"ga", "γ"}, {"de", "δ"}, {"ep", "ε"},
    {"ze", "ζ"}, {"et", "η"}, {"th", "θ"}, {"io", "ι"}, {"ka", "κ"}, {"la", "λ"}, {"mu", "μ"},
    {"nu", "ν"}, {"xi", "ξ"}, {"pi", "π"}, {"rh", "ρ"}, {"si", "σ"}, {"ta", "τ"}, {"up", "υ"},
    {"ph", "φ"}, {"ch", "χ"}, {"ps", "ψ"},
};

const TConstellation* FindConstellation(std::string_view abbr)
{
    for (const TConstellation& c : Constellations)
        if (abbr == c.Abbr) return &c;
    return nullptr;
}

// A designation of the list ("alLeo", "ga-1And", "51And") as it is printed ("α Leo", "γ1 And",
// "51 And"), and its constellation; false when it names none (the star is then left out).
bool ReadDesignation(std::string_view d, std::string& printed, const TConstellation*& constellation)
{
    if (d.size() < 4) return false;
    constellation = FindConstellation(d.substr(d.size() - 3));
    if (!constellation) return false;
    std::string_view head = d.substr(0, d.size() - 3);
    std::string index;  // the number of γ1, γ2
    if (head.size() >= 2 && head[head.size() - 2] == '-' && std::isdigit(static_cast<unsigned char>(head.back()))) {
        index = head.substr(head.size() - 1);
        head.remove_suffix(2);
    }
    for (const TGreek& g : GreekLetters) {
        if (head == g.Spelling) {
            printed = std::string(g.Letter) + index + " " + constellation->Abbr;
            return true;
        }
    }
    if (!head.empty() && std::all_of(head.begin(), head.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        printed = std::string(head) + " " + constellation->Abbr;
        return true;
    }
    return false;
}

std::string Trim(std::string_view s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> f;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        f.push_back(Trim(std::string_view(line).substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return f;
}

struct TCandidate {
    std::string Name;
    std::string Designation;
    std::string Printed;
    const TConstellation* Constellation = nullptr;
    double Magnitude = 0;
    double Lon = 0, Lat = 0;
};

std::string FullWidthDigits(int n)
{
    static const char* digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    std::string s;
    for (char c : std::to_string(n)) s += digits[c - '0'];
    return s;
}

// Constellation, magnitude class (everything brighter than 1.5 is of the first) and the side of
// the ecliptic.
std::string Description(const TCandidate& c)
{
    const int magnitudeClass = std::max(1, static_cast<int>(std::floor(c.Magnitude + 0.5)));
    std::string side = c.Lat >= 0 ? "黄道の北" : "黄道の南";
    if (std::fabs(c.Lat) < 0.005) side = "黄道上";
    return std::string(c.Constellation->Name) + "の" + FullWidthDigits(magnitudeClass) + "等星、" + side;
}

std::string ToCp932(const std::string& utf8)
{
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "fixed_star_writer: no CP932 converter\n");
        std::exit(1);
    }
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* o = out.data();
    size_t outLeft = out.size();
    if (iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<size_t>(-1)) {
        std::fprintf(stderr, "fixed_star_writer: not in CP932: %s\n", utf8.c_str());
        std::exit(1);
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

std::string Number(const char* format, double x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, x);
    return buf;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: fixed_star_writer OUTPUT [EPHE_FOLDER]\n");
        return 2;
    }
    const std::string folder = argc == 3 ? argv[2] : "/usr/share/libswe/ephe";
    std::ifstream list(folder + "/sefstars.txt");
    if (!list) {
        std::fprintf(stderr, "fixed_star_writer: cannot read %s/sefstars.txt\n", folder.c_str());
        return 1;
    }
    std::vector<TCandidate> stars;
    std::set<std::string> designations;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = SplitFields(line);
        if (f.size() < 14) continue;
        TCandidate c;
        c.Name = f[0];
        c.Designation = f[1];
        const double parallax = std::atof(f[12].c_str());
        c.Magnitude = std::atof(f[13].c_str());
        if (c.Name.empty() || (c.Magnitude == 0 && parallax == 0)) continue;
        if (!ReadDesignation(c.Designation, c.Printed, c.Constellation)) continue;
        if (!designations.insert(c.Designation).second) continue;  // the first name of a star only
        stars.push_back(std::move(c));
    }
    // Brightest first; equal magnitudes by name, so that the choice at the limit does not depend
    // on the order of the list.
    std::stable_sort(stars.begin(), stars.end(), [](const TCandidate& a, const TCandidate& b) {
        return a.Magnitude != b.Magnitude ? a.Magnitude < b.Magnitude : a.Name < b.Name;
    });
    if (stars.size() < static_cast<size_t>(StarCount)) {
        std::fprintf(stderr, "fixed_star_writer: only %zu named stars in the list\n", stars.size());
        return 1;
    }
    stars.resize(StarCount);

    swe_set_ephe_path(const_cast<char*>(folder.c_str()));
    const double jdTT = 2400000.5 + CatalogueEpochMJD;
    const int32_t flags = SEFLG_SWIEPH | SEFLG_NONUT | SEFLG_NOABERR | SEFLG_NOGDEFL;
    for (TCandidate& c : stars) {
        char star[SE_MAX_STNAME * 2 + 2];
        std::snprintf(star, sizeof star, ",%s", c.Designation.c_str());
        double x[6];
        char err[AS_MAXCH];
        if (swe_fixstar2(star, jdTT, flags, x, err) < 0) {
            std::fprintf(stderr, "fixed_star_writer: %s: %s\n", c.Designation.c_str(), err);
            return 1;
        }
        c.Lon = x[0];
        c.Lat = x[1];
    }
    swe_close();
    std::stable_sort(stars.begin(), stars.end(), [](const TCandidate& a, const TCandidate& b) { return a.Lon < b.Lon; });

    std::string text;
    for (const TCandidate& c : stars) {
        text += Number("%.6f", c.Lon) + "\r\n";
        text += Number("%.6f", c.Lat) + "\r\n";
        text += Number("%.2f", c.Magnitude) + "\r\n";
        text += ToCp932(c.Name + " (" + c.Printed + ")") + "\r\n";
        text += ToCp932(Description(c)) + "\r\n";
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "fixed_star_writer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
