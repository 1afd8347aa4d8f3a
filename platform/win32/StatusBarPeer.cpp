#include "platform/win32/StatusBarPeer.h"

#include <commctrl.h>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"

Win32StatusBarPeer::Win32StatusBarPeer(Win32Context& context, TStatusBar& bar)
    : WindowPeer<StatusBarPeer>(context, bar), bar_(bar) {
  // The form gives the bar its place at the bottom; it neither moves nor sizes itself.
  CreateChild(STATUSCLASSNAMEW, L"",
              CCS_NOPARENTALIGN | CCS_NORESIZE | (bar.SizeGrip ? SBARS_SIZEGRIP : 0));
  SendMessageW(Handle(), SB_SIMPLE, TRUE, 0);
  ApplyText();
}

void Win32StatusBarPeer::ApplyText() {
  Mirroring mirroring(*this);
  SendMessageW(Handle(), SB_SETTEXTW, SB_SIMPLEID,
               reinterpret_cast<LPARAM>(Widen(bar_.SimpleText()).c_str()));
}

const Win32PeerKind<TStatusBar> kStatusBarPeers(
    [](Win32Backend& backend, TStatusBar& bar) -> std::unique_ptr<StatusBarPeer> {
      return std::make_unique<Win32StatusBarPeer>(backend.Context(), bar);
    });
