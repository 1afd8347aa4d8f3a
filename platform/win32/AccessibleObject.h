#pragma once
// A control as assistive technology (a screen reader, through MSAA) meets it: the system's own
// accessible object for the window, but with the name that the form gives the control and,
// where the peer says so, its own role and a description (what a drawing shows, in words).
// oleacc.dll and oleaut32.dll are loaded from the system folder at the first question, not
// imported.

#include <windows.h>

#include <string>

struct AccessibleAnswers {
  std::wstring name;
  long role = 0;  // the system's role where 0
  std::wstring description;
};

// The answer to WM_GETOBJECT for the window: the control's object for OBJID_CLIENT, else 0 (the
// system's own answer).
LRESULT AnswerAccessibleObject(HWND window, WPARAM flags, LPARAM objectId,
                               const AccessibleAnswers& answers);

// Tells assistive technology that the control's description changed.
void ReportAccessibleDescriptionChanged(HWND window);
