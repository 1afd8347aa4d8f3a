#pragma once
// Numbers as a user types them on the command line or in a list: a decimal comma or point, a
// sign if wished, and for some a unit behind the digits ("+21", "-0,5", "25,021mm", "21µm").

#include <optional>
#include <string>

#include "tabelle/UserText.h"

struct UserNumber {
  double value;
  bool signGiven;    // "+" or "-" in front
  std::string unit;  // "mm", "\xB5m" (µm; "um" is taken for it too) or empty
};

// None for a text that is no finite number, or that carries a unit other than mm and µm.
std::optional<UserNumber> ReadUserNumber(const std::string& text);

// The number of a text without a unit; raises EUsage naming what the number stands for
// ("Temperatur") when the text is none.
double NumberFor(const UserText& text, const std::string& what);
