#include "platform/vcl/translations.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <cstring>
#include <iterator>

#include "platform/rtl/paths.h"
#include "platform/vcl/qtglue.h"
#include "platform/rtl/textfile.h"

namespace vcl {

namespace {

struct TText {
    const char* Source;
    const char* Japanese;
};

/// Japanese texts of the print dialogs (the printer's properties, duplex, page range, paper
/// sources and output bins) and of the file dialogs' type column that Qt's translation leaves
/// in English.
constexpr TText JapaneseSupplement[] = {
    {"Double Sided Printing", "両面印刷"},
    {"Off", "しない"},
    {"Long side binding", "長辺綴じ"},
    {"Short side binding", "短辺綴じ"},
    {"Pages", "ページ指定"},
    {"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
     "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "ページまたはページの範囲をカンマで区切って指定します。範囲は二つの数をハイフンでつないで指定します。"
     "例: 3,5-7,9 は 3, 5, 6, 7, 9 ページを印刷します。"},
    {"Invalid Pages Definition", "ページの指定が正しくありません"},
    {"Page Setup Conflicts", "ページ設定の競合"},
    {"There are conflicts in page setup options. Do you want to fix them?",
     "ページ設定のオプションが競合しています。修正しますか?"},
    {"Advanced Option Conflicts", "詳細オプションの競合"},
    {"There are conflicts in some advanced options. Do you want to fix them?",
     "詳細オプションの一部が競合しています。修正しますか?"},
    {"Duplex Settings Conflicts", "両面印刷の設定の競合"},
    {"There are conflicts in duplex settings. Do you want to fix them?",
     "両面印刷の設定が競合しています。修正しますか?"},
    {"There are conflicts in some options. Please fix them.", "一部のオプションが競合しています。修正してください。"},
    {"Advanced", "詳細"},
    {"Banner page at start", "先頭のバナーページ"},
    {"Banner page at end", "末尾のバナーページ"},
    // paper sources and output bins of a printer that does not name its own
    {"Auto", "自動"},
    {"Upper", "上段"},
    {"Lower", "下段"},
    {"Middle", "中段"},
    {"Manual", "手差し"},
    {"Envelope", "封筒"},
    {"Manual Envelope", "封筒手差し"},
    {"Tractor", "トラクタ"},
    {"Small Format", "小型用紙"},
    {"Large Format", "大型用紙"},
    {"Large Capacity", "大容量"},
    {"Cassette", "カセット"},
    {"Form Source", "連続用紙"},
    {"Rear", "背面"},
    {"Face Up", "表向き"},
    {"Face Down", "裏向き"},
    {"Top", "上"},
    {"Bottom", "下"},
    {"Left", "左"},
    {"Right", "右"},
    {"Center", "中央"},
    {"Only One", "単一"},
    // the type column of the file dialogs, worded as Qt's translation words them for its own
    // file dialog
    {"Folder", "フォルダ"},
    {"File Folder", "ファイルフォルダ"},
    {"%1 File", "%1 ファイル"},
    {"File", "ファイル"},
    {"Drive", "ドライブ"},
};

/// The library's own texts for what the desktop's translation lacks. Installed before the
/// desktop's translation, so it is asked only where that one has no text.
class TSupplementTranslator : public QTranslator {
public:
    TSupplementTranslator(const TText* texts, size_t count, QObject* parent)
        : QTranslator(parent), texts_(texts), count_(count)
    {
    }
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        if (!sourceText) return {};
        for (size_t i = 0; i < count_; ++i) {
            if (std::strcmp(texts_[i].Source, sourceText) == 0) return QString::fromUtf8(texts_[i].Japanese);
        }
        return {};
    }
    bool isEmpty() const override { return count_ == 0; }

private:
    const TText* texts_;
    size_t count_;
};

QPointer<QTranslator> desktopTexts;
QPointer<QTranslator> ownTexts;

void RemoveTexts()
{
    for (QPointer<QTranslator>* t : {&desktopTexts, &ownTexts}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete t->data();
        }
        *t = nullptr;
    }
}

std::string Trimmed(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
    return s;
}

}  // namespace

std::string SettingsLanguage(const std::string& settingsFile)
{
    // (a device or a pipe in its place, or a file larger than any text file, is not read)
    std::string bytes;
    if (!rtl::ReadFileBytes(settingsFile, bytes)) return {};
    std::string language;
    for (size_t from = 0; from < bytes.size();) {
        size_t end = bytes.find('\n', from);
        if (end == std::string::npos) end = bytes.size();
        std::string_view line(bytes.data() + from, end - from);
        while (!line.empty() && (line.back() == '\r')) line.remove_suffix(1);
        if (line.starts_with("LAG=")) language = Trimmed(std::string(line.substr(4)));
        from = end + 1;
    }
    return language;
}

bool LoadStandardTexts(const std::string& language)
{
    if (!QCoreApplication::instance()) return false;
    RemoveTexts();
    const QLocale::Language lang = QLocale::codeToLanguage(Q(language), QLocale::AnyLanguageCode);
    if (lang == QLocale::AnyLanguage || lang == QLocale::C) return false;
    const QLocale locale(lang);
    auto desktop = new QTranslator(qApp);
    if (!desktop->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete desktop;
        return false;
    }
    if (lang == QLocale::Japanese) {
        ownTexts = new TSupplementTranslator(JapaneseSupplement, std::size(JapaneseSupplement), qApp);
        QCoreApplication::installTranslator(ownTexts);
    }
    desktopTexts = desktop;
    QCoreApplication::installTranslator(desktopTexts);
    return true;
}

}  // namespace vcl
