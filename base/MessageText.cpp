#include "base/MessageText.h"

#include <ostream>

#include "base/CodePages.h"

namespace {

// The system's own form of file names: UTF-16 where path characters are wide (Windows), bytes
// in UTF-8 elsewhere.
template <class NativeString>
std::u16string NativeUtf16(const NativeString& native) {
  if constexpr (sizeof(typename NativeString::value_type) == sizeof(char16_t)) {
    return std::u16string(native.begin(), native.end());
  } else {
    return Utf8ToUtf16(native);
  }
}

std::u16string PathUtf16(const std::filesystem::path& path) {
  return NativeUtf16(path.native());
}

}  // namespace

MessageText& MessageText::operator+=(std::string words) {
  if (words.empty()) return *this;
  if (!pieces_.empty()) {
    if (auto* last = std::get_if<std::string>(&pieces_.back())) {
      *last += words;
      return *this;
    }
  }
  pieces_.emplace_back(std::move(words));
  return *this;
}

MessageText& MessageText::operator+=(const std::filesystem::path& path) {
  if (!path.empty()) pieces_.emplace_back(path);
  return *this;
}

MessageText& MessageText::operator+=(TypedText typed) {
  if (!typed.utf8.empty()) pieces_.emplace_back(std::move(typed));
  return *this;
}

MessageText& MessageText::operator+=(const MessageText& text) {
  for (const Piece& piece : text.Pieces())
    std::visit([this](const auto& part) { *this += part; }, piece);
  return *this;
}

void PrintTo(const MessageText& text, std::ostream* out) {
  *out << '"' << ToUtf8(text) << '"';
}

std::u16string ToUtf16(const MessageText& text) {
  std::u16string out;
  for (const MessageText::Piece& piece : text.Pieces()) {
    if (const auto* words = std::get_if<std::string>(&piece))
      out += Cp1252ToUtf16(*words);
    else if (const auto* typed = std::get_if<TypedText>(&piece))
      out += Utf8ToUtf16(typed->utf8);
    else
      out += PathUtf16(std::get<std::filesystem::path>(piece));
  }
  return out;
}

std::string ToUtf8(const MessageText& text) {
  std::string out;
  for (const MessageText::Piece& piece : text.Pieces()) {
    if (const auto* words = std::get_if<std::string>(&piece))
      out += Cp1252ToUtf8(*words);
    else if (const auto* typed = std::get_if<TypedText>(&piece))
      out += Utf16ToUtf8(Utf8ToUtf16(typed->utf8));
    else
      out += Utf16ToUtf8(PathUtf16(std::get<std::filesystem::path>(piece)));
  }
  return out;
}
