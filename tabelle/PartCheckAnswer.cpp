#include "tabelle/PartCheckAnswer.h"

#include "fitcalc/PartCheck.h"
#include "lookup/NominalSize.h"
#include "tabelle/ClassZones.h"
#include "tabelle/FitLine.h"
#include "tabelle/FitReport.h"
#include "tabelle/Numbers.h"
#include "tabelle/Refusals.h"
#include "tabelle/TextColumns.h"
#include "tabelle/UserNumbers.h"

namespace {

struct Checked {
  FitReport report;
  PartCheck check;
  bool sizeFromMeasured;
};

double MeasuredSize(const UserText& text) {
  const std::optional<UserNumber> number = ReadUserNumber(text.Cp1252());
  if (!number || number->signGiven || number->value <= 0 ||
      (!number->unit.empty() && number->unit != "mm"))
    throw ERefused(Quoted(text) + " ist kein Istma\xDF in mm");
  return number->value;
}

std::string NominalSizeText(const UserText& measuredText, double measured) {
  const double nominal = NominalSizeOfMeasured(measured);
  if (nominal < kSmallestSize || nominal > kLargestSize)
    throw ERefused(
        "Zum Istma\xDF " + Quoted(measuredText) +
        " geh\xF6rt kein Nennma\xDF zwischen 1 und 500 mm; das Nennma\xDF bitte angeben");
  return std::to_string(static_cast<int>(nominal));
}

Checked CheckOf(const LineBuffer& buffer, std::optional<FitSystem> system,
                const MeasuredPart& part) {
  const double measured = MeasuredSize(part.measuredText);
  const UserText sizeText =
      part.sizeText ? *part.sizeText : NominalSizeText(part.measuredText, measured);
  FitReport report = MakeFitReport(buffer, system, part.className, sizeText);
  if (report.deviations.columns.size() != 1)
    throw ERefused(Quoted(part.className) +
                   " ist keine einzelne Toleranzklasse; gepr\xFC"
                   "ft wird ein Teil, etwa gegen \x84H7\x93");
  const PartCheck check =
      CheckPart(report.size.millimetres, ZoneOf(report.deviations.columns[0]), measured);
  return {std::move(report), check, !part.sizeText};
}

// "9 µm unter dem Höchstmaß, bei 57 % der Toleranz".
std::string WhereItLies(const PartCheck& check) {
  const bool upper = check.nearerLimit == NearerLimit::Upper;
  const bool above = upper != check.good;
  const std::string limit = upper ? "H\xF6"
                                    "chstma\xDF"
                                  : "Mindestma\xDF";
  const std::string place = check.distance == 0 ? "auf dem " + limit
                                                : AmountText(check.distance) + " \xB5m " +
                                                      (above ? "\xFC"
                                                               "ber"
                                                             : "unter") +
                                                      " dem " + limit;
  return place + ", bei " + PercentText(check.positionPercent) + " % der Toleranz";
}

std::string Verdict(const PartCheck& check) {
  return check.good ? "Gut" : "Ausschuss";
}

std::string ClassAtSize(const Checked& checked) {
  return "\xD8" + SizeAsWritten(checked.report.size.text, ',') + " " + checked.report.className;
}

}  // namespace

PartAnswer CheckPartText(const LineBuffer& buffer, std::optional<FitSystem> system,
                         const MeasuredPart& part) {
  const Checked checked = CheckOf(buffer, system, part);
  const ToleranceZone zone = ZoneOf(checked.report.deviations.columns[0]);
  const double size = checked.report.size.millimetres;
  std::string text = ClassAtSize(checked) + " (" + LimitSizeText(size + zone.lower / 1000, ',') +
                     " bis " + LimitSizeText(size + zone.upper / 1000, ',') + " mm";
  if (checked.sizeFromMeasured) text += ", Nennma\xDF aus dem Istma\xDF auf ganze mm gerundet";
  text += "), Istma\xDF " + part.measuredText.Cp1252() + " mm\n";
  text += Verdict(checked.check) + ": " + WhereItLies(checked.check) + "\n";
  return {text, checked.check.good};
}

std::optional<MeasuredPart> ParseMeasuredLine(const UserText& line) {
  std::vector<UserText> words = WordsOf(line);
  if (words.empty() || words[0].Cp1252().starts_with('#')) return std::nullopt;
  if (IsLoneDiameterSign(words[0].Cp1252())) words.erase(words.begin());
  if (words.size() != 3)
    throw ERefused(
        "Nennma\xDF, Toleranzklasse und Istma\xDF erwartet, etwa \x84\xD8"
        "25 H7 25,012\x93");
  return MeasuredPart{words[2], words[1], words[0]};
}

PartAnswer CheckedPartLine(const LineBuffer& buffer, std::optional<FitSystem> system,
                           const MeasuredPart& part) {
  const Checked checked = CheckOf(buffer, system, part);
  return {ClassAtSize(checked) + " " + part.measuredText.Cp1252() +
              " mm: " + Verdict(checked.check) + ", " + WhereItLies(checked.check) + "\n",
          checked.check.good};
}
