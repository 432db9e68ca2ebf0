// The tab-set and start-up file commands of the File menu.
#include "horoscope/window/form001.h"

#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/tab_files.h"
#include "platform/rtl/paths.h"

namespace TEV64nptKZ001chartnpt {

namespace {

constexpr const char* OpenFilter = "Dual Data files  (*.hD)|*.HD|Single Data files(*.h3)|*.H3";
constexpr const char* SaveFilter = "Dual Data files  (*.hD)|*.hD|Single Data files(*.h3)|*.h3";

void BackToProgramFolder()
{
    if (!CurrentDirStr.empty()) (void)rtl::SetCurrentDir(CurrentDirStr);
}

}  // namespace

void TForm001::ReadHoroscopeData()
{
    OpenTextFileDialog1->InitialDir = BaseSettei.OUTPUTDAT;
    OpenTextFileDialog1->Filter = OpenFilter;
    OpenTextFileDialog1->FileName.clear();
    // A cancelled choice reads nothing and leaves the tabs, the current tab and the panes as
    // they were.
    if (!OpenTextFileDialog1->Execute()) {
        BackToProgramFolder();
        return;
    }
    const std::string path = OpenTextFileDialog1->FileName;
    // A name that names no file loads nothing: making it an empty tab set would throw the open
    // tabs away for a typing slip.
    const bool exists = rtl::FileExists(path);
    const int32_t result = exists ? ReadTabSetFile(path) : TabFileIoError;
    BackToProgramFolder();
    if (!exists || !TabFileTaken || result == TabFileBadCount || result == TabFileDamaged) {
        // Refused whole (or not opened): the open tabs stay, the one shown too, and the message
        // names the file and why.
        vcl::ShowMessage(TabFileProblemText(path, result, TTabFileRead::TabSet));
        return;
    }
    // what a file that failed part way gave up to the error stays loaded
    if (result != TabFileOk) vcl::ShowMessage(TabFileProblemText(path, result, TTabFileRead::TabSet));
    TabSet();
    TabSet1->FirstIndex = 0;
    SelectTabInStrip(0);
    ChartTabNumber = TabInUse(FastChartType);
    SelectTabInStrip(ChartTabNumber);
    MENUENCKeck();
    ChartViewMode();
    ChartWrite(this);
    Visible = true;
}

void TForm001::WriteHoroscopeData()
{
    FastChartType = ChartTabNumber;
    SaveTextFileDialog1->InitialDir = BaseSettei.OUTPUTDAT;
    SaveTextFileDialog1->Filter = SaveFilter;
    SaveTextFileDialog1->DefaultExt = "hD";
    SaveTextFileDialog1->FileName = ProposedTabSetName();
    if (!SaveTextFileDialog1->Execute()) {
        BackToProgramFolder();
        return;
    }
    const std::string path = SaveTextFileDialog1->FileName;
    const int32_t result = WriteTabSetFile(path);
    BackToProgramFolder();
    if (result != TabFileOk) vcl::ShowMessage(TabFileWriteFailedText(LanguageDataStr[153], path));
}

void TForm001::N001Click(vcl::TObject*) { ReadHoroscopeData(); }
void TForm001::N002Click(vcl::TObject*) { WriteHoroscopeData(); }

void TForm001::N010Click(vcl::TObject*)
{
    const int32_t result = ReadStartupHoroscopeData();
    BackToProgramFolder();
    if (result != TabFileOk) vcl::ShowMessage(TabFileProblemText(StartupFilePath(), result, TTabFileRead::Command));
    ChartTabNumber = TabInUse(ChartTabNumber);
    TabSet();  // the strip shows the tabs just read, not the captions of the tabs they replaced
    ChartWrite(this);
}

void TForm001::N011Click(vcl::TObject*)
{
    const int32_t result = WriteStartupHoroscopeData();
    BackToProgramFolder();
    if (result != TabFileOk) vcl::ShowMessage(TabFileWriteFailedText(LanguageDataStr[153], StartupFilePath()));
}

void TForm001::N012Click(vcl::TObject*)
{
    const int32_t result = ClearStartupFile();
    BackToProgramFolder();
    if (result != TabFileOk) vcl::ShowMessage(TabFileWriteFailedText(LanguageDataStr[153], StartupFilePath()));
}

}  // namespace TEV64nptKZ001chartnpt
