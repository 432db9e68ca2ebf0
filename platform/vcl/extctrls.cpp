/*
 * Implements the panel, bevel, image, paint-box, timer and splitter controls, each over its own Qt
 * widget, painting in HandlePaint or reacting in the mouse handlers. Property setters store the
 * private field and call Invalidate, so a change shows at the next repaint rather than at once. A
 * shared DrawBevel helper draws the raised or lowered edges used by TPanel and by TBevel's box
 * shape. TTimer restarts a QTimer whenever Enabled or Interval changes, and TSplitter resizes the
 * touching control of the same Align during a left-button drag and then realigns the parent.
 */
#include "platform/vcl/extctrls.h"

#include <QCursor>
#include <QFrame>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>

#include "platform/vcl/bridge.h"
#include "platform/vcl/qtglue.h"

namespace vcl {

namespace {
// Draws width nested one-pixel rings, each with a top-left colour and a bottom-right colour:
// raised puts white top-left and grey bottom-right, lowered swaps them. r is a copy shrunk by one
// pixel per ring, so width 2 on a 10x10 rect draws rings over 0..9 and 1..8 without changing the
// caller's rect.
void DrawBevel(QPainter& p, QRect r, TBevelCut cut, int width)
{
    if (cut == bvNone || cut == bvSpace) return;
    const QColor light(255, 255, 255), dark(128, 128, 128);
    const QColor& tl = cut == bvRaised ? light : dark;
    const QColor& br = cut == bvRaised ? dark : light;
    for (int i = 0; i < width; ++i) {
        p.setPen(tl);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(br);
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}
}  // namespace

// ---- TPanel ---------------------------------------------------------------------------------

TPanel::TPanel(TComponent* owner)
    : TWinControl(owner, MakeBridge<QWidget>()),
      Caption([this] { return caption_; },
              [this](const std::string& v) {
                  caption_ = v;
                  Invalidate();
              }),
      BevelOuter([this] { return outer_; },
                 [this](const TBevelCut& v) {
                     outer_ = v;
                     Invalidate();
                 }),
      BevelInner([this] { return inner_; },
                 [this](const TBevelCut& v) {
                     inner_ = v;
                     Invalidate();
                 }),
      BevelWidth([this] { return bevelWidth_; },
                 [this](const int& v) {
                     // A width of 0 or less is stored as 1.
                     bevelWidth_ = std::max(1, v);
                     Invalidate();
                 }),
      Alignment([this] { return alignment_; },
                [this](const TAlignment& v) {
                    alignment_ = v;
                    Invalidate();
                })
{
    // Fills the palette background behind the bevel and caption on each paint.
    Widget()->setAutoFillBackground(true);
    SetBounds(0, 0, 185, 41);
}

void TPanel::HandlePaint(QPaintEvent*)
{
    QPainter p(Widget());
    QRect r = Widget()->rect();
    // The inner bevel is inset by bevelWidth_ whatever outer_ is, so with width 2 it starts at
    // (2,2) even when the outer cut draws nothing.
    DrawBevel(p, r, outer_, bevelWidth_);
    if (inner_ != bvNone) {
        r.adjust(bevelWidth_, bevelWidth_, -bevelWidth_, -bevelWidth_);
        DrawBevel(p, r, inner_, bevelWidth_);
    }
    if (!caption_.empty()) {
        p.setFont(Widget()->font());
        p.setPen(ToQColor(Font->Color));
        // The caption uses the whole rect less 2 px at each side, not the bevelled inner rect;
        // taLeftJustify and taRightJustify map to left and right, every other value centres, and
        // the text is always vertically centred.
        const Qt::Alignment a = alignment_ == taLeftJustify ? Qt::AlignLeft : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignHCenter;
        p.drawText(Widget()->rect().adjusted(2, 0, -2, 0), a | Qt::AlignVCenter, Q(caption_));
    }
}

// ---- TBevel ---------------------------------------------------------------------------------

TBevel::TBevel(TComponent* owner)
    : TControl(owner, MakeBridge<QWidget>()),
      Shape([this] { return shape_; },
            [this](const TBevelShape& v) {
                shape_ = v;
                Invalidate();
            }),
      Style([this] { return style_; },
            [this](const TBevelStyle& v) {
                style_ = v;
                Invalidate();
            })
{
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    SetBounds(0, 0, 50, 50);
    // Stacks the bevel behind its sibling widgets, so controls placed over it stay visible.
    Widget()->lower();
}

void TBevel::HandlePaint(QPaintEvent*)
{
    QPainter p(Widget());
    const QRect r = Widget()->rect();
    const QColor light(255, 255, 255), dark(128, 128, 128);
    // Each line is a pair: a c1 line and a c2 line one pixel further right or down; lowered draws
    // grey then white, raised white then grey.
    const QColor& c1 = style_ == bsLowered ? dark : light;
    const QColor& c2 = style_ == bsLowered ? light : dark;
    auto hline = [&](int y) {
        p.setPen(c1);
        p.drawLine(r.left(), y, r.right(), y);
        p.setPen(c2);
        p.drawLine(r.left(), y + 1, r.right(), y + 1);
    };
    auto vline = [&](int x) {
        p.setPen(c1);
        p.drawLine(x, r.top(), x, r.bottom());
        p.setPen(c2);
        p.drawLine(x + 1, r.top(), x + 1, r.bottom());
    };
    switch (shape_) {
    case bsBox:
        DrawBevel(p, r, style_ == bsLowered ? bvLowered : bvRaised, 1);
        break;
    case bsFrame:
        p.setPen(c1);
        // Two rectangles offset by one pixel give the etched double frame.
        p.drawRect(r.adjusted(0, 0, -2, -2));
        p.setPen(c2);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        break;
    case bsTopLine: hline(r.top()); break;
    // Bottom and right lines start one pixel inside the edge, so the second line of the pair lands
    // on the last row or column.
    case bsBottomLine: hline(r.bottom() - 1); break;
    case bsLeftLine: vline(r.left()); break;
    case bsRightLine: vline(r.right() - 1); break;
    // bsSpacer draws nothing.
    default: break;
    }
}

// ---- TImage ---------------------------------------------------------------------------------

TImage::TImage(TComponent* owner)
    : TControl(owner, MakeBridge<QWidget>()),
      Picture(new TPicture),
      Stretch([this] { return stretch_; },
              [this](const bool& v) {
                  stretch_ = v;
                  Invalidate();
              }),
      Center([this] { return center_; },
             [this](const bool& v) {
                 center_ = v;
                 Invalidate();
             }),
      Proportional([this] { return proportional_; },
                   [this](const bool& v) {
                       proportional_ = v;
                       Invalidate();
                   }),
      AutoSize([this] { return autoSize_; },
               [this](const bool& v) {
                   autoSize_ = v;
                   // Turning AutoSize on resizes the control to the picture at once when the
                   // bitmap holds one; turning it off leaves the size as it is.
                   if (v && !Picture->Bitmap->Empty()) SetBounds(Left, Top, Picture->Width(), Picture->Height());
               }),
      Canvas(Picture->Bitmap->Canvas)
{
    // Drawing on an empty bitmap first sizes it to the control, at least 1x1 even for a zero-sized
    // control.
    Canvas->OnDraw = [this] {
        if (Picture->Bitmap->Empty()) Picture->Bitmap->SetSize(std::max(1, Width()), std::max(1, Height()));
        Invalidate();  // what is drawn shows at the next repaint
    };
    SetBounds(0, 0, 105, 105);
    // OnMouseMove hears the mouse passing over the picture, not only while a button is held.
    Widget()->setMouseTracking(true);
    // Any change to the bitmap resizes the control when AutoSize is on, then repaints.
    Picture->Bitmap->OnChange = [this] {
        if (autoSize_) SetBounds(Left, Top, Picture->Width(), Picture->Height());
        Invalidate();
    };
}

// Only Picture is deleted; Canvas is the bitmap's canvas and is not deleted here.
TImage::~TImage() { delete Picture; }

void TImage::HandlePaint(QPaintEvent*)
{
    if (Picture->Bitmap->Empty()) return;
    QPainter p(Widget());
    const QImage& img = Picture->Bitmap->Image();
    QRect target(0, 0, img.width(), img.height());
    // By default the image keeps its own size at the top-left. Stretch fills the widget; adding
    // Proportional keeps the aspect, so 200x100 in 105x105 becomes 105x52. Proportional alone has
    // no effect.
    if (stretch_) {
        target = Widget()->rect();
        if (proportional_) {
            const QSize s = img.size().scaled(Widget()->size(), Qt::KeepAspectRatio);
            target = QRect(0, 0, s.width(), s.height());
        }
    }
    // Centring works for any size: an image larger than the widget gets a negative origin and is
    // cut off on both sides.
    if (center_) target.moveCenter(Widget()->rect().center());
    p.drawImage(target, img);
}

// ---- TPaintBox ------------------------------------------------------------------------------

TPaintBox::TPaintBox(TComponent* owner) : TControl(owner, MakeBridge<QWidget>()), Canvas(new TCanvas)
{
    SetBounds(0, 0, 105, 105);
}

TPaintBox::~TPaintBox() { delete Canvas; }

void TPaintBox::HandlePaint(QPaintEvent* e)
{
    QPainter p(Widget());
    // The canvas uses this paint's painter only while OnPaint runs, clipped to the repainted area,
    // and the control's font is copied in each time; detaching afterwards keeps the canvas from
    // holding the painter, which ends with this method.
    Canvas->AttachPainter(&p, FromQRect(e->rect()));
    Canvas->Font->Assign(*Font);
    Fire(OnPaint, this);
    Canvas->DetachPainter();
}

// ---- TTimer ---------------------------------------------------------------------------------

TTimer::TTimer(TComponent* owner)
    : TComponent(owner),
      Enabled([this] { return enabled_; },
              [this](const bool& v) {
                  enabled_ = v;
                  Restart();
              }),
      Interval([this] { return interval_; },
               [this](const int& v) {
                   // Negative intervals become 0, and Restart leaves the timer stopped for 0.
                   interval_ = std::max(0, v);
                   Restart();
               }),
      timer_(new QTimer)
{
    // Millisecond intervals as asked: the animation runs at up to 500 steps a second.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, [this] { Fire(OnTimer, this); });
    // started at the next turn of the message loop, so OnTimer can be set after construction
    QTimer::singleShot(0, timer_, [this] { Restart(); });
}

// The pending start in the constructor is bound to timer_, so deleting timer_ first means it never
// runs on a destroyed TTimer.
TTimer::~TTimer() { delete timer_; }

void TTimer::Restart()
{
    // Stopping first makes any change restart the countdown from zero.
    timer_->stop();
    if (enabled_ && interval_ > 0) timer_->start(interval_);
}

// ---- TSplitter ------------------------------------------------------------------------------

TSplitter::TSplitter(TComponent* owner)
    : TControl(owner, MakeBridge<QWidget>()),
      MinSize([this] { return minSize_; }, [this](const int& v) { minSize_ = std::max(0, v); })
{
    // By default a 3-pixel bar docked left with a horizontal resize cursor.
    Align = alLeft;
    SetBounds(0, 0, 3, 100);
    Widget()->setCursor(Qt::SizeHorCursor);
}

// Returns the control of the same Align whose edge touches the splitter on the docked side; for
// alLeft a control spanning x 0..99 matches a splitter whose left is 100. Other Align values find
// nothing.
TControl* TSplitter::Neighbour() const
{
    TWinControl* p = Parent;
    if (!p) return nullptr;
    // the aligned control just before the splitter on its side
    const QRect me = Widget()->geometry();
    for (int i = 0; i < p->ControlCount(); ++i) {
        TControl* c = p->Controls(i);
        if (c == this || c->Align != Align()) continue;
        const QRect g = c->Widget()->geometry();
        switch (Align()) {
        case alLeft: if (g.right() + 1 == me.left()) return c; break;
        case alRight: if (g.left() == me.right() + 1) return c; break;
        case alTop: if (g.bottom() + 1 == me.top()) return c; break;
        case alBottom: if (g.top() == me.bottom() + 1) return c; break;
        default: break;
        }
    }
    return nullptr;
}

void TSplitter::HandleMouseDown(QMouseEvent* e)
{
    TControl::HandleMouseDown(e);
    TControl* n = Neighbour();
    // The base handler runs first so OnMouseDown fires even when no drag starts; a drag needs the
    // left button and a touching neighbour.
    if (!n || e->button() != Qt::LeftButton) return;
    dragging_ = true;
    const bool horizontal = Align == alLeft || Align == alRight;
    // Screen coordinates are used because the splitter itself moves as the drag realigns it, which
    // would shift positions taken relative to the widget.
    startPos_ = horizontal ? static_cast<int>(e->globalPosition().x()) : static_cast<int>(e->globalPosition().y());
    startSize_ = horizontal ? n->Width() : n->Height();
}

void TSplitter::HandleMouseMove(QMouseEvent* e)
{
    TControl::HandleMouseMove(e);
    TControl* n = Neighbour();
    // The neighbour is looked up again on every move; when none touches, the move does nothing but
    // dragging_ stays set.
    if (!dragging_ || !n) return;
    const bool horizontal = Align == alLeft || Align == alRight;
    const int pos = horizontal ? static_cast<int>(e->globalPosition().x()) : static_cast<int>(e->globalPosition().y());
    int delta = pos - startPos_;
    // For alRight and alBottom the neighbour lies past the splitter, so moving toward it shrinks
    // it: start size 200 and 30 px to the right gives 170. The size never goes below minSize_ and
    // has no upper bound.
    if (Align == alRight || Align == alBottom) delta = -delta;
    const int size = std::max(minSize_, startSize_ + delta);
    if (horizontal) n->Width = size;
    else n->Height = size;
    // Realigning moves the splitter and the other aligned controls to follow the new size.
    if (TWinControl* p = Parent) p->Realign();
}

void TSplitter::HandleMouseUp(QMouseEvent* e)
{
    TControl::HandleMouseUp(e);
    // OnMoved fires once per drag, on release, and only if a drag started.
    if (dragging_) {
        dragging_ = false;
        Fire(OnMoved, this);
    }
}

}  // namespace vcl
