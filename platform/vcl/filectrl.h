#pragma once
#include <string>

#include "platform/vcl/stdctrls.h"

namespace vcl {

class TDirectoryListBox;
class TFileListBox;

/// The drive selector. This desktop has one file tree, so it offers the one drive "/".
class TDriveComboBox : public TComboBox {
public:
    explicit TDriveComboBox(TComponent* Owner);
    /// The drive letter of the original platform; here always '/'.
    TProperty<char> Drive;
    TDirectoryListBox* DirList = nullptr;
};

/// The folder list: the folders from the root down to the current one, then its sub-folders.
/// A double click (or Enter) opens the entry; OnChange runs after Directory changes.
class TDirectoryListBox : public TListBox {
public:
    explicit TDirectoryListBox(TComponent* Owner);
    /// The folder shown, without a trailing "/" (the root is "/"). Setting a folder that does
    /// not exist under that exact name finds it without regard to letter case.
    TProperty<std::string> Directory;
    TProperty<char> Drive;
    TFileListBox* FileList = nullptr;
    TNotifyEvent OnChange;
    /// The folder an entry stands for.
    [[nodiscard]] std::string GetItemPath(int index) const;
    /// Opens the entry, as a double click does.
    void OpenCurrent();

private:
    void Fill();
    std::string dir_ = "/";
    int depth_ = 0;  // entries 0..depth_ are the path from the root, the rest sub-folders
};

/// The files of a folder that match Mask (";"-separated wildcards, letter case not minded).
class TFileListBox : public TListBox {
public:
    explicit TFileListBox(TComponent* Owner);
    TProperty<std::string> Directory;
    TProperty<std::string> Mask;
    /// The full path of the current file, empty when none.
    TProperty<std::string> FileName;
    TNotifyEvent OnChange;
    void Update();

private:
    std::string dir_ = ".";
    std::string mask_ = "*.*";
};

/// The path with each component that does not exist under its exact name replaced by an
/// existing one that differs only in letter case (the path unchanged when none does).
[[nodiscard]] std::string ResolvePathCase(const std::string& path);

}  // namespace vcl
