#include "tabelle/SizeText.h"

#include <algorithm>

#include "fitdata/NumberReading.h"
#include "lookup/NominalSize.h"
#include "tabelle/Refusals.h"

namespace {

bool IsDiameterSign(char c) {
  return c == '\xD8' || c == '\xF8';
}

}  // namespace

bool LooksLikeSize(const std::string& text) {
  return !text.empty() && (std::string_view("0123456789+-.,").find(text[0]) != std::string::npos ||
                           IsDiameterSign(text[0]));
}

NominalSize CheckedNominalSize(const UserText& given) {
  std::string text = given.Cp1252();
  if (!text.empty() && IsDiameterSign(text[0])) text.erase(0, 1);
  std::replace(text.begin(), text.end(), ',', '.');

  const DecimalReading reading = ReadDecimalOrInfinity(text);
  if (!reading.valid) throw ERefused(Quoted(given) + " ist kein Nennma\xDF");
  if (BreaksLengthRule(text))
    throw ERefused("Nennma\xDF " + Quoted(given) +
                   ": h\xF6"
                   "chstens vier Zeichen vor und nach dem Komma");
  if (reading.value < kSmallestSize || reading.value > kLargestSize)
    throw ERefused("Nennma\xDF " + Quoted(given) + " liegt nicht zwischen 1 und 500 mm");
  return {text, reading.value};
}
