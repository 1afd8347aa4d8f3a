#include "tabelle/TableOutput.h"

#include <algorithm>
#include <string_view>

#include "base/CodePages.h"
#include "lookup/FitTable.h"
#include "tabelle/FitFigures.h"
#include "tabelle/Numbers.h"
#include "tabelle/SeatText.h"

namespace {

constexpr size_t kNameWidth = 16;
constexpr size_t kFigureNameWidth = 20;

std::string Named(const std::string& name, size_t width) {
  std::string text = name + ":";
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

FitTableOutput Rendered(const LineBuffer& buffer, const FitReport& report) {
  if (report.freePair)
    return RenderFreePairTable(buffer, {report.columnClasses[0], report.columnClasses[1],
                                        report.deviations.sizeRange, report.size.text});
  return RenderFitTable(
      buffer, {report.system, report.deviations.sizeRange, report.className, report.size.text});
}

std::string WindowsTable(const LineBuffer& buffer, const FitReport& report) {
  const FitTableOutput table = Rendered(buffer, report);
  table.RethrowError();
  std::string text;
  for (const std::string& line : table.lines) text += Cp437ToUtf8(line) + "\n";
  return text;
}

std::string ClearanceLines(const Clearances& clearances) {
  std::string lines;
  for (const NamedClearance& figure : NamedClearances(clearances))
    lines += Named(figure.name, kNameWidth) + ClearanceText(figure.micrometres, ',') + " mm\n";
  return lines + KindName(KindOf(clearances)) + "\n";
}

// Each part's grade, width and mean size; for a fit its fit tolerance and mean clearance.
std::string FigureLines(const FitReport& report) {
  std::string lines;
  const std::vector<PartFigures> parts = PartFiguresOf(report);
  for (const PartFigures& part : parts) {
    const std::string grade = GradeText(part.grade);
    lines += Named((part.hole ? "Bohrung " : "Welle ") + part.className, kFigureNameWidth) +
             (grade.empty() ? "" : grade + ", ") + "Toleranz " + WidthText(part.zone.Width(), ',') +
             " \xB5m, Mittenma\xDF " + LimitSizeText(part.meanSizeMillimetres, ',') + " mm\n";
  }
  if (!report.clearances) return lines;
  const NamedClearance mean = MeanClearance(*report.clearances);
  return lines + Named("Passungstoleranz", kFigureNameWidth) + WidthText(FitTolerance(parts), ',') +
         " \xB5m\n" + Named(mean.name, kFigureNameWidth) + ClearanceText(mean.micrometres, ',') +
         " mm\n";
}

// The list's caption; for a free pair its system and where its values come from.
std::string SystemLine(const FitReport& report) {
  if (!report.freePair) return FitSystemCaption(report.system);
  return PairBasisCaption(*report.freePair) + " (Bohrung " + report.columnClasses[0] +
         " und Welle " + report.columnClasses[1] + " aus " + FitSystemCaption(report.system) + ")";
}

}  // namespace

namespace {

// The range as SizeRangeText writes it, added to the text in place: a damaged data file's item
// may be megabytes long.
void AppendSizeRangeText(std::string& text, std::string_view range) {
  const size_t dash = std::min(range.find('-'), range.size());
  const std::string_view lower = range.substr(0, dash);
  const std::string_view upper = dash < range.size() ? range.substr(dash + 1) : std::string_view();
  text.reserve(text.size() + range.size() + 16);
  // The first range holds its lower bound, 1 mm, as no other range does: ISO 286 writes it
  // "bis 3 mm", where "über 1" would leave 1 mm out.
  if (lower != "1")
    text.append(
            "\xFC"
            "ber ")
        .append(lower)
        .append(" ");
  text.append("bis ").append(upper).append(" mm");
}

}  // namespace

std::string SizeRangeText(const std::string& sizeRange) {
  std::string text;
  AppendSizeRangeText(text, sizeRange);
  return text;
}

std::string TableText(const LineBuffer& buffer, const FitReport& report) {
  std::string rest = "\n";
  if (report.clearances) rest += ClearanceLines(*report.clearances);
  if (const std::string seat = SeatLine(report); !seat.empty()) rest += seat + "\n";
  rest += FigureLines(report);
  std::string ours = "\n" + SystemLine(report) +
                     ", Nennma\xDF"
                     "bereich ";
  ours.reserve(ours.size() + report.deviations.sizeRange.size() + 16 + rest.size());
  AppendSizeRangeText(ours, report.deviations.sizeRange);
  return WindowsTable(buffer, report) + Cp1252ToUtf8(ours.append(rest));
}
