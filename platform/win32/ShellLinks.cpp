#include "platform/win32/ShellLinks.h"

#include <objbase.h>

#include <string>

namespace {

using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoUninitializeFunction = void(WINAPI*)();

// Only the system folder is searched, so that no file beside the program or in the current
// folder can stand in for a system library. Windows 7 without its loader update knows no
// search flags; there the library is loaded by its full path in the system folder.
HMODULE LoadSystemLibrary(const std::wstring& name) {
  if (HMODULE library = LoadLibraryExW(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    return library;
  }
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

template <typename Function>
Function Find(HMODULE library, const char* name) {
  if (!library) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

ShellLinks::~ShellLinks() {
  if (comInitialized_) {
    if (auto uninitialize = Find<CoUninitializeFunction>(ole_, "CoUninitialize")) uninitialize();
  }
  if (shell_) FreeLibrary(shell_);
  if (ole_) FreeLibrary(ole_);
}

bool ShellLinks::Open(const std::string& link) {
  if (!Load()) return false;
  shellExecute_(nullptr, "open", link.c_str(), "", "", SW_SHOWNORMAL);
  return true;
}

bool ShellLinks::Load() {
  if (loaded_) return shellExecute_ != nullptr;
  loaded_ = true;
  // The shell may hand links to handlers that need COM on this thread.
  ole_ = LoadSystemLibrary(L"ole32.dll");
  if (auto initialize = Find<CoInitializeExFunction>(ole_, "CoInitializeEx")) {
    comInitialized_ =
        SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  }
  shell_ = LoadSystemLibrary(L"shell32.dll");
  shellExecute_ = Find<ShellExecuteFunction>(shell_, "ShellExecuteA");
  return shellExecute_ != nullptr;
}
