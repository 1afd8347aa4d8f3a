#include "platform/qt/QtAccessibleContainers.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "platform/AccessibleNames.h"
#include "platform/Forms.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWidgetPeer.h"

namespace {

const char kControlProperty[] = "passungenControl";

const TControl* ControlOf(const QObject& object) {
  return static_cast<const TControl*>(object.property(kControlProperty).value<void*>());
}

QAccessible::Role RoleOf(const TWinControl& container) {
  if (const auto* form = dynamic_cast<const TForm*>(&container)) {
    const bool main = Application && Application->MainForm == form;
    return main ? QAccessible::Window : QAccessible::Dialog;
  }
  return QAccessible::Grouping;
}

// Two controls stand on one line when their heights overlap by more than half the smaller.
bool OnOneLine(const TControl& a, const TControl& b) {
  const int overlap =
      std::min(a.Top() + a.Height(), b.Top() + b.Height()) - std::max(a.Top(), b.Top());
  return 2 * overlap > std::min(a.Height(), b.Height());
}

// The controls grouped into lines, from the top: each on the line of the one above it when
// the two stand side by side.
std::vector<std::vector<const TControl*>> Lines(std::vector<const TControl*> controls) {
  std::stable_sort(controls.begin(), controls.end(),
                   [](const TControl* a, const TControl* b) { return a->Top() < b->Top(); });
  std::vector<std::vector<const TControl*>> lines;
  for (const TControl* control : controls) {
    if (lines.empty() || !OnOneLine(*lines.back().back(), *control)) lines.emplace_back();
    lines.back().push_back(control);
  }
  return lines;
}

class AccessibleContainer : public QAccessibleWidget {
 public:
  AccessibleContainer(QWidget* widget, const TWinControl& container)
      : QAccessibleWidget(widget, RoleOf(container)), container_(container) {}

  // The caption shown keeps its blanks; the name goes without them.
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return AccessibleNameShown(container_);
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QWidget*> children = Children();
    const auto found =
        std::find(children.begin(), children.end(), child ? child->object() : nullptr);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
  }

 private:
  // The controls that Tab visits in its order, then the others as they are read: line by line
  // from the top, each line from the left.
  std::vector<const TControl*> ControlsInReadingOrder() const {
    std::vector<const TControl*> controls, others;
    for (const TControl* control : container_.ChildrenInTabOrder()) {
      (control->TabOrder() >= 0 ? controls : others).push_back(control);
    }
    for (auto& line : Lines(others)) {
      std::stable_sort(line.begin(), line.end(),
                       [](const TControl* a, const TControl* b) { return a->Left() < b->Left(); });
      controls.insert(controls.end(), line.begin(), line.end());
    }
    return controls;
  }

  std::vector<QWidget*> Children() const {
    const auto captions = widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    std::vector<QWidget*> children;
    for (const TControl* control : ControlsInReadingOrder()) {
      QWidget* child = QtWidgetOf(control);
      // A label that names a control stands before it already.
      if (!child || !control->Visible() ||
          std::find(children.begin(), children.end(), child) != children.end())
        continue;
      for (QLabel* caption : captions) {
        if (caption->buddy() == child && !caption->isHidden()) children.push_back(caption);
      }
      children.push_back(child);
    }
    return children;
  }

  const TWinControl& container_;
};

QAccessibleInterface* ContainerFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  const auto* container = widget ? dynamic_cast<const TWinControl*>(ControlOf(*widget)) : nullptr;
  return container ? new AccessibleContainer(widget, *container) : nullptr;
}

}  // namespace

void NoteControlOfWidget(QWidget& widget, const TControl& control) {
  widget.setProperty(kControlProperty,
                     QVariant::fromValue(static_cast<void*>(const_cast<TControl*>(&control))));
}

void InstallAccessibleContainers() {
  [[maybe_unused]] static const bool installed =
      (QAccessible::installFactory(ContainerFactory), true);
}
