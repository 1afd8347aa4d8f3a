#include "platform/qt/QtWidgetPeer.h"

QWidget* QtWidgetOf(const TControl* control) {
  if (!control) return nullptr;
  const auto* holder = dynamic_cast<const QtWidgetHolder*>(control->Peer());
  return holder ? holder->Widget() : nullptr;
}

QString AccessibleNameShown(const TControl& control) {
  const std::string_view name = AccessibleNameOf(control);
  return NameMarksAccelerator(control) ? ToQtShown(WithoutAcceleratorMark(name)) : ToQtShown(name);
}
