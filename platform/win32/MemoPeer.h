#pragma once
// The memo: a multi-line EDIT, a Unicode window. In the code page 437 font it shows its bytes
// as those glyphs, otherwise as code page 1252 text (or as UTF-8 where its lines are). A font
// whose face is still to be chosen among the system's (a stand-in for "Terminal" or "Courier
// New") waits for the first idle moment, unless the memo is to paint text before.

#include "platform/StdCtrls.h"
#include "platform/win32/Win32Window.h"

class Win32MemoPeer : public WindowPeer<MemoPeer> {
 public:
  Win32MemoPeer(Win32Context& context, TMemo& memo);
  ~Win32MemoPeer() override;

  void LinesChanged() override;

 protected:
  void FontChanged() override;
  void ApplyBounds() override;
  void ApplyFont() override;

  HBRUSH PaintColors(HDC dc, HWND window) override;

 private:
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
  void UseWholeHeight();
  void TakeFont();

  TMemo& memo_;
  bool fontWaits_ = false;
};
