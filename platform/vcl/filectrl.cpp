/*
 * Provides drive, folder and file list boxes that can be chained: the drive box sets DirList's
 * Directory to "/", the folder list passes each new Directory to FileList, and the file list
 * refills from its folder filtered by Mask. Path setters go through ResolvePathCase, so a path
 * typed in the wrong letter case can still reach an existing folder. The folder list holds the
 * path from the root as its first entries and then the sorted sub-folders, with depth_ marking
 * where one ends and the other begins.
 */
#include "platform/vcl/filectrl.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/vcl/bridge.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/qtglue.h"
#include "platform/rtl/paths.h"

namespace vcl {

std::string ResolvePathCase(const std::string& path)
{
    if (path.empty()) return path;
    std::string resolved = rtl::ResolvePath(path);
    // When the input ends in "/" and the resolved path does not, the slash is added back.
    if (path.back() == '/' && (resolved.empty() || resolved.back() != '/')) resolved += '/';
    return resolved;
}

// ---- TDriveComboBox -------------------------------------------------------------------------

TDriveComboBox::TDriveComboBox(TComponent* owner)
    : TComboBox(owner), Drive([] { return '/'; }, [this](const char&) {
          // Any value resets the folder list to the root.
          if (DirList) DirList->Directory = std::string("/");
      })
{
    Style = csDropDownList;
    Items->Add("/");
    ItemIndex = 0;
}

// ---- TDirectoryListBox ----------------------------------------------------------------------

TDirectoryListBox::TDirectoryListBox(TComponent* owner)
    : TListBox(owner),
      Directory([this] { return dir_; },
                [this](const std::string& v) {
                    // Empty means the root; the path is then made absolute against the working
                    // directory and cleaned, so "/usr/lib/../bin/" becomes "/usr/bin". The same
                    // folder again returns early, with no refill and no OnChange.
                    std::string d = ResolvePathCase(v.empty() ? std::string("/") : v);
                    d = S(QDir::cleanPath(QFileInfo(Q(d)).absoluteFilePath()));
                    if (d == dir_) return;
                    dir_ = d;
                    Fill();
                    // OnChange fires only after both lists show the new folder.
                    if (FileList) FileList->Directory = dir_;
                    Fire(OnChange, this);
                }),
      Drive([] { return '/'; }, [](const char&) {})
{
    OnDblClick = [this](TObject*) { OpenCurrent(); };
    OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_RETURN) OpenCurrent();
    };
    Fill();
}

std::string TDirectoryListBox::GetItemPath(int index) const
{
    if (index < 0 || index >= Items->Count) return {};
    const QStringList parts = Q(dir_).split('/', Qt::SkipEmptyParts);
    // Entry k up to depth_ joins the first k path parts: for "/usr/share/doc", entry 2 gives
    // "/usr/share" and entry 3 the folder itself. Later entries are sub-folders joined onto dir_.
    if (index <= depth_) {
        QString p = "/";
        for (int i = 0; i < index; ++i) p += parts[i] + (i + 1 < index ? "/" : "");
        return S(p);
    }
    return S(QDir(Q(dir_)).filePath(Q(Items->Strings[index])));
}

void TDirectoryListBox::OpenCurrent()
{
    // Without a selection nothing opens.
    if (ItemIndex >= 0) Directory = GetItemPath(ItemIndex);
}

void TDirectoryListBox::Fill()
{
    Items->BeginUpdate();
    Items->Clear();
    Items->Add("/");
    const QStringList parts = Q(dir_).split('/', Qt::SkipEmptyParts);
    for (const QString& p : parts) Items->Add(S(p));
    depth_ = static_cast<int>(parts.size());
    // Sub-folders are listed in order without regard to letter case.
    QStringList subs = QDir(Q(dir_)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(subs.begin(), subs.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& s : subs) Items->Add(S(s));
    Items->EndUpdate();
    // Selects the entry of the current folder.
    ItemIndex = depth_;
}

// ---- TFileListBox ---------------------------------------------------------------------------

TFileListBox::TFileListBox(TComponent* owner)
    : TListBox(owner),
      Directory([this] { return dir_; },
                [this](const std::string& v) {
                    // Unlike the folder list, this path is not cleaned, and every set refills the
                    // list even when the value is unchanged.
                    dir_ = ResolvePathCase(v);
                    Update();
                }),
      Mask([this] { return mask_; },
           [this](const std::string& v) {
               mask_ = v;
               Update();
           }),
      FileName([this]() -> std::string {
                   return ItemIndex >= 0 ? S(QDir(Q(dir_)).filePath(Q(Items->Strings[ItemIndex]))) : std::string();
               },
               [this](const std::string& v) {
                   const QFileInfo fi(Q(v));
                   // Only the name part of the path is looked up among the items; the folder part
                   // is ignored.
                   ItemIndex = Items->IndexOf(S(fi.fileName()));
               })
{
    OnClick = [this](TObject*) { Fire(OnChange, this); };
}

void TFileListBox::Update()
{
    std::vector<std::string> patterns;
    size_t s = 0;
    // Splits Mask at ';': "*.txt;*.dat" gives two patterns, and a trailing ';' adds an empty last
    // pattern because the loop runs while s equals the length.
    while (s <= mask_.size()) {
        const size_t semi = mask_.find(';', s);
        patterns.push_back(mask_.substr(s, semi == std::string::npos ? std::string::npos : semi - s));
        if (semi == std::string::npos) break;
        s = semi + 1;
    }
    QStringList files = QDir(Q(dir_)).entryList(QDir::Files);
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    Items->BeginUpdate();
    Items->Clear();
    for (const QString& f : files) {
        const std::string name = S(f);
        // A file is listed once even when several patterns match it.
        if (std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) { return MatchesMask(name, p); })) {
            Items->Add(name);
        }
    }
    Items->EndUpdate();
}

}  // namespace vcl
