// Characters of keys that have no virtual key code (the kana of a Japanese layout) reach
// OnKeyPress, and a key-down handler can still discard a key that has a code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <string>

#include "platform/vcl/vcl.h"
#include "tests/vcl/harness.h"

namespace {
using namespace vcl;

TEST(KeyText, CharactersWithoutAVirtualKeyReachOnKeyPress)
{
    TForm f(Application);
    f.KeyPreview = true;
    std::u16string typed;
    std::vector<uint16_t> down;
    f.OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) {
        down.push_back(key);
        if (key == 'Q') key = 0;  // discarded: no character follows
    };
    f.OnKeyPress = [&](TObject*, char16_t& key) { typed.push_back(key); };
    vcltest::ShowForm(&f);
    const auto send = [&](int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(f.Widget(), &press);
    };
    send(Qt::Key_unknown, QString::fromUtf8("ｿ"));
    send(0xFF80, QString::fromUtf8("ﾀ"));  // the key code a layout gives a kana keysym
    send(Qt::Key_C, "c");
    send(Qt::Key_Q, "q");
    EXPECT_EQ(typed, u"ｿﾀc");
    EXPECT_EQ(down, (std::vector<uint16_t>{0, 0, 'C', 'Q'}));
    f.Close();
}

TEST(KeyText, AKanaTypedIntoAnEditStaysInIt)
{
    TForm f(Application);
    auto* edit = new TEdit(&f);
    edit->Parent = &f;
    edit->SetBounds(8, 8, 120, 24);
    vcltest::ShowForm(&f);
    edit->SetFocus();
    vcltest::ProcessEvents();
    for (const QString& t : {QString::fromUtf8("ｱ"), QString("b")}) {
        QKeyEvent press(QEvent::KeyPress, t == "b" ? int(Qt::Key_B) : int(Qt::Key_unknown), Qt::NoModifier, t);
        QApplication::sendEvent(edit->Widget(), &press);
    }
    EXPECT_EQ(edit->Text(), "ｱb");
    f.Close();
}

}  // namespace
