#pragma once
// The controls' fonts, made once per description and kept for the program's run. A bitmap
// face that has no size of the asked height, or whose glyphs are not those of code page 1252,
// gives way to the TrueType face of its design (for a bold text, the first that draws bold); a
// fixed-pitch face that the system lacks
// ("Courier New" under Wine) to the first fixed-pitch face of Windows or Linux that it has. A font
// that shows its control's bytes as code page 437 glyphs ("Terminal") is checked once, at its first
// use, to draw the fit table's cells (the printable ASCII characters and the three box-drawing
// ones, one cell wide each); where it does not, or the system lacks it, the next fixed-pitch face
// that does stands in for it.

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/Graphics.h"
#include "platform/win32/WideText.h"

class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  // The font for a control on a screen of that density.
  HFONT Get(const TFont& font, int pixelsPerInch);
  // Whether Get has yet to choose the face for that font among the system's faces (which
  // under Wine loads them: some milliseconds).
  bool ChoosesFaceFor(const TFont& font, int pixelsPerInch) const;
  // The face that Get uses for texts in a font of that face at a character height (negative,
  // as in LOGFONT), regular or bold.
  const std::wstring& TextFace(const std::wstring& face, int height, bool bold = false);
  // The face that Get uses for a font that shows code page 437 glyphs (chosen once, at the
  // first such font's height).
  const std::wstring& BoxDrawingFace(int height);
  // The characters that show those bytes as code page 437 glyphs in that face.
  std::wstring ShowOemBytes(const std::string& bytes) const;

  struct BoxDrawing {
    std::wstring face;
    OemBytes bytes;
  };

 private:
  using Key = std::tuple<std::wstring, int, bool, bool>;

  // The character height (negative, as in LOGFONT) of the box-drawing face at a point size.
  int BoxDrawingHeight(const std::wstring& face, int pointSize, int pixelsPerInch);

  std::optional<BoxDrawing> boxDrawing_;
  std::map<std::pair<int, int>, int> boxDrawingHeights_;  // by point size and density
  std::map<std::tuple<std::wstring, int, bool>, std::wstring> textFaces_;
  std::map<Key, HFONT> fonts_;
};
