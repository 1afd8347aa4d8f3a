#include "tabelle/Refusals.h"

#include "base/CodePages.h"

namespace {

// Where the text's first kQuotedLength characters end; a byte that is not UTF-8 counts as one.
size_t QuotedEnd(std::string_view utf8) {
  size_t end = 0;
  for (size_t characters = 0; end < utf8.size() && characters < kQuotedLength; ++characters)
    DecodeUtf8(utf8, end);
  return end;
}

}  // namespace

MessageText Quoted(const UserText& text) {
  if (text.Cp1252HoldsIt()) return Quoted(text.Cp1252());
  const std::string typed = text.Typed();
  const size_t end = QuotedEnd(typed);
  return MessageText("\x84") + TypedText{typed.substr(0, end)} +
         (end < typed.size() ? "\x85\x93" : "\x93");
}

std::string Quoted(const std::string& cp1252) {
  if (cp1252.size() <= kQuotedLength) return "\x84" + cp1252 + "\x93";
  return "\x84" + cp1252.substr(0, kQuotedLength) + "\x85\x93";
}
