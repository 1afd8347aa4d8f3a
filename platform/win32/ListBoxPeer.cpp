#include "platform/win32/ListBoxPeer.h"

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"

namespace {

// Keys that only change what the next key types (Shift for a capital letter), and keys that
// type a printable character (which comes as WM_CHAR after the key), do not end a typed
// prefix; every other key does (Home, Delete, Backspace; the dialog manager keeps Tab, Enter
// and Escape from the list).
bool EndsTypedPrefix(WPARAM key) {
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_CAPITAL:
      return false;
    default: {
      const UINT character = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_CHAR) & 0x7FFF;
      return character < L' ';
    }
  }
}

}  // namespace

Win32ListBoxPeer::Win32ListBoxPeer(Win32Context& context, TListBox& list)
    : WindowPeer<ListBoxPeer>(context, list), list_(list) {
  CreateChild(L"LISTBOX", L"",
              LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_GROUP |
                  (list.TabOrder() >= 0 ? WS_TABSTOP : 0),
              WS_EX_CLIENTEDGE);
  ApplyItemHeight();
  ItemsChanged();
}

void Win32ListBoxPeer::ApplyItemHeight() {
  SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, Scaled(list_.ItemHeight));
}

void Win32ListBoxPeer::Rescale() {
  Win32Window::Rescale();
  ApplyItemHeight();
}

void Win32ListBoxPeer::ItemsChanged() {
  Mirroring mirroring(*this);
  SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
  SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
  const TStrings& items = list_.Items();
  for (int index = 0; index < items.Count(); ++index) {
    const std::wstring item = Widen(std::string(items[index]));
    SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
  SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
  SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32ListBoxPeer::ItemIndexChanged() {
  Mirroring mirroring(*this);
  SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
}

void Win32ListBoxPeer::Command(WORD code) {
  if (code != LBN_SELCHANGE || IsMirroring()) return;
  const int index = static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0));
  if (keyPressed_) {
    list_.UserKeySelect(index);
  } else {
    list_.UserClick(index);
  }
}

LRESULT Win32ListBoxPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN) {
    switch (wParam) {
      case VK_UP:
      case VK_LEFT:  // in a list of one column, left and right move as up and down do
        list_.UserArrowKey(false);
        return 0;
      case VK_DOWN:
      case VK_RIGHT:
        list_.UserArrowKey(true);
        return 0;
      default:
        if (EndsTypedPrefix(wParam)) list_.UserOtherKey();
        break;
    }
  }
  if (message == WM_CHAR) {
    if (wParam >= L' ' && wParam != 0x7F) {
      // The control finds the item, by the message's time, instead of the LISTBOX's own search.
      const std::string typed = Narrow(std::wstring(1, static_cast<wchar_t>(wParam)));
      list_.UserTypeCharacter(typed[0], static_cast<uint32_t>(GetMessageTime()));
      return 0;
    }
    list_.UserOtherKey();  // Enter, Escape, Backspace
  }
  if (message == WM_KEYDOWN || message == WM_CHAR) {
    const bool outer = keyPressed_;
    keyPressed_ = true;
    const LRESULT result = CallDefault(message, wParam, lParam);
    keyPressed_ = outer;
    return result;
  }
  return Win32Window::Message(message, wParam, lParam);
}

const Win32PeerKind<TListBox> kListBoxPeers([](Win32Backend& backend,
                                               TListBox& list) -> std::unique_ptr<ListBoxPeer> {
  return std::make_unique<Win32ListBoxPeer>(backend.Context(), list);
});
