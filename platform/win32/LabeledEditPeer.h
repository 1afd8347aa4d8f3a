#pragma once
// The labelled edit: a single-line EDIT with its caption, a STATIC, above it. It is a Unicode
// window that shows code page 1252 text.

#include "platform/ExtCtrls.h"
#include "platform/win32/Win32Window.h"

class Win32LabeledEditPeer : public WindowPeer<EditPeer> {
 public:
  Win32LabeledEditPeer(Win32Context& context, TLabeledEdit& edit);
  ~Win32LabeledEditPeer() override;

  HWND CaptionHandle() const { return caption_; }

  void SelectionChanged() override;
  void Command(WORD code) override;
  HBRUSH PaintColors(HDC dc, HWND window) override;
  void PlaceAfter(HWND& previous) override;

 protected:
  void ApplyBounds() override;
  void ApplyVisible() override;
  void ApplyText() override;
  void ApplyFont() override;

 private:
  // The caption's text in its font.
  SIZE CaptionExtent() const;
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
  void ReportSelection();

  TLabeledEdit& edit_;
  HWND caption_ = nullptr;
};
