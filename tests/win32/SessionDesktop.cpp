// Opens the desktop of a Wine session and holds it open until the session ends
// (cmake/wine-run.sh starts it with the session).
//
// Wine's desktop lives in a process of its own (explorer.exe /desktop), which the first window
// program starts and which ends a second after the last other program on the desktop ended. A
// test program that starts it hands it its own output, which stays open while the desktop
// lives: CTest then waits for the desktop's end after each test, and each test pays for a new
// desktop. Held open from the start, the desktop belongs to this program, whose output goes
// into the session's start log, never into a test's output.
//
//   passungen-session-desktop.exe          starts a copy of itself that holds the desktop, and
//                                           ends once the desktop is open (0), or when the copy
//                                           could not be started (1) or ended before the desktop
//                                           was open (with the copy's exit code)
//   passungen-session-desktop.exe HANDLE   the copy: opens the desktop, sets the event HANDLE
//                                           and waits until the session ends; 2 when the desktop
//                                           did not open

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

int HoldDesktop(HANDLE opened) {
  // Asking for the desktop window starts the desktop and returns once it is up; from then on
  // this process is one of its programs.
  if (GetDesktopWindow() == nullptr) return 2;
  SetEvent(opened);
  CloseHandle(opened);
  Sleep(INFINITE);
  return 0;
}

int StartHolder() {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE opened = CreateEventW(&inherited, TRUE, FALSE, nullptr);
  if (opened == nullptr) return 1;
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring commandLine =
      L"\"" + std::wstring(self) + L"\" " + std::to_wstring(reinterpret_cast<UINT_PTR>(opened));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION holder{};
  if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &holder)) {
    return 1;
  }
  CloseHandle(holder.hThread);
  const HANDLE awaited[] = {opened, holder.hProcess};
  if (WaitForMultipleObjects(2, awaited, FALSE, INFINITE) == WAIT_OBJECT_0) return 0;
  DWORD copysExitCode = 1;
  GetExitCodeProcess(holder.hProcess, &copysExitCode);
  return static_cast<int>(copysExitCode);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    return HoldDesktop(reinterpret_cast<HANDLE>(std::strtoull(argv[1], nullptr, 10)));
  }
  return StartHolder();
}
