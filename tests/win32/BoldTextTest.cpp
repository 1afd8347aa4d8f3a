// Bold texts (the zone picture's part labels) are drawn bold at every density: where the
// bitmap face lacks the height, the face that stands in for it must draw its bold strokes
// bold. Wine's Tahoma draws them as its regular ones from 16 pixels on, only wider apart.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "platform/win32/Fonts.h"
#include "platform/win32/WideText.h"

namespace {

// How many pixels the text inks in the font, drawn black on white.
int InkedPixels(HFONT font, std::wstring_view text) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = extent.cx;
  format.bmiHeader.biHeight = -extent.cy;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  const RECT all{0, 0, extent.cx, extent.cy};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  TextOutW(dc, 0, 0, text.data(), static_cast<int>(text.size()));
  GdiFlush();
  int inked = 0;
  const auto* pixels = static_cast<const uint32_t*>(bits);
  for (int i = 0; i < extent.cx * extent.cy; ++i) inked += (pixels[i] & 0xFF) < 0x80 ? 1 : 0;
  SelectObject(dc, oldBitmap);
  SelectObject(dc, oldFont);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return inked;
}

TEST(BoldTextTest, BoldInksClearlyMoreThanRegularAtEveryDensity) {
  FontCache fonts;
  const TFont regular{.Name = "MS Sans Serif", .PixelHeight = 11, .PointSize = 8};
  TFont bold = regular;
  bold.Bold = true;
  for (const int pixelsPerInch : {96, 120, 144, 192, 288}) {
    const int height = -MulDiv(regular.PointSize, pixelsPerInch, 72);
    const int regularInk = InkedPixels(fonts.Get(regular, pixelsPerInch), L"Bohrung H7");
    const int boldInk = InkedPixels(fonts.Get(bold, pixelsPerInch), L"Bohrung H7");
    EXPECT_GE(boldInk * 10, regularInk * 12)
        << pixelsPerInch << " dpi: bold " << Narrow(fonts.TextFace(L"MS Sans Serif", height, true))
        << " inks " << boldInk << " pixels, regular "
        << Narrow(fonts.TextFace(L"MS Sans Serif", height)) << " " << regularInk;
  }
}

}  // namespace
