#include "tabelle/FitLine.h"

#include <algorithm>
#include <string_view>

#include "base/CodePages.h"
#include "tabelle/Refusals.h"
#include "tabelle/SizeText.h"

namespace {

// UTF-16 with its byte order mark, as Windows PowerShell 5.1 writes a file with ">", as
// UTF-8; any other bytes as they are. A last odd byte has no partner and is dropped.
std::string Utf16AsUtf8(const std::string& bytes) {
  const bool little = bytes.starts_with("\xFF\xFE"), big = bytes.starts_with("\xFE\xFF");
  if (!little && !big) return bytes;
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    units += static_cast<char16_t>(little ? first | second << 8 : first << 8 | second);
  }
  return Utf16ToUtf8(units);
}

// What stands after the first words of a line, blanks around it and a "#" before it taken
// off: "Lagersitz Gehäuse" of "Ø25 H7/g6 Lagersitz Gehäuse" and of "Ø25 H7/g6 # Lagersitz
// Gehäuse".
std::string LabelAfter(const std::string& line, size_t words) {
  constexpr std::string_view kBlanks = " \t";
  size_t at = 0;
  for (size_t word = 0; word < words && at != std::string::npos; ++word)
    at = line.find_first_of(kBlanks, line.find_first_not_of(kBlanks, at));
  std::string_view label =
      at == std::string::npos ? std::string_view() : std::string_view(line).substr(at);
  const auto trim = [&label, kBlanks] {
    label.remove_prefix(std::min(label.size(), label.find_first_not_of(kBlanks)));
    label.remove_suffix(label.size() - std::min(label.size(), label.find_last_not_of(kBlanks) + 1));
  };
  trim();
  if (label.starts_with('#')) {
    label.remove_prefix(1);
    trim();
  }
  return std::string(label);
}

}  // namespace

bool IsLoneDiameterSign(const std::string& word) {
  return word == "\xD8" || word == "\xF8";
}

std::optional<FitLine> ParseFitLine(const UserText& line) {
  std::vector<UserText> words = WordsOf(line);
  if (words.empty() || words[0].Cp1252().starts_with('#')) return std::nullopt;
  const bool loneSign = IsLoneDiameterSign(words[0].Cp1252());
  if (loneSign) words.erase(words.begin());
  if (words.empty() || !LooksLikeSize(words[0].Cp1252()))
    throw ERefused(
        "Nennma\xDF und Toleranzklasse erwartet, etwa \x84\xD8"
        "25 H7/g6\x93");
  if (words.size() < 2) throw ERefused("Die Toleranzklasse fehlt");
  return FitLine{words[0], words[1], LabelAfter(line.Typed(), loneSign ? 3 : 2)};
}

std::string ListTextAsCp1252(const std::string& bytes) {
  std::string text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : Utf16AsUtf8(bytes);
  if (!IsUtf8(text)) return text;
  return Utf8AsCp1252(text);
}

ListLineReader::ListLineReader(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    text_ = bytes.substr(3);
  } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    converted_ = Utf16AsUtf8(std::string(bytes));
    text_ = converted_;
  } else {
    text_ = bytes;
  }
  utf8_ = IsUtf8(text_);
}

bool ListLineReader::Next(UserText& line) {
  if (next_ >= text_.size()) return false;
  const size_t end = std::min(text_.find_first_of("\r\n", next_), text_.size());
  std::string bytes(text_.substr(next_, end - next_));
  next_ = end + (text_.substr(end).starts_with("\r\n") ? 2 : 1);
  line = utf8_ ? UserText::FromUtf8(std::move(bytes)) : UserText(std::move(bytes));
  return true;
}
