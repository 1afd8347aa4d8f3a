#include "platform/AccessibleNames.h"

#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"

namespace {

std::string_view WithoutSurroundingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool CaptionIsContent(const TControl& control) {
  return dynamic_cast<const TListBox*>(&control) || dynamic_cast<const TMemo*>(&control) ||
         dynamic_cast<const TStatusBar*>(&control) || dynamic_cast<const TImage*>(&control);
}

// The caption of the nearest group box around the control that has one.
std::string_view EnclosingGroupCaption(const TControl& control) {
  for (const TControl* parent = control.Parent(); parent; parent = parent->Parent()) {
    if (!dynamic_cast<const TGroupBox*>(parent)) continue;
    const std::string_view caption = WithoutSurroundingBlanks(parent->Caption());
    if (!caption.empty()) return caption;
  }
  return {};
}

}  // namespace

std::string_view AccessibleNameOf(const TControl& control) {
  if (!control.AccessibleName.empty()) return control.AccessibleName;
  if (const auto* edit = dynamic_cast<const TLabeledEdit*>(&control)) {
    return WithoutSurroundingBlanks(edit->LabelCaption);
  }
  if (CaptionIsContent(control)) return EnclosingGroupCaption(control);
  return WithoutSurroundingBlanks(control.Caption());
}

bool NameMarksAccelerator(const TControl& control) {
  if (!control.AccessibleName.empty()) return false;
  if (const auto* label = dynamic_cast<const TLabel*>(&control))
    return label->FocusControl != nullptr;
  return dynamic_cast<const TButton*>(&control) || dynamic_cast<const TCheckBox*>(&control) ||
         dynamic_cast<const TRadioButton*>(&control) || dynamic_cast<const TGroupBox*>(&control);
}

std::string WithoutAcceleratorMark(std::string_view caption) {
  std::string read;
  read.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    read += caption[i];
  }
  return read;
}
