#include "tabelle/WhichClass.h"

#include <cmath>

#include "fitcalc/ClassFinder.h"
#include "tabelle/ClassZones.h"
#include "tabelle/Numbers.h"
#include "tabelle/Refusals.h"
#include "tabelle/TableOutput.h"
#include "tabelle/TextColumns.h"
#include "tabelle/UserNumbers.h"

namespace {

UserNumber ValueOf(const UserText& text) {
  const std::optional<UserNumber> number = ReadUserNumber(text.Cp1252());
  if (!number)
    throw EUsage(Quoted(text) +
                 " ist weder ein Abma\xDF in \xB5m (+21, -13) noch ein Grenzma\xDF in mm (25,021)");
  return *number;
}

bool LooksLikeLimitSize(const UserNumber& number, double nominal) {
  return number.unit.empty() && !number.signGiven && number.value > nominal / 2;
}

bool AreLimitSizes(const UserNumber& upper, const UserNumber& lower, double nominal) {
  if (!upper.unit.empty() && !lower.unit.empty() && upper.unit != lower.unit)
    throw EUsage("Die beiden Werte haben verschiedene Einheiten: " + upper.unit + " und " +
                 lower.unit);
  if (upper.unit == "mm" || lower.unit == "mm") return true;
  if (!upper.unit.empty() || !lower.unit.empty()) return false;
  return LooksLikeLimitSize(upper, nominal) && LooksLikeLimitSize(lower, nominal);
}

std::string ZoneColumns(const NamedZone& named) {
  return PadRight(named.className, 7) + PadLeft(MicrometresText(named.zone.upper, ','), 7) +
         " \xB5m" + PadLeft(MicrometresText(named.zone.lower, ','), 7) + " \xB5m";
}

}  // namespace

WantedZone ReadWantedZone(const NominalSize& size, const UserText& upperText,
                          const UserText& lowerText) {
  const UserNumber upper = ValueOf(upperText), lower = ValueOf(lowerText);
  const bool limitSizes = AreLimitSizes(upper, lower, size.millimetres);
  const auto deviation = [&](const UserNumber& number) {
    // To a thousandth of a µm: the binary noise of a limit size minus the nominal size goes.
    return limitSizes ? std::round((number.value - size.millimetres) * 1e6) / 1000 : number.value;
  };
  const WantedZone wanted{{deviation(upper), deviation(lower)}, limitSizes};
  if (wanted.zone.upper < wanted.zone.lower)
    throw ERefused("Der obere Wert " + Quoted(upperText) + " liegt unter dem unteren " +
                   Quoted(lowerText) + ": erst das obere, dann das untere Abma\xDF");
  return wanted;
}

WhichClassAnswer FindWhichClass(const LineBuffer& buffer, const UserText& sizeText,
                                const UserText& upperText, const UserText& lowerText) {
  const NominalSize size = CheckedNominalSize(sizeText);
  const WantedZone wanted = ReadWantedZone(size, upperText, lowerText);
  const ClassZones zones = StandardPartZones(buffer, size.millimetres);
  if (zones.all.empty())
    throw ERefused("Die Datendatei f\xFChrt unter \x84Normteile\x93 keine Toleranzklasse");

  WhichClassAnswer answer;
  answer.heading = "\xD8" + SizeAsWritten(size.text, ',') +
                   ", Nennma\xDF"
                   "bereich " +
                   SizeRangeText(zones.sizeRange) +
                   ": Abma\xDF"
                   "e " +
                   MicrometresText(wanted.zone.upper, ',') + "/" +
                   MicrometresText(wanted.zone.lower, ',') + " \xB5m" +
                   (wanted.fromLimitSizes ? " (aus den Grenzma\xDF"
                                            "en)"
                                          : "") +
                   "\n";
  const ClassFinding finding = FindClasses(zones.all, wanted.zone);
  if (!finding.exact)
    answer.heading +=
        "Keine Klasse hat genau diese Abma\xDF"
        "e; die n\xE4"
        "chsten:\n";
  for (const ClassMatch& match : finding.matches) {
    std::string line = ZoneColumns(match.found);
    if (!finding.exact) line += "   weicht um " + AmountText(match.difference) + " \xB5m ab";
    answer.classes.push_back(match.found.className);
    answer.lines.push_back(std::move(line));
  }
  return answer;
}

std::string WhichClassAnswerText(const WhichClassAnswer& answer) {
  std::string text = answer.heading;
  for (const std::string& line : answer.lines) text += line + "\n";
  return text;
}

std::string WhichClassText(const LineBuffer& buffer, const UserText& sizeText,
                           const UserText& upperText, const UserText& lowerText) {
  return WhichClassAnswerText(FindWhichClass(buffer, sizeText, upperText, lowerText));
}
