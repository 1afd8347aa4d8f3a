#include "tabelle/FitSearchAnswer.h"

#include "tabelle/ClassZones.h"
#include "tabelle/FitReport.h"
#include "tabelle/Refusals.h"
#include "tabelle/TextColumns.h"
#include "tabelle/UserNumbers.h"

namespace {

double BoundOf(const UserText& text) {
  const std::optional<UserNumber> number = ReadUserNumber(text.Cp1252());
  if (!number || number->unit == "mm")
    throw EUsage(Quoted(text) +
                 " ist kein Spiel in \xB5m (ein \xDC"
                 "berma\xDF negativ: -20)");
  return number->value;
}

std::string SignedAmount(double micrometres) {
  return (micrometres < 0 ? "-" : "") + AmountText(micrometres);
}

}  // namespace

ClearanceWindow ReadClearanceWindow(const UserText& smallest, const UserText& largest) {
  const ClearanceWindow window{BoundOf(smallest), BoundOf(largest)};
  if (window.smallest > window.largest)
    throw ERefused("Das kleinste Spiel " + Quoted(smallest) +
                   " liegt \xFC"
                   "ber dem gr\xF6\xDF"
                   "ten " +
                   Quoted(largest) +
                   ": erst das kleinste, dann das gr\xF6\xDF"
                   "te");
  return window;
}

std::vector<FitReport> FitSearchReports(const LineBuffer& buffer, const UserText& sizeText,
                                        const ClearanceWindow& window, Pairing pairing) {
  const NominalSize size = CheckedNominalSize(sizeText);
  const ClassZones zones = StandardPartZones(buffer, size.millimetres);
  const std::vector<FitChoice> choices = FindFits(
      {zones.holes, zones.shafts, ListedFitZones(buffer, size.millimetres), window, pairing});
  if (choices.empty())
    throw ERefused("Keine Passung hat bei \xD8" + SizeAsWritten(size.text, ',') + " Spiele von " +
                   SignedAmount(window.smallest) + " bis " + SignedAmount(window.largest) +
                   " \xB5m" +
                   (pairing == Pairing::Basis ? "; --frei sucht auch unter freien Paarungen" : ""));
  std::vector<FitReport> reports;
  for (const FitChoice& choice : choices) {
    const std::string& hole = choice.pair.hole.className;
    const std::string& shaft = choice.pair.shaft.className;
    const std::string name = hole + "/" + shaft;
    // A listed fit is taken from its list; a pair that no list holds is composed from the
    // values found above, as the lookup of a free pair composes it.
    if (choice.listed) {
      reports.push_back(MakeFitReport(buffer, std::nullopt, name, size.text));
      continue;
    }
    const PairClasses pair{hole, shaft};
    reports.push_back(
        FreePairReport(size, name, pair,
                       FreePairDeviations(pair, zones.sizeRange, zones.columns.at(hole),
                                          zones.columns.at(shaft))));
  }
  return reports;
}

std::string FitSearchText(const LineBuffer& buffer, const UserText& sizeText,
                          const ClearanceWindow& window, Pairing pairing, ListFormat format) {
  return ListText(FitSearchReports(buffer, sizeText, window, pairing), format);
}
