#include "platform/win32/Win32Window.h"

#include <unordered_map>
#include <vector>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Context.h"

namespace {

// The program's windows and their peers. A map in the program's own memory: a window property
// would be a trip to the window system for every message under Wine. All windows belong to the
// one thread that runs the message loop.
struct WindowEntry {
  Win32Window* peer;
  WNDPROC originalProcedure;  // the class's own procedure, which the subclass calls on
  bool companion;             // a further window of the peer: its messages go straight on
};

std::unordered_map<HWND, WindowEntry>& Windows() {
  static std::unordered_map<HWND, WindowEntry> windows;
  return windows;
}

}  // namespace

Win32Window::~Win32Window() {
  if (window_) {
    HWND window = window_;
    Detach();  // nothing reaches this half-destroyed peer any more
    DestroyWindow(window);
  }
  std::erase_if(Windows(), [this](const auto& entry) { return entry.second.peer == this; });
}

Win32Window* Win32Window::FromHandle(HWND window) {
  const auto found = Windows().find(window);
  return found == Windows().end() ? nullptr : found->second.peer;
}

HBRUSH Win32Window::PaintColors(HDC dc, HWND) {
  SetTextColor(dc, ReadableColorRef(control_.Font().Color, control_.Color()));
  SetBkColor(dc, ToColorRef(control_.Color()));
  return context_.Brushes().Get(control_.Color());
}

void Win32Window::PlaceAfter(HWND& previous) {
  SetWindowPos(window_, previous ? previous : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  previous = window_;
}

// A window higher in the sibling order is never drawn over by a lower one.
void Win32Window::CreateChild(const wchar_t* className, const std::wstring& text, DWORD style,
                              DWORD exStyle) {
  if (control_.Visible()) style |= WS_VISIBLE;
  if (!control_.Enabled()) style |= WS_DISABLED;
  HWND window = CreateWindowExW(
      exStyle, className, text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | style, Scaled(control_.Left()),
      Scaled(control_.Top()), Scaled(control_.Width()), Scaled(control_.Height()), ParentWindow(),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(context_.NextControlId())),
      GetModuleHandleW(nullptr), nullptr);
  Attach(window, true);
  ApplyFont();
  ArrangeSiblings();
}

void Win32Window::Attach(HWND window, bool subclass) {
  window_ = window;
  Windows()[window_] = {this, subclass ? Subclass(window_) : nullptr, false};
}

// The companion is subclassed too, so that its entry goes with it.
void Win32Window::AttachCompanion(HWND window) {
  Windows()[window] = {this, Subclass(window), true};
}

WNDPROC Win32Window::Subclass(HWND window) {
  return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Window::SubclassProc)));
}

void Win32Window::Forget(HWND window) {
  const auto found = Windows().find(window);
  if (found == Windows().end()) return;
  if (found->second.originalProcedure) {
    SetWindowLongPtrW(window, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(found->second.originalProcedure));
  }
  Windows().erase(found);
}

void Win32Window::Detach() {
  Forget(window_);
  window_ = nullptr;
}

LRESULT CALLBACK Win32Window::SubclassProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  const auto found = Windows().find(window);
  if (found == Windows().end()) return DefWindowProcW(window, message, wParam, lParam);
  const WindowEntry entry = found->second;
  if (message == WM_NCDESTROY) {
    if (entry.companion) {
      Forget(window);
    } else {
      entry.peer->Detach();
    }
    return CallWindowProcW(entry.originalProcedure, window, message, wParam, lParam);
  }
  if (entry.companion) {
    return CallWindowProcW(entry.originalProcedure, window, message, wParam, lParam);
  }
  if (message == WM_GETOBJECT) {
    if (const LRESULT object = entry.peer->AccessibleObject(wParam, lParam)) return object;
  }
  return entry.peer->Message(message, wParam, lParam);
}

AccessibleAnswers Win32Window::Accessible() const {
  AccessibleAnswers answers;
  answers.name = Widen(control_.AccessibleName);
  return answers;
}

LRESULT Win32Window::AccessibleObject(WPARAM flags, LPARAM objectId) {
  const AccessibleAnswers answers = Accessible();
  if (answers.name.empty() && answers.role == 0 && answers.description.empty() &&
      !answers.itemText) {
    return 0;
  }
  return AnswerAccessibleObject(window_, flags, objectId, answers);
}

LRESULT Win32Window::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (RouteChildMessage(message, wParam, lParam, result)) return result;
  return CallDefault(message, wParam, lParam);
}

LRESULT Win32Window::CallDefault(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = Windows().find(window_);
  if (found == Windows().end() || !found->second.originalProcedure) {
    return DefWindowProcW(window_, message, wParam, lParam);
  }
  return CallWindowProcW(found->second.originalProcedure, window_, message, wParam, lParam);
}

// A control's form is the root of its parents; the form's peer overrides this.
int Win32Window::PixelsPerInch() const {
  const TControl* root = &control_;
  while (root->Parent()) root = root->Parent();
  const auto* form = dynamic_cast<const Win32Window*>(root->Peer());
  return form && form != this ? form->PixelsPerInch() : context_.PixelsPerInch();
}

int Win32Window::Scaled(int pixels) const {
  return MulDiv(pixels, PixelsPerInch(), 96);
}

// The font first: a label fits itself to its text and a memo its text area to its lines.
void Win32Window::Rescale() {
  ApplyFont();
  ApplyBounds();
  InvalidateRect(window_, nullptr, TRUE);
}

HWND Win32Window::ParentWindow() const {
  return control_.Parent() ? WindowOf(*control_.Parent()) : nullptr;
}

void Win32Window::ApplyBounds() {
  SetWindowPos(window_, nullptr, Scaled(control_.Left()), Scaled(control_.Top()),
               Scaled(control_.Width()), Scaled(control_.Height()), SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::ApplyVisible() {
  ShowWindow(window_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
}

void Win32Window::ApplyText() {
  Mirroring mirroring(*this);
  SetWindowTextW(window_, Widen(control_.Caption()).c_str());
}

void Win32Window::ApplyFont() {
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), TRUE);
}

HFONT Win32Window::ControlFont() const {
  return context_.Fonts().Get(control_.Font(), PixelsPerInch());
}

// The dialog keys (and the system's Tab walk) follow the sibling order of the windows: it is
// kept the same as the controls' Tab order. Controls that take no focus (labels, images) go
// below the others, as drawings on their parent would lie. The order is set once every sibling
// has its window: each placement is a trip to the window system, and a form's children are
// made one after the other.
void Win32Window::ArrangeSiblings() {
  const TWinControl* parent = control_.Parent();
  if (!parent) return;
  for (const TControl* sibling : parent->Controls()) {
    if (sibling != &control_ && !sibling->Peer()) return;
  }
  std::vector<const TControl*> order;
  for (const TControl* sibling : parent->ChildrenInTabOrder()) {
    if (sibling->TabOrder() >= 0) order.push_back(sibling);
  }
  for (const TControl* sibling : parent->Controls()) {
    if (sibling->TabOrder() < 0) order.push_back(sibling);
  }
  HWND previous = nullptr;
  for (const TControl* sibling : order) {
    // This control's own peer is not yet installed while its window is being made.
    Win32Window* peer = sibling == &control_ ? this : dynamic_cast<Win32Window*>(sibling->Peer());
    if (peer && peer->Handle()) peer->PlaceAfter(previous);
  }
}

bool RouteChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      // Menus, accelerators and the dialog keys' IDOK and IDCANCEL come without a control.
      if (Win32Window* child = Win32Window::FromHandle(reinterpret_cast<HWND>(lParam))) {
        child->Command(HIWORD(wParam));
      }
      result = 0;
      return true;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      Win32Window* child = Win32Window::FromHandle(item.hwndItem);
      if (!child) return false;
      child->DrawItem(item);
      result = TRUE;
      return true;
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC: {
      Win32Window* child = Win32Window::FromHandle(reinterpret_cast<HWND>(lParam));
      if (!child) return false;
      result = reinterpret_cast<LRESULT>(
          child->PaintColors(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
      return true;
    }
    default:
      return false;
  }
}

HWND WindowOf(const TControl& control) {
  const auto* peer = dynamic_cast<const Win32Window*>(control.Peer());
  return peer ? peer->Handle() : nullptr;
}
