#pragma once
// The data lines that the size range list of a fit system holds, in file order: the data lines
// of the admitted title whose last description line above them is of that title. Data lines
// above the first description line never count. The catalogue lists them; the fit lookup
// searches them for the item that holds a size.

#include <string_view>
#include <vector>

#include "fitdata/FitSystem.h"
#include "fitdata/LineBuffer.h"
#include "fitdata/LineKinds.h"

// Calls f with each such line (a DataLine) until f returns false. The noted description and
// data lines are both in file order, so each data line's section is found by going on through
// the description lines.
template <class F>
void ForEachListedDataLine(const LineBuffer& buffer, FitSystem system, const F& f) {
  const std::vector<LineSpan>& descriptionLines = buffer.counted().DescriptionLines();
  const std::vector<LineSpan>& dataLines = buffer.counted().DataLinesOf(system);
  const std::vector<uint32_t>& fourthFields = buffer.counted().FourthFieldsOf(system);
  const std::string_view title = AdmittedSectionTitle(system);
  size_t nextDescription = 0;
  bool admitted = false;
  for (size_t i = 0; i < dataLines.size(); ++i) {
    for (; nextDescription < descriptionLines.size() &&
           descriptionLines[nextDescription].begin < dataLines[i].begin;
         ++nextDescription) {
      admitted = Admits(system, SectionTitle(buffer.Line(descriptionLines[nextDescription])));
    }
    const DataLine line{buffer.Line(dataLines[i]), fourthFields[i]};
    if (admitted && IsDataLineOf(line.text, title) && !f(line)) return;
  }
}
