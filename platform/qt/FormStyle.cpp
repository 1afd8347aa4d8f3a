#include "platform/qt/FormStyle.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "platform/qt/QtLook.h"

namespace {

class FormStyle : public QProxyStyle {
 public:
  FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
        return 13;
      case PM_RadioButtonLabelSpacing:
      case PM_CheckBoxLabelSpacing:
        return 4;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  // Fusion marks the focus of edits by their frame but leaves lists and memos as they are; a
  // list or memo that has the focus gets its frame in the highlight colour too.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool scrollArea = qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
    if (element == PE_Frame && scrollArea && (option->state & State_HasFocus)) {
      painter->save();
      painter->setPen(option->palette.color(QPalette::Highlight));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
      painter->restore();
    } else if (IsHighContrast(option->palette)) {
      DrawHighContrastOutline(element, option, painter, scrollArea);
    }
  }

  // A drop-down's edge, as an edit's, in the text colour under high contrast.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && IsHighContrast(option->palette))
      DrawHighContrastOutline(PE_FrameLineEdit, option, painter, false);
  }

 private:
  // Fusion draws the edges of edits, lists, memos, drop-downs, check boxes and radio circles a
  // shade darker than the window: in a black high-contrast scheme they vanish. There they are
  // drawn in the text colour.
  static void DrawHighContrastOutline(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, bool scrollArea) {
    const bool frame = element == PE_FrameLineEdit || element == PE_IndicatorCheckBox ||
                       (element == PE_Frame && scrollArea);
    const bool radioCircle = element == PE_IndicatorRadioButton;
    if (!frame && !radioCircle) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, radioCircle);
    painter->setPen(option->palette.color(QPalette::WindowText));
    painter->setBrush(Qt::NoBrush);
    const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (frame) painter->drawRect(edge);
    if (radioCircle) painter->drawEllipse(edge);
    painter->restore();
  }
};

}  // namespace

QStyle* CreateFormStyle() {
  return new FormStyle();
}
