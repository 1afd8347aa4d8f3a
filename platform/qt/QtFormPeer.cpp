// A form: a top-level window of a fixed client size at its designed screen position. The main
// form's later forms are its dialogs (they stay above it). The close box, the system menu and
// Alt+F4 ask the form to close; the form decides what happens.
//
// On its first showing the window links its controls' widgets into one Tab chain in the
// forms' Tab order and gives the focus to the first control that Tab visits. A form shown
// modally blocks the other windows while it is up.
//
// When the desktop changes the application's palette (a dark colour scheme chosen, or the
// light one back), every control of the form takes its system colours anew, and with them the
// text colours that stay readable on them.

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/Forms.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

class FormWindow : public QWidget {
 public:
  FormWindow(std::function<void()> onClose, QWidget* owner, Qt::WindowFlags flags)
      : QWidget(owner, flags), onClose_(std::move(onClose)) {}

  std::function<void()> OnPaletteChange;
  std::function<void()> OnEscape;
  std::function<void()> OnEnter;
  std::function<void(QSize)> OnResize;

 protected:
  // Esc and Enter reach the window when the focused control has no use for them.
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && OnEscape) {
      OnEscape();
      return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && modifiers == Qt::NoModifier && OnEnter) {
      OnEnter();
      return;
    }
    QWidget::keyPressEvent(event);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (OnResize) OnResize(event->size());
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    onClose_();
  }

  // Qt tells windows, not their children, that the application's palette changed.
  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange && OnPaletteChange) OnPaletteChange();
    return handled;
  }

 private:
  std::function<void()> onClose_;
};

// Every peer applies its control's font and colours again on FontChanged.
void RefreshLooks(const TWinControl& parent) {
  for (const TControl* child : parent.Controls()) {
    if (ControlPeer* peer = child->Peer()) peer->FontChanged();
    if (const auto* container = dynamic_cast<const TWinControl*>(child)) RefreshLooks(*container);
  }
}

Qt::WindowFlags TitleBarOf(const TForm& form, bool dialog) {
  Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  if (form.MinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  if (form.MaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The widget that the form belongs to: its PopupParent's, or for later forms the main form's.
QWidget* OwnerWindow(const TForm& form) {
  if (form.PopupParent) return QtWidgetOf(form.PopupParent);
  const TForm* main = Application ? Application->MainForm : nullptr;
  return main && main != &form ? QtWidgetOf(main) : nullptr;
}

// Every control that can take the focus by Tab, depth first in Tab order, with all radio
// buttons of a group (the unchecked ones are skipped by their focus policy).
void CollectTabChain(const TWinControl& parent, std::vector<QWidget*>& chain) {
  for (const TControl* child : parent.ChildrenInTabOrder()) {
    if (const auto* container = dynamic_cast<const TWinControl*>(child)) {
      CollectTabChain(*container, chain);
    } else if (child->TabOrder() >= 0) {
      if (QWidget* widget = QtWidgetOf(child)) chain.push_back(widget);
    }
  }
}

class QtFormPeer : public QtWidgetPeer<FormPeer, FormWindow> {
 public:
  explicit QtFormPeer(TForm& form)
      : QtWidgetPeer(form,
                     new FormWindow([&form] { form.UserClose(); }, OwnerWindow(form),
                                    TitleBarOf(form, OwnerWindow(form) != nullptr)),
                     QPalette::Window),
        form_(form) {
    widget_->setAutoFillBackground(true);
    widget_->OnPaletteChange = [this] {
      FontChanged();
      RefreshLooks(form_);
    };
    widget_->OnEscape = [&form] { form.UserCancel(); };
    widget_->OnEnter = [&form] { form.UserDefault(); };
    if (form.Resizable) {
      widget_->OnResize = [&form](QSize size) { form.UserResize(size.width(), size.height()); };
    }
    TextChanged();
    BoundsChanged();
  }

  void TextChanged() override { widget_->setWindowTitle(ToQt(form_.Caption())); }

  void BoundsChanged() override {
    widget_->move(form_.Left(), form_.Top());
    if (form_.Resizable) {
      if (widget_->minimumWidth() == 0) widget_->setMinimumSize(form_.Width(), form_.Height());
      widget_->resize(form_.Width(), form_.Height());
    } else {
      widget_->setFixedSize(form_.Width(), form_.Height());
    }
  }

  void VisibleChanged() override {
    if (!form_.Visible()) {
      widget_->hide();
      widget_->setWindowModality(Qt::NonModal);
      return;
    }
    if (!shownBefore_) PrepareFirstShowing();
    widget_->setWindowModality(form_.IsModal() ? Qt::ApplicationModal : Qt::NonModal);
    widget_->show();
    BringToFront();
    if (form_.ActiveControl && form_.ActiveControl->IsTabStop()) {
      if (QWidget* active = QtWidgetOf(form_.ActiveControl)) active->setFocus(Qt::OtherFocusReason);
    }
  }

  void BringToFront() override {
    widget_->raise();
    widget_->activateWindow();
  }

 private:
  void PrepareFirstShowing() {
    shownBefore_ = true;
    std::vector<QWidget*> chain;
    CollectTabChain(form_, chain);
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    const auto cycle = form_.TabCycle();
    if (!cycle.empty()) {
      if (QWidget* first = QtWidgetOf(cycle.front())) first->setFocus(Qt::OtherFocusReason);
    }
  }

  TForm& form_;
  bool shownBefore_ = false;
};

}  // namespace

const QtPeerKind<TForm> kFormPeers([](QtBackend&, TForm& form) -> std::unique_ptr<FormPeer> {
  return std::make_unique<QtFormPeer>(form);
});
