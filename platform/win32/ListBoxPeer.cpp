#include "platform/win32/ListBoxPeer.h"

#include "platform/win32/Colors.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Context.h"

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
  // No data: owner-drawn at a fixed height, neither sorted nor holding strings.
  CreateChild(L"LISTBOX", L"",
              LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_NODATA | LBS_OWNERDRAWFIXED | WS_VSCROLL |
                  WS_GROUP | (list.TabOrder() >= 0 ? WS_TABSTOP : 0),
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

// Emptied first, so that the new list shows from its first item, as a list filled anew does.
void Win32ListBoxPeer::ItemsChanged() {
  Mirroring mirroring(*this);
  SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
  SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
  SendMessageW(Handle(), LB_SETCOUNT, static_cast<WPARAM>(list_.Items().Count()), 0);
  SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
  SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void Win32ListBoxPeer::ItemIndexChanged() {
  Mirroring mirroring(*this);
  SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
}

// An item as the system's list draws one: its text from the left edge, cut at the right, on
// the list's colour or, selected, on the system's selection colour; the texts' colours follow
// the contrast rule. The focus rectangle is drawn over it unless the system hides it until the
// keyboard is used.
void Win32ListBoxPeer::DrawItem(const DRAWITEMSTRUCT& item) {
  const bool focusShown = !(item.itemState & ODS_NOFOCUSRECT);
  if (item.itemAction == ODA_FOCUS) {
    if (focusShown) DrawFocusRect(item.hDC, &item.rcItem);
    return;
  }
  const bool selected = item.itemState & ODS_SELECTED;
  const TColor ground = selected ? SystemColor(COLOR_HIGHLIGHT) : list_.Color();
  TColor text = selected ? SystemColor(COLOR_HIGHLIGHTTEXT) : list_.Font().Color;
  if (item.itemState & ODS_DISABLED) text = SystemColor(COLOR_GRAYTEXT);
  FillRect(item.hDC, &item.rcItem, context_.Brushes().Get(ground));
  const TStrings& items = list_.Items();
  if (item.itemID < static_cast<UINT>(items.Count())) {
    const std::wstring shown = WidenShown(items[static_cast<int>(item.itemID)]);
    const HGDIOBJ oldFont = SelectObject(item.hDC, ControlFont());
    SetTextColor(item.hDC, ReadableColorRef(text, ground));
    SetBkMode(item.hDC, TRANSPARENT);
    ExtTextOutW(item.hDC, item.rcItem.left + 1, item.rcItem.top, ETO_CLIPPED, &item.rcItem,
                shown.data(), static_cast<UINT>(shown.size()), nullptr);
    SelectObject(item.hDC, oldFont);
  }
  if ((item.itemState & ODS_FOCUS) && focusShown) DrawFocusRect(item.hDC, &item.rcItem);
}

// The items' names for assistive technology, read at each question from the control that the
// window still belongs to: an object may outlive the peer that made it.
AccessibleAnswers Win32ListBoxPeer::Accessible() const {
  AccessibleAnswers answers = Win32Window::Accessible();
  answers.itemText = [window = Handle()](int index) -> std::wstring {
    const auto* peer = dynamic_cast<const Win32ListBoxPeer*>(Win32Window::FromHandle(window));
    if (!peer || index >= peer->list_.Items().Count()) return {};
    return WidenShown(peer->list_.Items()[index]);
  };
  return answers;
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
