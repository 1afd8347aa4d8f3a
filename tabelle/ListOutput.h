#pragma once
// The fit table of a drawing: one row per fit of the list, as CSV for spreadsheets or as
// plain text.

#include <string>
#include <vector>

#include "tabelle/FitReport.h"

enum class ListFormat {
  CsvGerman,   // ";" between fields, decimal comma
  CsvEnglish,  // "," between fields, decimal point
  Text,        // aligned blocks, decimal comma
};

// Which column of a report is the hole's and which the shaft's; a class of one column fills
// one of them. Raises ERefused for a class that is neither a hole, a shaft nor a fit of both.
struct ListSlots {
  int hole = -1;  // column index, -1 for none
  int shaft = -1;
};
ListSlots SlotsOf(const FitReport& report);

// UTF-8 text, one line per fit behind a heading line (CSV), or one block per fit. A list
// line's label is written as it came, whatever code page 1252 lacks ("Lager ≥ 3").
// The CSV's lines end in CR LF, as spreadsheets expect them.
std::string ListText(const std::vector<FitReport>& reports, ListFormat format);

// The same text in pieces (UTF-8), for a list written as it is made: the heading line (none for
// text), then one entry per fit, the first told so (the text blocks stand apart by an empty line).
std::string ListHeading(ListFormat format);
std::string ListEntry(const FitReport& report, ListFormat format, bool first);

// The kind of a fit and its two figures, as a text block of the list names them:
// "Spielpassung: Höchstspiel 0,041 mm, Mindestspiel 0,007 mm" (code page 1252).
std::string KindAndClearancesText(const Clearances& clearances);

// What goes before the list once it is UTF-8: for the CSV the UTF-8 byte order mark, by which
// a spreadsheet knows the encoding and reads the umlauts and the micro sign rightly; for the
// text nothing.
std::string ListByteOrderMark(ListFormat format);
