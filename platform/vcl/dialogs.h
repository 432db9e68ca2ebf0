#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/controls.h"

namespace vcl {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : uint32_t {
    mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbAbort = 16, mbRetry = 32, mbIgnore = 64,
    mbAll = 128, mbNoToAll = 256, mbYesToAll = 512, mbHelp = 1024, mbClose = 2048,
};
using TMsgDlgButtons = uint32_t;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// Windows message-box flags and answers (Application->MessageBox)
enum : int {
    MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3, MB_YESNO = 4,
    MB_RETRYCANCEL = 5, MB_ICONERROR = 0x10, MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = 0x40, MB_DEFBUTTON1 = 0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
    IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7,
};

enum TDialogKind { dkMessage, dkInput, dkOpenFile, dkSaveFile, dkColor, dkFont, dkFolder, dkPrint };

/// What a modal dialog asks. Only the fields of its kind are used.
struct TDialogRequest {
    TDialogKind Kind = dkMessage;
    std::string Caption;
    std::string Text;                  // message, or the prompt of an input box
    TMsgDlgType MsgType = mtInformation;
    TMsgDlgButtons Buttons = mbOK;
    int X = -1, Y = -1;                // screen position of a message box (-1: centred)
    std::string Value;                 // input default, file name, folder
    std::string InitialDir;
    std::string Filter;                // "text|*.dat;*.txt|text|*.*"
    int FilterIndex = 1;               // 1-based, as the filter lists them
    std::string DefaultExt;            // without the dot
    bool MultiSelect = false;
    bool MustExist = false;
    TColor Color = clBlack;
    std::string FontName;
    int FontHeight = 0;
    uint32_t FontStyle = 0;
    TColor FontColor = clBlack;
};

/// The user's answer. Result is a modal result (mrOk, mrCancel, mrYes, ...).
struct TDialogAnswer {
    int Result = mrCancel;
    std::string Value;                 // typed text, chosen file or folder
    std::vector<std::string> Files;    // every chosen file of a multiple choice
    int FilterIndex = 1;
    TColor Color = clBlack;
    std::string FontName;
    int FontHeight = 0;
    uint32_t FontStyle = 0;
    TColor FontColor = clBlack;
};

/// Runs every modal dialog of the library (message and input boxes, file, colour, font, folder
/// and print dialogs). Tests replace it to answer dialogs without a person.
class TDialogService {
public:
    virtual ~TDialogService() = default;
    virtual TDialogAnswer Run(const TDialogRequest& request) = 0;
};

/// The dialog service in use (the desktop's own dialogs unless replaced).
[[nodiscard]] TDialogService& DialogService();
/// Replaces the dialog service; returns the one in use before. nullptr restores the desktop's.
std::shared_ptr<TDialogService> SetDialogService(std::shared_ptr<TDialogService> service);

/// A message box with an icon by type and the buttons given; returns the modal result of the
/// button pressed (mrCancel when closed otherwise).
int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
int MessageDlgPos(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x, int y);
void ShowMessage(const std::string& msg);
/// The typed text, or `defaultValue` when cancelled.
[[nodiscard]] std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue);
/// true and the typed text in value on OK; false and value unchanged on cancel.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
/// Lets the user pick a folder; true and the folder (without trailing "/") in directory on OK.
bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory);

/// The (description, patterns) pairs of a filter "desc|*.a;*.b|desc2|*.c".
[[nodiscard]] std::vector<std::pair<std::string, std::vector<std::string>>> ParseFilter(const std::string& filter);
/// Whether a file name matches a wildcard pattern ("*", "?"), without regard to letter case.
[[nodiscard]] bool MatchesMask(const std::string& fileName, const std::string& pattern);

enum TOpenOption : uint32_t { ofAllowMultiSelect = 1, ofFileMustExist = 2, ofOverwritePrompt = 4,
                              ofPathMustExist = 8, ofHideReadOnly = 16, ofNoChangeDir = 32 };

/// The file-open dialog: Execute() shows it; FileName (and Files) hold the choice. A typed name
/// need not exist unless Options has ofFileMustExist. A wildcard as FileName ("*.*") filters the
/// listing, and opening on it gives the folder shown, ending in "/".
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* Owner) : TComponent(Owner) {}
    std::string FileName;
    std::string InitialDir;
    std::string Filter;
    int FilterIndex = 1;
    std::string DefaultExt;
    std::string Title;
    uint32_t Options = ofHideReadOnly;
    std::vector<std::string> Files;
    /// true when the user chose a file.
    virtual bool Execute();

protected:
    bool Run(TDialogKind kind);
};

/// The file-save dialog; a name typed without extension gets DefaultExt.
class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* Owner) : TOpenDialog(Owner) {}
    bool Execute() override;
};

class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* Owner) : TComponent(Owner) {}
    TColor Color = clBlack;
    bool Execute();
};

class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent* Owner);
    ~TFontDialog() override;
    TFont* const Font;
    bool Execute();
};

}  // namespace vcl
