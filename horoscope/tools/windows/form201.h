#pragma once
// The chart animation window of the full horoscope program, TForm201 of the unit
// TEV64nptKZ201guruguru: the interval, the start moment, the speed, the stop condition and the
// place steps of an animation run by the chart window's timer, which this window starts and stops.
#include <array>
#include <cstdint>
#include <string>

#include "horoscope/tools/animation.h"
#include "platform/vcl/vcl.h"

namespace TEV64nptKZ201guruguru {

/// Shown when a start field is no date yyyymmdd or no time hhmmss.
inline constexpr const char* BadStartMomentText = "開始日時が正しくありません（日付は yyyymmdd、時刻は hhmmss）";

/// Shown when the stop orb field is no number from 0 up.
inline constexpr const char* BadStopOrbText = "停止オーブは数値で入力してください";
/// Shown when the latitude and longitude step field is no number of degrees from -180 to 180.
inline constexpr const char* BadPlaceStepText = "緯度経度のステップは -180～180 の数値で入力してください";
/// The largest latitude or longitude step, in degrees.
inline constexpr double MaxPlaceStep = 180.0;

/// The animation window. While it exists it is the chart window's TAnimationControls.
class TForm201 : public vcl::TForm, public TEV64nptKZ001chartnpt::TAnimationControls {
public:
    explicit TForm201(vcl::TComponent* Owner);
    ~TForm201() override;

    // interval
    vcl::TLabel* Label1 = nullptr;  // 間隔
    vcl::TScrollBar* ScrollBar3 = nullptr;  // days 0..365
    vcl::TScrollBar* ScrollBar4 = nullptr;  // hours 0..23
    vcl::TScrollBar* ScrollBar5 = nullptr;  // minutes 0..59
    vcl::TScrollBar* ScrollBar6 = nullptr;  // seconds 0..59
    vcl::TLabel* Label9 = nullptr;   // days value
    vcl::TLabel* Label10 = nullptr;  // hours value
    vcl::TLabel* Label11 = nullptr;  // minutes value
    vcl::TLabel* Label12 = nullptr;  // seconds value
    vcl::TLabel* Label3 = nullptr;   // 日
    vcl::TLabel* Label4 = nullptr;   // 時
    vcl::TLabel* Label5 = nullptr;   // 分
    vcl::TLabel* Label6 = nullptr;   // 秒
    vcl::TRadioButton* RadioButton1 = nullptr;  // 1日
    vcl::TRadioButton* RadioButton2 = nullptr;  // 恒星日
    vcl::TRadioButton* RadioButton3 = nullptr;  // 1年
    vcl::TRadioButton* RadioButton4 = nullptr;  // 1分
    vcl::TRadioButton* RadioButton5 = nullptr;  // 10分
    vcl::TRadioButton* RadioButton6 = nullptr;  // １時間
    // start moment
    vcl::TLabel* Label2 = nullptr;  // 開始日時
    vcl::TEdit* Edit1 = nullptr;    // date yyyymmdd
    vcl::TEdit* Edit2 = nullptr;    // time hhmmss
    vcl::TCheckBox* CheckBox1 = nullptr;  // 逆行
    vcl::TButton* Button5 = nullptr;      // ↑現在
    // speed
    vcl::TLabel* Label7 = nullptr;  // 速度
    vcl::TScrollBar* ScrollBar2 = nullptr;  // position 0..10
    vcl::TStaticText* StaticText2 = nullptr;  // rate "Hz"
    // stop settings
    vcl::TGroupBox* GroupBox1 = nullptr;  // 停止設定
    vcl::TLabel* Label8 = nullptr;        // ｵｰﾌﾞ
    vcl::TEdit* Edit3 = nullptr;          // stop orb
    vcl::TScrollBar* ScrollBar1 = nullptr;  // stop orb x 10, 0..64
    vcl::TComboBox* ComboBox1 = nullptr;  // point A
    vcl::TComboBox* ComboBox4 = nullptr;  // ring A
    vcl::TComboBox* ComboBox2 = nullptr;  // stop aspect
    vcl::TComboBox* ComboBox3 = nullptr;  // point B
    vcl::TComboBox* ComboBox5 = nullptr;  // ring B
    // place steps
    vcl::TCheckBox* CheckBox2 = nullptr;  // 緯度
    vcl::TCheckBox* CheckBox3 = nullptr;  // 経度
    vcl::TEdit* Edit4 = nullptr;          // step in degrees
    vcl::TCheckBox* CheckBox4 = nullptr;  // 全ての経過に適用する
    // buttons
    vcl::TButton* Button1 = nullptr;  // 開始
    vcl::TButton* Button2 = nullptr;  // ｽﾃｯﾌﾟ
    vcl::TButton* Button3 = nullptr;  // 停止
    vcl::TButton* Button4 = nullptr;  // 終了
    // menus
    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TMenuItem *M100 = nullptr, *M101 = nullptr, *M102 = nullptr, *M103 = nullptr, *M104 = nullptr;  // 動作
    vcl::TMenuItem* N100 = nullptr;  // 表示
    vcl::TMenuItem *N101 = nullptr, *N102 = nullptr, *N103 = nullptr;
    vcl::TMenuItem *N110 = nullptr, *N111 = nullptr, *N112 = nullptr, *N113 = nullptr, *N114 = nullptr,
                   *N115 = nullptr, *N116 = nullptr, *N117 = nullptr, *N118 = nullptr;

    /// The view items' shortcuts from the chart window's commands, captions from the program
    /// texts, the presets cleared. The caption is appended to what the opener put there.
    void Form201SetCaption();
    /// Clears the six interval presets.
    void Form201RadioButtonCheckedFalse();
    /// |guruguruHMS| split; the four value labels and interval bars show days and its parts.
    void RadioButtonset();
    /// Moves the four interval bars as a program does (the presets stay as they are).
    void SetIntervalBars(int32_t days, int32_t hours, int32_t minutes, int32_t seconds);
    /// Puts the window's bottom-right corner on the point (right, bottom), now and again when it
    /// shows with its final frame.
    void PlaceBottomRight(int right, int bottom);
    /// The rate position set as a program does; the timer interval and rate text follow.
    void SetSpeedPosition(int32_t position);

    void Button1Click(vcl::TObject* Sender);  // 開始
    void Button2Click(vcl::TObject* Sender);  // ｽﾃｯﾌﾟ
    void Button3Click(vcl::TObject* Sender);  // 停止
    void Button4Click(vcl::TObject* Sender);  // 終了
    void Button5Click(vcl::TObject* Sender);  // ↑現在
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormKeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void ScrollBar1Change(vcl::TObject* Sender);
    void ScrollBar2Change(vcl::TObject* Sender);
    void ScrollBar3Change(vcl::TObject* Sender);
    void IntervalPartChange(vcl::TObject* Sender);  // ScrollBar4..6
    void PresetClick(int32_t preset);                // RadioButton1..6: 0..5
    void Edit3KeyUp(vcl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift);
    void Edit4Change(vcl::TObject* Sender);
    void ComboBoxChange(vcl::TObject* Sender);
    void CheckBox2Click(vcl::TObject* Sender);
    void CheckBox3Click(vcl::TObject* Sender);
    void ViewClick(int32_t vgamen);
    void CoordinateClick(int32_t zahyoMode);

    // TAnimationControls
    [[nodiscard]] bool Reverse() const override;
    [[nodiscard]] bool AllTransits() const override;
    void ShowMoment(double dymd, double dhms) override;

private:
    void BuildControls();
    void BuildMenus();
    [[nodiscard]] bool TimerRunning() const;
    void SetTimer(bool enabled);
    /// The orb check of 開始 and ｽﾃｯﾌﾟ; false (after the message) when the orb is above 8.
    [[nodiscard]] bool OrbAccepted();
    /// The start fields into the target record; false (after the message) when they are bad.
    [[nodiscard]] bool TakeStartFields();
    /// Reads the latitude and longitude step field into guruguruT2Step; false (with its message)
    /// when a place animation is chosen and the field is no step.
    [[nodiscard]] bool TakePlaceStep();
    int anchorRight_ = -1, anchorBottom_ = -1;  // the corner PlaceBottomRight keeps
    bool programBars_ = false;  // the interval bars are being moved by the program, not the user
};

}  // namespace TEV64nptKZ201guruguru
