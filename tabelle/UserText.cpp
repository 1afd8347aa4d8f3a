#include "tabelle/UserText.h"

#include <algorithm>
#include <ostream>

#include "base/CodePages.h"

namespace {

// U+2300, which code page 1252 lacks; Ø stands for it.
constexpr std::string_view kDiameterSign = "\xE2\x8C\x80";

bool IsAscii(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return c & 0x80; });
}

// The pieces of a text between the separators, empty ones left out.
std::vector<std::string> PiecesBetween(const std::string& text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t begin = text.find_first_not_of(separators); begin != std::string::npos;) {
    const size_t end = text.find_first_of(separators, begin);
    pieces.push_back(text.substr(begin, end == std::string::npos ? end : end - begin));
    begin = text.find_first_not_of(separators, end);
  }
  return pieces;
}

}  // namespace

std::string Utf8AsCp1252(std::string_view text) {
  // One pass: a text full of the sign costs no more than one without it.
  const std::string_view diameter = kDiameterSign;
  std::string signsReplaced;
  signsReplaced.reserve(text.size());
  for (size_t begin = 0; begin < text.size();) {
    const size_t at = std::min(text.find(diameter, begin), text.size());
    signsReplaced.append(text, begin, at - begin);
    if (at == text.size()) break;
    signsReplaced += "\xC3\x98";
    begin = at + diameter.size();
  }
  return Utf8ToCp1252(signsReplaced);
}

UserText UserText::FromUtf8(std::string bytes) {
  if (IsAscii(bytes)) return UserText(std::move(bytes));
  if (!IsUtf8(bytes)) {
    UserText text(bytes);
    text.typed_ = std::move(bytes);
    return text;
  }
  UserText text(Utf8AsCp1252(bytes));
  // Each character became a byte of code page 1252: "?" for one that it lacks, Ø for the
  // diameter sign. Without either the code page 1252 form gives the text back.
  const auto questionMarks = [](const std::string& form) {
    return std::count(form.begin(), form.end(), '?');
  };
  if (bytes.find(kDiameterSign) != std::string::npos ||
      questionMarks(bytes) != questionMarks(text.cp1252_))
    text.typed_ = std::move(bytes);
  return text;
}

UserText UserText::Piece(std::string cp1252, std::string typed) {
  UserText text(std::move(cp1252));
  if (Cp1252ToUtf8(text.cp1252_) != typed) text.typed_ = std::move(typed);
  return text;
}

std::string UserText::Typed() const {
  return typed_ ? *typed_ : Cp1252ToUtf8(cp1252_);
}

void PrintTo(const UserText& text, std::ostream* out) {
  *out << '"' << text.Typed() << '"';
}

std::vector<UserText> WordsOf(const UserText& text) {
  constexpr std::string_view kBlanks = " \t";
  std::vector<std::string> forms = PiecesBetween(text.Cp1252(), kBlanks);
  std::vector<std::string> typed =
      text.Cp1252HoldsIt() ? std::vector<std::string>() : PiecesBetween(text.Typed(), kBlanks);
  // A blank written the long way in UTF-8 (overlong) is a blank only in the code page 1252
  // form; the words are then quoted as read.
  if (typed.size() != forms.size()) typed.clear();
  std::vector<UserText> words;
  for (size_t i = 0; i < forms.size(); ++i)
    words.push_back(typed.empty() ? UserText(std::move(forms[i]))
                                  : UserText::Piece(std::move(forms[i]), std::move(typed[i])));
  return words;
}

std::pair<UserText, UserText> HalvesOf(const UserText& text) {
  const std::string& form = text.Cp1252();
  const std::string typed = text.Typed();
  const size_t slash = form.find('/'), typedSlash = typed.find('/');
  if (slash == std::string::npos) return {text, text};
  if (typedSlash == std::string::npos) return {form.substr(0, slash), form.substr(slash + 1)};
  return {UserText::Piece(form.substr(0, slash), typed.substr(0, typedSlash)),
          UserText::Piece(form.substr(slash + 1), typed.substr(typedSlash + 1))};
}
