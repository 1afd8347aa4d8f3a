#pragma once
// One line of a drawing's fit list: a nominal size and a tolerance class, as "Ø25 H7/g6",
// "12 h9" or "40 H7/k6", and what names it on the drawing after it ("Ø25 H7/g6 Lagersitz",
// "Ø25 H7/g6 # Pos. 4"). Blanks and TABs separate them; the diameter sign may stand alone.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tabelle/UserText.h"

struct FitLine {
  UserText sizeText;
  UserText className;
  // What follows the class, a "#" before it taken off, as it came (UTF-8); may be empty.
  std::string label;
};

// "Ø" or "ø" standing alone before a size.
bool IsLoneDiameterSign(const std::string& word);

// None for a line to skip: empty, blanks only, or a comment beginning with "#". Raises
// ERefused for a line that is not a size followed by a class.
std::optional<FitLine> ParseFitLine(const UserText& line);

// The list's text as code page 1252: UTF-8 (with or without its byte order mark) and UTF-16
// with its byte order mark (either byte order) are converted, any other text is taken as
// code page 1252 already.
std::string ListTextAsCp1252(const std::string& bytes);

// The lines of a list's bytes in turn, each as ListTextAsCp1252 converts the text, line by
// line, and as it came for a message to quote. Lines end at LF, CR LF or CR. The bytes are viewed,
// not copied (but for a list in UTF-16): a list may be large.
class ListLineReader {
 public:
  explicit ListLineReader(std::string_view bytes);
  // The next line, or false after the last.
  bool Next(UserText& line);

 private:
  std::string converted_;  // a list in UTF-16, as UTF-8
  std::string_view text_;
  size_t next_ = 0;
  bool utf8_;
};
