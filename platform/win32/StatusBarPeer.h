#pragma once
// The status bar: the common controls' one, in simple mode.

#include "platform/ComCtrls.h"
#include "platform/win32/Win32Window.h"

class Win32StatusBarPeer : public WindowPeer<StatusBarPeer> {
 public:
  Win32StatusBarPeer(Win32Context& context, TStatusBar& bar);

 protected:
  void ApplyText() override;

 private:
  TStatusBar& bar_;
};
