#include "tabelle/UserNumbers.h"

#include <algorithm>
#include <cmath>

#include "fitdata/NumberReading.h"
#include "tabelle/Refusals.h"

namespace {

const std::string kMicrometres = "\xB5m";

// The unit behind the digits, written as the program writes it.
std::optional<std::string> UnitOf(const std::string& unit) {
  if (unit.empty() || unit == "mm") return unit;
  if (unit == kMicrometres || unit == "um") return kMicrometres;
  return std::nullopt;
}

}  // namespace

std::optional<UserNumber> ReadUserNumber(const std::string& text) {
  const size_t unitStart = text.find_last_of("0123456789.,") + 1;
  if (unitStart == 0) return std::nullopt;  // no digit at all
  const std::optional<std::string> unit = UnitOf(text.substr(unitStart));
  std::string digits = text.substr(0, unitStart);
  std::replace(digits.begin(), digits.end(), ',', '.');
  // A number with blanks or an exponent is no size a user types.
  if (!unit || digits.find_first_not_of("+-0123456789.") != std::string::npos ||
      digits.find_first_of("0123456789") == std::string::npos)
    return std::nullopt;
  const DecimalReading reading = ReadDecimalOrInfinity(digits);
  if (!reading.valid || !std::isfinite(reading.value)) return std::nullopt;
  return UserNumber{reading.value, digits[0] == '+' || digits[0] == '-', *unit};
}

double NumberFor(const UserText& text, const std::string& what) {
  const std::optional<UserNumber> number = ReadUserNumber(text.Cp1252());
  if (!number || !number->unit.empty())
    throw EUsage(Quoted(text) + " ist keine Zahl (" + what + ")");
  return number->value;
}
