#pragma once
// The panel: a window of the program's own class with a raised or sunken bevel. It passes its
// children's notifications on to the children's peers, and the dialog keys walk into it.

#include "platform/ExtCtrls.h"
#include "platform/win32/Win32Window.h"

class Win32PanelPeer : public WindowPeer<PanelPeer> {
 public:
  Win32PanelPeer(Win32Context& context, TPanel& panel);

 private:
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();

  TPanel& panel_;
};
