#include "platform/win32/PanelPeer.h"

#include "platform/win32/ChildWindowClass.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Context.h"

Win32PanelPeer::Win32PanelPeer(Win32Context& context, TPanel& panel)
    : WindowPeer<PanelPeer>(context, panel), panel_(panel) {
  CreateChild(ChildWindowClass(context.Identity(), "Panel").c_str(), L"",
              WS_CLIPCHILDREN | WS_GROUP, WS_EX_CONTROLPARENT);
}

LRESULT Win32PanelPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills the whole panel
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CLOSE:
      // A multi-line edit sends its parent WM_CLOSE for Esc; that would destroy the panel.
      return 0;
    default:
      return Win32Window::Message(message, wParam, lParam);
  }
}

void Win32PanelPeer::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Handle(), &paint);
  RECT client;
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, context_.Brushes().Get(panel_.Color()));
  // A one-pixel bevel: highlight at the top and left, shadow at the bottom and right.
  DrawEdge(dc, &client, panel_.RaisedBevel ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
  EndPaint(Handle(), &paint);
}

const Win32PeerKind<TPanel> kPanelPeers([](Win32Backend& backend,
                                           TPanel& panel) -> std::unique_ptr<PanelPeer> {
  return std::make_unique<Win32PanelPeer>(backend.Context(), panel);
});
