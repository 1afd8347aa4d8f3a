// The output memo shows its bytes as code page 437 glyphs in a fixed-pitch font whose glyphs
// cover the table's box characters, whichever font stands in for "Terminal" here.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "app/Identity.h"
#include "platform/StdCtrls.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Window.h"
#include "tests/win32/Win32Program.h"
#include "tests/win32/WindowFont.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixelsPerInch;
}

// The character height of a font of that many points on this screen (12 pixels for 9 points
// at 96 pixels per inch).
int CharacterHeight(int points) {
  return MulDiv(points, ScreenPixelsPerInch(), 72);
}

TEST(OutputMemoTest, TableBytesAppearAsBoxDrawingCharacters) {
  Win32Program program(FixtureProgramPath());
  program.ShowFirstClassAt(L"12");

  const std::string bytes = Form1->Ausgabe->Text();
  ASSERT_NE(bytes.find('\xC5'), std::string::npos);
  const std::wstring shown = ShownText(*Form1->Ausgabe);
  EXPECT_EQ(shown, WidenOem(bytes));
  for (wchar_t box : {L'\u2500', L'\u2502', L'\u253C'}) {
    EXPECT_NE(shown.find(box), std::wstring::npos);
  }
}

// The memo shows the table and takes nothing from the keyboard: characters, deleting keys and
// cutting (Ctrl+X) over its whole text leave it as it was.
TEST(OutputMemoTest, TypingIntoTheMemoChangesNothing) {
  Win32Program program(FixtureProgramPath());
  program.ShowFirstClassAt(L"12");
  const std::string bytes = Form1->Ausgabe->Text();
  const std::wstring shown = ShownText(*Form1->Ausgabe);
  ASSERT_NE(bytes.find('\xC5'), std::string::npos);

  SetFocus(WindowOf(*Form1->Ausgabe));
  program.Pump();
  ASSERT_EQ(GetFocus(), WindowOf(*Form1->Ausgabe));
  program.Type(L"x1,");
  program.PressKey(VK_BACK);
  program.PressKey(VK_DELETE);
  program.SelectAll(*Form1->Ausgabe);
  program.Type(L"\x18");  // Ctrl+X
  program.PressKey(VK_DELETE);
  program.Pump();

  EXPECT_EQ(ShownText(*Form1->Ausgabe), shown);
  EXPECT_EQ(Form1->Ausgabe->Text(), bytes);
}

// Characters twelve pixels high at 96 pixels per inch, as those of the OEM font; on denser
// screens at most as high as the OEM font's there. Room for a table's six lines at any density
// (the run at 120 pixels per inch checks that too).
TEST(OutputMemoTest, MemoFontIsFixedPitchTwelvePixelsHighHasTheBoxGlyphsAndSixLinesFit) {
  Win32Program program(FixtureProgramPath());
  HWND memo = WindowOf(*Form1->Ausgabe);
  const WindowFont font = FontOf(memo);
  RecordProperty("MemoFace", Narrow(font.face));
  EXPECT_EQ(font.face, program.backend.Context().Fonts().BoxDrawingFace(-CharacterHeight(9)));
  EXPECT_EQ(font.metrics.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // the bit means variable
  const int characterHeight = font.metrics.tmHeight - font.metrics.tmInternalLeading;
  if (ScreenPixelsPerInch() == 96) {
    EXPECT_EQ(characterHeight, 12);
  } else {
    EXPECT_LE(characterHeight, CharacterHeight(9));
  }
  RECT text;
  SendMessageW(memo, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
  EXPECT_GE((text.bottom - text.top) / font.metrics.tmHeight, 6);
  if (font.face != L"Terminal") {  // the OEM font's glyphs are those of code page 437
    EXPECT_TRUE(font.coversBoxes);
  }
}

// "MS Sans Serif" of eight points where its bitmap face has characters of that height in code
// page 1252, its TrueType face elsewhere (Windows at 200%, a Russian system); either way every
// control draws the German letters.
TEST(OutputMemoTest, OtherControlsUseMsSansSerifOfEightPointsOrItsTrueTypeFace) {
  Win32Program program(FixtureProgramPath());
  Form2->Show();  // the About dialog's windows are made at its first showing
  Form2->Hide();
  const wchar_t kGermanLetters[] = L"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF";
  for (const TControl* control :
       {static_cast<TControl*>(Form1->Toleranzklassen), static_cast<TControl*>(Form1->GroupBox2),
        static_cast<TControl*>(Form1->Beenden), static_cast<TControl*>(Form2->Button1),
        static_cast<TControl*>(Form2->Memo1)}) {
    SCOPED_TRACE(control->Name());
    const WindowFont font = FontOf(WindowOf(*control));
    EXPECT_EQ(font.metrics.tmHeight - font.metrics.tmInternalLeading, CharacterHeight(8));
    if (ScreenPixelsPerInch() == 96 && GetACP() == 1252) {
      EXPECT_EQ(font.face, L"MS Sans Serif");
    } else if (font.face != L"MS Sans Serif") {
      EXPECT_TRUE(font.metrics.tmPitchAndFamily & TMPF_TRUETYPE) << Narrow(font.face);
    }
    HDC dc = GetDC(nullptr);
    HFONT handle = reinterpret_cast<HFONT>(SendMessageW(WindowOf(*control), WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(dc, handle);
    WORD glyphs[std::size(kGermanLetters) - 1] = {};
    GetGlyphIndicesW(dc, kGermanLetters, static_cast<int>(std::size(glyphs)), glyphs,
                     GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(std::count(std::begin(glyphs), std::end(glyphs), 0xFFFF), 0) << Narrow(font.face);
  }
}

// Choosing the stand-in face for "Terminal" asks the system about its faces: a memo that is
// blank when its window first paints takes its font at the first idle moment after that; one
// that has text takes it before it paints.
TEST(OutputMemoTest, ABlankMemoTakesItsFaceAfterTheFirstPaintOneWithTextBeforeIt) {
  for (const char* line : {" ", "\xC4\xB3\xC5"}) {
    SCOPED_TRACE(line);
    Win32Backend backend{kProgramIdentity};
    TApplication application(backend, FixtureProgramPath());
    auto* form = new TForm(&application, "Form");
    form->SetBounds(40, 40, 200, 100);
    auto* memo = new TMemo(form, "Memo");
    memo->SetParent(form);
    memo->SetBounds(8, 8, 180, 80);
    memo->SetFont(TFont{.Name = "Terminal", .PixelHeight = 12, .PointSize = 9});
    memo->Lines().Add(line);
    form->Realize(backend);
    form->Show();
    HWND window = WindowOf(*memo);
    const auto shownFont = [window] { return SendMessageW(window, WM_GETFONT, 0, 0); };
    UpdateWindow(window);  // the memo's first WM_PAINT, with no idle moment before it
    const LRESULT paintedIn = shownFont();
    backend.ProcessEventsUntil([] {
      MSG message;
      return !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    });
    ASSERT_NE(shownFont(), 0);
    EXPECT_EQ(paintedIn, *line == ' ' ? 0 : shownFont());
    EXPECT_EQ(FontOf(window).face, backend.Context().Fonts().BoxDrawingFace(-CharacterHeight(9)));
  }
}

}  // namespace
