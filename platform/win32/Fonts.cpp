#include "platform/win32/Fonts.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "platform/win32/WideText.h"

namespace {

// The faces to try for the output memo, in order: the system's OEM font, then the fixed-pitch
// faces of Windows, then those that Wine finds on Linux.
const wchar_t* const kPreferredFaces[] = {
    L"Terminal",         L"Consolas",        L"Lucida Console", L"Courier New",
    L"DejaVu Sans Mono", L"Liberation Mono", L"Noto Mono",
};

// The fixed-pitch faces, in the order in which they stand in for one that the system lacks:
// those of Windows, then those that Wine finds on Linux, where "Courier New" is missing and the
// system's own choice would be a proportional face.
const wchar_t* const kFixedPitchFaces[] = {
    L"Courier New",      L"Consolas",        L"Lucida Console",
    L"DejaVu Sans Mono", L"Liberation Mono", L"Noto Mono",
};

// The box-drawing bytes of the fit table: horizontal, vertical and crossing lines in code
// page 437.
const char kBoxBytes[] = "\xC4\xB3\xC5";

// The TrueType faces of the same design as a bitmap face, in order: Windows has the first, Wine
// the second. The third draws bold texts under Wine, whose Tahoma draws its bold above 11 pixels
// in the regular strokes (only wider apart).
const std::map<std::wstring, std::vector<std::wstring>> kTrueTypeFaces = {
    {L"MS Sans Serif", {L"Microsoft Sans Serif", L"Tahoma", L"DejaVu Sans"}},
};

bool IsOemFace(const std::wstring& face) {
  return face == L"Terminal";
}

bool IsFixedPitchFace(const std::wstring& face) {
  return std::find(std::begin(kFixedPitchFaces), std::end(kFixedPitchFaces), face) !=
         std::end(kFixedPitchFaces);
}

// The program's texts are code page 1252: a face is asked for in that character set whatever
// the system's own, so that "ß" and "ü" are drawn on a Russian system too. The box-drawing faces
// take any character set that has the box glyphs.
BYTE CharacterSetFor(const std::wstring& face, bool forText) {
  if (IsOemFace(face)) return OEM_CHARSET;
  return forText ? ANSI_CHARSET : DEFAULT_CHARSET;
}

HFONT MakeFont(const std::wstring& face, int height, bool bold, bool underline,
               bool forText = true) {
  LOGFONTW description{};
  description.lfHeight = height;
  description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  description.lfUnderline = underline ? TRUE : FALSE;
  description.lfCharSet = CharacterSetFor(face, forText);
  description.lfOutPrecision = OUT_DEFAULT_PRECIS;
  description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  description.lfQuality = DEFAULT_QUALITY;
  // Should the system lack a fixed-pitch face, it is asked for a fixed-pitch one in its place.
  description.lfPitchAndFamily =
      IsFixedPitchFace(face) ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_DONTCARE;
  wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&description);
}

// What the system made of a font: its real face and whether it is fixed-pitch.
struct MadeFont {
  std::wstring face;
  bool trueType = false;
  bool fixedPitch = false;
  int lineHeight = 0;       // as an edit control spaces its lines
  int characterHeight = 0;  // the line height less the room for accents
  BYTE characterSet = 0;
};

MadeFont Inspect(const std::wstring& face, int height, bool forText = false) {
  MadeFont made;
  HFONT font = MakeFont(face, height, false, false, forText);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  wchar_t realFace[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, realFace);
  made.face = realFace;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  made.trueType = (metrics.tmPitchAndFamily & TMPF_TRUETYPE) != 0;
  made.fixedPitch = (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;  // the bit is misnamed
  made.lineHeight = metrics.tmHeight;
  made.characterHeight = metrics.tmHeight - metrics.tmInternalLeading;
  made.characterSet = metrics.tmCharSet;
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return made;
}

int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
  reinterpret_cast<std::set<std::wstring>*>(faces)->insert(font->lfFaceName);
  return 1;
}

std::set<std::wstring> InstalledFaces(const wchar_t* face) {
  LOGFONTW description{};
  description.lfCharSet = DEFAULT_CHARSET;
  if (face) wcsncpy(description.lfFaceName, face, LF_FACESIZE - 1);
  std::set<std::wstring> faces;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(dc, &description, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, dc);
  return faces;
}

// A text drawn alone in a cell of the font, its pixels black on white, and whether the pixel at
// (x, y) is inked.
class DrawnCell {
 public:
  DrawnCell(HDC dc, std::wstring_view text, int width, int height)
      : width_(width), height_(height) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // rows from the top
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels_ = static_cast<const uint32_t*>(bits);
    if (!bitmap_) return;
    HGDIOBJ old = SelectObject(dc, bitmap_);
    const RECT cell{0, 0, width, height};
    FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 0, 0, text.data(), static_cast<int>(text.size()));
    GdiFlush();
    SelectObject(dc, old);
  }
  ~DrawnCell() {
    if (bitmap_) DeleteObject(bitmap_);
  }
  DrawnCell(const DrawnCell&) = delete;
  DrawnCell& operator=(const DrawnCell&) = delete;

  bool Inked(int x, int y) const {
    // The blue channel; an outline face's thin strokes are drawn as light as mid-grey.
    return pixels_ && (pixels_[y * width_ + x] & 0xFF) < 0xE0;
  }
  // A row inked from the cell's left edge to its right: the table's rules join.
  bool HasFullRow() const {
    for (int y = 0; y < height_; ++y) {
      int x = 0;
      while (x < width_ && Inked(x, y)) ++x;
      if (x == width_) return true;
    }
    return false;
  }
  // How many pixels are inked.
  int InkedPixels() const {
    int inked = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) inked += Inked(x, y) ? 1 : 0;
    return inked;
  }
  // A column inked over at least half the cell's height.
  bool HasLongColumn() const {
    for (int x = 0; x < width_; ++x) {
      int inked = 0;
      for (int y = 0; y < height_; ++y) inked += Inked(x, y) ? 1 : 0;
      if (2 * inked >= height_) return true;
    }
    return false;
  }

 private:
  int width_, height_;
  HBITMAP bitmap_ = nullptr;
  const uint32_t* pixels_ = nullptr;
};

// The memo's face must draw the table as its lines are laid out: every printable ASCII
// character and the three box-drawing bytes one cell wide, the box bytes as lines (a face
// without them draws its default character, or nothing). Measured on drawn pixels: GDI's
// glyph query does not answer for raster fonts such as "Terminal".
bool DrawsTableCells(const std::wstring& face, int height, OemBytes bytes) {
  HFONT font = MakeFont(face, height, false, false, false);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  wchar_t realFace[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, realFace);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int cell = metrics.tmAveCharWidth;
  bool draws = face == realFace && (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0 && cell > 0;
  const std::wstring boxes = ShowOemBytes(kBoxBytes, bytes);
  std::wstring characters = boxes;
  for (wchar_t c = 0x20; c < 0x7F; ++c) characters += c;
  for (const wchar_t c : characters) {
    SIZE extent{};
    if (!draws) break;
    draws = GetTextExtentPoint32W(dc, &c, 1, &extent) && extent.cx == cell;
  }
  if (draws) {
    const DrawnCell horizontal(dc, boxes.substr(0, 1), cell, metrics.tmHeight);
    const DrawnCell vertical(dc, boxes.substr(1, 1), cell, metrics.tmHeight);
    const DrawnCell cross(dc, boxes.substr(2, 1), cell, metrics.tmHeight);
    draws = horizontal.HasFullRow() && vertical.HasLongColumn() && cross.HasFullRow() &&
            cross.HasLongColumn();
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return draws;
}

// The first installed face of the preferred list that draws the fit table's cells; else the
// first such face of all installed ones. The OEM font's glyphs are reached through code page
// 437 on Windows; a raster face that the system reaches through its ANSI code page (Wine does
// so) is given the bytes as the characters of that code page.
FontCache::BoxDrawing ChooseBoxDrawingFace(int height) {
  for (const wchar_t* face : kPreferredFaces) {
    if (InstalledFaces(face).empty()) continue;
    if (DrawsTableCells(face, height, OemBytes::AsCodePage437)) {
      return {face, OemBytes::AsCodePage437};
    }
    if (IsOemFace(face) && DrawsTableCells(face, height, OemBytes::ThroughSystemCodePage)) {
      return {face, OemBytes::ThroughSystemCodePage};
    }
  }
  for (const std::wstring& face : InstalledFaces(nullptr)) {
    if (!face.empty() && face[0] != L'@' &&
        DrawsTableCells(face, height, OemBytes::AsCodePage437)) {
      return {face, OemBytes::AsCodePage437};
    }
  }
  return {L"Courier New", OemBytes::AsCodePage437};
}

// A bitmap face has a few sizes, and one character set per system: "MS Sans Serif" has no
// characters 21 pixels high (Windows at 200%), and on a Russian system its glyphs are those of
// code page 1251, without "ß". There the TrueType face of the same design draws the texts.
bool DrawsTextsAt(const std::wstring& face, int height) {
  const MadeFont made = Inspect(face, height, true);
  return made.face == face && made.characterHeight == -height && made.characterSet == ANSI_CHARSET;
}

// A fixed-pitch face keeps its texts' columns (the answer's box-drawn table) only while the
// face that draws them is fixed-pitch too: the asked one where the system has it, else the
// first stand-in that it has.
std::wstring ChooseFixedPitchFace(const std::wstring& face, int height) {
  if (const MadeFont made = Inspect(face, height, true); made.face == face && made.fixedPitch)
    return face;
  for (const wchar_t* candidate : kFixedPitchFaces) {
    const MadeFont made = Inspect(candidate, height, true);
    if (made.face == candidate && made.fixedPitch) return candidate;
  }
  return face;
}

// How many pixels a sample text inks in the face, regular or bold.
int InkedPixelsOf(const std::wstring& face, int height, bool bold) {
  static constexpr std::wstring_view kSample = L"Bohrung H7";
  HFONT font = MakeFont(face, height, bold, false);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, kSample.data(), static_cast<int>(kSample.size()), &extent);
  const int inked = DrawnCell(dc, kSample, extent.cx, extent.cy).InkedPixels();
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return inked;
}

// A face draws bold when its bold strokes ink clearly more than its regular ones (a quarter
// more; true bold faces ink some two thirds more).
bool DrawsBoldAt(const std::wstring& face, int height) {
  return 4 * InkedPixelsOf(face, height, true) >= 5 * InkedPixelsOf(face, height, false);
}

// A bold text takes the first of the faces that draws it bold; where none does, the face of
// the regular texts.
std::wstring ChooseTextFace(const std::wstring& face, int height, bool bold) {
  if (IsFixedPitchFace(face)) return ChooseFixedPitchFace(face, height);
  const auto trueTypeFaces = kTrueTypeFaces.find(face);
  if (trueTypeFaces == kTrueTypeFaces.end()) return face;
  if (DrawsTextsAt(face, height) && (!bold || DrawsBoldAt(face, height))) return face;
  for (const std::wstring& candidate : trueTypeFaces->second) {
    const MadeFont made = Inspect(candidate, height, true);
    if (made.face == candidate && made.trueType && (!bold || DrawsBoldAt(candidate, height)))
      return candidate;
  }
  return bold ? ChooseTextFace(face, height, false) : face;
}

}  // namespace

FontCache::~FontCache() {
  for (const auto& [key, font] : fonts_) DeleteObject(font);
}

const std::wstring& FontCache::TextFace(const std::wstring& face, int height, bool bold) {
  const auto key = std::make_tuple(face, height, bold);
  auto found = textFaces_.find(key);
  if (found == textFaces_.end())
    found = textFaces_.emplace(key, ChooseTextFace(face, height, bold)).first;
  return found->second;
}

const std::wstring& FontCache::BoxDrawingFace(int height) {
  if (!boxDrawing_) boxDrawing_ = ChooseBoxDrawingFace(height);
  return boxDrawing_->face;
}

std::wstring FontCache::ShowOemBytes(const std::string& bytes) const {
  return ::ShowOemBytes(bytes, boxDrawing_ ? boxDrawing_->bytes : OemBytes::AsCodePage437);
}

// The layout gives a control the room of its lines at 96 pixels per inch, scaled and rounded
// to whole pixels. A stand-in face at the scaled character height can have taller lines than
// that (DejaVu Sans Mono at 120 dpi: lines of 18 pixels where 17 are room, so the output memo
// lost its last table line), so it is made a pixel smaller until its lines fit again.
int FontCache::BoxDrawingHeight(const std::wstring& face, int pointSize, int pixelsPerInch) {
  const int height = -MulDiv(pointSize, pixelsPerInch, 72);
  if (pixelsPerInch == 96) return height;
  const auto key = std::make_pair(pointSize, pixelsPerInch);
  const auto known = boxDrawingHeights_.find(key);
  if (known != boxDrawingHeights_.end()) return known->second;
  const int room = Inspect(face, -MulDiv(pointSize, 96, 72)).lineHeight * pixelsPerInch / 96;
  int fitted = height;
  while (fitted < -1 && Inspect(face, fitted).lineHeight > room) ++fitted;
  boxDrawingHeights_.emplace(key, fitted);
  return fitted;
}

bool FontCache::ChoosesFaceFor(const TFont& font, int pixelsPerInch) const {
  if (font.ShowsOemBytes()) return !boxDrawing_;
  const int height = -MulDiv(font.PointSize, pixelsPerInch, 72);
  return !textFaces_.contains(std::make_tuple(Widen(font.Name), height, font.Bold));
}

HFONT FontCache::Get(const TFont& font, int pixelsPerInch) {
  // Point sizes give the layout's character heights at 96 pixels per inch and scale with the
  // screen's density.
  int height = -MulDiv(font.PointSize, pixelsPerInch, 72);
  std::wstring face;
  if (font.ShowsOemBytes()) {
    face = BoxDrawingFace(height);
    height = BoxDrawingHeight(face, font.PointSize, pixelsPerInch);
  } else {
    face = TextFace(Widen(font.Name), height, font.Bold);
  }
  const bool forText = !font.ShowsOemBytes();
  const Key key{face, height, font.Bold, font.Underline};
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    found = fonts_.emplace(key, MakeFont(face, height, font.Bold, font.Underline, forText)).first;
  }
  return found->second;
}
