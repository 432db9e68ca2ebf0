// The chart window's command 解析 › 感受点移動図: the movement diagram of the current tab's
// points from its transit moment.
#include "horoscope/chart/chart_state.h"
#include "horoscope/chart/chart_tables.h"
#include "horoscope/tools/point_movement.h"
#include "horoscope/tools/windows/form503.h"
#include "horoscope/window/form001.h"

namespace TEV64nptKZ001chartnpt {

void TForm001::N503Click(vcl::TObject*)
{
    namespace mv = TEV64nptKZ503kanjutenedou;
    auto* f = new mv::TForm503(vcl::Application);
    mv::Form503 = f;
    f->N1->Caption = LanguageDataStr[291];
    f->N2->Caption = LanguageDataStr[292];
    f->N3->Caption = LanguageDataStr[293];
    f->N4->Caption = LanguageDataStr2[1];
    f->N5->Caption = LanguageDataStr[294];
    f->N6->Caption = LanguageDataStr[295];
    f->N7->Caption = LanguageDataStr[296];
    f->N8->Caption = LanguageDataStr[297];
    mv::AspectViewMove = ZasouSenMode % 2;
    F70FET = Ettrans;
    F70DET = mv::MoveIntervals[mv::OpeningInterval].Seconds;
    // The caption names the step the diagram opens with, not an item chosen in an earlier opening.
    mv::kankakustr = mv::MoveIntervals[mv::OpeningInterval].Caption;
    mv::linenumber = 0;
    (void)mv::CulculateMovePoint();
    mv::menucheck(mv::OpeningInterval);
    f->MoveWrite();
    f->ShowModal();
    delete f;
    mv::Form503 = nullptr;
}

void TForm001::BindMovementCommand()
{
    if (vcl::TMenuItem* m = Item("N503")) m->OnClick = [this](vcl::TObject* s) { N503Click(s); };
}

}  // namespace TEV64nptKZ001chartnpt
