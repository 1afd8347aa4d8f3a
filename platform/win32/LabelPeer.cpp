#include "platform/win32/LabelPeer.h"

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"

Win32LabelPeer::Win32LabelPeer(Win32Context& context, TLabel& label)
    : WindowPeer<LabelPeer>(context, label), label_(label) {
  // A label that names a control shows its accelerator; any other shows "&" as it stands.
  CreateChild(L"STATIC", Widen(label.Caption()),
              SS_LEFT | SS_NOTIFY | (label.FocusControl ? 0 : SS_NOPREFIX));
  FitToText();
}

void Win32LabelPeer::Command(WORD code) {
  if (code == STN_CLICKED && !IsMirroring()) label_.UserClick();
}

void Win32LabelPeer::ApplyBounds() {
  Win32Window::ApplyBounds();
  FitToText();
}

void Win32LabelPeer::ApplyText() {
  Win32Window::ApplyText();
  FitToText();
}

void Win32LabelPeer::ApplyFont() {
  Win32Window::ApplyFont();
  FitToText();
}

// A label that sizes itself takes the extent of its text in its font; an empty one keeps the
// size that the form gives it.
void Win32LabelPeer::FitToText() {
  if (!label_.AutoSize || label_.Caption().empty()) return;
  const std::wstring text = Widen(label_.Caption());
  HDC dc = GetDC(Handle());
  HGDIOBJ old = SelectObject(dc, ControlFont());
  RECT extent{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | (label_.FocusControl ? 0 : DT_NOPREFIX));
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  SetWindowPos(Handle(), nullptr, 0, 0, extent.right, extent.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const Win32PeerKind<TLabel> kLabelPeers([](Win32Backend& backend,
                                           TLabel& label) -> std::unique_ptr<LabelPeer> {
  return std::make_unique<Win32LabelPeer>(backend.Context(), label);
});
