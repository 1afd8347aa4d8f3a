#include "platform/win32/LabeledEditPeer.h"

#include <algorithm>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Context.h"

namespace {

// The messages after which the edit's caret or selection may have moved.
bool MayMoveSelection(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_SETSEL:
    case EM_REPLACESEL:
      return true;
    default:
      return false;
  }
}

}  // namespace

Win32LabeledEditPeer::Win32LabeledEditPeer(Win32Context& context, TLabeledEdit& edit)
    : WindowPeer<EditPeer>(context, edit), edit_(edit) {
  caption_ =
      CreateWindowExW(0, L"STATIC", Widen(edit.LabelCaption).c_str(),
                      WS_CHILD | SS_LEFT | SS_NOPREFIX | (edit.Visible() ? WS_VISIBLE : 0), 0, 0, 0,
                      0, ParentWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
  AttachCompanion(caption_);
  CreateChild(L"EDIT", Widen(edit.Text()),
              ES_LEFT | ES_AUTOHSCROLL | WS_GROUP | (edit.TabOrder() >= 0 ? WS_TABSTOP : 0),
              WS_EX_CLIENTEDGE);
  SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);  // no limit but the system's
  ApplyBounds();
  SelectionChanged();
}

Win32LabeledEditPeer::~Win32LabeledEditPeer() {
  if (IsWindow(caption_) && Win32Window::FromHandle(caption_) == this) DestroyWindow(caption_);
}

void Win32LabeledEditPeer::PlaceAfter(HWND& previous) {
  SetWindowPos(caption_, previous ? previous : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  previous = caption_;
  Win32Window::PlaceAfter(previous);
}

// The caption stands above the edit, LabelSpacing pixels away, at its designed size or as
// large as its text where the face is wider or taller than the designed one (Tahoma in place
// of the bitmap face on dense screens).
void Win32LabeledEditPeer::ApplyBounds() {
  Win32Window::ApplyBounds();
  const int top = edit_.Top() - edit_.LabelSpacing - edit_.LabelHeight;
  const SIZE text = CaptionExtent();
  SetWindowPos(caption_, nullptr, Scaled(edit_.Left()), Scaled(top),
               std::max(Scaled(edit_.LabelWidth), static_cast<int>(text.cx)),
               std::max(Scaled(edit_.LabelHeight), static_cast<int>(text.cy)),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE Win32LabeledEditPeer::CaptionExtent() const {
  const std::wstring text = Widen(edit_.LabelCaption);
  HDC dc = GetDC(caption_);
  HGDIOBJ old = SelectObject(dc, ControlFont());
  RECT extent{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
  SelectObject(dc, old);
  ReleaseDC(caption_, dc);
  return {extent.right, extent.bottom};
}

void Win32LabeledEditPeer::ApplyVisible() {
  Win32Window::ApplyVisible();
  ShowWindow(caption_, edit_.Visible() ? SW_SHOWNA : SW_HIDE);
}

// A write from code: the system's edit reports it with EN_CHANGE at once, which is no change
// of the user's.
void Win32LabeledEditPeer::ApplyText() {
  {
    Mirroring mirroring(*this);
    SetWindowTextW(Handle(), Widen(edit_.Text()).c_str());
  }
  SelectionChanged();
}

void Win32LabeledEditPeer::ApplyFont() {
  Win32Window::ApplyFont();
  SendMessageW(caption_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), TRUE);
  ApplyBounds();  // the caption's size follows its font
}

void Win32LabeledEditPeer::SelectionChanged() {
  Mirroring mirroring(*this);
  SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(edit_.SelStart()),
               static_cast<LPARAM>(edit_.SelStart() + edit_.SelLength()));
  SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

void Win32LabeledEditPeer::Command(WORD code) {
  if (code != EN_CHANGE || IsMirroring()) return;
  DWORD start = 0, end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  edit_.UserChangeText(Narrow(WindowText(Handle())), static_cast<int>(end));
  // A character that code page 1252 lacks became "?" in the control: show what it holds.
  if (WindowText(Handle()) != Widen(edit_.Text())) ApplyText();
}

HBRUSH Win32LabeledEditPeer::PaintColors(HDC dc, HWND window) {
  if (window != caption_) return Win32Window::PaintColors(dc, window);
  // The caption is drawn on its parent's colour.
  const TControl& parent = *edit_.Parent();
  SetTextColor(dc, ReadableColorRef(edit_.Font().Color, parent.Color()));
  SetBkColor(dc, ToColorRef(parent.Color()));
  return context_.Brushes().Get(parent.Color());
}

LRESULT Win32LabeledEditPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallDefault(message, wParam, lParam);
  if (MayMoveSelection(message) && !IsMirroring() && Handle()) ReportSelection();
  return result;
}

void Win32LabeledEditPeer::ReportSelection() {
  DWORD start = 0, end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const int length = static_cast<int>(end) - static_cast<int>(start);
  if (static_cast<int>(start) != edit_.SelStart() || length != edit_.SelLength()) {
    edit_.UserSelect(static_cast<int>(start), length);
  }
}

const Win32PeerKind<TLabeledEdit> kLabeledEditPeers(
    [](Win32Backend& backend, TLabeledEdit& edit) -> std::unique_ptr<EditPeer> {
      return std::make_unique<Win32LabeledEditPeer>(backend.Context(), edit);
    });
