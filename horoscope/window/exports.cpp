// The exports of the hidden expert mode: the chart picture with the credit line on the clipboard,
// and the aspect table of every tab as a file.
#include "horoscope/window/form001.h"

#include "horoscope/chart/chart_state.h"
#include "horoscope/drawing/aspect_export.h"
#include "horoscope/drawing/chart_canvas.h"
#include "platform/rtl/io_messages.h"

namespace TEV64nptKZ001chartnpt {

namespace {
constexpr int ClipboardPictureWidth = 1080;
constexpr int ClipboardPictureHeight = 670;
}  // namespace

void TForm001::ResizeClient(int width, int height)
{
    if (WindowState == vcl::wsMaximized) WindowState = vcl::wsNormal;
    ResizeRedraw = 1;
    ClientWidth = width;
    ClientHeight = height;
    Realign();
    ChartViewMode();
    ChartWrite(this);
}

void TForm001::WriteAspectData(vcl::TObject*)
{
    const vcl::TWindowState state = WindowState;
    const int w0 = ClientWidth;
    const int h0 = ClientHeight;
    ResizeClient(ClipboardPictureWidth, ClipboardPictureHeight);
    formWrite(29 * MFS, 28 * MFS, 0.8, CreditLine, ChartColor.Line, 1);
    vcl::Clipboard()->Assign(Image1->Picture->Bitmap);
    // The credit line belongs to the copy only: the pane is drawn again without it.
    ResizeClient(w0, h0);
    if (state == vcl::wsMaximized) WindowState = state;
}

void TForm001::Button1Click(vcl::TObject* Sender) { WriteAspectData(Sender); }

void TForm001::Button2Click(vcl::TObject*)
{
    const std::string path = AspectDataFileName();
    const int32_t result = WriteAspectTable(path);
    ResizeRedraw = 1;
    if (result == 2) {
        // No write was tried: a tab's chart cannot be computed (its moment lies outside the
        // ephemeris file), and a table without it would be no table of every tab.
        vcl::ShowMessage("座相データのファイル " + path + " は書き出しませんでした（計算できないタブがあります）。"
                         "ファイルは前のままです。各タブの日時を確かめてください。");
    } else if (result != 0) {
        const std::string& text = LanguageDataStr[153];
        vcl::ShowMessage((text.empty() ? std::string("書き込みに失敗しました") : text) + "\n" +
                         rtl::UnwritableDetail(path, rtl::FailedWriteOf(path)));
    }
    ChartWrite(this);
}

}  // namespace TEV64nptKZ001chartnpt
