// One executable for every program of the suite, for tests that start a program in an
// installation of their own: it runs the program whose name it was started under (the name of
// the hard link in that installation, which the program then takes as its program folder), with
// a fixed present moment, records every message box, modal form and exception, and once the
// main window is up and has settled writes a picture of it and a report, and ends the program.
//
// Environment:
//   PROBE_REPORT   the report file (plain lines, see WriteReport); needed
//   PROBE_PICTURE  the PNG file of the main window (default: the report file + ".png")
//   PROBE_COMMAND  commands run once the main window is up, separated by ";", the window let
//                  settle after each: "click:<Name>" clicks the main form's menu item or button
//                  of that name (a menu item without a name: the one of that caption). The
//                  "modal:<Name>" steps right after a click run one after the other in the modal
//                  form that the click opens, before its picture is taken and it is cancelled:
//                  the button of that name is clicked, or the page of that name turned to. The
//                  picture of the main window is taken after the last command
//   PROBE_ANSWER   the file that the first open or save dialog is answered with (a path from the
//                  program folder); later ones, and all without it, are cancelled (a command that
//                  asks again after its next window was cancelled then gives up)
//   PROBE_INPUT    the text that input dialogs are answered with (OK), and that a "type" step
//                  writes into a modal form's edit; without it input dialogs are cancelled
//   PROBE_SETTLE_MS how long the shown window is left to settle (default 300)
//   PROBE_PRINT    when set, print dialogs are answered with OK (the document then goes where the
//                  printer puts it without a printer: a PDF file, see vcl's TPrinter); without it
//                  they are cancelled
//   PROBE_MESSAGE_PICTURES when set, the main window is pictured behind each message box
//                  ("message-picture"), as a person sees it while reading the message
//
// Further steps: "mark" (among the commands, or a modal step: from the next step in the modal
// form on, such as what its OK button brings about) starts the part of the run that a test
// compares: the report says where ("mark"), and every text written into a window from then on is
// reported once more as "marked-text". "<Name>:=<text>" (a command after "click:", or a modal step) writes
// the text into the edit of that name, or ticks the check box of that name or caption ("1") or
// clears it (any other text). An edit or list box without a name is found by the number in the
// name the form's code gives it (Edit2, ListBox2: the second the form made). When the main
// window has been hidden by a command (a program that shows its results in a window of their
// own), the other windows still open get their pictures all the same, and the run ends as "main
// form gone". A page without a name is turned to by its caption. "close" closes the main window
// as its title bar's close button does and ends the run (no picture): what the program tells as
// it closes is in the report.
//
// Besides the message boxes, modal forms and exceptions the report holds every text the program
// wrote into a window: the texts drawn on a canvas (vcl's canvas text observer) and those of the
// visible labels, static texts, memos, edits, panels, group boxes and status bars of the main
// window, the modal forms and the other windows still open at the end ("window-text", each
// once). The other open windows get pictures of their own ("form-picture").
#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <string>
#include <unistd.h>
#include <vector>

#include "compatibility/window/program.h"
#include "east_asian/four_pillars/window/program.h"
#include "east_asian/nine_star/program/program.h"
#include "east_asian/sukuyo/program.h"
#include "east_asian/ziwei/program.h"
#include "horoscope/window/program.h"
#include "horoscope_small/window/program.h"
#include "menu/program.h"
#include "platform/vcl/vcl.h"
#include "tests/present_clock.h"
#include "timetable/input/program.h"

namespace {

using TRunProgram = int (*)(vcl::TApplication&, int, char**);

const std::map<std::string, TRunProgram>& Programs()
{
    static const std::map<std::string, TRunProgram> programs{
        {"TEV64horoKZ", TEV64nptKZ001chartnpt::RunProgram},
        {"TEV64horo", TEV64horon001::RunProgram},
        {"TEV64timeasp", TEV64timeasp1::RunProgram},
        {"TEV64aisyou", TEV64aisyou1::RunProgram},
        {"TEV64sichu", TEV64sichu1::RunProgram},
        {"TEV64sangen", TEV64sangen1::RunProgram},
        {"TEV64syuku", TEV64syuku1::RunProgram},
        {"TEV64sibi", TEV64sibi1::RunProgram},
        {"TEV64vmqx", TEV64vmqxvmq::RunProgram},
    };
    return programs;
}

/// One line of the report: a word, a tab and the value, with backslash, tab, CR and LF written
/// as \\, \t, \r and \n.
std::string Escaped(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    return out;
}

struct TReport {
    std::vector<std::pair<std::string, std::string>> Lines;
    void Add(const std::string& word, const std::string& value) { Lines.emplace_back(word, value); }
};

TReport Report;
std::string ReportFile;
std::string PictureFile;
bool ReportWritten = false;
/// Every text written into a window, each once.
std::set<std::string> WindowTexts;
/// The texts written since the "mark" step, each once; Marked tells whether it has come.
std::set<std::string> MarkedTexts;
bool Marked = false;

void AddWindowText(const std::string& text)
{
    if (text.empty()) return;
    WindowTexts.insert(text);
    if (Marked) MarkedTexts.insert(text);
}

void ObserveCanvasText(const std::string& text) { AddWindowText(text); }

/// The texts of the visible controls of a window that show a text of the program's.
void RecordControlTexts(QWidget* window)
{
    if (!window) return;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        vcl::TControl* c = vcl::TControl::ControlOf(w);
        if (!c) continue;
        std::string text;
        if (auto* label = dynamic_cast<vcl::TLabel*>(c)) text = label->Caption;
        else if (auto* st = dynamic_cast<vcl::TStaticText*>(c)) text = st->Caption;
        else if (auto* memo = dynamic_cast<vcl::TMemo*>(c)) text = memo->Editor()->toPlainText().toStdString();
        else if (auto* edit = dynamic_cast<vcl::TEdit*>(c)) text = edit->Text;
        else if (auto* panel = dynamic_cast<vcl::TPanel*>(c)) text = panel->Caption;
        else if (auto* group = dynamic_cast<vcl::TGroupBox*>(c)) text = group->Caption;
        else if (auto* bar = dynamic_cast<vcl::TStatusBar*>(c)) text = bar->SimpleText;
        AddWindowText(text);
    }
}

void WriteReport(const std::string& end)
{
    if (ReportWritten) return;
    ReportWritten = true;
    std::ofstream out(ReportFile + ".part", std::ios::binary | std::ios::trunc);
    for (const auto& [word, value] : Report.Lines) out << word << '\t' << Escaped(value) << '\n';
    for (const auto& text : WindowTexts) out << "window-text\t" << Escaped(text) << '\n';
    for (const auto& text : MarkedTexts) out << "marked-text\t" << Escaped(text) << '\n';
    out << "end\t" << Escaped(end) << '\n';
    out.close();
    std::rename((ReportFile + ".part").c_str(), ReportFile.c_str());
}

/// The text that input dialogs and "type" steps are answered with (PROBE_INPUT).
std::string InputText()
{
    const char* input = std::getenv("PROBE_INPUT");
    return input ? input : "";
}

/// The main window as it stands behind a message box, when the run asks for it
/// (PROBE_MESSAGE_PICTURES): what a person sees while reading the message.
void PictureBehindMessage()
{
    if (!std::getenv("PROBE_MESSAGE_PICTURES")) return;
    vcl::TForm* form = vcl::Application ? vcl::Application->MainForm : nullptr;
    if (!form || !form->Widget() || !form->Widget()->isVisible()) return;
    static int number = 0;
    const std::string picture = PictureFile + ".message" + std::to_string(++number) + ".png";
    const QPixmap pix = form->Widget()->grab();
    if (!pix.isNull() && pix.save(QString::fromStdString(picture), "PNG")) Report.Add("message-picture", picture);
}

/// Answers a message box as a person does who wants to go on without changing anything: OK, or
/// else the button that declines (cancel, no, ignore); every other dialog is cancelled.
class TRecordingDialogs : public vcl::TDialogService {
public:
    vcl::TDialogAnswer Run(const vcl::TDialogRequest& r) override
    {
        static const char* const kinds[] = {"message", "input", "open", "save", "colour", "font", "folder", "print"};
        const std::string kind = kinds[r.Kind];
        std::string text = r.Text;
        if (r.Kind != vcl::dkMessage && r.Kind != vcl::dkInput) text = r.Value + (r.InitialDir.empty() ? "" : " in " + r.InitialDir);
        Report.Add("dialog", kind + "\t" + r.Caption + "\t" + text);
        if (r.Kind == vcl::dkMessage) PictureBehindMessage();
        vcl::TDialogAnswer a;
        a.Result = vcl::mrCancel;
        a.Color = r.Color;
        a.FilterIndex = r.FilterIndex;
        const char* answer = std::getenv("PROBE_ANSWER");
        static bool answered = false;
        if (r.Kind == vcl::dkInput && std::getenv("PROBE_INPUT")) {
            a.Result = vcl::mrOk;
            a.Value = InputText();
        }
        if ((r.Kind == vcl::dkOpenFile || r.Kind == vcl::dkSaveFile) && answer && *answer && !answered) {
            answered = true;
            a.Result = vcl::mrOk;
            a.Value = vcl::Application->ProgramFolder + answer;
            a.Files = {a.Value};
        }
        if (r.Kind == vcl::dkPrint && std::getenv("PROBE_PRINT")) a.Result = vcl::mrOk;
        if (r.Kind == vcl::dkMessage) {
            if (r.Buttons & vcl::mbOK) a.Result = vcl::mrOk;
            else if (r.Buttons & vcl::mbCancel) a.Result = vcl::mrCancel;
            else if (r.Buttons & vcl::mbNo) a.Result = vcl::mrNo;
            else if (r.Buttons & vcl::mbIgnore) a.Result = vcl::mrIgnore;
            else if (r.Buttons & vcl::mbClose) a.Result = vcl::mrClose;
            else if (r.Buttons & vcl::mbYes) a.Result = vcl::mrYes;
        }
        return a;
    }
};

int SettleMs()
{
    const char* s = std::getenv("PROBE_SETTLE_MS");
    const int v = s ? std::atoi(s) : 0;
    return v > 0 ? v : 300;
}

void Finish(const std::string& end)
{
    WriteReport(end);
    QApplication::closeAllWindows();
    QApplication::exit(0);
    // A program that keeps the loop going (a window that refuses to close) ends here.
    QTimer::singleShot(2000, [] { std::_Exit(0); });
}

/// The pictures and texts of the windows still open besides the main window (tool windows of a
/// command, or the result window of a program that hid its main window), in the order of their
/// titles. inFrames: a window whose form is the frame's child counts too (a form shown in a
/// dialog frame of its own).
void RecordOtherWindows(QWidget* main, bool inFrames)
{
    std::vector<std::pair<std::string, QWidget*>> others;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == main || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        auto* other = dynamic_cast<vcl::TForm*>(vcl::TControl::ControlOf(w));
        if (!other && inFrames) {
            for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if ((other = dynamic_cast<vcl::TForm*>(vcl::TControl::ControlOf(child)))) break;
            if (other && other->Widget() == main) other = nullptr;
        }
        if (other) others.emplace_back(other->Caption, w);
    }
    std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int number = 0;
    for (const auto& [caption, w] : others) {
        Report.Add("form", caption);
        RecordControlTexts(w);
        const std::string picture = PictureFile + ".form" + std::to_string(++number) + ".png";
        const QPixmap formPix = w->grab();
        if (!formPix.isNull() && formPix.save(QString::fromStdString(picture), "PNG")) Report.Add("form-picture", picture);
    }
}

void TakePicture()
{
    vcl::TForm* form = vcl::Application ? vcl::Application->MainForm : nullptr;
    if (!form || !form->Widget() || !form->Widget()->isVisible()) {
        RecordOtherWindows(form ? form->Widget() : nullptr, true);
        Finish("main form gone");
        return;
    }
    Report.Add("caption", form->Caption);
    RecordControlTexts(form->Widget());
    const QPixmap pix = form->Widget()->grab();
    if (!pix.isNull() && pix.save(QString::fromStdString(PictureFile), "PNG")) Report.Add("picture", PictureFile);
    RecordOtherWindows(form->Widget(), false);
    Finish("shown");
}

/// The steps to run in the modal forms that the running command opens: a list for each form.
std::deque<std::vector<std::string>> ModalSteps;

/// The first component owned by the owner or by one of its components, depth first, that the
/// test accepts.
vcl::TComponent* Find(vcl::TComponent* owner, const std::function<bool(vcl::TComponent*)>& test)
{
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        vcl::TComponent* c = owner->Components(i);
        if (test(c)) return c;
        if (vcl::TComponent* inner = Find(c, test)) return inner;
    }
    return nullptr;
}

/// The edit or list box without a name that the Parts call Edit<n> or ListBox<n>: the n-th edit or
/// list box that the form made (n from 1); null when the name is no such name or there is none.
vcl::TComponent* NthOfItsKind(vcl::TForm* form, const std::string& name)
{
    const bool edit = name.rfind("Edit", 0) == 0, list = name.rfind("ListBox", 0) == 0;
    const std::string number = name.substr(edit ? 4 : list ? 7 : 0);
    if ((!edit && !list) || number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return nullptr;
    int n = std::atoi(number.c_str());
    // (a folder or file list is a list box of another kind, and not counted)
    return Find(form, [&](vcl::TComponent* x) {
        const bool kind = edit ? typeid(*x) == typeid(vcl::TEdit) : typeid(*x) == typeid(vcl::TListBox);
        return kind && --n == 0;
    });
}

/// Clicks the menu item, button or other control of that name of a form, or turns to its page of
/// that name as a click on the page's tab does; false when it has none. "<Name>=<n>" chooses row n
/// of the list box of that name and clicks it; "<Name>@sca" releases the mouse on the control of
/// that name (on the form itself without a name) with Shift, Ctrl and Alt held; "type" writes
/// PROBE_INPUT into the form's active edit.
bool ClickIn(vcl::TForm* form, const std::string& step)
{
    if (const auto set = step.find(":="); set != std::string::npos) {
        const std::string name = step.substr(0, set), text = step.substr(set + 2);
        vcl::TComponent* c = form->FindComponent(name);
        if (!c) c = Find(form, [&name](vcl::TComponent* x) { return x->Name == name; });
        if (!c) c = NthOfItsKind(form, name);
        // a check box without a name is found by its caption
        if (!c) c = Find(form, [&name](vcl::TComponent* x) {
            auto* box = dynamic_cast<vcl::TCheckBox*>(x);
            return box && box->Caption() == name;
        });
        if (auto* edit = dynamic_cast<vcl::TEdit*>(c)) {
            edit->Text = text;
            return true;
        }
        if (auto* box = dynamic_cast<vcl::TCheckBox*>(c)) {
            box->Checked = text == "1";
            return true;
        }
        return false;
    }
    if (step == "type") {
        auto* edit = dynamic_cast<vcl::TEdit*>(form->ActiveControl());
        if (!edit) return false;
        edit->Text = InputText();
        return true;
    }
    if (const auto at = step.find("@sca"); at != std::string::npos && at + 4 == step.size()) {
        const std::string name = step.substr(0, at);
        auto* control = name.empty() ? form : dynamic_cast<vcl::TControl*>(form->FindComponent(name));
        if (!control || !control->OnMouseUp) return false;
        control->OnMouseUp(control, vcl::mbLeft, vcl::TShiftState(vcl::ssShift | vcl::ssCtrl | vcl::ssAlt), 5, 5);
        return true;
    }
    std::string name = step;
    int row = -1;
    if (const auto eq = step.rfind('='); eq != std::string::npos) {
        name = step.substr(0, eq);
        row = std::atoi(step.c_str() + eq + 1);
    }
    vcl::TComponent* c = form->FindComponent(name);
    // A control owned by a panel of the form is found among the panel's components.
    if (!c) c = Find(form, [&name](vcl::TComponent* x) { return x->Name == name; });
    if (row >= 0) {
        // A list box without a name is found by its number (ListBox2: the form's second), a
        // form's one list box without a name as such.
        if (!c) c = NthOfItsKind(form, name);
        if (!c) c = Find(form, [](vcl::TComponent* x) { return dynamic_cast<vcl::TListBox*>(x) != nullptr; });
        auto* list = dynamic_cast<vcl::TListBox*>(c);
        if (!list || row >= list->Items->Count) return false;
        list->ItemIndex = row;
        // a list of several choices has the row chosen as a click chooses it
        if (list->MultiSelect) list->Selected[row] = true;
        list->Click();
        return true;
    }
    if (auto* sheet = dynamic_cast<vcl::TTabSheet*>(c); sheet && sheet->PageControl()) {
        sheet->PageControl()->Tabs()->setCurrentIndex(sheet->PageIndex());
        return true;
    }
    if (auto* item = dynamic_cast<vcl::TMenuItem*>(c)) {
        item->Click();
        return true;
    }
    if (auto* button = dynamic_cast<vcl::TButton*>(c)) {
        button->Click();
        return true;
    }
    // Any other control of that name that answers a click (a static text of a version command).
    if (auto* control = dynamic_cast<vcl::TControl*>(c); control && control->OnClick) {
        control->Click();
        return true;
    }
    // A menu item, a button, a static text or a page without a name is found by its caption.
    if (c) return false;
    // "<menu>/<item>": the command of that caption under the menu of that caption (where two
    // menus hold commands of one caption).
    if (const size_t slash = name.find('/'); slash != std::string::npos) {
        const std::string menu = name.substr(0, slash), command = name.substr(slash + 1);
        vcl::TMenuItem* found = nullptr;
        Find(form, [&](vcl::TComponent* x) {
            auto* item = dynamic_cast<vcl::TMenuItem*>(x);
            if (!item || item->Caption() != menu) return false;
            for (int i = 0; i < item->Count(); ++i)
                if (vcl::TMenuItem* child = item->Items[i]; child->Caption() == command) found = child;
            return found != nullptr;
        });
        if (found) {
            found->Click();
            return true;
        }
    }
    vcl::TComponent* captioned = Find(form, [&name](vcl::TComponent* x) {
        // (a sub-menu of the same caption as its one command is passed over for the command)
        if (auto* item = dynamic_cast<vcl::TMenuItem*>(x)) return item->Caption() == name && item->Count() == 0;
        if (auto* button = dynamic_cast<vcl::TButton*>(x)) return button->Caption() == name;
        if (auto* text = dynamic_cast<vcl::TStaticText*>(x)) return text->Caption() == name;
        if (auto* sheet = dynamic_cast<vcl::TTabSheet*>(x)) return sheet->Caption() == name;
        return false;
    });
    if (auto* sheet = dynamic_cast<vcl::TTabSheet*>(captioned); sheet && sheet->PageControl()) {
        sheet->PageControl()->Tabs()->setCurrentIndex(sheet->PageIndex());
        return true;
    }
    if (auto* item = dynamic_cast<vcl::TMenuItem*>(captioned)) {
        item->Click();
        return true;
    }
    if (auto* control = dynamic_cast<vcl::TControl*>(captioned)) {
        control->Click();
        return true;
    }
    // A radio button of a group, by its caption: picked as a click picks it.
    int item = -1;
    auto* group = dynamic_cast<vcl::TRadioGroup*>(Find(form, [&name, &item](vcl::TComponent* x) {
        auto* g = dynamic_cast<vcl::TRadioGroup*>(x);
        for (int i = 0; g && i < g->Items->Count(); ++i)
            if (g->Items->Strings[i]() == name) item = i;
        return item >= 0;
    }));
    if (group && group->ButtonOf(item)) {
        group->ButtonOf(item)->click();
        return true;
    }
    return false;
}

std::vector<std::string> Split(const std::string& s, char by)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = s.find(by); at != std::string::npos; at = s.find(by, from)) {
        parts.push_back(s.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(s.substr(from));
    return parts;
}

/// Runs the commands from step `next` on, letting the window settle after each, then takes the
/// picture. A command that reads a file: "click:<Name>" clicks the menu item or button of that
/// name of the main form, after queueing the "modal:<Name>" steps that follow it for the modal
/// forms it opens.
void RunCommands(std::vector<std::string> steps, size_t next)
{
    if (next >= steps.size()) {
        TakePicture();
        return;
    }
    const std::string click = "click:", modal = "modal:";
    const std::string step = steps[next++];
    Report.Add("command", step);
    if (step == "mark") {
        Marked = true;
        Report.Add("mark", "");
        QTimer::singleShot(0, [steps = std::move(steps), next] { RunCommands(steps, next); });
        return;
    }
    vcl::TForm* form = vcl::Application ? vcl::Application->MainForm : nullptr;
    if (step == "close" && form) {
        // (what the program tells as it closes is reported; the run ends with it)
        form->Close();
        Finish(form->Widget() && form->Widget()->isVisible() ? "close refused" : "closed");
        return;
    }
    if (step.rfind(click, 0) != 0 || !form) {
        Finish("command unknown");
        return;
    }
    std::vector<std::string> inModal;
    for (; next < steps.size() && steps[next].rfind(modal, 0) == 0; ++next) inModal.push_back(steps[next].substr(modal.size()));
    if (!inModal.empty()) ModalSteps.push_back(inModal);
    if (!ClickIn(form, step.substr(click.size()))) {
        Finish("command unknown");
        return;
    }
    QTimer::singleShot(SettleMs(), [steps = std::move(steps), next] { RunCommands(steps, next); });
}

/// Waits for the main window to be shown with no modal form in front of it, then lets it
/// settle, runs the commands if there are any and takes the picture.
void WatchForMainWindow()
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        vcl::TForm* form = vcl::Application ? vcl::Application->MainForm : nullptr;
        if (!form || !form->Widget() || !form->Widget()->isVisible() || QApplication::activeModalWidget()) return;
        poll->stop();
        poll->deleteLater();
        QTimer::singleShot(SettleMs(), [] {
            const char* command = std::getenv("PROBE_COMMAND");
            if (command && *command) {
                RunCommands(Split(command, ';'), 0);
                return;
            }
            TakePicture();
        });
    });
    poll->start();
}

void OnAlarm(int) { std::_Exit(124); }

}  // namespace

int main(int argc, char** argv)
{
    std::string name = argv[0];
    if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    const auto found = Programs().find(name);
    const char* report = std::getenv("PROBE_REPORT");
    if (found == Programs().end() || !report) {
        std::fprintf(stderr, "damage_probe: start it as one of the programs (a link named TEV64horoKZ, ...) with PROBE_REPORT set\n");
        return 2;
    }
    ReportFile = report;
    const char* picture = std::getenv("PROBE_PICTURE");
    PictureFile = picture ? picture : ReportFile + ".png";
    // A program that hangs is ended; the missing report tells it. A run takes a few seconds; the
    // limit leaves room for a machine that runs many tables and builds at once.
    std::signal(SIGALRM, OnAlarm);
    ::alarm(90);

    testclock::TFixedUtcClock clock(testclock::Dec15At1321Utc);
    vcl::TApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);  // a caret drawn in every picture, not every other one
    Report.Add("program", name);
    Report.Add("folder", app.ProgramFolder);
    vcl::SetDialogService(std::make_shared<TRecordingDialogs>());
    vcl::SetCanvasTextObserver(&ObserveCanvasText);
    app.OnException = [](vcl::TObject*, const std::exception& e) { Report.Add("exception", e.what()); };
    app.OnModalBegin = [](vcl::TObject* sender) {
        auto* form = dynamic_cast<vcl::TForm*>(sender);
        if (!form) return;
        // The form is left to settle and its picture taken, then it is cancelled.
        static int modals = 0;
        const std::string picture = PictureFile + ".modal" + std::to_string(++modals) + ".png";
        // The steps the command asked for are run first, the form left to settle after each.
        std::vector<std::string> steps;
        if (!ModalSteps.empty()) {
            steps = ModalSteps.front();
            ModalSteps.pop_front();
        }
        const int clickMs = static_cast<int>(steps.size()) * SettleMs();
        for (size_t i = 0; i < steps.size(); ++i) {
            QTimer::singleShot(SettleMs() * static_cast<int>(i + 1), form->Window(), [form, click = steps[i]] {
                if (!form->Modal()) return;
                Report.Add("modal-step", click);
                if (click == "mark") {
                    // the part compared starts within the modal form: what its next step brings
                    Marked = true;
                    Report.Add("mark", "");
                    return;
                }
                if (!ClickIn(form, click)) Finish("modal step unknown");
            });
        }
        // A form that refuses the cancel is closed as the title bar's close button does; one that
        // refuses that too is ended all the same, and the report says so. Each step is timed from
        // the one before it ran, so a process held back by a loaded machine (all timers due at
        // once) still gives the modal loop its turn between them.
        QTimer::singleShot(SettleMs() + clickMs, form->Window(), [form, picture] {
            Report.Add("modal", form->Caption);
            if (!form->Modal()) return;  // the button ended it
            RecordControlTexts(form->Widget());
            const QPixmap pix = form->Widget()->grab();
            if (!pix.isNull() && pix.save(QString::fromStdString(picture), "PNG")) Report.Add("modal-picture", picture);
            form->ModalResult = vcl::mrCancel;
            QTimer::singleShot(500, form->Window(), [form] {
                if (!form->Modal()) return;
                form->Close();
                QTimer::singleShot(500, form->Window(), [form] {
                    if (!form->Modal()) return;
                    Report.Add("modal-refused-close", form->Caption);
                    form->Window()->done(vcl::mrCancel);
                });
            });
        });
    };
    WatchForMainWindow();
    int rc = 0;
    try {
        rc = found->second(app, argc, argv);
    } catch (const std::exception& e) {
        Report.Add("exception", std::string("escaped the program: ") + e.what());
        rc = 3;
    }
    Report.Add("exit", std::to_string(rc));
    WriteReport("ended without main window");
    return 0;
}
