#pragma once
// The part that every Qt peer shares: it owns one widget, places it as the control says and
// mirrors the control's visibility, font and colours, and its name for screen readers.

#include <QPointer>
#include <QWidget>

#include "platform/AccessibleNames.h"
#include "platform/Controls.h"
#include "platform/qt/QtAccessibleContainers.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/QtText.h"

// What the peers of child controls need from their parent's peer.
class QtWidgetHolder {
 public:
  virtual ~QtWidgetHolder() = default;
  virtual QWidget* Widget() const = 0;
};

// The widget of a control whose peer exists, or nullptr.
QWidget* QtWidgetOf(const TControl* control);

// The control's name for screen readers (AccessibleNameOf) as Qt is given it: as far as it is
// shown, and without a caption's accelerator mark.
QString AccessibleNameShown(const TControl& control);

template <class PeerInterface, class W>
class QtWidgetPeer : public PeerInterface, public QtWidgetHolder {
 public:
  // Creates the widget inside the parent control's widget, hidden until it is placed; without
  // fontNow the peer gives the widget its font itself.
  QtWidgetPeer(TControl& control, W* widget, QPalette::ColorRole background, bool fontNow = true)
      : control_(control), widget_(widget), background_(background) {
    NoteControlOfWidget(*widget_, control);
    widget_->setObjectName(QString::fromStdString(control.Name()));
    ApplyLook(*widget_, control_, background_, fontNow);
  }
  ~QtWidgetPeer() override { delete widget_.data(); }  // may be gone with its parent already

  QWidget* Widget() const override { return widget_; }

  void BoundsChanged() override {
    widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
  }
  void VisibleChanged() override { widget_->setVisible(control_.Visible()); }
  void FontChanged() override { ApplyLook(*widget_, control_, background_); }
  void EnabledChanged() override { widget_->setEnabled(control_.Enabled()); }
  void SetFocus() override { widget_->setFocus(Qt::OtherFocusReason); }
  void AccessibleNameChanged() override { ShowAccessibleName(); }

 protected:
  // The creation's last step: the widget takes the control's place, visibility and name.
  void Place() {
    BoundsChanged();
    VisibleChanged();
    if (!control_.Enabled()) widget_->setEnabled(false);
    ShowAccessibleName();
  }
  // Again whenever the caption changes: most controls are named by it.
  void ShowAccessibleName() { widget_->setAccessibleName(AccessibleNameShown(control_)); }
  static QWidget* ParentWidget(const TControl& control) { return QtWidgetOf(control.Parent()); }

  TControl& control_;
  QPointer<W> widget_;

 private:
  QPalette::ColorRole background_;
};
