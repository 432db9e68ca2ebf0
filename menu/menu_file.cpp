#include "menu/menu_file.h"

#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxvmq {

void MenuRead(const std::string& FileName, TMenuSlots& Slots)
{
    if (!rtl::FileExists(FileName))
        return;
    rtl::TTextFile f(FileName, rtl::TIoMode::Checked);
    f.Reset();
    for (size_t i = 0; i < Slots.size() && !f.Eof(); ++i) {
        Slots[i].fname = f.ReadLn();
        Slots[i].titol = f.ReadLn();  // at the end of the file: the empty caption
    }
    f.CloseFile();
}

void MenuWrite(const std::string& FileName, const TMenuSlots& Slots)
{
    rtl::TTextFile f(FileName, rtl::TIoMode::Checked);
    f.RewriteAtomic();
    for (const PTNS& slot : Slots) {
        f.WriteLn(slot.fname);
        f.WriteLn(slot.titol);
    }
    f.CloseFile();
}

}  // namespace TEV64vmqxvmq
