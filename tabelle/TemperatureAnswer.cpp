#include "tabelle/TemperatureAnswer.h"

#include "fitcalc/Materials.h"
#include "tabelle/ClassZones.h"
#include "tabelle/Numbers.h"
#include "tabelle/Refusals.h"
#include "tabelle/TextColumns.h"
#include "tabelle/UserNumbers.h"

namespace {

constexpr size_t kNameWidth = 16;  // as the clearances under the table
constexpr double kLargestCoefficient = 100;
// A coefficient given as a number holds where its giver says; these bounds only keep out
// what no part survives.
constexpr double kAbsoluteZero = -273.15;
constexpr double kHottest = 1000;

const std::string kDegrees =
    "\xB0"
    "C";

std::string CoefficientText(double coefficient) {
  return AmountText(coefficient) + " \xB5m/(m\xB7K)";
}

std::string CelsiusText(double celsius) {
  return (celsius < 0 ? "-" : "") + AmountText(celsius) + " " + kDegrees;
}

PartSetting PartOf(const UserText& materialText, double celsius) {
  if (const std::optional<Material> material = MaterialNamed(materialText.Cp1252())) {
    if (celsius < material->lowestCelsius || celsius > material->highestCelsius)
      throw ERefused("Die Temperatur " + CelsiusText(celsius) +
                     " liegt au\xDF"
                     "erhalb dessen, wof\xFCr der Wert f\xFCr " +
                     material->name + " gilt: " + CelsiusText(material->lowestCelsius) + " bis " +
                     CelsiusText(material->highestCelsius));
    return {material->name, {material->coefficient, celsius}};
  }
  const std::optional<UserNumber> number = ReadUserNumber(materialText.Cp1252());
  if (!number || !number->unit.empty()) {
    std::string keys;
    for (const Material& material : Materials()) keys += (keys.empty() ? "" : ", ") + material.key;
    throw EUsage("Unbekannter Werkstoff " + Quoted(materialText) + ": " + keys +
                 " oder ein Ausdehnungskoeffizient in \xB5m/(m\xB7K)");
  }
  if (number->value < 0 || number->value > kLargestCoefficient)
    throw ERefused("Der Ausdehnungskoeffizient " + Quoted(materialText) +
                   " liegt nicht zwischen 0 und 100 \xB5m/(m\xB7K)");
  if (celsius <= kAbsoluteZero || celsius > kHottest)
    throw ERefused("Die Temperatur " + CelsiusText(celsius) +
                   " liegt nicht zwischen dem absoluten Nullpunkt und 1000 " + kDegrees);
  return {"", {number->value, celsius}};
}

std::string PartLine(const std::string& part, const PartSetting& setting, const LimitSizes& sizes) {
  const std::string material = setting.material.empty() ? "" : setting.material + ", ";
  return PadRight(part + ":", kNameWidth) + LimitSizeText(sizes.lower, ',') + " bis " +
         LimitSizeText(sizes.upper, ',') + " mm (" + material +
         CoefficientText(setting.temperature.coefficient) + ", " +
         CelsiusText(setting.temperature.celsius) + ")\n";
}

std::string Heading(const TemperatureSetting& setting) {
  const double hole = setting.hole.temperature.celsius, shaft = setting.shaft.temperature.celsius;
  const std::string at =
      hole == shaft ? CelsiusText(hole)
                    : CelsiusText(hole) + " (Bohrung) und " + CelsiusText(shaft) + " (Welle)";
  return "\nBei " + at + ", gegen die Bezugstemperatur 20 " + kDegrees + " nach ISO 1:\n";
}

std::string ClearanceLines(const FitAtTemperature& fit) {
  const Clearances clearances{fit.clearances.largest, fit.clearances.smallest};
  std::string lines;
  for (const NamedClearance& figure : NamedClearances(clearances))
    lines +=
        PadRight(figure.name + ":", kNameWidth) + ClearanceText(figure.micrometres, ',') + " mm\n";
  lines += KindName(KindOf(clearances)) + "\n";
  if (fit.KindChanged())
    lines +=
        "Achtung, Passungsumschlag: bei 20 " + kDegrees + " " + KindName(fit.referenceKind) + "\n";
  return lines;
}

}  // namespace

TemperatureSetting ReadTemperatureSetting(const UserText& temperatures,
                                          const std::optional<UserText>& materials) {
  const auto [holeText, shaftText] = HalvesOf(temperatures);
  const double hole = NumberFor(holeText, "Temperatur in " + kDegrees);
  const double shaft = NumberFor(shaftText, "Temperatur in " + kDegrees);
  const auto [holeMaterial, shaftMaterial] = HalvesOf(materials ? *materials : "stahl");
  return {PartOf(holeMaterial, hole), PartOf(shaftMaterial, shaft)};
}

std::string TemperatureText(const FitReport& report, const TemperatureSetting& setting) {
  const double size = report.size.millimetres;
  const auto& columns = report.deviations.columns;
  std::string text = Heading(setting);
  if (!report.clearances) {
    for (size_t i = 0; i < columns.size(); ++i) {
      const bool hole = IsHoleClass(report.columnClasses[i]);
      const PartSetting& part = hole ? setting.hole : setting.shaft;
      text += PartLine(hole ? "Bohrung" : "Welle", part,
                       LimitSizesAt(size, ZoneOf(columns[i]), part.temperature));
    }
    return text;
  }
  const FitAtTemperature fit = FitAt(size, ZoneOf(columns[0]), setting.hole.temperature,
                                     ZoneOf(columns[1]), setting.shaft.temperature);
  text += PartLine("Bohrung", setting.hole, fit.hole) + PartLine("Welle", setting.shaft, fit.shaft);
  return text + ClearanceLines(fit);
}
