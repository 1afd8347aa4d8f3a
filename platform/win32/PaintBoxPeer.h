#pragma once
// A paint box: a window of the program's own class whose WM_PAINT lets the control draw on a
// canvas over GDI, into a bitmap first so that a repaint does not flicker. The canvas takes
// the layout's pixels and draws them at the density of the form's screen. Screen readers meet
// it as a picture with its name and, as its description, what the drawing shows.

#include <string>

#include "platform/ExtCtrls.h"
#include "platform/win32/Win32Window.h"

class Win32PaintBoxPeer : public WindowPeer<PaintBoxPeer> {
 public:
  Win32PaintBoxPeer(Win32Context& context, TPaintBox& box);

  void Invalidate() override;
  // A picture (ROLE_SYSTEM_GRAPHIC) with its name and, as its description, what it shows.
  AccessibleAnswers Accessible() const override;

 protected:
  void ApplyBounds() override;

 private:
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();

  TPaintBox& box_;
  std::string description_;  // as last told
};
