#pragma once
// The group box: the system's BUTTON of the group box style. It passes its children's
// notifications on to the children's peers, and the dialog keys walk into it.

#include "platform/StdCtrls.h"
#include "platform/win32/Win32Window.h"

class Win32GroupBoxPeer : public WindowPeer<GroupBoxPeer> {
 public:
  Win32GroupBoxPeer(Win32Context& context, TGroupBox& box);

 private:
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
};
