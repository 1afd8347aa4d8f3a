#include "platform/win32/MemoPeer.h"

#include "base/CodePages.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Context.h"

Win32MemoPeer::Win32MemoPeer(Win32Context& context, TMemo& memo)
    : WindowPeer<MemoPeer>(context, memo), memo_(memo) {
  DWORD style = ES_MULTILINE | ES_LEFT | WS_GROUP;
  if (memo.ReadOnly) style |= ES_READONLY;
  if (!memo.WordWrap) style |= ES_AUTOHSCROLL | WS_HSCROLL;
  if (memo.VerticalScrollBar) style |= WS_VSCROLL | ES_AUTOVSCROLL;
  if (memo.TabOrder() >= 0) style |= WS_TABSTOP;
  CreateChild(L"EDIT", L"", style, WS_EX_CLIENTEDGE);
  UseWholeHeight();
  LinesChanged();
}

Win32MemoPeer::~Win32MemoPeer() {
  context_.DropIdleWork(this);
}

void Win32MemoPeer::ApplyBounds() {
  Win32Window::ApplyBounds();
  UseWholeHeight();
}

// The edit keeps a pixel free above and below its text inside the sunken edge and shows only
// whole lines. The output memo's six lines of 14 pixels (a stand-in for the OEM font at its
// character height of 12) need all of the 85 pixels inside the edge.
void Win32MemoPeer::UseWholeHeight() {
  RECT text;
  GetClientRect(Handle(), &text);
  InflateRect(&text, 0, 1);  // the edit takes the pixel off again
  SendMessageW(Handle(), EM_SETRECT, 0, reinterpret_cast<LPARAM>(&text));
}

void Win32MemoPeer::LinesChanged() {
  Mirroring mirroring(*this);
  const std::string text = memo_.Text();
  std::wstring shown;
  if (memo_.Utf8Lines) {
    const std::u16string wide = Utf8ToUtf16(text);
    shown.assign(wide.begin(), wide.end());
  } else {
    shown = memo_.Font().ShowsOemBytes() ? context_.Fonts().ShowOemBytes(text) : Widen(text);
  }
  SetWindowTextW(Handle(), shown.c_str());
}

// Choosing the face draws test cells or asks for several faces, and under Wine loads them:
// the output memo, blank when the window first shows, does not keep that picture waiting.
void Win32MemoPeer::ApplyFont() {
  if (!context_.Fonts().ChoosesFaceFor(memo_.Font(), PixelsPerInch())) {
    Win32Window::ApplyFont();
    return;
  }
  fontWaits_ = true;
  context_.WhenIdle(this, [this] { TakeFont(); });
}

void Win32MemoPeer::TakeFont() {
  fontWaits_ = false;
  context_.DropIdleWork(this);
  Win32Window::ApplyFont();
  UseWholeHeight();
  LinesChanged();
}

void Win32MemoPeer::FontChanged() {
  ApplyFont();
  UseWholeHeight();  // a new font sets the edit's text area afresh
  LinesChanged();    // the font decides through which code page the bytes are shown
}

// In a high-contrast theme the memo is drawn entirely in the system's window colours: a fixed
// ground such as the table's silver would stand out of the theme.
HBRUSH Win32MemoPeer::PaintColors(HDC dc, HWND window) {
  if (!HighContrastOn()) return Win32Window::PaintColors(dc, window);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return GetSysColorBrush(COLOR_WINDOW);
}

LRESULT Win32MemoPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT && fontWaits_ && !memo_.ShowsNothing()) TakeFont();
  // The system's multi-line edit asks its parent to close on Esc; here Esc does nothing.
  if ((message == WM_KEYDOWN || message == WM_CHAR) && wParam == VK_ESCAPE) return 0;
  return CallDefault(message, wParam, lParam);
}

const Win32PeerKind<TMemo> kMemoPeers([](Win32Backend& backend,
                                         TMemo& memo) -> std::unique_ptr<MemoPeer> {
  return std::make_unique<Win32MemoPeer>(backend.Context(), memo);
});
