#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dialogs/TEV64vmqxcommD1.h"
#include "dialogs/TEV64vmqxcommD2.h"
#include "forms_fixture.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/io_messages.h"
#include "tests/rtl/temp_dir.h"

namespace {
using namespace TEV64vmqxcommD1;
using TEV64vmqxcommD2::TForm98;
using formtest::TFormTest;

class CoisNatPoData : public TFormTest {};

int32_t RowOf(TForm97* f, const std::string& text)
{
    for (int32_t i = 0; i < f->ListBox1->Items->Count; ++i)
        if ((*f->ListBox1->Items)[i] == text) return i;
    return -1;
}

void ClickRow(TForm97* f, const std::string& text)
{
    const int32_t row = RowOf(f, text);
    ASSERT_GE(row, 0) << text;
    f->ListBox1->ItemIndex = row;
    f->ListBox1Click(f->ListBox1);
}

TEST_F(CoisNatPoData, APlaceChosenFromANestedList)
{
    std::string seoulLat, seoulLon, backRow;
    int32_t worldRowAfterUp = -1, topRowAfterUp = -1;
    WhenOpen<TForm97>([&](TForm97* f) {
        EXPECT_EQ(std::string(f->Caption), "計算地選択 Ver. 10.00") << "the title argument is replaced";
        ClickRow(f, "[世界の主な都市]");
        backRow = (*f->ListBox1->Items)[0];
        ClickRow(f, "[アジア]");
        ClickRow(f, "ソウル");
        seoulLat = f->Edit1->Text;
        seoulLon = f->Edit2->Text;
        Screenshot(f, "place_list_dialog");
        f->ListBox1->ItemIndex = 0;
        f->ListBox1Click(f->ListBox1);  // back to the world list, on the row used to go down
        worldRowAfterUp = f->ListBox1->ItemIndex;
        f->ListBox1->ItemIndex = 0;
        f->ListBox1Click(f->ListBox1);
        topRowAfterUp = f->ListBox1->ItemIndex;
        ClickRow(f, "[日本の都道府県庁所在地]");
        f->ListBox1->ItemIndex = RowOf(f, "那覇");
        f->ListBox1DblClick(f->ListBox1);
    });
    const NatPoDataRecord r = TEV64vmqxcommD1::CoisNatPoData("ignored");
    EXPECT_EQ(backRow, "▲上の一覧へ戻る");
    EXPECT_EQ(seoulLat, "37.5665");
    EXPECT_EQ(seoulLon, "126.978");
    EXPECT_EQ(worldRowAfterUp, 1);
    EXPECT_EQ(topRowAfterUp, 2);
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(r.Dnat, "那覇");
    EXPECT_EQ(r.Dnay, "沖縄県");
    EXPECT_NEAR(r.Dlon, 127.6809, 1e-9);
    EXPECT_NEAR(r.Dlat, 26.2124, 1e-9);
}

// A double click as the mouse gives it: press, release, the second press as a double click,
// release, in the middle of a row. @return the point clicked
QPoint DoubleClickRow(TForm97* f, int32_t row)
{
    QWidget* w = f->ListBox1->ClientWidget();
    const vcl::TRect r = f->ListBox1->ItemRect(row);
    const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
    return p;
}

/// A single click as the mouse gives it in the middle of a row.
void MouseClickRow(TForm97* f, int32_t row)
{
    const vcl::TRect r = f->ListBox1->ItemRect(row);
    QTest::mouseClick(f->ListBox1->ClientWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}

// A double click on a heading opens that one list and nothing else: its second press lands on a
// row of the opened list (a place, or a heading of its own) and leaves it alone. A single click on
// a heading opens it, and a double click on a place picks the place.
TEST_F(CoisNatPoData, ADoubleClickOnAHeadingOpensItAndPicksNothing)
{
    struct TCase {
        const char* Name;
        const char* Heading;  // double-clicked at the top list
        const char* List;     // the list file it opens
        const char* Via;      // a heading of that list then clicked once ("" none)
        const char* ViaList;
        const char* Place;    // then double-clicked
    };
    const TCase cases[] = {
        {"prefectural capitals: a place under the second press", "[日本の都道府県庁所在地]", "p\\natjp", "", "", "那覇"},
        {"world: a heading under the second press", "[世界の主な都市]", "p\\natworld", "[アジア]", "p\\natasia", "ソウル"},
    };
    const std::array<std::string, 4> typed{"1", "2", "typed name", "typed remark"};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bool stillOpen = false;
        int32_t depth = -1, selected = -2, viaDepth = -1;
        std::string levelName, firstRow, underMouse, viaLevelName;
        std::array<std::string, 4> fields;
        const auto script = [&](TForm97* f) {
            f->Edit1->Text = typed[0];
            f->Edit2->Text = typed[1];
            f->Edit3->Text = typed[2];
            f->Edit4->Text = typed[3];
            const int32_t heading = RowOf(f, c.Heading);
            ASSERT_GE(heading, 1);
            const QPoint p = DoubleClickRow(f, heading);
            stillOpen = f->ModalResult() == vcl::mrNone;
            depth = natpointdatafileDepth;
            levelName = natpointdatafilename[static_cast<size_t>(depth)];
            firstRow = (*f->ListBox1->Items)[0];
            selected = f->ListBox1->ItemIndex;
            const int32_t under = f->ListBox1->ItemAtPos({p.x(), p.y()}, true);
            if (under >= 0) underMouse = (*f->ListBox1->Items)[under];
            fields = {f->Edit1->Text, f->Edit2->Text, f->Edit3->Text, f->Edit4->Text};
            if (!stillOpen) return;
            if (*c.Via) {
                const int32_t via = RowOf(f, c.Via);
                ASSERT_GE(via, 1);
                MouseClickRow(f, via);
                viaDepth = natpointdatafileDepth;
                viaLevelName = natpointdatafilename[static_cast<size_t>(viaDepth)];
            }
            const int32_t place = RowOf(f, c.Place);
            ASSERT_GE(place, 1);
            DoubleClickRow(f, place);
        };
        WhenOpen<TForm97>([&](TForm97* f) {
            script(f);
            if (f->ModalResult() == vcl::mrNone) f->Button2->Click();  // a failed step leaves it open
        });
        const NatPoDataRecord r = TEV64vmqxcommD1::CoisNatPoData("");
        EXPECT_TRUE(stillOpen);
        ASSERT_NE(underMouse, "") << "the second press landed on no row of the opened list";
        EXPECT_EQ(depth, 1) << "second press on " << underMouse;
        EXPECT_EQ(levelName, c.List);
        EXPECT_EQ(firstRow, "▲上の一覧へ戻る");
        EXPECT_EQ(selected, -1) << "second press on " << underMouse;
        EXPECT_EQ(fields, typed);
        if (*c.Via) {
            EXPECT_EQ(viaDepth, 2);
            EXPECT_EQ(viaLevelName, c.ViaList);
        }
        EXPECT_TRUE(r.Dcan);
        EXPECT_EQ(r.Dnat, c.Place);
    }
}

TEST_F(CoisNatPoData, TypedCoordinatesIncludingZeroAndRefusedTexts)
{
    std::string switched;
    WhenOpen<TForm97>([&](TForm97* f) {
        f->Edit1->Text = "N51ﾟ28'";
        f->Edit2->Text = "x";
        f->Edit3->Text = "グリニッジ ";
        f->Button1->Click();  // refused, stays open
        EXPECT_TRUE(f->Modal());
        f->Edit2->Text = "0";
        f->Button5->Click();  // to decimal and back leaves valid texts in the new form
        switched = f->Edit1->Text;
        f->Button5->Click();
        f->Button1->Click();
    });
    const NatPoDataRecord r = TEV64vmqxcommD1::CoisNatPoData("");
    ASSERT_EQ(Dialogs->Messages.size(), 1u);
    EXPECT_EQ(Dialogs->Messages[0], "緯度・経度を正しく入力してください");
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(r.Dlon, 0);
    EXPECT_NEAR(r.Dlat, 51 + 28 / 60.0, 1e-12);
    EXPECT_EQ(r.Dnat, "グリニッジ ");
    EXPECT_EQ(switched, TEV64vmqxcommD1::CheckSyousu ? "51ﾟ28'" : "51.4666666666667");
}

TEST_F(CoisNatPoData, CancelAfterAnAcceptedCallKeepsThePlaceButNotTheAcceptance)
{
    WhenOpen<TForm97>([&](TForm97* f) {
        f->Edit1->Text = "35";
        f->Edit2->Text = "135";
        f->Button1->Click();
    });
    ASSERT_TRUE(TEV64vmqxcommD1::CoisNatPoData("").Dcan);
    WhenOpen<TForm97>([&](TForm97* f) { f->Button2->Click(); });
    const NatPoDataRecord r = TEV64vmqxcommD1::CoisNatPoData("");
    EXPECT_FALSE(r.Dcan);
    EXPECT_EQ(r.Dlon, 135);
    EXPECT_EQ(r.Dlat, 35);
}

// The map button: the map dialog opens from the place list, a click on the Tokyo page at the
// pixel of Tokyo's coordinates reads them back to within one pixel's worth, and OK there closes
// the place list with the point.
TEST_F(CoisNatPoData, APointFromTheMap)
{
    double pixelLon = 0, pixelLat = 0;
    bool okBeforeClick = true, okAfterClick = false;
    std::string rowSixFirst;
    vcl::Application->OnModalBegin = [&](vcl::TObject* sender) {
        if (auto* list = dynamic_cast<TForm97*>(sender)) {
            list->Button3->Click();
            return;
        }
        auto* map = dynamic_cast<TForm98*>(sender);
        ASSERT_NE(map, nullptr);
        map->Button22->Click();  // row 0 up is row 6
        rowSixFirst = map->PageButton[0]->Caption;
        map->Button23->Click();  // row 6 down is row 0
        map->Button23->Click();  // row 1: Japan's regions
        map->PageButton[9]->Click();  // page 19, around Tokyo
        okBeforeClick = map->Button20->Enabled;
        map->Button20->Click();  // no point clicked yet: nothing happens
        ASSERT_TRUE(map->Modal());
        double x = 0, y = 0;
        TEV64vmqxcommD2::MapLonLatToPixel({TEV64vmqxcommD2::mapPX, TEV64vmqxcommD2::mapPY, TEV64vmqxcommD2::mapOX,
                                           TEV64vmqxcommD2::mapOY},
                                          139.6917, 35.6895, x, y);
        pixelLon = 1 / TEV64vmqxcommD2::mapOX;
        pixelLat = 1 / TEV64vmqxcommD2::mapOY;
        map->Image1MouseMove(map->Image1, {}, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        map->Image1Click(map->Image1);
        okAfterClick = map->Button20->Enabled;
        Screenshot(map, "map_dialog");
        map->Button20->Click();
    };
    const NatPoDataRecord r = TEV64vmqxcommD1::CoisNatPoData("");
    EXPECT_EQ(rowSixFirst, "オーストラリア東部");
    EXPECT_FALSE(okBeforeClick);
    EXPECT_TRUE(okAfterClick);
    EXPECT_TRUE(r.Dcan);
    EXPECT_NEAR(r.Dlon, 139.6917, pixelLon + 0.005);
    EXPECT_NEAR(r.Dlat, 35.6895, pixelLat + 0.005);
    EXPECT_EQ(r.Dnat, "");
}

// Each place name of the list stands on its own row, with a clear pixel row between it and the
// names above and below, in the names view (several columns) and in the data view, and no name is
// cut at the top of its row.
TEST_F(CoisNatPoData, NamesKeepApartOnTheirRows)
{
    int checked = 0;
    WhenOpen<TForm97>([&](TForm97* f) {
        ClickRow(f, "[世界の主な都市]");
        ClickRow(f, "[アジア]");
        for (const bool dataView : {false, true}) {
            SCOPED_TRACE(dataView ? "data view" : "names view");
            if (dataView) f->Button4->Click();
            f->ListBox1->ItemIndex = 3;  // a highlighted row among them
            vcl::TListBox* list = f->ListBox1;
            EXPECT_GE(list->ItemRect(1).Top - list->ItemRect(0).Top, list->Canvas->TextHeight("漢") + 2);
            const QImage image = list->ClientWidget()->grab().toImage();
            const int rows = std::min(list->Items->Count(), list->RowsPerColumn());
            ASSERT_GT(rows, 10);
            int previousLast = -1;
            for (int i = 0; i < rows; ++i) {
                SCOPED_TRACE(i);
                const vcl::TRect r = list->ItemRect(i);
                // a scanline of the row holds ink when it is not all of the row's background
                const auto inked = [&](int y) {
                    const QRgb back = image.pixel(r.Right - 3, y);
                    for (int x = r.Left + 1; x < r.Right - 3; ++x)
                        if (image.pixel(x, y) != back) return true;
                    return false;
                };
                int first = -1, last = -1;
                for (int y = r.Top; y < r.Bottom; ++y)
                    if (inked(y)) {
                        if (first < 0) first = y;
                        last = y;
                    }
                ASSERT_GE(first, 0) << "the name is drawn";
                EXPECT_GT(first, r.Top) << "the name is cut at the top of its row";
                if (previousLast >= 0) {
                    EXPECT_LT(previousLast + 1, first) << "touches the name above";
                }
                previousLast = last;
                ++checked;
            }
            if (dataView) f->Button4->Click();  // the switch lives as long as the process
        }
        f->Button2->Click();
    });
    (void)TEV64vmqxcommD1::CoisNatPoData("");
    EXPECT_GT(checked, 20);
}

TEST_F(CoisNatPoData, DataViewRowsAndEnterOnAPlace)
{
    std::string seoulRow, enterOnFreshList = "not run";
    WhenOpen<TForm97>([&](TForm97* f) {
        ClickRow(f, "[世界の主な都市]");
        ClickRow(f, "[アジア]");
        f->Button4->Click();  // data view
        seoulRow = (*f->ListBox1->Items)[1];
        Screenshot(f, "place_list_data_view");
        f->Button4->Click();  // back to names only (the switch lives as long as the process)
        uint16_t enter = vcl::VK_RETURN;
        f->ListBox1->ItemIndex = -1;
        f->ListBox1KeyDown(f->ListBox1, enter, {});  // nothing selected: nothing happens
        enterOnFreshList = f->Modal() ? "" : "closed";
        f->ListBox1->ItemIndex = RowOf(f, "香港");
        f->ListBox1KeyDown(f->ListBox1, enter, {});
    });
    const NatPoDataRecord r = TEV64vmqxcommD1::CoisNatPoData("");
    EXPECT_EQ(seoulRow.rfind("ソウル", 0), 0u);
    EXPECT_NE(seoulRow.find("N37.566 E126.978 韓国"), std::string::npos) << seoulRow;
    EXPECT_EQ(enterOnFreshList, "");
    EXPECT_TRUE(r.Dcan);
    EXPECT_EQ(r.Dnat, "香港");
}

class CoisNatPoMap : public TFormTest {};

TEST_F(CoisNatPoMap, AnEarlierPointIsNotAcceptedAndAPageWithoutGeoreferenceTakesNoClicks)
{
    // An accepted point in an earlier call.
    WhenOpen<TForm98>([&](TForm98* f) {
        f->Image1MouseMove(f->Image1, {}, 322, 161);
        f->Image1Click(f->Image1);
        f->Button20->Click();
    });
    const NatPoDataRecord first = TEV64vmqxcommD2::CoisNatPoMap("地図");
    ASSERT_TRUE(first.Dcan);
    EXPECT_NEAR(first.Dlon, 0, 0.6);  // the middle of the world page
    EXPECT_NEAR(first.Dlat, 0, 0.6);

    bool okEnabled = true, usable = true, stillOpen = false;
    std::string title, status;
    WhenOpen<TForm98>([&](TForm98* f) {
        title = f->Caption;
        okEnabled = f->Button20->Enabled;
        EXPECT_EQ(f->ReadPlaces2(70), 1);  // no such page
        usable = f->PageUsable;
        status = f->StaticText1->Caption;
        f->Image1MouseMove(f->Image1, {}, 10, 10);
        f->Image1Click(f->Image1);
        f->Button20->Click();
        stillOpen = f->Modal();
        uint16_t key = vcl::VK_ESCAPE;
        f->FormKeyUp(f, key, {});
    });
    const NatPoDataRecord second = TEV64vmqxcommD2::CoisNatPoMap("");
    EXPECT_EQ(title, "");
    EXPECT_FALSE(okEnabled);
    EXPECT_FALSE(usable);
    EXPECT_EQ(status, "この地図では位置を読めません");
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(second.Dcan);
    EXPECT_EQ(second.Dlon, first.Dlon);  // the point stays, not accepted
}

// A copy of the installation's place lists and what the dialog reads beside them, made the
// program folder, so that its lists can be damaged.
class DamagedPlaceLists : public TFormTest {
protected:
    TTempDir Dir;
    void SetUp() override
    {
        TFormTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path suite(SUITE_DIR);
        for (const char* file : {"VmqxTEV64.dat", "sysTEV64/langu/TEV64common.jpn", "sysTEV64/NATALPO.dat"})
            Copy(suite / file, file);
        for (const auto& e : fs::directory_iterator(suite / "sysTEV64/p"))
            Copy(e.path(), "sysTEV64/p/" + e.path().filename().string());
        vcl::Application->ProgramFolder = Dir.Path;
        QDir::setCurrent(QString::fromStdString(Dir.Path));
    }
    void Copy(const std::filesystem::path& from, const std::string& to)
    {
        std::ifstream in(from, std::ios::binary);
        Dir.WriteBytes(to, std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

// The top list cut short and a sub-list overwritten with zeros: each is named once with its path
// while the dialog is open, however often the list is shown again; the top list shows the entries
// before the cut, the sub-list none.
TEST_F(DamagedPlaceLists, EachDamagedListIsToldOnce)
{
    const std::string top = Dir.ReadBytes("sysTEV64/NATALPO.dat");
    const std::string cut = top.substr(0, top.find(rtl::ToAnsi("大阪")) + 2);  // inside the fourth entry
    Dir.WriteBytes("sysTEV64/NATALPO.dat", cut);
    Dir.WriteBytes("sysTEV64/p/natjp.dat", std::string(Dir.ReadBytes("sysTEV64/p/natjp.dat").size(), '\0'));
    std::vector<std::string> rows, subRows;
    size_t toldAtOpen = 0, toldAfterViews = 0;
    WhenOpen<TForm97>([&](TForm97* f) {
        toldAtOpen = Dialogs->Messages.size();
        for (int i = 0; i < f->ListBox1->Items->Count; ++i) rows.push_back((*f->ListBox1->Items)[i]);
        f->Button4->Click();  // the data view reads the list again
        f->Button4->Click();
        ClickRow(f, "[世界の主な都市]");
        f->ListBox1->ItemIndex = 0;
        f->ListBox1Click(f->ListBox1);  // back up to the damaged list
        toldAfterViews = Dialogs->Messages.size();
        ClickRow(f, "[日本の都道府県庁所在地]");
        for (int i = 0; i < f->ListBox1->Items->Count; ++i) subRows.push_back((*f->ListBox1->Items)[i]);
        f->Button2->Click();
    });
    (void)TEV64vmqxcommD1::CoisNatPoData("");
    ASSERT_EQ(toldAtOpen, 1u);
    EXPECT_EQ(Dialogs->Messages[0].rfind("場所リストのファイル " + Dir.Path + "sysTEV64/NATALPO.dat は途中で切れています", 0), 0u)
        << Dialogs->Messages[0];
    EXPECT_EQ(rows, (std::vector<std::string>{"  ", "[日本の都道府県庁所在地]", "[世界の主な都市]", "東京"}));
    EXPECT_EQ(toldAfterViews, 1u) << "told once";
    ASSERT_EQ(Dialogs->Messages.size(), 2u);
    EXPECT_EQ(Dialogs->Messages[1].rfind("場所リストのファイル " + Dir.Path + "sysTEV64/p/natjp.dat を読めません", 0), 0u)
        << Dialogs->Messages[1];
    EXPECT_EQ(subRows, std::vector<std::string>{"▲上の一覧へ戻る"});
    EXPECT_EQ(Dir.ReadBytes("sysTEV64/NATALPO.dat"), cut);
}

// A sub-list that is there and cannot be read (a link to a device, a folder under its name) let
// the read's failure out of the click, to the application's handler, with an error number: the
// list is named with its cause and what to do, and the dialog goes on (back up, another place).
TEST_F(DamagedPlaceLists, AnUnreadableSubListIsNamedAndTheDialogGoesOn)
{
    namespace fs = std::filesystem;
    const std::string path = Dir.Path + "sysTEV64/p/natjp.dat";
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "a link to /dev/zero");
        fs::remove_all(path);
        if (folder) fs::create_directories(path);
        else fs::create_symlink("/dev/zero", path);
        Dialogs->Messages.clear();
        std::vector<std::string> subRows;
        WhenOpen<TForm97>([&](TForm97* f) {
            ClickRow(f, "[日本の都道府県庁所在地]");
            for (int i = 0; i < f->ListBox1->Items->Count; ++i) subRows.push_back((*f->ListBox1->Items)[i]);
            f->ListBox1->ItemIndex = 0;
            f->ListBox1Click(f->ListBox1);  // back up
            ClickRow(f, "東京");
            f->Button1->Click();
        });
        const NatPoDataRecord r = TEV64vmqxcommD1::CoisNatPoData("");
        EXPECT_TRUE(r.Dcan) << "the dialog went on";
        EXPECT_EQ(r.Dnat, "東京");
        EXPECT_EQ(subRows, std::vector<std::string>{"▲上の一覧へ戻る"});
        ASSERT_EQ(Dialogs->Messages.size(), 1u);
        const std::string& m = Dialogs->Messages[0];
        EXPECT_EQ(m.rfind("場所リストのファイル " + path + " を開けません（", 0), 0u) << m;
        EXPECT_NE(m.find(rtl::UnreadableCause(folder ? rtl::TUnreadable::Folder : rtl::TUnreadable::Other)), std::string::npos)
            << m;
        EXPECT_NE(m.find(rtl::UnreadableAdvice(folder ? rtl::TUnreadable::Folder : rtl::TUnreadable::Other)),
                  std::string::npos)
            << m;
        EXPECT_EQ(m.find("エラー"), std::string::npos) << "no error number: " << m;
        EXPECT_EQ(folder ? fs::is_directory(path) : fs::is_symlink(path), true) << "kept";
    }
}

// A place list that is there and cannot be read said only "画面を開けませんでした" (and a folder under
// its name read as a list not there): the message names the file, what is in the way and what to do,
// without an error number, and the dialog opens for a place typed or taken from the map.
TEST_F(DamagedPlaceLists, AnUnreadableListIsNamed)
{
    const std::string path = Dir.Path + "sysTEV64/NATALPO.dat";
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);
    bool opened = false;
    WhenOpen<TForm97>([&](TForm97* f) {
        opened = true;
        f->Button2->Click();
    });
    (void)TEV64vmqxcommD1::CoisNatPoData("");
    EXPECT_TRUE(opened);
    ASSERT_EQ(Dialogs->Messages.size(), 1u);
    const std::string m = Dialogs->Messages[0];
    EXPECT_EQ(m.rfind("場所リストのファイル " + path + " を開けません（", 0), 0u) << m;
    EXPECT_EQ(m.find("エラー"), std::string::npos) << m;
    EXPECT_NE(m.find(path), std::string::npos) << m;
    EXPECT_NE(m.find("ファイルではなくフォルダです"), std::string::npos) << m;
    EXPECT_NE(m.find("置き直してください"), std::string::npos) << m;
}

}  // namespace
