#include "tests/win32/Win32Program.h"

#include <commctrl.h>
// oleacc.h takes its types from windows.h.
#include <oleacc.h>

#include <algorithm>

#include "platform/Trace.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Window.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

bool QueueEmpty() {
  MSG message;
  return !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

LPARAM CentreOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return MAKELPARAM(client.right / 2, client.bottom / 2);
}

void PostClick(HWND window, LPARAM at) {
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(window, WM_LBUTTONUP, 0, at);
}

void SetShift(bool down) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_SHIFT] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

}  // namespace

Win32Program::Win32Program(const std::string& exeName) : application(backend, exeName) {
  SetHandlerTraceHook([this](std::string_view name) { handlers.emplace_back(name); });
  backend.OnErrorMessage = [this](const std::string& caption, const MessageText& text) {
    messages.push_back(caption + " | " + ToUtf8(text));
  };
  backend.OnShellOpen = [this](const std::string& link) { links.push_back(link); };
  StartPassungen(application);
  application.MainForm->Show();
  Pump();
}

Win32Program::~Win32Program() {
  SetHandlerTraceHook(nullptr);
  backend.OnIdle = nullptr;
}

void Win32Program::Pump() {
  backend.ProcessEventsUntil(QueueEmpty);
}

void Win32Program::DuringModal(TForm& dialog, std::vector<std::function<void()>> steps) {
  size_t next = 0;
  backend.OnIdle = [this, &dialog, steps = std::move(steps), next]() mutable {
    if (!dialog.IsModal()) return;
    if (next < steps.size()) {
      steps[next++]();
    } else {
      dialog.Close();  // a test that forgot to close it must not hang
    }
  };
}

void Win32Program::Click(const TControl& control) {
  HWND window = WindowOf(control);
  PostClick(window, CentreOf(window));
}

void Win32Program::ClickListItem(const TControl& list, int index) {
  HWND window = WindowOf(list);
  RECT item{};
  SendMessageW(window, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  PostClick(window, MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2));
}

void Win32Program::PressKey(WPARAM key) {
  HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, key, 1);
  PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
}

void Win32Program::PressKeyWithShift(WPARAM key) {
  SetShift(true);
  PressKey(key);
  Pump();
  SetShift(false);
}

void Win32Program::Type(const std::wstring& text) {
  for (wchar_t character : text) PostMessageW(GetFocus(), WM_CHAR, character, 1);
}

void Win32Program::ShowFirstClassAt(const std::wstring& size) {
  ClickListItem(*Form1->Toleranzklassen, 0);
  Pump();
  SetFocus(WindowOf(*Form1->Eingabe));
  Type(size);
  Pump();
}

void Win32Program::SelectAll(const TControl& edit) {
  PostMessageW(WindowOf(edit), EM_SETSEL, 0, -1);
}

int Win32Program::HandlerRuns(const std::string& name) const {
  return static_cast<int>(std::count(handlers.begin(), handlers.end(), name));
}

std::string TestProgramFolder() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length);
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

std::string FixtureProgramPath() {
  return TestProgramFolder() + "win32-fixture\\Passungen.exe";
}

std::wstring ShownText(const TControl& control) {
  HWND window = WindowOf(control);
  if (dynamic_cast<const TStatusBar*>(&control)) {
    std::wstring text(512, L'\0');
    // In simple mode the bar's one text is read as part 0.
    const auto length =
        LOWORD(SendMessageW(window, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text.data())));
    text.resize(length);
    return text;
  }
  return WindowText(window);
}

std::vector<std::wstring> ShownItems(const TControl& list) {
  std::vector<std::wstring> items;
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(WindowOf(list), static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object)))) {
    return items;
  }
  long count = 0;
  if (FAILED(object->get_accChildCount(&count))) count = 0;
  for (long child = 1; child <= count; ++child) {
    VARIANT item{};
    item.vt = VT_I4;
    item.lVal = child;
    BSTR name = nullptr;
    items.emplace_back(object->get_accName(item, &name) == S_OK && name ? name : L"");
    SysFreeString(name);
  }
  object->Release();
  return items;
}

RECT BoundsInParent(HWND window) {
  RECT bounds;
  GetWindowRect(window, &bounds);
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}
