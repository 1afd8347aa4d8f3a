#include "platform/win32/ButtonPeer.h"

#include "platform/Forms.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"

namespace {

// The form's default button looks so while no other button has the focus; a focused button
// looks as the one that Enter clicks.
bool IsDefault(const TButton& button) {
  const TForm* form = button.ParentForm();
  return form && form->DefaultButton == &button;
}

}  // namespace

Win32ButtonPeer::Win32ButtonPeer(Win32Context& context, TButton& button)
    : WindowPeer<ButtonPeer>(context, button), button_(button) {
  CreateChild(L"BUTTON", Widen(button.Caption()),
              RestingStyle() | WS_GROUP | (button.TabOrder() >= 0 ? WS_TABSTOP : 0));
}

DWORD Win32ButtonPeer::RestingStyle() const {
  return IsDefault(button_) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void Win32ButtonPeer::Command(WORD code) {
  if (code == BN_CLICKED && !IsMirroring()) button_.UserClick();
}

LRESULT Win32ButtonPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallDefault(message, wParam, lParam);
  if (message == WM_SETFOCUS) SendMessageW(Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  if (message == WM_KILLFOCUS) SendMessageW(Handle(), BM_SETSTYLE, RestingStyle(), TRUE);
  return result;
}

const Win32PeerKind<TButton> kButtonPeers([](Win32Backend& backend,
                                             TButton& button) -> std::unique_ptr<ButtonPeer> {
  return std::make_unique<Win32ButtonPeer>(backend.Context(), button);
});
