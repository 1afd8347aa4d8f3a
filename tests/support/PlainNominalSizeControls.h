#pragma once
// The main window's values for the nominal size entry as plain data. Like the real edit, a
// write of a changed text runs the entry again at once, and an error that ends that nested run
// is shown (recorded here) before the write returns.

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "lookup/NominalSizeEntry.h"

class PlainNominalSizeControls : public NominalSizeControls {
 public:
  std::string text;
  size_t caret = 0;
  std::string status;
  std::vector<std::string> sizeRanges;
  int selected = -1;
  std::string label;
  int renders = 0;
  std::vector<std::string> shownErrors;  // in UTF-8

  // A change of the text, by the user or by a write: the edit's change handler runs the entry.
  void Change(const std::string& newText) { SetText(newText); }

  std::string Text() const override { return text; }
  void SetText(const std::string& newText) override {
    if (newText == text) return;
    text = newText;
    caret = 0;
    try {
      RunNominalSizeEntry(*this);
    } catch (const Exception& e) {
      shownErrors.push_back(ToUtf8(e.Message));
    }
  }
  void PutCaretAtEnd() override { caret = text.size(); }
  void SetStatusText(const std::string& newStatus) override { status = newStatus; }
  int SizeRangeCount() const override { return static_cast<int>(sizeRanges.size()); }
  std::string_view SizeRange(int index) const override {
    if (index < 0 || index >= SizeRangeCount()) throw EListError(index);
    return sizeRanges[static_cast<size_t>(index)];
  }
  void SelectSizeRange(int index) override { selected = index; }
  void SetSizeRangeLabel(std::string_view newLabel) override { label = newLabel; }
  void RenderTable() override { ++renders; }
};
