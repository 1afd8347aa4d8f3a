#include "tabelle/TextColumns.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

std::string Shortest(double value) {
  std::array<char, 64> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
  std::string digits(text.data(), result.ptr);
  std::replace(digits.begin(), digits.end(), '.', ',');
  return digits;
}

}  // namespace

std::string PadRight(std::string text, size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

std::string PadLeft(const std::string& text, size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string SizeAsWritten(std::string sizeText, char decimal) {
  std::replace(sizeText.begin(), sizeText.end(), '.', decimal);
  return sizeText;
}

std::string AmountText(double micrometres) {
  return Shortest(std::round(std::abs(micrometres) * 10) / 10 + 0.0);
}

std::string PercentText(double percent) {
  return Shortest(std::round(percent) + 0.0);
}

namespace {

// Whether the byte at i is a C1 control character (U+0080 to U+009F) written in UTF-8: some
// terminals act on them as on ESC sequences (U+009B begins one).
bool IsC1Control(std::string_view utf8, size_t i) {
  return utf8[i] == '\xC2' && i + 1 < utf8.size() && (utf8[i + 1] & 0xE0) == 0x80;
}

// Whether the byte at i begins a control character that is shown: a CR right before a LF ends
// a line of the CSV; any other CR is shown, as every control but LF and TAB.
bool IsShownControl(std::string_view utf8, size_t i) {
  const char c = utf8[i];
  if (c == '\r') return i + 1 == utf8.size() || utf8[i + 1] != '\n';
  return (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == '\x7F' ||
         IsC1Control(utf8, i);
}

// The first control character shown, or the text's end. The bytes that are no control at all
// are passed over first: an answer may be megabytes long.
size_t FirstShownControl(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if ((byte < 0x20 || byte == 0x7F || byte == 0xC2) && IsShownControl(utf8, i)) return i;
  }
  return utf8.size();
}

void AppendThreeByteUtf8(std::string& text, unsigned character) {
  text += static_cast<char>(0xE0 | character >> 12);
  text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
  text += static_cast<char>(0x80 | (character & 0x3F));
}

}  // namespace

bool HoldsShownControls(std::string_view utf8) {
  return FirstShownControl(utf8) < utf8.size();
}

std::string VisibleControls(const std::string& utf8) {
  const auto isControl = [&utf8](size_t i) { return IsShownControl(utf8, i); };
  // Most answers hold none: they go out as they are.
  const size_t first = FirstShownControl(utf8);
  if (first == utf8.size()) return utf8;
  std::string visible(utf8, 0, first);
  visible.reserve(utf8.size());
  for (size_t i = first; i < utf8.size(); ++i) {
    const char c = utf8[i];
    const auto byte = static_cast<unsigned char>(c);
    if (!isControl(i)) {
      visible += c;
      continue;
    }
    if (IsC1Control(utf8, i)) {
      // Unicode has no pictures of these: the replacement character stands for them.
      AppendThreeByteUtf8(visible, 0xFFFD);
      ++i;
      continue;
    }
    AppendThreeByteUtf8(visible, byte == 0x7F ? 0x2421 : 0x2400 + byte);
  }
  return visible;
}
