#include "platform/qt/QtAccessibleLists.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

#include "platform/qt/FixedRowListView.h"

namespace {

// Qt's own interface of the list, asked for by its id on each call: the cache of interfaces
// holds it and deletes it with the list's widget, and answers nothing once it is gone.
class LabelledList : public QAccessibleInterface {
 public:
  explicit LabelledList(QAccessibleInterface* qtList)
      : qtList_(QAccessible::uniqueId(qtList)), view_(qobject_cast<QWidget*>(qtList->object())) {}
  ~LabelledList() override {
    if (QAccessible::accessibleInterface(qtList_)) QAccessible::deleteAccessibleInterface(qtList_);
  }
  LabelledList(const LabelledList&) = delete;
  LabelledList& operator=(const LabelledList&) = delete;

  // The labels whose buddy the list is, as Qt finds those of its other widgets.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    if (QAccessibleInterface* list = QtList()) found = list->relations(match);
    if (!(match & QAccessible::Label) || !view_ || !view_->parentWidget()) return found;
    for (QLabel* label : view_->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (label->buddy() != view_) continue;
      if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(label))
        found.append({named, QAccessible::Label});
    }
    return found;
  }

  bool isValid() const override { return QtList() && QtList()->isValid(); }
  QObject* object() const override { return view_; }
  QWindow* window() const override { return QtList() ? QtList()->window() : nullptr; }
  QAccessibleInterface* focusChild() const override {
    return QtList() ? QtList()->focusChild() : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return QtList() ? QtList()->childAt(x, y) : nullptr;
  }
  QAccessibleInterface* parent() const override { return QtList() ? QtList()->parent() : nullptr; }
  QAccessibleInterface* child(int index) const override {
    return QtList() ? QtList()->child(index) : nullptr;
  }
  int childCount() const override { return QtList() ? QtList()->childCount() : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return QtList() ? QtList()->indexOfChild(child) : -1;
  }
  QString text(QAccessible::Text t) const override {
    return QtList() ? QtList()->text(t) : QString();
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (QtList()) QtList()->setText(t, text);
  }
  QRect rect() const override { return QtList() ? QtList()->rect() : QRect(); }
  QAccessible::Role role() const override {
    return QtList() ? QtList()->role() : QAccessible::List;
  }
  QAccessible::State state() const override {
    return QtList() ? QtList()->state() : QAccessible::State();
  }
  QColor foregroundColor() const override {
    return QtList() ? QtList()->foregroundColor() : QColor();
  }
  QColor backgroundColor() const override {
    return QtList() ? QtList()->backgroundColor() : QColor();
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return QtList() ? QtList()->interface_cast(type) : nullptr;
  }
  void virtual_hook(int id, void* data) override {
    if (QtList()) QtList()->virtual_hook(id, data);
  }

 private:
  QAccessibleInterface* QtList() const { return QAccessible::accessibleInterface(qtList_); }

  QAccessible::Id qtList_;
  QWidget* view_;
};

QAccessibleInterface* ListFactory(const QString&, QObject* object) {
  static bool askingQt = false;  // Qt's own interface is asked for through this factory too
  if (askingQt || !dynamic_cast<FixedRowListView*>(object)) return nullptr;
  askingQt = true;
  QAccessibleInterface* qtList = QAccessible::queryAccessibleInterface(object);
  askingQt = false;
  return qtList ? new LabelledList(qtList) : nullptr;
}

}  // namespace

void InstallAccessibleLists() {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(ListFactory), true);
}
