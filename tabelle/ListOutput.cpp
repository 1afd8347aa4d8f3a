#include "tabelle/ListOutput.h"

#include <algorithm>

#include "base/CodePages.h"
#include "tabelle/FitFigures.h"
#include "tabelle/Numbers.h"
#include "tabelle/Refusals.h"
#include "tabelle/SeatText.h"
#include "tabelle/TableOutput.h"
#include "tabelle/TextColumns.h"

namespace {

const std::string kMu = "\xB5m";  // µm

struct Style {
  char separator;
  char decimal;
};

Style StyleOf(ListFormat format) {
  return format == ListFormat::CsvEnglish ? Style{',', '.'} : Style{';', ','};
}

// Appends the field, in quotes (its quotes doubled) when it holds the separator, a quote or a
// line end. A list has millions of fields: nothing is copied on the way.
void AppendCsvField(std::string& row, const std::string& text, char separator) {
  if (std::none_of(text.begin(), text.end(), [separator](char c) {
        return c == separator || c == '"' || c == '\n' || c == '\r';
      })) {
    row += text;
    return;
  }
  row += '"';
  for (const char c : text) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

std::string CsvRow(const std::vector<std::string>& fields, char separator) {
  std::string row;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += separator;
    AppendCsvField(row, fields[i], separator);
  }
  return row + "\r\n";
}

std::vector<std::string> CsvHeading() {
  const std::string upper =
      "H\xF6"
      "chstma\xDF";
  const std::string lower = "Mindestma\xDF";
  return {"Nennma\xDF (mm)",
          "Toleranzklasse",
          "System",
          "Nennma\xDF"
          "bereich",
          "Bohrung",
          "ES (" + kMu + ")",
          "EI (" + kMu + ")",
          upper + " Bohrung (mm)",
          lower + " Bohrung (mm)",
          "Welle",
          "es (" + kMu + ")",
          "ei (" + kMu + ")",
          upper + " Welle (mm)",
          lower + " Welle (mm)",
          "Passungsart"};
}

// The columns that came after the first readers of the list, at its end: each part's grade,
// width and mean size, the fit tolerance and the mean clearance or interference.
std::vector<std::string> CsvFigureHeading() {
  std::vector<std::string> heading;
  for (const std::string part : {"Bohrung", "Welle"}) {
    heading.push_back("Grad " + part);
    heading.push_back("Toleranz " + part + " (" + kMu + ")");
    heading.push_back("Mittenma\xDF " + part + " (mm)");
  }
  heading.push_back("Passungstoleranz (" + kMu + ")");
  heading.push_back("Mittleres Spiel (mm)");
  heading.push_back(
      "Mittleres \xDC"
      "berma\xDF (mm)");
  return heading;
}

std::vector<std::string> CsvHeadingWithClearances() {
  std::vector<std::string> heading = CsvHeading();
  for (const std::string& name : ClearanceNames()) heading.push_back(name + " (mm)");
  for (const std::string& name : CsvFigureHeading()) heading.push_back(name);
  for (const char* name :
       {"Sitz", "Verwendung", "Vorzugspassung", "Zeichnungseintrag", "Bezeichnung"})
    heading.push_back(name);
  return heading;
}

// Grade, width and mean size of one column; empty fields for a part that the class does not
// have.
std::vector<std::string> PartFigureFields(const std::vector<PartFigures>& parts, int column,
                                          Style style) {
  if (column < 0) return std::vector<std::string>(3);
  const PartFigures& part = parts[static_cast<size_t>(column)];
  return {GradeText(part.grade), WidthText(part.zone.Width(), style.decimal),
          LimitSizeText(part.meanSizeMillimetres, style.decimal)};
}

// A clearance of the CSV in millimetres, always with four decimals as the limit sizes have
// them: "0,041" would read as 41 in a spreadsheet that takes the comma for a thousands
// separator, "0,0410" cannot be misread as a number.
std::string CsvClearanceText(double micrometres, char decimal) {
  return LimitSizeText(micrometres / 1000, decimal);
}

// The fit tolerance and the mean clearance or interference, of which one is filled.
std::vector<std::string> FitFigureFields(const FitReport& report,
                                         const std::vector<PartFigures>& parts, Style style) {
  std::vector<std::string> fields(3);
  if (!report.clearances) return fields;
  fields[0] = WidthText(FitTolerance(parts), style.decimal);
  const bool play = report.clearances->largest + report.clearances->smallest >= 0;
  fields[play ? 1 : 2] =
      CsvClearanceText(MeanClearance(*report.clearances).micrometres, style.decimal);
  return fields;
}

// Class, upper and lower deviation, largest and smallest size of one column; empty fields
// for a part that the class does not have.
std::vector<std::string> PartFields(const FitReport& report, int column, Style style) {
  if (column < 0) return std::vector<std::string>(5);
  const ColumnDeviations& values = report.deviations.columns[static_cast<size_t>(column)];
  const double upper = std::max(values.first, values.second);
  const double lower = std::min(values.first, values.second);
  const double size = report.size.millimetres;
  return {report.columnClasses[static_cast<size_t>(column)], MicrometresText(upper, style.decimal),
          MicrometresText(lower, style.decimal), LimitSizeText(size + upper / 1000, style.decimal),
          LimitSizeText(size + lower / 1000, style.decimal)};
}

// Kind and the four clearance fields, of which the two that judge the kind are filled.
std::vector<std::string> ClearanceFields(const FitReport& report, Style style) {
  std::vector<std::string> fields(1 + ClearanceNames().size());
  if (!report.clearances) return fields;
  fields[0] = KindName(KindOf(*report.clearances));
  for (const NamedClearance& figure : NamedClearances(*report.clearances)) {
    const auto name = std::find(ClearanceNames().begin(), ClearanceNames().end(), figure.name);
    fields[1 + static_cast<size_t>(name - ClearanceNames().begin())] =
        CsvClearanceText(figure.micrometres, style.decimal);
  }
  return fields;
}

std::string SizeAsWritten(const FitReport& report, char decimal) {
  return ::SizeAsWritten(report.size.text, decimal);
}

// The nominal size as written, in the CSV with at least four decimals when it has any, as the
// limit sizes have them: "65,001" would read as 65001 in a spreadsheet that takes the comma
// (or in German the point) for a thousands separator.
std::string CsvSizeText(const FitReport& report, char decimal) {
  std::string text = SizeAsWritten(report, decimal);
  if (const size_t point = text.find(decimal); point != std::string::npos) {
    const size_t decimals = text.size() - point - 1;
    if (decimals < 4) text.append(4 - decimals, '0');
  }
  return text;
}

// The fields go straight into the row: a list has millions of them.
class CsvRowWriter {
 public:
  explicit CsvRowWriter(char separator) : separator_(separator) {}
  void Add(const std::string& field) {
    if (added_) row_ += separator_;
    added_ = true;
    AppendCsvField(row_, field, separator_);
  }
  void Add(const std::vector<std::string>& fields) {
    for (const std::string& field : fields) Add(field);
  }
  // The row in UTF-8, its last field the one given, which is UTF-8 already.
  std::string Finish(const std::string& lastUtf8) {
    std::string row = Cp1252ToUtf8(row_);
    if (added_) row += separator_;
    AppendCsvField(row, lastUtf8, separator_);
    return row + "\r\n";
  }

 private:
  char separator_;
  bool added_ = false;
  std::string row_;
};

std::string CsvLine(const FitReport& report, Style style) {
  const std::vector<PartFigures> parts = PartFiguresOf(report);
  const ListSlots slots = SlotsOf(report);
  CsvRowWriter row(style.separator);
  row.Add(CsvSizeText(report, style.decimal));
  row.Add(report.className);
  row.Add(SourceText(report));
  row.Add(SizeRangeText(report.deviations.sizeRange));
  for (const int column : {slots.hole, slots.shaft}) row.Add(PartFields(report, column, style));
  row.Add(ClearanceFields(report, style));
  for (const int column : {slots.hole, slots.shaft})
    row.Add(PartFigureFields(parts, column, style));
  row.Add(FitFigureFields(report, parts, style));
  const SeatFields seat = SeatOf(report);
  row.Add(std::vector<std::string>{seat.name, seat.uses, seat.preferred.empty() ? "" : "ja",
                                   DrawingEntry(report)});
  return row.Finish(report.label);
}

}  // namespace

std::string KindAndClearancesText(const Clearances& clearances) {
  std::string figures;
  for (const NamedClearance& figure : NamedClearances(clearances))
    figures += (figures.empty() ? ": " : ", ") + figure.name + " " +
               ClearanceText(figure.micrometres, ',') + " mm";
  return KindName(KindOf(clearances)) + figures;
}

namespace {

// The block in UTF-8: its lines of code page 1252 converted, the label as it came.
std::string TextBlock(const FitReport& report) {
  const Style style{' ', ','};
  const std::vector<PartFigures> parts = PartFiguresOf(report);
  std::string heading =
      Cp1252ToUtf8("\xD8" + SizeAsWritten(report, ',') + " " + report.className + " (" +
                   SourceText(report) + ", " + SizeRangeText(report.deviations.sizeRange) + ")\n");
  if (!report.label.empty()) heading += "  Bezeichnung: " + report.label + "\n";
  std::string block;
  const ListSlots slots = SlotsOf(report);
  for (const int column : {slots.hole, slots.shaft}) {
    if (column < 0) continue;
    const std::vector<std::string> part = PartFields(report, column, style);
    const std::vector<std::string> figures = PartFigureFields(parts, column, style);
    block += "  " + PadRight((column == slots.hole ? "Bohrung " : "Welle ") + part[0], 14) +
             PadLeft(part[1], 7) + " " + kMu + PadLeft(part[2], 7) + " " + kMu +
             PadLeft(part[3], 11) + " mm" + PadLeft(part[4], 11) + " mm" + PadLeft(figures[0], 7) +
             PadLeft(figures[1], 7) + " " + kMu + PadLeft(figures[2], 11) + " mm\n";
  }
  if (report.clearances) {
    block += "  " + KindAndClearancesText(*report.clearances) + "\n";
    const NamedClearance mean = MeanClearance(*report.clearances);
    block += "  Passungstoleranz " + WidthText(FitTolerance(parts), ',') + " " + kMu + ", " +
             mean.name + " " + ClearanceText(mean.micrometres, ',') + " mm\n";
  }
  if (const std::string seat = SeatLine(report); !seat.empty()) block += "  " + seat + "\n";
  return heading + Cp1252ToUtf8(block + "  Zeichnung: " + DrawingEntry(report) + "\n");
}

}  // namespace

ListSlots SlotsOf(const FitReport& report) {
  const size_t columns = report.deviations.columns.size();
  ListSlots slots;
  bool fits = columns == 1 || columns == 2;
  for (size_t i = 0; fits && i < columns; ++i) {
    int& slot = IsHoleClass(report.columnClasses[i]) ? slots.hole : slots.shaft;
    fits = slot < 0;
    slot = static_cast<int>(i);
  }
  if (!fits)
    throw ERefused("Die Toleranzklasse " + Quoted(report.className) + " mit " +
                   std::to_string(columns) +
                   " Spalten ist weder eine Bohrung noch eine Welle noch eine Passung aus beiden");
  return slots;
}

std::string ListHeading(ListFormat format) {
  if (format == ListFormat::Text) return {};
  return Cp1252ToUtf8(CsvRow(CsvHeadingWithClearances(), StyleOf(format).separator));
}

std::string ListEntry(const FitReport& report, ListFormat format, bool first) {
  if (format != ListFormat::Text) return CsvLine(report, StyleOf(format));
  return (first ? "" : "\n") + TextBlock(report);
}

std::string ListByteOrderMark(ListFormat format) {
  return format == ListFormat::Text ? "" : "\xEF\xBB\xBF";
}

std::string ListText(const std::vector<FitReport>& reports, ListFormat format) {
  std::string text = ListHeading(format);
  for (size_t i = 0; i < reports.size(); ++i) text += ListEntry(reports[i], format, i == 0);
  return text;
}
