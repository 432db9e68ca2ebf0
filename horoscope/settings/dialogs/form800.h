#pragma once
// The version dialog of the full horoscope program, TForm800 of the unit TEV64nptKZ800version:
// the suite's version, the program's version and its history in a scrolling text box.
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"

namespace TEV64nptKZ800version {

/// The program's own version, as the dialog shows it after program text 472.
inline constexpr const char* ProgramVersion = " Ver.3.28";

/// The lines of the version text: text 471 and the suite version, text 472 and the program's
/// version, text 473, an empty line, " Version Up " and the history, one entry a line.
[[nodiscard]] std::vector<std::string> VersionLines(const std::string& suiteVersion, const std::string& text471,
                                                    const std::string& text472, const std::string& text473);

/// The version dialog. Closed by 閉じる, a click on its surface or Esc.
class TForm800 : public vcl::TForm {
public:
    explicit TForm800(vcl::TComponent* Owner);

    vcl::TButton* Button1 = nullptr;  // 閉じる
    vcl::TMemo* Memo1 = nullptr;

    /// Caption of 閉じる and the version text, with the suite version of BaseSettei.
    void FormCreate(vcl::TObject* Sender);
    void Button1Click(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
};

}  // namespace TEV64nptKZ800version
