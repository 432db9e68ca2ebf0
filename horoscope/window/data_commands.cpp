// The chart window's natal and transit data commands: choosing persons, typing dates, places,
// names, applying to all tabs, the present moment, dropping minutes and the step items.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/TEV64vmqxcommA1.h"
#include "dialogs/TEV64vmqxcommB2.h"
#include "dialogs/TEV64vmqxcommD1.h"
#include "dialogs/selection/selection_window.h"
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/data_changes.h"
#include "horoscope/chart/window_routines.h"
#include "core/text_file_check.h"
#include "horoscope/window/form001.h"
#include "platform/rtl/io_messages.h"
#include "platform/rtl/paths.h"
#include "platform/vcl/dialogs.h"

namespace TEV64nptKZ001chartnpt {

namespace {

/// Caption of the date dialog's check box of the transit date command.
constexpr const char* AllTransitsText = "全ての経過に適用する";

ChartVal& Current() { return ChartV[ChartTabNumber]; }

/// One step item: its name and the years, days and seconds it adds.
struct TStepItem {
    const char* Name;
    int64_t Year, Day, Second;
    bool Transit;
};

constexpr std::array<TStepItem, 24> StepItems{{
    {"N271", 0, 0, 1, false},  {"N272", 0, 0, 60, false},  {"N273", 0, 0, 3600, false},
    {"N274", 0, 1, 0, false},  {"N275", 0, 7, 0, false},   {"N276", 1, 0, 0, false},
    {"N281", 0, 0, -1, false}, {"N282", 0, 0, -60, false}, {"N283", 0, 0, -3600, false},
    {"N284", 0, -1, 0, false}, {"N285", 0, -7, 0, false},  {"N286", -1, 0, 0, false},
    {"N371", 0, 0, 1, true},   {"N372", 0, 0, 60, true},   {"N373", 0, 0, 3600, true},
    {"N374", 0, 1, 0, true},   {"N375", 0, 7, 0, true},    {"N376", 1, 0, 0, true},
    {"N381", 0, 0, -1, true},  {"N382", 0, 0, -60, true},  {"N383", 0, 0, -3600, true},
    {"N384", 0, -1, 0, true},  {"N385", 0, -7, 0, true},   {"N386", -1, 0, 0, true},
}};

}  // namespace

void TForm001::N202Click(vcl::TObject* Sender)
{
    const NatalDataRecord chosen = TEV64vmqxcommC1::CoisNatalData(true);
    if (!chosen.Dcan) return;
    // The persons chosen, also where the hand-over file could not be written; a choice the
    // chart cannot take has been named (ReadChosenHandOver): the tab stays.
    const int32_t n = TakeChosenPersons(1, TEV64vmqxcommC1::ChosenHandOver());
    if (n < 0) return;
    if (n == 0 && TabNameAuto == 0) TabSet();
    ChartWrite(Sender);
    MENUENCKeck();
}

void TForm001::N252Click(vcl::TObject* Sender)
{
    const NatalDataRecord chosen = TEV64vmqxcommC1::CoisNatalData(true);
    if (!chosen.Dcan) return;
    // The persons chosen, also where the hand-over file could not be written; a choice the
    // chart cannot take has been named (ReadChosenHandOver): the tab stays.
    if (TakeChosenPersons(2, TEV64vmqxcommC1::ChosenHandOver()) < 0) return;
    ChartWrite(Sender);
    MENUENCKeck();
}

void TForm001::N302Click(vcl::TObject* Sender)
{
    const NatalDataRecord chosen = TEV64vmqxcommC1::CoisNatalData(false);
    // Another program of the suite may have kept its hand-over file as "NatDTemp.tm": put it back.
    // It goes back as every save does (whole or not at all, never over a read-only file or a
    // folder under the name); the copy is removed only then, and a failure is told.
    const std::string kept = CurrentDirStr + "NatDTemp.tm";
    std::string bytes;
    if (rtl::FileExists(kept) && TEV64vmqxcommA1::ReadWholeFile(kept, bytes)) {
        const std::string handOver = CurrentDirStr + "NatDTemp.tmp";
        rtl::TUnwritable why = rtl::TUnwritable::None;
        if (rtl::WriteFileAtomic(handOver, bytes, &why) == 0)
            (void)rtl::DeleteFile(kept);
        else
            vcl::ShowMessage("ほかのプログラムが残した人物の引き継ぎファイル " + kept + " を元に戻せませんでした。\n" +
                             rtl::UnwritableDetail(handOver, why));
    }
    if (!chosen.Dcan) return;
    TakeTransitRecord(chosen);
    ChartWrite(Sender);
}

namespace {

/// The date dialog on a record; true and the record changed when the user accepted.
bool TypeMoment(NatalDataRecord& target, bool showCheck, const std::string& caption, bool& ticked)
{
    double date = 0, time = 0, day = 0;
    ticked = false;
    if (!TEV64vmqxcommB2::DyDtDataIn(target.Dymd, target.Dhms, BaseSettei.ddu, EPT, showCheck, caption, date,
                                     time, day, ticked))
        return false;
    YYMMDD = date;
    HHMMSS = time;
    JD = day;
    target.Dymd = date;
    target.Dhms = time;
    return true;
}

}  // namespace

void TForm001::N204Click(vcl::TObject* Sender)
{
    bool ticked = false;
    if (TypeMoment(Current().NData1[0], false, "", ticked)) ChartWrite(Sender);
}

void TForm001::N254Click(vcl::TObject* Sender)
{
    bool ticked = false;
    if (TypeMoment(Current().NData2[0], false, "", ticked)) ChartWrite(Sender);
}

void TForm001::N304Click(vcl::TObject* Sender)
{
    bool ticked = false;
    if (TypeMoment(Current().TData, true, AllTransitsText, ticked) && ticked)
        SetTransitMomentOfTabs(Current().TData.Dymd, Current().TData.Dhms, false);
    ChartWrite(Sender);
}

void TForm001::N206Click(vcl::TObject* Sender)
{
    const auto place = TEV64vmqxcommD1::CoisNatPoData(LanguageDataStr[41]);
    if (place.Dcan) {
        NatalDataRecord& r = Current().NData1[0];
        r.Dlon = place.Dlon, r.Dlat = place.Dlat, r.Dnat = place.Dnat, r.Dnay = place.Dnay;
    }
    ChartWrite(Sender);
}

void TForm001::N306Click(vcl::TObject* Sender)
{
    const auto place = TEV64vmqxcommD1::CoisNatPoData(LanguageDataStr[63]);
    if (place.Dcan) {
        NatalDataRecord& r = Current().TData;
        r.Dlon = place.Dlon, r.Dlat = place.Dlat, r.Dnat = place.Dnat, r.Dnay = place.Dnay;
    }
    ChartWrite(Sender);
}

void TForm001::N207Click(vcl::TObject* Sender)
{
    std::string name = Current().NData1[0].Dnam;
    (void)vcl::InputQuery(LanguageDataStr[42], LanguageDataStr[158], name);  // cancel keeps the old name
    Current().NData1[0].Dnam = name;
    ChartWrite(Sender);
}

void TForm001::N307Click(vcl::TObject* Sender)
{
    std::string name = Current().TData.Dnam;
    (void)vcl::InputQuery(LanguageDataStr[64], LanguageDataStr[158], name);
    Current().TData.Dnam = name;
    ChartWrite(Sender);
}

void TForm001::N230Click(vcl::TObject* Sender)
{
    YYMMDD = Current().NData1[0].Dymd;
    HHMMSS = Current().NData1[0].Dhms;
    ApplyNatalToAllTabs();
    TabSet();
    ChartWrite(Sender);
}

void TForm001::N309Click(vcl::TObject* Sender)
{
    YYMMDD = Current().TData.Dymd;
    HHMMSS = Current().TData.Dhms;
    ApplyTransitToAllTabs();
    TabSet();
    ChartWrite(Sender);
}

void TForm001::N308Click(vcl::TObject* Sender)
{
    double date = 0, time = 0;
    TEV64vmqxcommA1::PresentZoneMoment(BaseSettei.ddu, date, time);
    SetTransitNow(date, time);
    ChartWrite(Sender);
}

void TForm001::N390Click(vcl::TObject* Sender)
{
    DropTransitMinutes();
    ChartWrite(Sender);
}

void TForm001::BindDataCommands()
{
    auto on = [this](const char* name, vcl::TNotifyEvent handler) {
        if (vcl::TMenuItem* m = Item(name)) m->OnClick = std::move(handler);
    };
    on("N202", [this](vcl::TObject* s) { N202Click(s); });
    on("N252", [this](vcl::TObject* s) { N252Click(s); });
    on("N302", [this](vcl::TObject* s) { N302Click(s); });
    on("N204", [this](vcl::TObject* s) { N204Click(s); });
    on("N254", [this](vcl::TObject* s) { N254Click(s); });
    on("N304", [this](vcl::TObject* s) { N304Click(s); });
    on("N206", [this](vcl::TObject* s) { N206Click(s); });
    on("N306", [this](vcl::TObject* s) { N306Click(s); });
    on("N207", [this](vcl::TObject* s) { N207Click(s); });
    on("N307", [this](vcl::TObject* s) { N307Click(s); });
    on("N230", [this](vcl::TObject* s) { N230Click(s); });
    on("N309", [this](vcl::TObject* s) { N309Click(s); });
    on("N308", [this](vcl::TObject* s) { N308Click(s); });
    on("N390", [this](vcl::TObject* s) { N390Click(s); });
    for (const TStepItem& step : StepItems) {
        on(step.Name, [this, step](vcl::TObject* s) {
            int64_t y = step.Year, d = step.Day, sec = step.Second;
            if (step.Transit) shortcutdatachaangeT(y, d, sec);
            else shortcutdatachaangeN(y, d, sec);
            ChartWrite(s);
        });
    }
}

}  // namespace TEV64nptKZ001chartnpt
