#include "dialogs/birthdata/geometry.h"

#include <set>
#include <vector>

#include "platform/rtl/errors.h"
#include "platform/rtl/numbers.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/textfile.h"

namespace TEV64vmqxcommC1 {

bool GeometryFileRead(const std::string& path, TWindowGeometry& g)
{
    if (!rtl::FileExists(path))
        return false;
    std::vector<std::string> lines;
    try {
        lines = rtl::ReadAllLines(path, rtl::TIoMode::Checked);
    } catch (const rtl::EInOutError&) {
        return false;
    }
    // The values are taken by their line: a file of another count (a line repeated or lost) would
    // put one value in the place of another, so none is taken and the window opens as after a
    // failed read. The next close writes the file whole again.
    if (lines.size() != g.size())
        return false;
    for (size_t i = 0; i < g.size(); ++i) {
        int32_t v = 0;
        if (!rtl::TryStrToInt(lines[i], v))
            return false;
        g[i] = v;
    }
    return true;
}

bool GeometryFileWrite(const std::string& path, const TWindowGeometry& g, rtl::TUnwritable* why)
{
    std::string bytes;
    for (const int32_t v : g)
        bytes += rtl::IntToStr(v) + "\r\n";
    return rtl::WriteFileAtomic(path, bytes, why) == 0;
}

bool GeometryFileClose(const std::string& path, const TWindowGeometry& current, rtl::TUnwritable* why)
{
    TWindowGeometry out = current;
    if (current[6] != 0) {
        TWindowGeometry kept = current;
        if (GeometryFileRead(path, kept))
            out = kept;
        out[6] = current[6];
    }
    return GeometryFileWrite(path, out, why);
}

std::string GeometryFileCloseText(const std::string& path, const TWindowGeometry& current)
{
    rtl::TUnwritable why = rtl::TUnwritable::None;
    if (GeometryFileClose(path, current, &why))
        return {};
    // The files whose failed write was told in this run, as the user finds them.
    static std::set<std::string> told;
    if (!told.insert(rtl::ShownPath(path)).second)
        return {};
    if (why == rtl::TUnwritable::None)
        why = rtl::FailedWriteOf(path);
    return "ウィンドウの位置と大きさを保存できませんでした。\n" + rtl::UnwritableDetail(path, why) +
           "\nこのファイルに書き込めないことは、プログラムを終えるまで再び知らせません。";
}

}  // namespace TEV64vmqxcommC1
