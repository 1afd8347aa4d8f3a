#include "platform/win32/Win32Backend.h"

#include <commctrl.h>

#include <cstring>

#include "base/CodePages.h"
#include "platform/win32/DpiScaling.h"
#include "platform/win32/LibrarySearch.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32FormPeer.h"

namespace {

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixelsPerInch > 0 ? pixelsPerInch : 96;
}

bool IsTabKey(const MSG& message) {
  return message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
         GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

}  // namespace

Win32Backend::ProcessSettings::ProcessSettings() {
  RestrictLibrarySearchToSystemFolder();
  BecomePerMonitorDpiAware();
}

Win32Backend::Win32Backend(const ProgramIdentity& identity)
    : context_(ScreenPixelsPerInch(), identity) {
  LoadCommonControls(ICC_STANDARD_CLASSES | ICC_BAR_CLASSES);
}

Win32Backend::~Win32Backend() = default;

std::unique_ptr<ControlPeer> Win32Backend::CreateKindPeer(std::type_index kind, TControl& control) {
  return PeerFactories<Win32Backend>::Instance().Create(*this, kind, control);
}

void Win32Backend::ProcessEventsUntil(const std::function<bool()>& done) {
  MSG message;
  while (!quit_) {
    // Under Wine, finding the queue empty also hands the painted windows to the X server: the
    // waiting work comes after the first picture, and what it changes is painted before done()
    // is asked.
    if (context_.HasIdleWork() && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      context_.DoIdleWork();
      continue;
    }
    if (done()) break;
    if (OnIdle && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      OnIdle();
      if (done()) break;
    }
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      quit_ = true;  // WM_QUIT: the loops of every level end
      break;
    }
    Dispatch(message);
  }
}

// Tab walks the form's Tab cycle; the dialog keys do the rest: the arrow keys in a radio
// group, Enter and Space on the focused button. Enter and Esc elsewhere come as IDOK and
// IDCANCEL without a control, which nothing answers.
void Win32Backend::Dispatch(MSG& message) {
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (Win32FormPeer* form = forms_.FormOf(root)) {
    if (IsTabKey(message)) {
      form->MoveFocus(GetKeyState(VK_SHIFT) < 0);
      return;
    }
    if (message.message == WM_SYSCHAR &&
        form->FocusByAccelerator(static_cast<wchar_t>(message.wParam)))
      return;
    if (IsDialogMessageW(root, &message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Win32Backend::ShowErrorMessage(const std::string& caption, const MessageText& text) {
  if (OnErrorMessage) {
    OnErrorMessage(caption, text);
    return;
  }
  // Owned by the program's active window, if one of its forms is; before the first form is
  // shown there is none.
  HWND active = GetActiveWindow();
  HWND owner = forms_.FormOf(active) ? active : nullptr;
  const std::u16string shown = ToUtf16(text);
  MessageBoxW(owner, std::wstring(shown.begin(), shown.end()).c_str(), Widen(caption).c_str(),
              MB_OK | MB_ICONSTOP);
}

void Win32Backend::ShellOpen(const std::string& link) {
  if (OnShellOpen) {
    OnShellOpen(link);
    return;
  }
  shellLinks_.Open(link);
}

// The clipboard belongs to no window of ours: the text stays there after the program ends.
bool Win32Backend::SetClipboardText(const std::string& text) {
  const std::u16string wide = Utf8ToUtf16(text);
  const size_t bytes = (wide.size() + 1) * sizeof(char16_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return false;
  if (void* locked = GlobalLock(memory)) {
    memcpy(locked, wide.c_str(), bytes);
    GlobalUnlock(memory);
  }
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  if (!taken) GlobalFree(memory);
  CloseClipboard();
  return taken;
}

std::string Win32Backend::ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const char16_t*>(GlobalLock(data))) {
      text = Utf16ToUtf8(wide);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

namespace {

std::wstring SettingsKey(const ProgramIdentity& identity) {
  return L"Software\\" + Widen(identity.name);
}

}  // namespace

std::optional<std::string> Win32Backend::ReadSetting(const std::string& key) {
  wchar_t value[1024];
  DWORD bytes = sizeof value;
  if (RegGetValueW(HKEY_CURRENT_USER, SettingsKey(context_.Identity()).c_str(), Widen(key).c_str(),
                   RRF_RT_REG_SZ, nullptr, value, &bytes) != ERROR_SUCCESS)
    return std::nullopt;
  return Narrow(value);
}

// A setting that cannot be written is lost with the run; the program goes on as ever.
void Win32Backend::WriteSetting(const std::string& key, const std::string& value) {
  HKEY settings = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKey(context_.Identity()).c_str(), 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &settings, nullptr) != ERROR_SUCCESS)
    return;
  const std::wstring text = Widen(value);
  RegSetValueExW(settings, Widen(key).c_str(), 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(settings);
}
