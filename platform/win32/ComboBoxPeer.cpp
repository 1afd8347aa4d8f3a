#include "platform/win32/ComboBoxPeer.h"

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"

namespace {

constexpr int kListRowHeight = 16;  // pixels at 96 per inch, with room for the font's
constexpr int kFieldFrame = 6;      // the closed box's frame above and below its field

}  // namespace

Win32ComboBoxPeer::Win32ComboBoxPeer(Win32Context& context, TComboBox& box)
    : WindowPeer<ListBoxPeer>(context, box), box_(box) {
  CreateChild(L"COMBOBOX", L"",
              CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | (box.TabOrder() >= 0 ? WS_TABSTOP : 0));
  ApplyFieldHeight();
  ApplyBounds();
  ItemsChanged();
}

void Win32ComboBoxPeer::ApplyFieldHeight() {
  SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
               Scaled(box_.Height()) - kFieldFrame);
}

void Win32ComboBoxPeer::Rescale() {
  Win32Window::Rescale();
  ApplyFieldHeight();
}

void Win32ComboBoxPeer::ApplyBounds() {
  const int height = box_.Height() + box_.DropDownCount * kListRowHeight + 2;
  SetWindowPos(Handle(), nullptr, Scaled(box_.Left()), Scaled(box_.Top()), Scaled(box_.Width()),
               Scaled(height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32ComboBoxPeer::ItemsChanged() {
  Mirroring mirroring(*this);
  SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
  const TStrings& items = box_.Items();
  for (int i = 0; i < items.Count(); ++i) {
    const std::wstring item = Widen(std::string(items[i]));
    SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  ItemIndexChanged();
}

void Win32ComboBoxPeer::ItemIndexChanged() {
  Mirroring mirroring(*this);
  SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(box_.ItemIndex()), 0);
}

void Win32ComboBoxPeer::Command(WORD code) {
  if (code != CBN_SELCHANGE || IsMirroring()) return;
  const int index = static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
  box_.UserSelect(index);
  ItemIndexChanged();  // the control may have kept another choice
}

LRESULT Win32ComboBoxPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) return CallDefault(message, wParam, lParam);
  return Win32Window::Message(message, wParam, lParam);
}

const Win32PeerKind<TComboBox> kComboBoxPeers([](Win32Backend& backend,
                                                 TComboBox& box) -> std::unique_ptr<ListBoxPeer> {
  return std::make_unique<Win32ComboBoxPeer>(backend.Context(), box);
});
