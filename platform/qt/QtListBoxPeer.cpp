// A single-selection list. The control owns the selection: a mouse click is reported as a click
// on its item (also on the selected one), the arrow keys and typed characters go to the
// control's key rules (typed ones with the key event's time), and any other key that moves the
// selection (Home, End, Page Up/Down) reports the item it moved to.
//
// The widget holds no items: a model over the control's items gives each row's text when the
// view asks for it, which is for the rows it shows, and a change of the items is one reset,
// after which the view goes over no row (its rows are placed by their number).

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

#include "platform/StdCtrls.h"
#include "platform/qt/FixedRowListView.h"
#include "platform/qt/QtPeers.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

// A key that only changes what the next key types (Shift for a capital letter).
bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_AltGr || key == Qt::Key_Meta || key == Qt::Key_CapsLock;
}

// The character that a key press types, none for a key that types none or a shortcut.
std::optional<char> TypedCharacter(const QKeyEvent& event) {
  const Qt::KeyboardModifiers shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  const QString text = event.text();
  if ((event.modifiers() & shortcut) || text.size() != 1 || !text[0].isPrint()) return std::nullopt;
  return FromQt(text)[0];
}

// Every row is the list's item height tall.
class FixedRowHeight : public QStyledItemDelegate {
 public:
  FixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

// The control's items as rows, each converted when it is asked for.
class ItemsModel : public QAbstractListModel {
 public:
  ItemsModel(const TListBox& list, QObject* parent) : QAbstractListModel(parent), list_(list) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : list_.Items().Count();
  }

  // An index is made without asking for the row count again.
  QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override {
    if (row < 0 || column != 0 || parent.isValid() || row >= list_.Items().Count()) return {};
    return createIndex(row, 0);
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= list_.Items().Count())
      return {};
    return ToQtShown(list_.Items()[index.row()], list_.Font());
  }

  // The items changed: every row is asked for again.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const TListBox& list_;
};

class ListWidget : public FixedRowListView {
 public:
  ListWidget(TListBox& list, QWidget* parent)
      : FixedRowListView(list.ItemHeight, parent), list_(list), model_(new ItemsModel(list, this)) {
    setModel(model_);
  }

  void ShowItems() {
    const QSignalBlocker blocker(this);
    model_->Reset();
  }

  // Shows the control's selection.
  void ShowItemIndex() {
    const QSignalBlocker blocker(this);
    if (list_.ItemIndex() < 0) {
      setCurrentIndex({});
      clearSelection();
    } else {
      setCurrentIndex(model_->index(list_.ItemIndex()));
    }
  }

 protected:
  // Screen readers hear of the selection only from a list that shows (of the current item only
  // from a list that has the keyboard focus): the view tells them of every change, also of
  // those that the program makes in a hidden list while the user types elsewhere.
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
    if (isVisible()) return FixedRowListView::selectionChanged(selected, deselected);
    QAbstractItemView::selectionChanged(selected, deselected);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (IsModifierKey(event->key())) return QListView::keyPressEvent(event);
    if (const auto typed = TypedCharacter(*event)) {
      // Instead of the widget's own keyboard search.
      list_.UserTypeCharacter(*typed, static_cast<uint32_t>(event->timestamp()));
      event->accept();
      return;
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
      list_.UserArrowKey(event->key() == Qt::Key_Down);
      event->accept();
      return;
    }
    list_.UserOtherKey();
    QListView::keyPressEvent(event);
    ReportMovedSelection([this](int row) { list_.UserKeySelect(row); });
  }

  // Only the left button selects, as in the system's list box.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) QListView::mousePressEvent(event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    QListView::mouseReleaseEvent(event);  // emits clicked() for a click on an item
    // A press dragged onto another item selects that one.
    ReportMovedSelection([this](int row) { list_.UserClick(row); });
  }

 private:
  int SelectedRow() const {
    const auto rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
  }

  // Qt moved its selection on its own: the control hears of it, or the widget goes back to
  // the control's selection (a click beside the items clears nothing).
  void ReportMovedSelection(const std::function<void(int row)>& report) {
    const int row = SelectedRow();
    if (row == list_.ItemIndex()) return;
    if (row >= 0) report(row);
    ShowItemIndex();
  }

  TListBox& list_;
  ItemsModel* model_;
};

class QtListBoxPeer : public QtWidgetPeer<ListBoxPeer, ListWidget> {
 public:
  explicit QtListBoxPeer(TListBox& list)
      : QtWidgetPeer(list, new ListWidget(list, ParentWidget(list)), QPalette::Base), list_(list) {
    widget_->setSelectionMode(QAbstractItemView::SingleSelection);
    widget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget_->setItemDelegate(new FixedRowHeight(list.ItemHeight, widget_));
    widget_->setFocusPolicy(list.TabOrder() >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    ItemsChanged();
    QObject::connect(widget_, &QListView::clicked, widget_,
                     [this](const QModelIndex& index) { list_.UserClick(index.row()); });
    Place();
  }

  void ItemsChanged() override {
    widget_->ShowItems();
    widget_->ShowItemIndex();
  }

  void ItemIndexChanged() override { widget_->ShowItemIndex(); }

 private:
  TListBox& list_;
};

}  // namespace

const QtPeerKind<TListBox> kListBoxPeers([](QtBackend&,
                                            TListBox& list) -> std::unique_ptr<ListBoxPeer> {
  return std::make_unique<QtListBoxPeer>(list);
});
