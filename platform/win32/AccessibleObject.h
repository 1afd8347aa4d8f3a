#pragma once
// A control as assistive technology (a screen reader, through MSAA) meets it: the system's own
// accessible object for the window, but with the name that the form gives the control and,
// where the peer says so, its own role and a description (what a drawing shows, in words).
// oleacc.dll and oleaut32.dll are loaded from the system folder at the first question, not
// imported.

#include <windows.h>

#include <functional>
#include <string>

struct AccessibleAnswers {
  std::wstring name;
  long role = 0;  // the system's role where 0
  std::wstring description;
  // Set for a list box that keeps no texts of its own (the program draws its items): the text
  // of the item at an index below the list's count. The object then answers for the items
  // itself, as children 1 to the count: name, role, state, place, selection and focus.
  std::function<std::wstring(int index)> itemText;
};

// The answer to WM_GETOBJECT for the window: the control's object for OBJID_CLIENT, else 0 (the
// system's own answer). The window's list items (itemText) are read by LB_GETCOUNT,
// LB_GETCURSEL, LB_GETITEMRECT and LB_ITEMFROMPOINT.
LRESULT AnswerAccessibleObject(HWND window, WPARAM flags, LPARAM objectId,
                               const AccessibleAnswers& answers);

// Tells assistive technology that the control's description changed.
void ReportAccessibleDescriptionChanged(HWND window);
