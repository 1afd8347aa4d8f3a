#pragma once
// A drawn picture as assistive technology (a screen reader, through MSAA) meets it: the
// system's own accessible object for the window, but in the role of a graphic, with the
// control's name and, as its description, what the drawing shows in words. oleacc.dll is
// loaded from the system folder at the first question, not imported.

#include <windows.h>

#include <string>

// The answer to WM_GETOBJECT for the window: the picture's object for OBJID_CLIENT, else 0 (the
// system's own answer).
LRESULT AnswerPictureObject(HWND window, WPARAM flags, LPARAM objectId, const std::wstring& name,
                            const std::wstring& description);

// Tells assistive technology that the picture's description changed.
void ReportPictureDescriptionChanged(HWND window);
