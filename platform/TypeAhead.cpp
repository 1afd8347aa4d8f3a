#include "platform/TypeAhead.h"

#include <algorithm>

namespace {

// Lower case of a code page 1252 letter; every other byte stays as it is.
unsigned char LowerCase(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x8A:  // S with caron
    case 0x8C:  // OE
    case 0x8E:  // Z with caron
      return c + 0x10;
    case 0x9F:  // Y with diaeresis
      return 0xFF;
    default:
      return c;
  }
}

bool BeginsWith(std::string_view item, const std::string& prefix, bool ignoreCase) {
  if (item.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), item.begin(), [&](char a, char b) {
    if (!ignoreCase) return a == b;
    return LowerCase(static_cast<unsigned char>(a)) == LowerCase(static_cast<unsigned char>(b));
  });
}

int FirstBeginningWith(const TStrings& items, const std::string& prefix, bool ignoreCase) {
  for (int index = 0; index < items.Count(); ++index) {
    if (BeginsWith(items[index], prefix, ignoreCase)) return index;
  }
  return -1;
}

}  // namespace

int TypeAhead::Type(char character, uint32_t milliseconds, const TStrings& items) {
  // Unsigned difference: right also across the wrap of the clock.
  if (milliseconds - lastMilliseconds_ > kTypeAheadPauseMs) prefix_.clear();
  lastMilliseconds_ = milliseconds;
  prefix_ += character;
  const int sameCase = FirstBeginningWith(items, prefix_, false);
  return sameCase >= 0 ? sameCase : FirstBeginningWith(items, prefix_, true);
}
