// Starts an installed or unpacked Passungen.exe or Passungsrechner.exe as a user would and
// tells whether it came up with its data: the main window shown and its class list filled, and
// no message box. Run under Wine by the package checks.
//
//   passungen-program-probe start PROGRAM     starts PROGRAM in its own folder
//   passungen-program-probe shortcut LINK     starts the target of the shell link LINK in the
//                                             link's working folder, printing both
//   passungen-program-probe run PROGRAM ARGS  runs PROGRAM and waits until it and every
//                                             program it started have ended (the uninstaller
//                                             hands its work to a copy of itself and returns)
//
// When the program came up with its data and ended when asked to, the probe prints "came up
// with its data" and ends with 0, else with 1. run ends with PROGRAM's exit code, or with 1
// when it could not start it or waited in vain.

#include <shlobj.h>
#include <shobjidl.h>
#include <windows.h>
// oleacc.h takes its types from windows.h.
#include <oleacc.h>

#include <cstdio>
#include <string>

#include "app/Identity.h"
#include "app/RechnerIdentity.h"

namespace {

// The forms' window class: the program's window class name and "Form" (ASCII).
std::wstring FormClassOf(const ProgramIdentity& identity) {
  const std::string name = identity.windowClass + "Form";
  return std::wstring(name.begin(), name.end());
}
const std::wstring kFormClasses[] = {FormClassOf(kProgramIdentity), FormClassOf(kRechnerIdentity)};
const wchar_t kMessageBoxClass[] = L"#32770";
// Far beyond what a loaded machine takes to start or to end a program: only a hang reaches it.
const DWORD kHangLimitMs = 60000;

std::string Utf8(const std::wstring& text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr,
                      nullptr);
  return utf8;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), int(text.size())));
  return text;
}

// The visible top-level windows of one process.
struct ShownWindows {
  DWORD process = 0;
  HWND form = nullptr;
  HWND messageBox = nullptr;
};

BOOL CALLBACK NoteTopLevel(HWND window, LPARAM param) {
  auto& shown = *reinterpret_cast<ShownWindows*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != shown.process || !IsWindowVisible(window)) return TRUE;
  const std::wstring name = ClassOf(window);
  for (const std::wstring& formClass : kFormClasses) {
    if (name == formClass) shown.form = window;
  }
  if (name == kMessageBoxClass) shown.messageBox = window;
  return TRUE;
}

// The visible list box of the main window: the tolerance classes.
BOOL CALLBACK NoteClassList(HWND window, LPARAM param) {
  if (_wcsicmp(ClassOf(window).c_str(), L"ListBox") != 0 || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(param) = window;
  return FALSE;
}

// An item's name as a screen reader reads it: the program draws the items from texts that the
// window does not hold, and its accessible object names them.
std::wstring ItemName(HWND list, long index) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(list, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object)))) {
    return L"(no accessible object)";
  }
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = index + 1;
  BSTR name = nullptr;
  std::wstring read = object->get_accName(child, &name) == S_OK && name ? name : L"(no name)";
  SysFreeString(name);
  object->Release();
  return read;
}

// Waits for the main window or a message box, whichever the program shows first.
ShownWindows WaitForWindow(const PROCESS_INFORMATION& started) {
  ShownWindows shown;
  shown.process = started.dwProcessId;
  const DWORD begin = GetTickCount();
  while (GetTickCount() - begin < kHangLimitMs) {
    EnumWindows(NoteTopLevel, reinterpret_cast<LPARAM>(&shown));
    if (shown.messageBox || shown.form) return shown;
    if (WaitForSingleObject(started.hProcess, 100) == WAIT_OBJECT_0) break;
  }
  return shown;
}

// The message box's text: its static child (id 0xFFFF).
std::wstring MessageBoxText(HWND box) {
  HWND text = GetDlgItem(box, 0xFFFF);
  return text ? TextOf(text) : TextOf(box);
}

bool CameUpWithItsData(const ShownWindows& shown) {
  if (shown.messageBox) {
    std::printf("message box: %s\n", Utf8(MessageBoxText(shown.messageBox)).c_str());
    return false;
  }
  if (!shown.form) {
    std::printf("waited %lu s in vain for the main window or a message box\n", kHangLimitMs / 1000);
    return false;
  }
  HWND list = nullptr;
  EnumChildWindows(shown.form, NoteClassList, reinterpret_cast<LPARAM>(&list));
  const LRESULT count = list ? SendMessageW(list, LB_GETCOUNT, 0, 0) : 0;
  std::printf("main window: %s\n", Utf8(TextOf(shown.form)).c_str());
  std::printf("tolerance classes: %ld, the first %s\n", static_cast<long>(count),
              count > 0 ? Utf8(ItemName(list, 0)).c_str() : "-");
  // Without its data file the list keeps the one item it was created with.
  return count > 1;
}

// Asks the program to end as its close box does; ends it by force if it will not.
bool Closed(const ShownWindows& shown, const PROCESS_INFORMATION& started) {
  if (shown.messageBox) PostMessageW(shown.messageBox, WM_CLOSE, 0, 0);
  if (shown.form) PostMessageW(shown.form, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(started.hProcess, kHangLimitMs) == WAIT_OBJECT_0) return true;
  std::printf("waited %lu s in vain for the program to end when closed\n", kHangLimitMs / 1000);
  TerminateProcess(started.hProcess, 1);
  return false;
}

bool StartAndCheck(const std::wstring& program, const std::wstring& folder) {
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
    std::printf("cannot start %s (error %lu)\n", Utf8(program).c_str(), GetLastError());
    return false;
  }
  const ShownWindows shown = WaitForWindow(started);
  const bool cameUp = CameUpWithItsData(shown);
  const bool closed = Closed(shown, started);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  if (cameUp && closed) std::printf("came up with its data\n");
  return cameUp && closed;
}

std::wstring FolderOf(const std::wstring& path) {
  return path.substr(0, path.find_last_of(L'\\'));
}

// The target and working folder of a shell link, as the Start menu reads them.
bool ReadShortcut(const std::wstring& link, std::wstring& target, std::wstring& folder) {
  IShellLinkW* shellLink = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shellLink))))
    return false;
  IPersistFile* file = nullptr;
  bool read = false;
  if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    wchar_t path[32768] = {}, workingFolder[32768] = {};
    read = SUCCEEDED(file->Load(link.c_str(), STGM_READ)) &&
           SUCCEEDED(shellLink->GetPath(path, 32768, nullptr, SLGP_RAWPATH)) &&
           SUCCEEDED(shellLink->GetWorkingDirectory(workingFolder, 32768));
    target = path;
    folder = workingFolder;
    file->Release();
  }
  shellLink->Release();
  return read && !target.empty();
}

bool StartShortcut(const std::wstring& link) {
  std::wstring target, folder;
  if (!ReadShortcut(link, target, folder)) {
    std::printf("cannot read the shortcut %s\n", Utf8(link).c_str());
    return false;
  }
  std::printf("target: %s\nworking folder: %s\n", Utf8(target).c_str(), Utf8(folder).c_str());
  return StartAndCheck(target, folder);
}

// One argument of a command line, quoted when it holds a blank. An argument given to be read
// to the end of the line unquoted, as the uninstaller's "_?=FOLDER", must have none.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t") == std::wstring::npos) return argument;
  return L"\"" + argument + L"\"";
}

// The program and all it starts run in one job, whose port says when the last of them ended.
int RunToTheEnd(wchar_t** arguments, int count) {
  std::wstring commandLine = Quoted(arguments[0]);
  for (int i = 1; i < count; ++i) commandLine += L" " + Quoted(arguments[i]);
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
  JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{job, port};
  if (!job || !port ||
      !SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &association,
                               sizeof association)) {
    std::printf("cannot make a job to run %s in (error %lu)\n", Utf8(arguments[0]).c_str(),
                GetLastError());
    return 1;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(arguments[0], commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                      nullptr, nullptr, &startup, &started)) {
    std::printf("cannot start %s (error %lu)\n", Utf8(arguments[0]).c_str(), GetLastError());
    return 1;
  }
  if (!AssignProcessToJobObject(job, started.hProcess)) {
    std::printf("cannot run %s in a job (error %lu)\n", Utf8(arguments[0]).c_str(), GetLastError());
    TerminateProcess(started.hProcess, 1);
    return 1;
  }
  ResumeThread(started.hThread);
  DWORD message = 0;
  ULONG_PTR key = 0;
  LPOVERLAPPED detail = nullptr;
  const ULONGLONG begin = GetTickCount64();
  while (message != JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) {
    const ULONGLONG waited = GetTickCount64() - begin;
    if (waited >= kHangLimitMs ||
        !GetQueuedCompletionStatus(port, &message, &key, &detail, DWORD(kHangLimitMs - waited))) {
      std::printf("waited %lu s in vain for %s and what it started to end\n", kHangLimitMs / 1000,
                  Utf8(arguments[0]).c_str());
      TerminateJobObject(job, 1);
      return 1;
    }
  }
  DWORD exitCode = 1;
  GetExitCodeProcess(started.hProcess, &exitCode);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return int(exitCode);
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count >= 3 && std::wstring(arguments[1]) == L"run") {
    const int exitCode = RunToTheEnd(arguments + 2, count - 2);
    std::fflush(stdout);
    return exitCode;
  }
  if (count != 3) {
    std::printf(
        "usage: passungen-program-probe start PROGRAM | shortcut LINK | run PROGRAM ARGS\n");
    return 2;
  }
  const std::wstring command = arguments[1], path = arguments[2];
  CoInitialize(nullptr);
  bool passed = false;
  if (command == L"start") passed = StartAndCheck(path, FolderOf(path));
  if (command == L"shortcut") passed = StartShortcut(path);
  CoUninitialize();
  std::fflush(stdout);
  return passed ? 0 : 1;
}
