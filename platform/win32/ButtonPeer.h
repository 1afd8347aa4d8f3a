#pragma once
// A push button on the system's BUTTON class.

#include "platform/StdCtrls.h"
#include "platform/win32/Win32Window.h"

// A push button. While it has the focus it is the default button, so that Enter clicks it
// (the dialog keys send Enter to the focused default button); Space clicks it anyway. The
// form's DefaultButton looks so at rest too.
class Win32ButtonPeer : public WindowPeer<ButtonPeer> {
 public:
  Win32ButtonPeer(Win32Context& context, TButton& button);

  void Command(WORD code) override;

 private:
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
  DWORD RestingStyle() const;

  TButton& button_;
};
