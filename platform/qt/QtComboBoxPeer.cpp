// A drop-down list. The widget finds items by typing and moves with the arrow keys itself; the
// item that the user lands on (activated, which Qt emits for the user's choices only) is
// reported to the control, which decides what is chosen.

#include <QComboBox>
#include <QSignalBlocker>

#include "platform/StdCtrls.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

class QtComboBoxPeer : public QtWidgetPeer<ListBoxPeer, QComboBox> {
 public:
  explicit QtComboBoxPeer(TComboBox& box)
      : QtWidgetPeer(box, new QComboBox(ParentWidget(box)), QPalette::Button), box_(box) {
    widget_->setEditable(false);
    widget_->setMaxVisibleItems(box.DropDownCount);
    // The size adjust policy stays Qt's own: setting one makes the open list's widgets at once,
    // before the first paint. The control places the box itself, and the open list is as wide
    // as its items whatever the policy.
    widget_->setFocusPolicy(box.TabOrder() >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    ItemsChanged();
    QObject::connect(widget_, &QComboBox::activated, widget_, [this](int index) {
      box_.UserSelect(index);
      ItemIndexChanged();  // the control may have kept another choice
    });
    Place();
  }

  void ItemsChanged() override {
    const QSignalBlocker blocker(widget_);
    widget_->clear();
    const TStrings& items = box_.Items();
    for (int i = 0; i < items.Count(); ++i) widget_->addItem(ToQtShown(items[i]));
    ItemIndexChanged();
  }

  void ItemIndexChanged() override {
    const QSignalBlocker blocker(widget_);
    widget_->setCurrentIndex(box_.ItemIndex());
  }

 private:
  TComboBox& box_;
};

}  // namespace

const QtPeerKind<TComboBox> kComboBoxPeers([](QtBackend&,
                                              TComboBox& box) -> std::unique_ptr<ListBoxPeer> {
  return std::make_unique<QtComboBoxPeer>(box);
});
