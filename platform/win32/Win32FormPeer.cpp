#include "platform/win32/Win32FormPeer.h"

#include <algorithm>
#include <utility>

#include "base/CodePages.h"
#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"
#include "platform/win32/DpiScaling.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Context.h"

namespace {

// The window class of the program's forms, registered with the first one: the program's name
// and "Form", with the program's icon.
std::wstring FormClass(const ProgramIdentity& identity, WNDPROC windowProc) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::wstring name = Widen(identity.windowClass + "Form");
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(instance, name.c_str(), &windowClass)) return name;
  const std::wstring icon = Widen(identity.icon);
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, icon.c_str());
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, icon.c_str(), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name.c_str();
  RegisterClassExW(&windowClass);
  return name;
}

void RescaleChildren(const TWinControl& parent) {
  for (const TControl* child : parent.Controls()) {
    if (auto* peer = dynamic_cast<Win32Window*>(child->Peer())) peer->Rescale();
    if (const auto* container = dynamic_cast<const TWinControl*>(child))
      RescaleChildren(*container);
  }
}

}  // namespace

Win32FormPeer::Win32FormPeer(Win32Context& context, Win32FormList& forms, TForm& form)
    : WindowPeer<FormPeer>(context, form),
      form_(form),
      forms_(forms),
      pixelsPerInch_(context.PixelsPerInch()),
      designed_{form.Width(), form.Height()} {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::wstring className = FormClass(context.Identity(), WindowProc);
  // Made at its bounds: each later move is another trip to the window system.
  const RECT frame = Frame();
  HWND window = CreateWindowExW(
      WS_EX_CONTROLPARENT, className.c_str(), Widen(form.Caption()).c_str(), Style(), frame.left,
      frame.top, frame.right - frame.left, frame.bottom - frame.top,
      form.PopupParent ? WindowOf(*form.PopupParent) : nullptr, nullptr, instance, nullptr);
  Attach(window, false);
  forms_.Add(*this);
  // Made on a screen of another density than the system's: laid out for that one.
  const int own = PixelsPerInchOf(window);
  if (own != pixelsPerInch_) {
    pixelsPerInch_ = own;
    ApplyBounds();
  }
}

Win32FormPeer::~Win32FormPeer() {
  forms_.Remove(*this);
}

DWORD Win32FormPeer::Style() const {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  if (form_.MinimizeBox) style |= WS_MINIMIZEBOX;
  if (form_.MaximizeBox) style |= WS_MAXIMIZEBOX;
  if (form_.Resizable) style |= WS_THICKFRAME;
  return style;
}

SIZE Win32FormPeer::FrameSize(int pixelsPerInch) const {
  const SIZE client{MulDiv(form_.Width(), pixelsPerInch, 96),
                    MulDiv(form_.Height(), pixelsPerInch, 96)};
  return FrameSizeFor(client, Style(), WS_EX_CONTROLPARENT, pixelsPerInch);
}

// Left and Top place the window on the screen; Width and Height are its client area.
RECT Win32FormPeer::Frame() const {
  const SIZE size = FrameSize(pixelsPerInch_);
  return {form_.Left(), form_.Top(), form_.Left() + size.cx, form_.Top() + size.cy};
}

// The children first, so that the window shows them at their new sizes when it is moved. Where
// the frame keeps the system's density (Wine draws it so), the suggested size holds another
// client area than the layout's: the window is made that much larger or smaller.
void Win32FormPeer::ChangeDensity(int pixelsPerInch, const RECT& suggested) {
  pixelsPerInch_ = pixelsPerInch;
  RescaleChildren(form_);
  SIZE size{suggested.right - suggested.left, suggested.bottom - suggested.top};
  SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(Handle(), &client);
  const SIZE missing{Scaled(form_.Width()) - client.right, Scaled(form_.Height()) - client.bottom};
  if (missing.cx != 0 || missing.cy != 0) {
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx + missing.cx, size.cy + missing.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32FormPeer::ApplyBounds() {
  const RECT frame = Frame();
  SetWindowPos(Handle(), nullptr, frame.left, frame.top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32FormPeer::ApplyVisible() {
  if (!form_.Visible()) {
    ShowWindow(Handle(), SW_HIDE);
    return;
  }
  focusActiveControl_ = form_.ActiveControl != nullptr;
  ShowWindow(Handle(), shownBefore_ ? SW_SHOW : SW_SHOWNORMAL);
  shownBefore_ = true;
  UpdateWindow(Handle());
}

void Win32FormPeer::BringToFront() {
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(Handle());
}

void Win32FormPeer::ModalStarted() {
  forms_.DisableBesides(*this);
}

void Win32FormPeer::ModalEnded() {
  forms_.EnableBesides(*this);
}

LRESULT CALLBACK Win32FormPeer::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  auto* peer = dynamic_cast<Win32FormPeer*>(FromHandle(window));
  if (!peer) return DefWindowProcW(window, message, wParam, lParam);
  return peer->Message(message, wParam, lParam);
}

LRESULT Win32FormPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  // The dialog keys send Esc as IDCANCEL and Enter (outside a button) as IDOK without a
  // control.
  if (message == WM_COMMAND && lParam == 0 && LOWORD(wParam) == IDCANCEL) {
    form_.UserCancel();
    return 0;
  }
  if (message == WM_COMMAND && lParam == 0 && LOWORD(wParam) == IDOK) {
    form_.UserDefault();
    return 0;
  }
  LRESULT result = 0;
  if (RouteChildMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_CLOSE:  // the close box, the system menu's Close, Alt+F4
      form_.UserClose();
      return 0;
    case WM_GETMINMAXINFO:
      if (form_.Resizable) {
        const SIZE least = FrameSizeFor({Scaled(designed_.cx), Scaled(designed_.cy)}, Style(),
                                        WS_EX_CONTROLPARENT, pixelsPerInch_);
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {least.cx, least.cy};
      }
      return 0;
    case WM_SIZE:
      if (form_.Resizable && wParam != SIZE_MINIMIZED) {
        form_.UserResize(MulDiv(LOWORD(lParam), 96, pixelsPerInch_),
                         MulDiv(HIWORD(lParam), 96, pixelsPerInch_));
      }
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        RememberFocus();
      } else if (!HIWORD(wParam)) {  // not while minimised
        RestoreFocus();
      }
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(Handle(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, context_.Brushes().Get(form_.Color()));
      return 1;
    }
    case WM_GETDPISCALEDSIZE:
      // The client area scales with the layout, not the frame with the density: the system's
      // suggestion for the move is then this size.
      *reinterpret_cast<SIZE*>(lParam) = FrameSize(static_cast<int>(wParam));
      return TRUE;
    case WM_DPICHANGED:
      ChangeDensity(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      return DefWindowProcW(Handle(), message, wParam, lParam);
  }
}

void Win32FormPeer::RememberFocus() {
  HWND focus = GetFocus();
  if (focus && IsChild(Handle(), focus)) lastFocus_ = focus;
}

// The control that had the focus gets it back; on the first activation the first control of
// the Tab cycle gets it, and after each showing the form's ActiveControl, if it has one.
void Win32FormPeer::RestoreFocus() {
  if (std::exchange(focusActiveControl_, false) && form_.ActiveControl->IsTabStop()) {
    FocusControl(*form_.ActiveControl);
    return;
  }
  const Win32Window* last = FromHandle(lastFocus_);
  if (last && last->Control().IsTabStop()) {
    ::SetFocus(lastFocus_);
    return;
  }
  const auto cycle = form_.TabCycle();
  if (!cycle.empty()) FocusControl(*cycle.front());
}

namespace {

// A letter of code page 1252 in upper case: a to z and the accented small letters.
char UpperLetter(char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
    return static_cast<char>(byte - 0x20);
  return letter;
}

// The letter after the single "&" of a caption, in upper case; 0 when there is none.
char AcceleratorOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return UpperLetter(caption[i + 1]);
    ++i;
  }
  return 0;
}

const TLabel* LabelWithAccelerator(const TWinControl& parent, char letter) {
  for (const TControl* child : parent.Controls()) {
    if (const auto* container = dynamic_cast<const TWinControl*>(child)) {
      if (const TLabel* found = LabelWithAccelerator(*container, letter)) return found;
    }
    const auto* label = dynamic_cast<const TLabel*>(child);
    if (label && label->FocusControl && label->Visible() &&
        AcceleratorOf(label->Caption()) == letter)
      return label;
  }
  return nullptr;
}

}  // namespace

bool Win32FormPeer::FocusByAccelerator(wchar_t letter) {
  const char typed = static_cast<char>(UnicodeToCp1252(letter));
  if (typed == '?') return false;
  const TLabel* label = LabelWithAccelerator(form_, UpperLetter(typed));
  if (!label || !label->FocusControl->IsTabStop()) return false;
  SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS),
               0);
  FocusControl(*label->FocusControl);
  return true;
}

void Win32FormPeer::MoveFocus(bool backwards) {
  const auto cycle = form_.TabCycle();
  if (cycle.empty()) return;
  HWND focus = GetFocus();
  auto current = std::find_if(cycle.begin(), cycle.end(), [focus](const TControl* control) {
    HWND window = WindowOf(*control);
    return window && (window == focus || IsChild(window, focus));
  });
  size_t next = 0;
  if (current != cycle.end()) {
    const size_t index = static_cast<size_t>(current - cycle.begin());
    next = backwards ? (index + cycle.size() - 1) % cycle.size() : (index + 1) % cycle.size();
  } else if (backwards) {
    next = cycle.size() - 1;
  }
  // From now on the focus is shown, as after any use of the keyboard.
  SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  FocusControl(*cycle[next]);
}

// Only controls of the Tab cycle get the focus this way: never an unchecked radio button,
// which would check itself.
void Win32FormPeer::FocusControl(const TControl& control) {
  HWND window = WindowOf(control);
  if (!window) return;
  ::SetFocus(window);
  // An edit entered with the keyboard has its whole text selected.
  if (dynamic_cast<const TLabeledEdit*>(&control)) SendMessageW(window, EM_SETSEL, 0, -1);
}

const Win32PeerKind<TForm> kFormPeers([](Win32Backend& backend,
                                         TForm& form) -> std::unique_ptr<FormPeer> {
  return std::make_unique<Win32FormPeer>(backend.Context(), backend.Forms(), form);
});
