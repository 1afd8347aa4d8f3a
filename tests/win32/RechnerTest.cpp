// Passungsrechner on the Win32 backend, driven by window messages as a user's keyboard sends
// them: the focus starts in the nominal size, Alt and a label's letter reach its control, the
// answer follows the typing, a button's letter copies passungen-tabelle's very text to the
// clipboard, and Esc closes the window.

#include <gtest/gtest.h>
#include <windows.h>
// oleacc.h takes its types from windows.h.
#include <oleacc.h>

#include <functional>
#include <utility>

#include "app/RechnerIdentity.h"
#include "base/CodePages.h"
#include "platform/Forms.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Window.h"
#include "tabelle/Tabelle.h"
#include "tests/win32/ScreenCapture.h"
#include "tests/win32/ShippedProgram.h"
#include "tests/win32/Win32Program.h"
#include "tests/win32/WindowFont.h"
#include "ui/Rechner.h"
#include "ui/RechnerStartup.h"
#include "ui/Suche.h"

namespace {

bool QueueEmpty() {
  MSG message;
  return !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

// The folder of the programs that ship, with a backslash at its end.
std::string ProgramFolder() {
  const std::string shipped = ShippedProgram();
  return shipped.substr(0, shipped.find_last_of('\\') + 1);
}

class Win32Rechner : public ::testing::Test {
 protected:
  Win32Rechner() : application(backend, ProgramFolder() + "Passungsrechner.exe") {
    backend.OnErrorMessage = [this](const std::string& caption, const MessageText& text) {
      messages.push_back(caption + " | " + ToUtf8(text));
    };
    // The last run's inputs are not this test's.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\passungsrechner");
    StartPassungsrechner(application);
    Rechner->Show();
    Pump();
  }

  void Pump() { backend.ProcessEventsUntil(QueueEmpty); }
  void Type(const std::wstring& text) {
    for (wchar_t character : text) PostMessageW(GetFocus(), WM_CHAR, character, 1);
    Pump();
  }
  // Alt and a letter: the system sends it as WM_SYSCHAR with the Alt bit of the key data.
  void Accelerator(wchar_t letter) {
    PostMessageW(GetFocus(), WM_SYSCHAR, letter, 1 | (1 << 29));
    Pump();
  }
  void Press(WPARAM key) {
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    PostMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
    Pump();
  }

  // Alt+U opens the search, which runs modally: the steps run in its loop once it is the
  // active window, and must close it. The dialog is made at its first opening.
  void InSearch(const std::function<void()>& steps) {
    bool ran = false;
    backend.OnIdle = [&] {
      if (ran || !Suche || !Suche->IsModal() || GetActiveWindow() != WindowOf(*Suche)) return;
      ran = true;
      steps();
      if (Suche->ModalResult == mrNone) {
        ADD_FAILURE() << "the search was still open after the steps";
        Suche->Close();
      }
    };
    Accelerator(L'u');
    backend.OnIdle = nullptr;
    EXPECT_TRUE(ran) << "the search did not open";
    ASSERT_NE(Suche, nullptr);
    EXPECT_FALSE(Suche->Visible());
  }

  // passungen-tabelle's answer on the same data file.
  static std::string Tabelle(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--daten", ProgramFolder() + "Passungsrechner.csv"});
    const TabelleRun run = RunTabelle(
        arguments, {ProgramFolder() + "passungen-tabelle.exe", ProgramNaming::WithExtension,
                    [](long long) { return std::string(); }});
    EXPECT_TRUE(run.errors.empty());
    return run.output;
  }

  Win32Backend backend{kRechnerIdentity};
  TApplication application;
  std::vector<std::string> messages;
};

TEST_F(Win32Rechner, KeyboardReachesEveryInputAndTheAnswerFollows) {
  EXPECT_EQ(GetFocus(), WindowOf(*Rechner->Nennmass));
  Type(L"25");
  Accelerator(L'b');
  EXPECT_EQ(GetFocus(), WindowOf(*Rechner->Bohrungen));
  Type(L"H7");
  Accelerator(L'W');
  EXPECT_EQ(GetFocus(), WindowOf(*Rechner->Wellen));
  Type(L"g6");
  EXPECT_EQ(Rechner->ChosenFit(), "H7/g6");
  Accelerator(L'i');
  EXPECT_EQ(GetFocus(), WindowOf(*Rechner->Istmass));
  Type(L"25,012");

  const std::string table = Tabelle({"H7/g6", "25"});
  EXPECT_EQ(Rechner->TableAnswer(), table);
  // The memo shows the table's lines, each ended by CR LF, then the measured part's.
  const std::wstring shown = WindowText(WindowOf(*Rechner->Ergebnis));
  std::wstring expected;
  for (const char16_t character : Utf8ToUtf16(table)) {
    if (character == u'\n') expected += L'\r';
    expected += static_cast<wchar_t>(character);
  }
  EXPECT_EQ(shown.substr(0, expected.size()), expected);
  EXPECT_NE(shown.find(L"Gut: 9 \u00B5m unter dem H\u00F6chstma\u00DF"), std::wstring::npos);
  EXPECT_TRUE(messages.empty());
}

// The system's drop-down finds a material by its first letter and moves with the arrow keys.
TEST_F(Win32Rechner, MaterialBoxesTakeTheKeyboard) {
  Type(L"40");
  Accelerator(L'b');
  Type(L"H7");
  Accelerator(L'w');
  Type(L"s6");
  Accelerator(L'm');
  EXPECT_EQ(GetFocus(), WindowOf(*Rechner->TemperaturBohrung));
  Type(L"80");
  Accelerator(L'k');
  EXPECT_EQ(GetFocus(), WindowOf(*Rechner->WerkstoffBohrung));
  Type(L"a");
  EXPECT_EQ(TRechnerForm::MaterialKey(*Rechner->WerkstoffBohrung), "aluminium");
  Accelerator(L'f');
  EXPECT_EQ(GetFocus(), WindowOf(*Rechner->WerkstoffWelle));
  Press(VK_DOWN);
  EXPECT_EQ(TRechnerForm::MaterialKey(*Rechner->WerkstoffWelle), "edelstahl");
  EXPECT_EQ(Rechner->TableAnswer(),
            Tabelle({"H7/s6", "40", "--temperatur", "80", "--werkstoffe", "aluminium/edelstahl"}));
}

TEST_F(Win32Rechner, ButtonLettersCopyTheCompanionsTexts) {
  Type(L"40");
  Accelerator(L'b');
  Type(L"H8");
  Accelerator(L'w');
  Type(L"f7");

  Accelerator(L'z');
  EXPECT_EQ(backend.ClipboardText(), Tabelle({"--notation", "H8/f7", "40"}));
  Accelerator(L't');
  EXPECT_EQ(backend.ClipboardText(), Tabelle({"H8/f7", "40"}));
}

// The answer's table lines up only in a fixed-pitch face: the memo's "Courier New", or where
// the system lacks it (Wine) a fixed-pitch face in its place, not the system's proportional one.
TEST_F(Win32Rechner, AnswerIsShownInAFaceWhoseCharactersAreAllOneWide) {
  Type(L"25");
  Accelerator(L'b');
  Type(L"H7");
  Accelerator(L'w');
  Type(L"g6");
  HWND memo = WindowOf(*Rechner->Ergebnis);
  HDC dc = GetDC(memo);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(memo, WM_GETFONT, 0, 0)));
  SIZE digit{};
  GetTextExtentPoint32W(dc, L"0", 1, &digit);
  std::wstring differing;
  for (const char16_t character : Utf8ToUtf16(Rechner->TableAnswer())) {
    const wchar_t shown = static_cast<wchar_t>(character);
    SIZE extent{};
    if (shown == L'\n' || differing.find(shown) != std::wstring::npos) continue;
    GetTextExtentPoint32W(dc, &shown, 1, &extent);
    if (extent.cx != digit.cx) differing += shown;
  }
  SelectObject(dc, old);
  ReleaseDC(memo, dc);
  EXPECT_EQ(Narrow(differing), "") << Narrow(FontOf(memo).face);
}

// What a screen reader learns of a window through MSAA.
struct Msaa {
  long role = 0;
  std::wstring name, description;
};

Msaa MsaaOf(HWND window) {
  IAccessible* object = nullptr;
  Msaa read;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object)))) {
    return read;
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT role{};
  if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) read.role = role.lVal;
  for (auto [get, text] : {std::pair{&IAccessible::get_accName, &read.name},
                           std::pair{&IAccessible::get_accDescription, &read.description}}) {
    BSTR value = nullptr;
    if ((object->*get)(self, &value) == S_OK && value) *text = value;
    SysFreeString(value);
  }
  object->Release();
  return read;
}

// A screen reader meets every input by the name that the form gives it, and the zone picture
// as a graphic with its name and, as its description, its zones in words.
TEST_F(Win32Rechner, ScreenReadersReadEachControlByItsName) {
  Type(L"25");
  Accelerator(L'b');
  Type(L"H7");
  Accelerator(L'w');
  Type(L"g6");
  const struct {
    const TControl* control;
    std::wstring name;
  } named[] = {
      {Rechner->Nennmass, L"Nennma\u00DF in mm"},
      {Rechner->Bohrungen, L"Toleranzklasse der Bohrung"},
      {Rechner->Wellen, L"Toleranzklasse der Welle"},
      {Rechner->Istmass, L"Istma\u00DF in mm"},
      {Rechner->IstmassAnWelle, L"gemessen an der Welle"},
      {Rechner->TemperaturBohrung, L"Temperatur der Bohrung in Grad Celsius"},
      {Rechner->WerkstoffBohrung, L"Werkstoff der Bohrung"},
      {Rechner->TemperaturWelle, L"Temperatur der Welle in Grad Celsius"},
      {Rechner->WerkstoffWelle, L"Werkstoff der Welle"},
      {Rechner->Ergebnis, L"Ergebnis"},
      {Rechner->TabelleKopieren, L"Tabelle kopieren"},
  };
  for (const auto& c : named) {
    SCOPED_TRACE(c.control->Name());
    EXPECT_EQ(MsaaOf(WindowOf(*c.control)).name, c.name);
  }
  const Msaa picture = MsaaOf(WindowOf(*Rechner->Zonenbild));
  EXPECT_EQ(picture.role, ROLE_SYSTEM_GRAPHIC);
  EXPECT_EQ(picture.name, L"Bild der Toleranzfelder");
  EXPECT_EQ(picture.description,
            L"Toleranzfelder zur Nulllinie: Bohrung H7 von +21 \u00B5m bis 0 \u00B5m; "
            L"Welle g6 von -7 \u00B5m bis -20 \u00B5m");
}

// "windows-rechner.png" at 96 pixels per inch, "windows-rechner-192dpi.png" at 192.
TEST_F(Win32Rechner, WritesScreenshotsOfAFitWithAMeasuredPart) {
  Type(L"25");
  Accelerator(L'b');
  Type(L"H7");
  Accelerator(L'w');
  Type(L"g6");
  Accelerator(L'i');
  Type(L"25,012");
  HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  std::wstring name = L"windows-rechner";
  if (pixelsPerInch != 96) name += L"-" + std::to_wstring(pixelsPerInch) + L"dpi";
  EXPECT_TRUE(SavePng(CaptureWindow(WindowOf(*Rechner)), name + L".png"));
}

TEST_F(Win32Rechner, SearchStartsInTheFirstValueAndEnterTakesTheClass) {
  Type(L"25");
  InSearch([this] {
    EXPECT_EQ(GetWindow(WindowOf(*Suche), GW_OWNER), WindowOf(*Rechner));
    EXPECT_EQ(GetFocus(), WindowOf(*Suche->Erster));
    EXPECT_EQ(Suche->Nennmass->Text(), "25");
    Type(L"+21");
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), WindowOf(*Suche->Zweiter));
    Type(L"0");
    EXPECT_EQ(Suche->AnswerText(), Tabelle({"--welche", "25", "+21", "0"}));
    Press(VK_RETURN);
  });
  EXPECT_EQ(Rechner->ChosenFit(), "H7");
  EXPECT_EQ(Rechner->TableAnswer(), Tabelle({"H7", "25"}));
  EXPECT_TRUE(messages.empty());
}

// "windows-suche.png": the fits of a clearance window, the second row chosen.
TEST_F(Win32Rechner, SearchForFitsByLettersAndArrowKeys) {
  Type(L"40");
  InSearch([this] {
    EXPECT_EQ(MsaaOf(WindowOf(*Suche->Zweiter)).name,
              L"Unteres Abma\u00DF in \u00B5m oder Grenzma\u00DF in mm");
    Accelerator(L'p');
    EXPECT_TRUE(Suche->PassungFrage->Checked());
    // The values' names follow the question.
    EXPECT_EQ(MsaaOf(WindowOf(*Suche->Zweiter)).name, L"Gr\u00F6\u00DFtes Spiel in \u00B5m");
    Accelerator(L'l');
    EXPECT_EQ(GetFocus(), WindowOf(*Suche->Erster));
    Type(L"5");
    Accelerator(L'g');
    EXPECT_EQ(GetFocus(), WindowOf(*Suche->Zweiter));
    Type(L"50");
    EXPECT_EQ(Suche->AnswerText(), Tabelle({"--spiel", "40", "5", "50"}));
    Accelerator(L't');
    EXPECT_EQ(GetFocus(), WindowOf(*Suche->Treffer));
    Press(VK_DOWN);
    EXPECT_EQ(Suche->Treffer->ItemIndex(), 1);
    EXPECT_TRUE(SavePng(CaptureWindow(WindowOf(*Suche)), L"windows-suche.png"));
    Press(VK_RETURN);
  });
  EXPECT_EQ(Rechner->Nennmass->Text(), "40");
  EXPECT_EQ(Rechner->ChosenFit(), "G7/h6");
}

TEST_F(Win32Rechner, EscapeCancelsTheSearch) {
  Type(L"30");
  InSearch([this] {
    Type(L"0");
    Press(VK_TAB);
    Type(L"+21");
    EXPECT_FALSE(Suche->Uebernehmen->Enabled());
    Press(VK_RETURN);  // takes nothing
    EXPECT_TRUE(Suche->Visible());
    Press(VK_ESCAPE);
  });
  EXPECT_EQ(Rechner->Nennmass->Text(), "30");
  EXPECT_TRUE(Rechner->Visible());
  EXPECT_FALSE(application.Terminated());
}

TEST_F(Win32Rechner, TabWalksEachWindowInTheOrderOfItsLayout) {
  const auto walk = [this](const std::vector<const TControl*>& order) {
    for (size_t step = 1; step <= order.size(); ++step) {
      Press(VK_TAB);
      EXPECT_EQ(GetFocus(), WindowOf(*order[step % order.size()]))
          << "Tab number " << step << " should reach " << order[step % order.size()]->Name();
    }
  };
  Type(L"25");
  Accelerator(L'b');
  Type(L"H7");  // the copy buttons are enabled with an answer
  Accelerator(L'n');
  walk({Rechner->Nennmass, Rechner->Bohrungen, Rechner->Wellen, Rechner->Istmass,
        Rechner->IstmassAnWelle, Rechner->TemperaturBohrung, Rechner->WerkstoffBohrung,
        Rechner->TemperaturWelle, Rechner->WerkstoffWelle, Rechner->Ergebnis,
        Rechner->TabelleKopieren, Rechner->EintragKopieren, Rechner->Suchen, Rechner->Schliessen});
  InSearch([this, &walk] {
    Accelerator(L'p');  // the fits' question, where every input is enabled
    Accelerator(L'l');
    Type(L"5");
    Accelerator(L'g');
    Type(L"50");
    Accelerator(L'n');
    walk({Suche->Nennmass, Suche->PassungFrage, Suche->Erster, Suche->Zweiter,
          Suche->FreiePaarungen, Suche->Treffer, Suche->Einzelheiten, Suche->Uebernehmen,
          Suche->Abbrechen});
    Press(VK_ESCAPE);
  });
}

// A window made larger by its sizing frame: the control that takes the room grows by it, the
// button in the lower right corner keeps to it (8 pixels at 96 dpi); it does not go smaller
// than designed.
void ExpectToGrowWithItsFrame(const TForm& form, const TControl& growing, const TControl& corner) {
  HWND window = WindowOf(form);
  ASSERT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME) << form.Name();
  RECT frame{}, before{};
  GetWindowRect(window, &frame);
  GetWindowRect(WindowOf(growing), &before);
  const UINT keep = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + 200,
               frame.bottom - frame.top + 150, keep);
  RECT after{}, client{}, button{};
  GetWindowRect(WindowOf(growing), &after);
  EXPECT_EQ(after.right - after.left, before.right - before.left + 200) << form.Name();
  EXPECT_GT(after.bottom - after.top, before.bottom - before.top) << form.Name();
  GetClientRect(window, &client);
  GetWindowRect(WindowOf(corner), &button);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&button), 2);
  EXPECT_EQ(client.right - button.right, 8) << form.Name();
  EXPECT_EQ(client.bottom - button.bottom, 8 + 19) << form.Name();  // above the status bar

  SetWindowPos(window, nullptr, 0, 0, 200, 150, keep);
  RECT least{};
  GetWindowRect(window, &least);
  EXPECT_EQ(least.right - least.left, frame.right - frame.left) << form.Name();
  EXPECT_EQ(least.bottom - least.top, frame.bottom - frame.top) << form.Name();
}

TEST_F(Win32Rechner, BothWindowsGrowWithTheirFrames) {
  ExpectToGrowWithItsFrame(*Rechner, *Rechner->Zonenbild, *Rechner->Schliessen);
  InSearch([this] {
    ExpectToGrowWithItsFrame(*Suche, *Suche->Treffer, *Suche->Abbrechen);
    Press(VK_ESCAPE);
  });
}

TEST_F(Win32Rechner, EscapeClosesTheWindow) {
  Press(VK_ESCAPE);
  EXPECT_FALSE(Rechner->Visible());
  EXPECT_TRUE(application.Terminated());
}

}  // namespace
