#pragma once
// Finding an item of a list by typing its first characters. Characters typed in quick
// succession form a prefix; the item found is the first that begins with it, one whose
// letters match in case before one that matches only when case is ignored ("p6" finds the
// shaft p6 behind the hole P6). A pause of more than kTypeAheadPauseMs between two characters,
// or any other key, starts a new prefix. The times are those of the key events themselves:
// milliseconds of the system's clock, which may wrap around.

#include <cstdint>
#include <string>

#include "platform/Classes.h"

inline constexpr uint32_t kTypeAheadPauseMs = 1000;

class TypeAhead {
 public:
  // Adds the character (code page 1252) to the prefix, or starts a new prefix with it after a
  // pause; returns the index of the item found, or -1 when no item begins with the prefix.
  int Type(char character, uint32_t milliseconds, const TStrings& items);
  // The next character starts a new prefix.
  void Reset() { prefix_.clear(); }

 private:
  std::string prefix_;
  uint32_t lastMilliseconds_ = 0;
};
