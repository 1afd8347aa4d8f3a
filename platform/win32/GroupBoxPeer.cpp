#include "platform/win32/GroupBoxPeer.h"

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Context.h"

Win32GroupBoxPeer::Win32GroupBoxPeer(Win32Context& context, TGroupBox& box)
    : WindowPeer<GroupBoxPeer>(context, box) {
  CreateChild(L"BUTTON", Widen(box.Caption()), BS_GROUPBOX | WS_GROUP | WS_CLIPCHILDREN,
              WS_EX_CONTROLPARENT);
}

LRESULT Win32GroupBoxPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      // The system's group box draws only its frame and caption; as a parent it also owns the
      // ground that its children (and their themed backgrounds) stand on.
      RECT client;
      GetClientRect(Handle(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, context_.Brushes().Get(Control().Color()));
      return 1;
    }
    case WM_CLOSE:
      // A multi-line edit sends its parent WM_CLOSE for Esc; that would destroy the box.
      return 0;
    default:
      return Win32Window::Message(message, wParam, lParam);
  }
}

const Win32PeerKind<TGroupBox> kGroupBoxPeers([](Win32Backend& backend,
                                                 TGroupBox& box) -> std::unique_ptr<GroupBoxPeer> {
  return std::make_unique<Win32GroupBoxPeer>(backend.Context(), box);
});
