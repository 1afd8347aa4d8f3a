// passungen-bench-bare-win32: an empty Win32 window of the main window's size, built and
// started like Passungen.exe: the least that any Win32 program pays before its first window
// shows. passungen-bench-bare-win32-text is the same window with one line of text in a static
// control, which brings up the system's fonts first, as every window with a captioned control
// does. passungen-bench-bare-win32-controls has the main window's child windows (the same
// classes, styles and places, the same manifest, so the same common controls) and nothing
// else: what the window system charges for the main window's controls alone.
// passungen-bench-bare-win32-rechner-controls is the same for Passungsrechner's window (its
// picture's surface a child window of a class of its own that draws nothing).

#include <windows.h>

#if defined(PASSUNGEN_BARE_WINDOW_WITH_CONTROLS) || \
    defined(PASSUNGEN_BARE_WINDOW_WITH_RECHNER_CONTROLS)
#define PASSUNGEN_BARE_WINDOW_CHILDREN
#include <commctrl.h>
#endif

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

#ifdef PASSUNGEN_BARE_WINDOW_CHILDREN
struct ChildWindow {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
  int parent;  // index of the parent in the table, -1 for the window itself
  int left, top, width, height;
};

#ifdef PASSUNGEN_BARE_WINDOW_WITH_CONTROLS
constexpr const wchar_t* kTitle = L"Passungen";
constexpr int kLeft = 106, kTop = 116, kWidth = 531, kHeight = 226;

// The main window's children, parents before children.
constexpr ChildWindow kChildren[] = {
    {L"BUTTON", BS_GROUPBOX, 0, -1, 330, 122, 119, 84},
    {L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP, 0, 0, 8, 16, 97, 17},
    {L"BUTTON", BS_RADIOBUTTON, 0, 0, 8, 37, 89, 18},
    {L"BUTTON", BS_RADIOBUTTON, 0, 0, 8, 61, 65, 16},
    {L"BUTTON", BS_GROUPBOX, 0, -1, 8, 164, 201, 41},
    {L"STATIC", SS_LEFT, 0, 4, 16, 16, 3, 13},
    {L"LISTBOX", LBS_NOTIFY | WS_VSCROLL, WS_EX_CLIENTEDGE, 4, 6, 16, 11, 17},
    {L"BUTTON", BS_GROUPBOX, 0, -1, 2, 6, 527, 115},
    {L"EDIT", ES_MULTILINE | ES_READONLY, WS_EX_CLIENTEDGE, 7, 8, 16, 513, 89},
    {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, -1, 455, 182, 74, 24},
    {L"BUTTON", BS_GROUPBOX, 0, -1, 215, 122, 111, 84},
    {L"LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 10, 6, 16, 97, 61},
    {STATUSCLASSNAMEW, 0, 0, -1, 0, 207, 531, 19},
    {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, -1, 456, 155, 73, 23},
    {L"STATIC", SS_LEFT, 0, -1, 8, 120, 46, 13},
    {L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, -1, 8, 136, 201, 21},
};
#else
constexpr const wchar_t* kTitle = L"Passungsrechner";
constexpr int kLeft = 120, kTop = 120, kWidth = 760, kHeight = 580;
constexpr const wchar_t* kSurfaceClass = L"PassungenBareSurface";

constexpr DWORD kEdit = ES_LEFT | ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP;
constexpr DWORD kList = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_GROUP | WS_TABSTOP;
constexpr DWORD kDropDown = CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP;
constexpr DWORD kLabel = SS_LEFT | SS_NOTIFY;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP;

// Passungsrechner's children: each labelled edit with its (empty) caption, then its label.
constexpr ChildWindow kChildren[] = {
    {L"STATIC", SS_LEFT | SS_NOPREFIX, 0, -1, 112, 8, 0, 0},
    {L"EDIT", kEdit, WS_EX_CLIENTEDGE, -1, 112, 8, 88, 21},
    {L"STATIC", kLabel, 0, -1, 8, 12, 90, 13},
    {L"LISTBOX", kList, WS_EX_CLIENTEDGE, -1, 8, 56, 92, 240},
    {L"STATIC", kLabel, 0, -1, 8, 40, 50, 13},
    {L"LISTBOX", kList, WS_EX_CLIENTEDGE, -1, 108, 56, 92, 240},
    {L"STATIC", kLabel, 0, -1, 108, 40, 40, 13},
    {L"STATIC", SS_LEFT | SS_NOPREFIX, 0, -1, 312, 8, 0, 0},
    {L"EDIT", kEdit, WS_EX_CLIENTEDGE, -1, 312, 8, 80, 21},
    {L"STATIC", kLabel, 0, -1, 212, 12, 80, 13},
    {L"BUTTON", BS_CHECKBOX | WS_GROUP | WS_TABSTOP, 0, -1, 400, 10, 200, 17},
    {L"STATIC", SS_LEFT | SS_NOPREFIX, 0, -1, 392, 36, 0, 0},
    {L"EDIT", kEdit, WS_EX_CLIENTEDGE, -1, 392, 36, 44, 21},
    {L"STATIC", kLabel, 0, -1, 212, 40, 150, 13},
    {L"COMBOBOX", kDropDown, 0, -1, 508, 36, 244, 151},
    {L"STATIC", kLabel, 0, -1, 444, 40, 50, 13},
    {L"STATIC", SS_LEFT | SS_NOPREFIX, 0, -1, 392, 64, 0, 0},
    {L"EDIT", kEdit, WS_EX_CLIENTEDGE, -1, 392, 64, 44, 21},
    {L"STATIC", kLabel, 0, -1, 212, 68, 140, 13},
    {L"COMBOBOX", kDropDown, 0, -1, 508, 64, 244, 151},
    {L"STATIC", kLabel, 0, -1, 444, 68, 50, 13},
    {L"EDIT",
     ES_MULTILINE | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL | WS_HSCROLL | WS_VSCROLL |
         ES_AUTOVSCROLL | WS_GROUP | WS_TABSTOP,
     WS_EX_CLIENTEDGE, -1, 212, 108, 540, 188},
    {L"STATIC", kLabel, 0, -1, 212, 92, 50, 13},
    {L"STATIC", kLabel | SS_NOPREFIX, 0, -1, 8, 304, 80, 13},
    {kSurfaceClass, 0, 0, -1, 8, 320, 744, 200},
    {L"BUTTON", kButton, 0, -1, 8, 528, 140, 25},
    {L"BUTTON", kButton, 0, -1, 156, 528, 180, 25},
    {L"BUTTON", kButton, 0, -1, 344, 528, 140, 25},
    {L"BUTTON", kButton, 0, -1, 672, 528, 80, 25},
    {STATUSCLASSNAMEW, CCS_NOPARENTALIGN | CCS_NORESIZE, 0, -1, 0, 561, 760, 19},
};
#endif

void CreateChildren(HWND window, HINSTANCE instance) {
#ifdef PASSUNGEN_BARE_WINDOW_WITH_RECHNER_CONTROLS
  WNDCLASSW surfaceClass{};
  surfaceClass.lpfnWndProc = DefWindowProcW;
  surfaceClass.hInstance = instance;
  surfaceClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  surfaceClass.lpszClassName = kSurfaceClass;
  RegisterClassW(&surfaceClass);
#endif
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
  HWND made[sizeof kChildren / sizeof kChildren[0]] = {};
  int index = 0;
  for (const ChildWindow& child : kChildren) {
    HWND parent = child.parent < 0 ? window : made[child.parent];
    made[index] = CreateWindowExW(child.exStyle, child.className, L"Passungen",
                                  WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | child.style, child.left,
                                  child.top, child.width, child.height, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + index)),
                                  instance, nullptr);
    SendMessageW(made[index], WM_SETFONT, font, TRUE);
    ++index;
  }
}
#endif

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"PassungenBareWindow";
  RegisterClassW(&windowClass);

#ifdef PASSUNGEN_BARE_WINDOW_CHILDREN
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, kTitle, WS_OVERLAPPEDWINDOW, kLeft,
                                kTop, kWidth, kHeight, nullptr, nullptr, instance, nullptr);
  CreateChildren(window, instance);
#else
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Passungen", WS_OVERLAPPEDWINDOW,
                                106, 116, 531, 226, nullptr, nullptr, instance, nullptr);
#endif
#ifdef PASSUNGEN_BARE_WINDOW_WITH_TEXT
  HWND text = CreateWindowExW(0, L"STATIC", L"Nennma\u00DF", WS_CHILD | WS_VISIBLE, 8, 8, 120, 16,
                              window, nullptr, instance, nullptr);
  SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
#endif
  ShowWindow(window, showCommand);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
