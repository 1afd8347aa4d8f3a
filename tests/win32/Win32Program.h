#pragma once
// The program on the Win32 backend, started as the real one starts (title, main window with
// its data file, hidden About dialog, main window shown), and driven with window messages as
// a user's mouse and keyboard would send them. Message boxes and links are recorded, never
// shown or opened.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Identity.h"
#include "platform/Forms.h"
#include "platform/win32/Win32Backend.h"

class Win32Program {
 public:
  // exeName: the program path from which the data file is found (X.exe reads X.csv).
  explicit Win32Program(const std::string& exeName);
  ~Win32Program();
  Win32Program(const Win32Program&) = delete;
  Win32Program& operator=(const Win32Program&) = delete;

  Win32Backend backend{kProgramIdentity};
  TApplication application;

  std::vector<std::string> handlers;  // every handler start, in order
  std::vector<std::string> messages;  // "CAPTION | TEXT" of every message box, TEXT in UTF-8
  std::vector<std::string> links;     // every link handed to the shell

  // Dispatches events until none is waiting.
  void Pump();
  // Runs each step once the queue has run empty, while a modal loop waits for events; the
  // dialog is closed should it still be open after the last step.
  void DuringModal(TForm& dialog, std::vector<std::function<void()>> steps);

  // The user's mouse: a click at the centre of a control's window, or of a list item.
  void Click(const TControl& control);
  void ClickListItem(const TControl& list, int index);
  // The user's keyboard, on the window that has the focus.
  void PressKey(WPARAM key);
  void PressKeyWithShift(WPARAM key);
  void Type(const std::wstring& text);
  // The table of the first class at that nominal size, as a user gets it: a click on the
  // class, then the size typed into the edit.
  void ShowFirstClassAt(const std::wstring& size);
  // Selects the whole text of an edit, as dragging across it with the mouse does.
  void SelectAll(const TControl& edit);

  int HandlerRuns(const std::string& name) const;
};

// The folder of the running test program, with a backslash at its end.
std::string TestProgramFolder();
// The path from which the program finds the committed test data file.
std::string FixtureProgramPath();

// What a window shows: its text, a status bar's simple text; a list box's items, which the
// program draws, as a screen reader reads them (the names of its accessible object's items).
std::wstring ShownText(const TControl& control);
std::vector<std::wstring> ShownItems(const TControl& list);
RECT BoundsInParent(HWND window);
