// The texts' colours as the screen shows them, under the session's system colours: Wine's own,
// those of Windows 10 and 11, or Windows' high-contrast black theme (the sessions of
// tests/win32/colours/ set them in the prefix's registry and name them in
// PASSUNGEN_COLOUR_SCHEME). The table's text, the class list's items and the About dialog's
// links reach 4.5:1 on their background, measured on the pixels; in the high-contrast theme the
// table takes the system's window colours.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "platform/TextContrast.h"
#include "platform/win32/Win32Window.h"
#include "tests/win32/ScreenCapture.h"
#include "tests/win32/Win32Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

std::string Scheme() {
  const char* scheme = std::getenv("PASSUNGEN_COLOUR_SCHEME");
  return scheme ? scheme : "wine";
}

TColor AsColor(uint32_t pixel) {  // 0xAARRGGBB to 0x00BBGGRR
  return ((pixel >> 16) & 0xFF) | (pixel & 0xFF00) | ((pixel & 0xFF) << 16);
}

// The colours of a text on its ground as drawn: the ground is the commonest colour in the
// window, the text the one that stands out from it the most (the glyphs' full pixels, not
// their smoothed edges).
struct DrawnText {
  TColor ground = 0, text = 0;
  double Contrast() const { return ContrastRatio(text, ground); }
};

DrawnText TextIn(const ScreenImage& image, HWND frame, HWND window, RECT area) {
  RECT outer;
  GetWindowRect(frame, &outer);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&area), 2);
  OffsetRect(&area, -outer.left, -outer.top);
  std::map<TColor, int> counts;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) ++counts[AsColor(image.At(x, y))];
  }
  DrawnText drawn;
  int most = 0;
  for (const auto& [color, count] : counts) {
    if (count > most) {
      most = count;
      drawn.ground = color;
    }
  }
  drawn.text = drawn.ground;
  for (const auto& [color, count] : counts) {
    if (ContrastRatio(color, drawn.ground) > drawn.Contrast()) drawn.text = color;
  }
  return drawn;
}

// In the window's client area.
DrawnText TextIn(const ScreenImage& image, HWND frame, HWND window) {
  RECT area;
  GetClientRect(window, &area);
  return TextIn(image, frame, window, area);
}

std::string Describe(const DrawnText& drawn) {
  char text[64];
  snprintf(text, sizeof text, "text %06X on %06X: %.2f:1", drawn.text, drawn.ground,
           drawn.Contrast());
  return text;
}

std::wstring ScreenshotName(const char* window) {
  const std::string name = std::string("windows-") + window + "-" + Scheme() + ".png";
  return std::wstring(name.begin(), name.end());
}

TEST(ColourTest, TableAndLinksReachTheContrastOfReadableText) {
  Win32Program program(FixtureProgramPath());
  program.ShowFirstClassAt(L"12");

  const ScreenImage main = CaptureWindow(WindowOf(*Form1));
  EXPECT_TRUE(SavePng(main, ScreenshotName("main")));
  const DrawnText table = TextIn(main, WindowOf(*Form1), WindowOf(*Form1->Ausgabe));
  EXPECT_GE(table.Contrast(), kMinimumTextContrast) << Describe(table);
  if (Scheme() == "high-contrast") {
    EXPECT_EQ(table.ground, GetSysColor(COLOR_WINDOW)) << Describe(table);
    EXPECT_EQ(table.text, GetSysColor(COLOR_WINDOWTEXT)) << Describe(table);
  }

  // The class list's items, which the program draws: the selected one (the first) on the
  // system's selection colour, the next on the list's.
  HWND list = WindowOf(*Form1->Toleranzklassen);
  ASSERT_EQ(Form1->Toleranzklassen->ItemIndex(), 0);
  for (const auto& [index, ground] : {std::pair{0, COLOR_HIGHLIGHT}, std::pair{1, COLOR_WINDOW}}) {
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    const DrawnText drawn = TextIn(main, WindowOf(*Form1), list, item);
    EXPECT_EQ(drawn.ground, GetSysColor(ground)) << "item " << index << ": " << Describe(drawn);
    EXPECT_GE(drawn.Contrast(), kMinimumTextContrast)
        << "item " << index << ": " << Describe(drawn);
  }

  program.DuringModal(*Form2, {[&] {
    const ScreenImage about = CaptureWindow(WindowOf(*Form2));
    EXPECT_TRUE(SavePng(about, ScreenshotName("about")));
    for (const TLabel* link : {Form2->Label7, Form2->Label8}) {
      const DrawnText drawn = TextIn(about, WindowOf(*Form2), WindowOf(*link));
      EXPECT_GE(drawn.Contrast(), kMinimumTextContrast) << link->Name() << ": " << Describe(drawn);
    }
    Form2->Close();
  }});
  program.Click(*Form1->Button1);
  program.Pump();
}

}  // namespace
