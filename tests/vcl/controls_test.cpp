/*
 * Checks that the vcl layer over Qt widgets keeps the behaviour the program's forms rely on:
 * design sizes and places, modal results and close queries, key routing and KeyPreview, which
 * property changes raise events, alignment and anchors, menus, tab order, drawing, memos, pages,
 * sliders, the clipboard, owned forms and disabled looks. Most tests build a form owned by
 * Application and drive it through the harness (ShowForm, RunModal, PressKey, TypeText, Click,
 * ProcessEvents) or plain QTest input. They then compare properties, Qt widget state or grabbed
 * pixels, and close shown forms at the end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QRadioButton>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {

using namespace vcl;

/// A small dialog written as the program's forms are.
class TSampleForm : public TForm {
public:
    // Controls get the form only as owner; the design test still expects Edit1's Parent to be the
    // form, and expects a control whose Font was changed to stop following the form's font while
    // the others keep Tahoma at height -16.
    explicit TSampleForm(TComponent* owner) : TForm(owner)
    {
        Caption = "日時入力";
        BorderStyle = bsDialog;
        Position = poScreenCenter;
        ClientWidth = 300;
        ClientHeight = 160;
        Font->Name = "Tahoma";
        Font->Height = -16;
        StaticText1 = new TStaticText(this);
        StaticText1->SetBounds(8, 8, 120, 20);
        StaticText1->Caption = "生年月日";
        StaticText1->BorderStyle = sbsSunken;
        StaticText1->Font->Name = "ＭＳ Ｐゴシック";
        StaticText1->Color = RGB(255, 220, 220);
        Edit1 = new TEdit(this);
        Edit1->SetBounds(136, 8, 100, 22);
        Edit1->Alignment = taRightJustify;
        // The handlers only count into the public fields below, which the tests read after driving
        // the form.
        Edit1->OnChange = [this](TObject*) { ++Edit1Changes; };
        CheckBox1 = new TCheckBox(this);
        CheckBox1->SetBounds(8, 40, 200, 20);
        CheckBox1->Caption = "全ての経過に適用する";
        CheckBox1->OnClick = [this](TObject*) { ++CheckBox1Clicks; };
        Button1 = new TButton(this);
        Button1->SetBounds(130, 120, 75, 25);
        Button1->Caption = "決　定";
        // A button's ModalResult ends ShowModal with that value; Default lets Enter press Button1
        // and Cancel lets Esc press Button2, as the Esc and Enter cases of the close test show.
        Button1->ModalResult = mrOk;
        Button1->Default = true;
        Button1->OnClick = [this](TObject*) { ++Button1Clicks; };
        Button2 = new TButton(this);
        Button2->SetBounds(215, 120, 75, 25);
        Button2->Caption = "中　止";
        Button2->Cancel = true;
        Button2->ModalResult = mrCancel;
        // Setting key to 0 discards the key so the focused control does not get it; the form only
        // sees its controls' keys while KeyPreview is on.
        OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) {
            if (SwallowF2 && key == VK_F2) {
                key = 0;
                ++FormSawF2;
            }
        };
        // Zeroing the character drops it: with KeyPreview on, typing "1x2" into Edit1 leaves "12".
        OnKeyPress = [this](TObject*, char16_t& key) {
            if (key == u'x') key = 0;
        };
        // While AllowClose is false, closing is refused and the modal loop keeps running.
        OnCloseQuery = [this](TObject*, bool& can) { can = AllowClose; };
    }
    TStaticText* StaticText1;
    TEdit* Edit1;
    TCheckBox* CheckBox1;
    TButton* Button1;
    TButton* Button2;
    int Edit1Changes = 0;
    int CheckBox1Clicks = 0;
    int Button1Clicks = 0;
    int FormSawF2 = 0;
    // Off by default, so F2 passes through unless a test turns it on.
    bool SwallowF2 = false;
    bool AllowClose = true;
};

TEST(Form, ClientSizeAndControlPlacesAreThoseOfTheDesign)
{
    TSampleForm f(Application);
    EXPECT_EQ(f.ClientWidth(), 300);
    EXPECT_EQ(f.ClientHeight(), 160);
    EXPECT_EQ(f.Edit1->Left(), 136);
    EXPECT_EQ(f.Edit1->Top(), 8);
    EXPECT_EQ(f.Edit1->Width(), 100);
    EXPECT_EQ(f.Edit1->Parent(), &f);
    EXPECT_EQ(f.StaticText1->Caption(), "生年月日");
    EXPECT_EQ(f.StaticText1->Width(), 120);  // a static text keeps its box
    EXPECT_EQ(f.Caption(), "日時入力");
    // the label keeps its own face, the edit follows the form's
    EXPECT_EQ(f.StaticText1->Font->Name(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(f.Edit1->Font->Height(), -16);
    EXPECT_FALSE(f.StaticText1->ParentFont());
    EXPECT_TRUE(f.Edit1->ParentFont());
}

TEST(Form, ButtonsWithAModalResultEndShowModal)
{
    TSampleForm f(Application);
    // RunModal shows the form modally, runs the lambda while it is up and returns the modal result
    // it ended with; the ASSERT inside leaves only the lambda.
    const int r = vcltest::RunModal(&f, [](TForm* form) {
        auto* sample = dynamic_cast<TSampleForm*>(form);
        ASSERT_NE(sample, nullptr);
        vcltest::TypeText(sample->Edit1, "19990101");
        vcltest::Click(sample->Button1);
    });
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(f.Button1Clicks, 1);
    EXPECT_EQ(f.Edit1->Text(), "19990101");
    EXPECT_EQ(f.Edit1Changes, 8);  // one change per typed character
}

TEST(Form, CloseBoxEscAndCloseQuery)
{
    TSampleForm f(Application);
    // Closing a form with no button pressed gives mrCancel.
    EXPECT_EQ(vcltest::RunModal(&f, [](TForm* form) { form->Close(); }), mrCancel);
    // Esc presses the cancel button, Enter the default button
    EXPECT_EQ(vcltest::RunModal(&f, [](TForm* form) {
                  // Esc is sent to Button1, the default button, yet still presses Button2, the
                  // cancel button.
                  vcltest::PressKey(dynamic_cast<TSampleForm*>(form)->Button1, VK_ESCAPE);
              }),
              mrCancel);
    EXPECT_EQ(vcltest::RunModal(&f, [](TForm* form) {
                  vcltest::PressKey(dynamic_cast<TSampleForm*>(form)->Edit1, VK_RETURN);
              }),
              mrOk);
    // a refusing OnCloseQuery keeps the form open until it allows
    int attempts = 0;
    // The lambda runs once: the first click on Button2 is refused and the window stays visible,
    // then with AllowClose back on the second click ends the loop with mrCancel.
    const int r = vcltest::RunModal(&f, [&](TForm* form) {
        auto* s = dynamic_cast<TSampleForm*>(form);
        s->AllowClose = false;
        vcltest::Click(s->Button2);
        ++attempts;
        EXPECT_TRUE(s->Window()->isVisible());
        s->AllowClose = true;
        vcltest::Click(s->Button2);
    });
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(r, mrCancel);
}

TEST(Form, KeyPreviewLetsTheFormSeeAndDiscardKeysFirst)
{
    TSampleForm f(Application);
    vcltest::ShowForm(&f);
    f.SwallowF2 = true;
    int editSawF2 = 0;
    // Counts F2 reaching the edit: 1 after the first press, still 1 after the second because the
    // previewing form zeroed it.
    f.Edit1->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { editSawF2 += key == VK_F2; };
    vcltest::PressKey(f.Edit1, VK_F2);
    EXPECT_EQ(f.FormSawF2, 0);  // without KeyPreview the form does not see it
    EXPECT_EQ(editSawF2, 1);
    f.KeyPreview = true;
    vcltest::PressKey(f.Edit1, VK_F2);
    EXPECT_EQ(f.FormSawF2, 1);
    EXPECT_EQ(editSawF2, 1);  // discarded by the form
    vcltest::TypeText(f.Edit1, "1x2");
    EXPECT_EQ(f.Edit1->Text(), "12");
    f.Close();
}

TEST(Form, KeysGoToTheFormWhenNoControlHasTheFocus)
{
    TForm f(Application);
    std::vector<uint16_t> down, up;
    f.OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { down.push_back(key); };
    f.OnKeyUp = [&](TObject*, uint16_t& key, TShiftState) { up.push_back(key); };
    vcltest::ShowForm(&f);
    // With no control to take the focus, the form itself gets both the key down and the key up.
    vcltest::PressKey(&f, VK_ESCAPE);
    EXPECT_EQ(down, (std::vector<uint16_t>{VK_ESCAPE}));
    EXPECT_EQ(up, (std::vector<uint16_t>{VK_ESCAPE}));
    EXPECT_TRUE(f.Window()->isVisible());  // Esc without a cancel button closes nothing
    f.Close();
}

TEST(Controls, CheckBoxClicksAlsoWhenSetAndEditsReportEveryChange)
{
    TSampleForm f(Application);
    // Setting Checked from code raises OnClick whenever the value changes.
    f.CheckBox1->Checked = true;
    EXPECT_EQ(f.CheckBox1Clicks, 1);
    f.CheckBox1->Checked = true;  // no change, no click
    EXPECT_EQ(f.CheckBox1Clicks, 1);
    // A whole text set raises Edit1's OnChange once, not per character; Text also joins and
    // compares with plain strings.
    f.Edit1->Text = "abc";
    EXPECT_EQ(f.Edit1Changes, 1);
    EXPECT_EQ(f.Edit1->Text + "d", "abcd");
    EXPECT_TRUE(f.Edit1->Text == "abc");
}

TEST(Controls, RadioButtonsExcludeEachOtherAndCanAllBeCleared)
{
    TForm f(Application);
    auto* a = new TRadioButton(&f);
    auto* b = new TRadioButton(&f);
    a->Parent = &f;
    b->Parent = &f;
    int clicks = 0;
    // Only b has a handler, so clicks counts the times b became checked: once here and once after
    // the group was cleared.
    b->OnClick = [&](TObject*) { ++clicks; };
    a->Checked = true;
    b->Checked = true;  // checking one clears the other and clicks it
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_EQ(clicks, 1);
    b->Checked = false;  // a program clears the group
    EXPECT_FALSE(a->Checked());
    EXPECT_FALSE(b->Checked());
    a->Checked = true;  // and exclusivity still holds afterwards
    b->Checked = true;
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(clicks, 2);
}

TEST(Controls, ComboBoxReportsOnlyTheUsersChoices)
{
    TForm f(Application);
    auto* combo = new TComboBox(&f);
    combo->Style = csDropDownList;
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    for (const char* s : {"真幾", "平幾", "真視", "平視", "固定"}) combo->Items->Add(s);
    EXPECT_EQ(combo->ItemIndex(), -1);
    // Selecting from code shows the item's text but raises no OnChange; ChooseItem picks as a user
    // would and raises it once.
    combo->ItemIndex = 2;
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(combo->Text(), "真視");
    vcltest::ChooseItem(combo, 4);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->ItemIndex(), 4);
    combo->ItemIndex = 7;  // out of range selects nothing
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Items->Count(), 5);
    EXPECT_EQ(combo->Items->Strings[1](), "平幾");

    // an editable one reports typing once per key, also after its style was set again
    auto* zone = new TComboBox(&f);
    zone->Style = csDropDown;
    // Setting the same style twice must not double the reports: the three keys of "+08" give
    // exactly three changes.
    zone->Style = csDropDown;
    int typed = 0;
    zone->OnChange = [&](TObject*) { ++typed; };
    zone->Items->Add("+09:00");
    vcltest::ShowForm(&f);
    QTest::keyClicks(zone->Combo()->lineEdit(), "+08");
    EXPECT_EQ(typed, 3);
    EXPECT_EQ(zone->Text(), "+08");
    f.Close();
}

TEST(Controls, RadioGroupFillsColumnsTopToBottom)
{
    TForm f(Application);
    f.ClientWidth = 400;
    auto* group = new TRadioGroup(&f);
    group->SetBounds(0, 0, 300, 120);
    group->Columns = 2;
    int clicks = 0;
    group->OnClick = [&](TObject*) { ++clicks; };
    for (const char* s : {"a", "b", "c", "d", "e"}) group->Items->Add(s);
    // five items in two columns: three down the first, two down the second
    EXPECT_EQ(group->ButtonOf(0)->x(), group->ButtonOf(2)->x());
    EXPECT_LT(group->ButtonOf(2)->x(), group->ButtonOf(3)->x());
    EXPECT_EQ(group->ButtonOf(3)->y(), group->ButtonOf(0)->y());
    // Unlike a combo box, setting ItemIndex from code raises OnClick; the later user click on item
    // 1 raises it again and unchecks item 3.
    group->ItemIndex = 3;
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(group->ButtonOf(3)->isChecked());
    vcltest::ShowForm(&f);
    group->ButtonOf(1)->click();
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_FALSE(group->ButtonOf(3)->isChecked());
    EXPECT_EQ(clicks, 2);
}

TEST(Controls, AlignAndAnchorsFollowTheParentsSize)
{
    TForm f(Application);
    f.BorderStyle = bsSizeable;
    f.ClientWidth = 400;
    f.ClientHeight = 300;
    auto* bottom = new TPanel(&f);
    bottom->Height = 60;
    bottom->Align = alBottom;
    auto* left = new TPanel(&f);
    left->Width = 100;
    left->Align = alLeft;
    auto* rest = new TPanel(&f);
    rest->Align = alClient;
    auto* button = new TButton(bottom);
    button->SetBounds(300, 10, 80, 25);
    // The button starts 20 from the right edge of its 400-wide panel (400 - 300 - 80); when the
    // panel widens to 500 it keeps that gap, so its left becomes 500 - 20 - 80 = 400.
    button->Anchors = akRight | akTop;
    auto* edit = new TEdit(bottom);
    edit->SetBounds(10, 10, 200, 22);
    // Anchored on both sides, the edit grows by what the panel grows: 200 + 100 = 300.
    edit->Anchors = akLeft | akRight | akTop;
    // The bottom panel is taken first from the 400 by 300 client, 60 high, giving Rect(0, 240,
    // 400, 300); the left panel then gets the remaining 240 rows at 100 wide, and the client panel
    // the rest, 100 to 400.
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 240, 400, 300));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 0, 100, 240));
    EXPECT_EQ(rest->BoundsRect(), Rect(100, 0, 400, 240));
    int resized = 0;
    // Each of the two client size changes raises OnResize once.
    f.OnResize = [&](TObject*) { ++resized; };
    f.ClientWidth = 500;
    EXPECT_EQ(resized, 1);
    f.ClientHeight = 350;
    EXPECT_EQ(resized, 2);
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 290, 500, 350));
    EXPECT_EQ(rest->BoundsRect(), Rect(100, 0, 500, 290));
    EXPECT_EQ(button->Left(), 400);  // kept its distance to the right edge
    EXPECT_EQ(edit->Width(), 300);   // stretched with it
    // a disabled panel disables what is on it, and their own flags stay
    bottom->Enabled = false;
    EXPECT_FALSE(bottom->Enabled());
    EXPECT_TRUE(button->Enabled());
    // Enabled keeps the button's own flag while its Qt widget is disabled along with the panel.
    EXPECT_FALSE(button->Widget()->isEnabled());
}

TEST(Harness, GrabsAFormToAPicture)
{
    TSampleForm f(Application);
    vcltest::ShowForm(&f);
    // Grab writes the whole form to a PNG, read back here; its size matches Width and Height, not
    // the client size.
    const std::string file = std::string(TEST_OUTPUT_DIR) + "/vcl_sample_form.png";
    ASSERT_TRUE(vcltest::Grab(&f, file));
    const QImage img(QString::fromStdString(file));
    EXPECT_EQ(img.width(), f.Width());
    EXPECT_EQ(img.height(), f.Height());
    // the static text's own background colour is in the picture where the control is
    const QPoint inside(f.StaticText1->Left() + 110, f.StaticText1->Top() + 10);
    // The mask drops the alpha byte of the QRgb; RGB(255, 220, 220) reads back as 0xFFDCDC, 255
    // being FF and 220 DC. The point 110 right and 10 down lies inside the 120 by 20 box.
    EXPECT_EQ(img.pixel(inside) & 0xFFFFFF, 0xFFDCDCu);
    f.Close();
}

TEST(Menus, ItemsRunTheirCommandAndKeepTheirShortcut)
{
    TForm f(Application);
    auto* menu = new TMainMenu(&f);
    auto* file = new TMenuItem(&f);
    file->Caption = "ファイル";
    auto* open = new TMenuItem(&f);
    open->Caption = "開く";
    open->ShortCut = TextToShortCut("Ctrl+O");
    int opened = 0;
    open->OnClick = [&](TObject* s) { opened += s == open; };
    menu->Items->Add(file);
    file->Add(open);
    f.Menu = menu;
    EXPECT_EQ(file->Count(), 1);
    EXPECT_EQ(static_cast<TMenuItem*>(file->Items[0]), open);
    EXPECT_EQ(open->ShortCut(), 0x404F);
    open->Click();
    EXPECT_EQ(opened, 1);
    open->Enabled = false;
    open->Click();
    EXPECT_EQ(opened, 1);
    // the menu bar takes its place above the client area
    EXPECT_EQ(f.ClientHeight(), f.Height() - menu->Bar()->sizeHint().height());
}

TEST(Menus, ASeparatorLooksLikeQtsOwn)
{
    // An item captioned "-" is a separator: its menu must look exactly like one built with Qt's
    // own separator (no stray "-" beside the line).
    TForm f(Application);
    auto* menu = new TMainMenu(&f);
    auto* file = new TMenuItem(&f);
    file->Caption = "ファイル";
    menu->Items->Add(file);
    for (const char* caption : {"開く", "-", "閉じる"}) {
        auto* item = new TMenuItem(&f);
        item->Caption = caption;
        file->Add(item);
    }
    f.Menu = menu;
    // The item with children carries a Qt submenu through its action; that QMenu is the one
    // grabbed.
    QMenu* ours = file->Action()->menu();
    ASSERT_NE(ours, nullptr);
    QMenu reference;
    // Same font and adjustSize on both so the two menus lay out alike before grabbing; the images
    // must then match pixel for pixel.
    reference.setFont(ours->font());
    reference.addAction(QString::fromUtf8("開く"));
    reference.addSeparator();
    reference.addAction(QString::fromUtf8("閉じる"));
    ours->adjustSize();
    reference.adjustSize();
    const QImage a = ours->grab().toImage(), b = reference.grab().toImage();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(static_cast<TMenuItem*>(file->Items[1])->Caption(), "-");  // it still reads back as set
}

}  // namespace

namespace {

using namespace vcl;

TEST(Controls, TabOrderMovesOneControlAndRenumbersTheOthers)
{
    TForm f(Application);
    auto* e1 = new TEdit(&f);
    auto* e2 = new TEdit(&f);
    auto* e3 = new TEdit(&f);
    // Moving e3 to 0 shifts the others up one each in their old order: e1 becomes 1, e2 becomes 2.
    e3->TabOrder = 0;
    EXPECT_EQ(e3->TabOrder(), 0);
    EXPECT_EQ(e1->TabOrder(), 1);
    EXPECT_EQ(e2->TabOrder(), 2);
    // Walks Qt's focus chain from the control's widget to the next widget that takes Tab focus and
    // belongs to another control, skipping inner widgets of the same control.
    auto next = [](TControl* c) {
        QWidget* w = c->Widget()->nextInFocusChain();
        while (w && !((w->focusPolicy() & Qt::TabFocus) && TControl::ControlOf(w) != c)) w = w->nextInFocusChain();
        return w;
    };
    EXPECT_EQ(next(e3), e1->Widget());
    EXPECT_EQ(next(e1), e2->Widget());
}

TEST(Controls, DrawingOnAnImageSizesItsBitmapAndShows)
{
    TForm f(Application);
    auto* image = new TImage(&f);
    image->SetBounds(10, 10, 64, 48);
    // A fresh image holds an empty bitmap; the first drawing on its Canvas sizes the bitmap to the
    // control, 64 by 48.
    EXPECT_TRUE(image->Picture->Bitmap->Empty());
    image->Canvas->Brush->Color = clRed;
    image->Canvas->FillRect(Rect(0, 0, 20, 20));
    EXPECT_EQ(image->Picture->Width(), 64);
    EXPECT_EQ(image->Picture->Height(), 48);
    vcltest::ShowForm(&f);
    const QImage shot = image->Widget()->grab().toImage();
    EXPECT_EQ(shot.pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot.pixel(30, 30) & 0xFFFFFF, 0xFFFFFFu);  // the rest of a new bitmap is white
    f.Close();
}

}  // namespace

namespace {

using namespace vcl;

TEST(Controls, MemoLinesPagesAndSliders)
{
    TForm f(Application);
    auto* memo = new TMemo(&f);
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    EXPECT_EQ(memo->Lines->Count(), 0);
    memo->Lines->Add("一行目");
    memo->Lines->Add("second");
    // Insert puts the line before index 1, between the two added ones; Text joins lines with "\n"
    // and no trailing newline.
    memo->Lines->Insert(1, "middle");
    EXPECT_EQ(memo->Lines->ToVector(), (std::vector<std::string>{"一行目", "middle", "second"}));
    EXPECT_EQ(memo->Text(), "一行目\nmiddle\nsecond");
    memo->Lines->Delete(0);
    EXPECT_EQ(memo->Lines->Strings[0](), "middle");
    // Only that some change was reported is checked, not how many.
    EXPECT_GT(changes, 0);

    auto* pages = new TPageControl(&f);
    auto* sheet1 = new TTabSheet(&f);
    sheet1->Caption = "一般";
    // Setting PageControl adds the sheet after those already there, so sheet2 gets index 1.
    sheet1->PageControl = pages;
    auto* sheet2 = new TTabSheet(&f);
    sheet2->Caption = "色";
    sheet2->PageControl = pages;
    // A control owned by a sheet has the sheet as parent.
    auto* onSheet2 = new TButton(sheet2);
    EXPECT_EQ(onSheet2->Parent(), sheet2);
    EXPECT_EQ(pages->PageCount(), 2);
    EXPECT_EQ(sheet2->PageIndex(), 1);
    int turned = 0;
    pages->OnChange = [&](TObject*) { ++turned; };
    pages->ActivePage = sheet2;
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_EQ(turned, 0);  // a program's change is no user's turn
    // Changing the tab bar's index, as a user's click does, raises OnChange once.
    pages->Tabs()->tabBar()->setCurrentIndex(0);
    EXPECT_EQ(turned, 1);

    auto* track = new TTrackBar(&f);
    track->Min = 1;
    track->Max = 500;
    int moved = 0;
    track->OnChange = [&](TObject*) { ++moved; };
    track->Position = 250;
    EXPECT_EQ(track->Position(), 250);
    // Positions past Max are held at Max, 500; both sets changed the position and each raised
    // OnChange.
    track->Position = 900;
    EXPECT_EQ(track->Position(), 500);
    EXPECT_EQ(moved, 2);
}

TEST(Clipboard, CarriesTextAndPictures)
{
    // Goes through the shared system clipboard via Qt; the round trip keeps the non-ASCII
    // characters.
    Clipboard()->AsText = "☉ 12°34'";
    EXPECT_EQ(Clipboard()->AsText(), "☉ 12°34'");
    EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
    TBitmap bmp;
    bmp.SetSize(16, 8);
    // One red pixel at [2][3] in a 16 by 8 bitmap must survive the trip to the clipboard and back.
    bmp.Canvas->Pixels[2][3] = clRed;
    Clipboard()->Assign(&bmp);
    ASSERT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
    TBitmap back;
    ASSERT_TRUE(Clipboard()->GetBitmap(&back));
    EXPECT_EQ(back.GetWidth(), 16);
    EXPECT_EQ(TColor(back.Canvas->Pixels[2][3]), clRed);
}

}  // namespace

namespace {

TEST(Form, AFormOwnedByAnotherFormShowsModallyAndGoesWithItsOwner)
{
    auto* owner = new TForm(nullptr);
    auto* child = new TForm(owner);
    child->Caption = "child";
    // An owned form stays a window of its own, not a control placed on its owner.
    EXPECT_TRUE(child->Widget()->isWindow());
    // Setting ModalResult inside the modal loop ends it with that value.
    EXPECT_EQ(vcltest::RunModal(child, [](TForm* form) { form->ModalResult = mrOk; }), mrOk);
    delete owner;  // destroys the owned form too, once
}

TEST(Form, ADisabledControlGreysItsTextWhateverItsFontColour)
{
    // The font colour is the text of an enabled control only: disabled, a button, a check box
    // and a label show the style's grey, so the user sees what cannot be used.
    TForm f(Application);
    auto* button = new TButton(&f);
    auto* check = new TCheckBox(&f);
    auto* label = new TLabel(&f);
    button->SetBounds(10, 10, 120, 30);
    check->SetBounds(10, 50, 120, 24);
    label->SetBounds(10, 80, 120, 24);
    button->Caption = "中止";
    check->Caption = "視差";
    label->Caption = "開始日";
    vcltest::ShowForm(&f);
    // Counts clearly red pixels only, red above 200 with green and blue below 60, so greys and the
    // style's own colours are not counted.
    const auto redPixels = [](TControl* c) {
        const QImage img = c->Widget()->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                n += p.red() > 200 && p.green() < 60 && p.blue() < 60;
            }
        return n;
    };
    for (TControl* c : std::initializer_list<TControl*>{button, check, label}) {
        c->Font->Color = clRed;
        c->Enabled = true;
        // Events are processed after each change so the widget has repainted before it is grabbed.
        vcltest::ProcessEvents();
        EXPECT_GT(redPixels(c), 10) << "enabled: the font colour";
        c->Enabled = false;
        vcltest::ProcessEvents();
        EXPECT_EQ(redPixels(c), 0) << "disabled: the style's grey";
    }
}

TEST(Form, AFormOwnedByAShownFormIsNotPlacedOnIt)
{
    // Placed on its shown owner, a form would be shown inside it while still being built.
    auto* owner = new TForm(nullptr);
    vcltest::ShowForm(owner);
    auto* child = new TForm(owner);
    // The child has no parent and is not shown, yet is one of the owner's components, not one of
    // its controls.
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_FALSE(child->Widget()->isVisible());
    EXPECT_EQ(owner->ControlCount(), 0);
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(vcltest::RunModal(child, [](TForm* form) { form->ModalResult = mrOk; }), mrOk);
    delete owner;
}

TEST(Form, AnOwnedFormDeletedBeforeItsOwnerLeavesTheOwnerWhole)
{
    auto* owner = new TForm(nullptr);
    auto* child = new TForm(owner);
    // Deleting the owned form first takes it out of the owner's components, so deleting the owner
    // afterwards does not reach it again.
    delete child;
    EXPECT_EQ(owner->ComponentCount(), 0);
    delete owner;
}

}  // namespace

namespace {

TEST(Form, KeypadKeysHaveTheirOwnCodesAndTopRowDigitsKeepTheirs)
{
    TForm f(Application);
    std::vector<uint16_t> down;
    f.OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { down.push_back(key); };
    vcltest::ShowForm(&f);
    const auto send = [&](int key, Qt::KeyboardModifiers mods, const QString& text) {
        // Press events go straight to the form's widget, so only OnKeyDown is involved; the keypad
        // modifier alone tells keypad 3 (VK_NUMPAD0 + 3) from the top-row '3'.
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(f.Widget(), &press);
    };
    send(Qt::Key_3, Qt::KeypadModifier, "3");
    send(Qt::Key_3, Qt::NoModifier, "3");
    send(Qt::Key_Plus, Qt::KeypadModifier, "+");
    send(Qt::Key_Period, Qt::KeypadModifier, ".");
    EXPECT_EQ(down, (std::vector<uint16_t>{VK_NUMPAD0 + 3, '3', VK_ADD, VK_DECIMAL}));
    f.Close();
}

}  // namespace

TEST(PageControl, OnlyThePageInFrontShows)
{
    TForm f(Application);
    f.ClientWidth = 300;
    f.ClientHeight = 200;
    auto* pages = new TPageControl(&f);
    pages->SetBounds(0, 0, 300, 200);
    std::vector<TTabSheet*> sheets;
    std::vector<TButton*> buttons;
    for (const char* caption : {"一", "二", "三"}) {
        auto* s = new TTabSheet(&f);
        s->Caption = caption;
        s->PageControl = pages;
        auto* b = new TButton(s);
        b->SetBounds(10, 10, 80, 24);
        sheets.push_back(s);
        buttons.push_back(b);
    }
    vcltest::ShowForm(&f);
    // Each sheet's button being visible stands for that sheet being in front.
    auto shown = [&] {
        std::vector<bool> v;
        for (TButton* b : buttons) v.push_back(b->Widget()->isVisible());
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // Events are processed so the page switch has taken effect before visibility is read.
    pages->ActivePageIndex = 2;
    vcltest::ProcessEvents();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    f.Close();
}

TEST(Controls, RadioGroupItemsStayClearOfTheCaption)
{
    TForm f(Application);
    f.ClientWidth = 300;
    f.ClientHeight = 300;
    f.Font->Height = 15;
    auto* group = new TRadioGroup(&f);
    group->SetBounds(4, 4, 200, 250);
    group->Caption = "室形式";
    for (int i = 0; i < 11; ++i) group->Items->Add("item " + std::to_string(i));
    vcltest::ShowForm(&f);
    auto* box = static_cast<QGroupBox*>(group->Widget());
    // Asks the style for the caption's rectangle the way a group box does, so the test follows
    // whatever style is in use.
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.lineWidth = 1;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    ASSERT_FALSE(label.isEmpty());
    EXPECT_GT(group->ButtonOf(0)->geometry().top(), label.bottom());
    // All eleven items must lie below the caption and within the box's 250-pixel height.
    EXPECT_LE(group->ButtonOf(10)->geometry().bottom(), box->height());
    f.Close();
}
