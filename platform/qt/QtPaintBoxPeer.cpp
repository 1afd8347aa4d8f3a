// A paint box: a widget whose paint events let the control draw on a canvas over QPainter. The
// canvas's coordinates are the layout's pixels, which Qt scales with the screen as it does the
// forms. Screen readers meet it as a picture with its name and, as its description, what it
// shows in words.

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "platform/ExtCtrls.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

class QtCanvas : public TCanvas {
 public:
  explicit QtCanvas(QPainter& painter) : painter_(painter) {}

  void FillRect(const TRect& rect, TColor color) override {
    painter_.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), ToQtColor(color));
  }
  void FrameRect(const TRect& rect, TColor color, int width) override {
    const QColor shown = ToQtColor(color);
    QRect inner(rect.Left, rect.Top, rect.Width(), rect.Height());
    for (int i = 0; i < width && inner.width() > 0 && inner.height() > 0; ++i) {
      painter_.fillRect(inner.left(), inner.top(), inner.width(), 1, shown);
      painter_.fillRect(inner.left(), inner.bottom(), inner.width(), 1, shown);
      painter_.fillRect(inner.left(), inner.top(), 1, inner.height(), shown);
      painter_.fillRect(inner.right(), inner.top(), 1, inner.height(), shown);
      inner.adjust(1, 1, -1, -1);
    }
  }
  void Line(int x1, int y1, int x2, int y2, TColor color, int width) override {
    painter_.setPen(QPen(ToQtColor(color), width, Qt::SolidLine, Qt::FlatCap));
    painter_.drawLine(x1, y1, x2, y2);
  }
  void Text(int x, int y, const std::string& text, const TFont& font) override {
    const QFont shown = ToQtFont(font);
    painter_.setFont(shown);
    painter_.setPen(ToQtColor(font.Color));
    painter_.drawText(x, y + QFontMetrics(shown).ascent(), ToQt(text, font));
  }
  TextExtent MeasureText(const TFont& font, const std::string& text) override {
    const QSize size = QFontMetrics(ToQtFont(font)).size(Qt::TextSingleLine, ToQt(text, font));
    return {size.width(), size.height()};
  }

 private:
  QPainter& painter_;
};

class PaintSurface : public QWidget {
 public:
  PaintSurface(TPaintBox& box, QWidget* parent) : QWidget(parent), box_(box) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QtCanvas canvas(painter);
    box_.Paint(canvas);
  }

 private:
  TPaintBox& box_;
};

QAccessibleInterface* PictureFactory(const QString&, QObject* object) {
  auto* surface = dynamic_cast<PaintSurface*>(object);
  return surface ? new QAccessibleWidget(surface, QAccessible::Graphic) : nullptr;
}

class QtPaintBoxPeer : public QtWidgetPeer<PaintBoxPeer, PaintSurface> {
 public:
  explicit QtPaintBoxPeer(TPaintBox& box)
      : QtWidgetPeer(box, new PaintSurface(box, ParentWidget(box)), QPalette::Base), box_(box) {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(PictureFactory), true);
    widget_->setFocusPolicy(Qt::NoFocus);
    ShowDescription();
    Place();
  }

  void Invalidate() override {
    ShowDescription();
    widget_->update();
  }
  void BoundsChanged() override {
    QtWidgetPeer::BoundsChanged();
    widget_->update();
  }

 private:
  void ShowDescription() { widget_->setAccessibleDescription(ToQt(box_.PictureDescription())); }

  TPaintBox& box_;
};

}  // namespace

const QtPeerKind<TPaintBox> kPaintBoxPeers([](QtBackend&,
                                              TPaintBox& box) -> std::unique_ptr<PaintBoxPeer> {
  return std::make_unique<QtPaintBoxPeer>(box);
});
