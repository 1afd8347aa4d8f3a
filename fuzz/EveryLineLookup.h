#pragma once
// The fit lookup by the plain walk: every line of the buffer read in turn, from its first to
// its last, with no use of the lines noted at loading. The reference that the fit table's
// fuzz target holds the lookup to.

#include <optional>

#include "base/CheckedInt.h"
#include "fitdata/ExtractField.h"
#include "fitdata/LineKinds.h"
#include "fitdata/TextTaking.h"
#include "lookup/ClassEntry.h"
#include "lookup/FitLookup.h"

// Where field 4 begins: after the third TAB, counted byte by byte.
inline size_t FourthFieldByEveryByte(std::string_view line) {
  int tabs = 0;
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '\t' && ++tabs == 3) return i + 1;
  return line.size();
}

inline std::optional<DataLine> FirstDataLineOverEveryLine(const LineBuffer& buffer,
                                                          std::string_view title,
                                                          std::string_view lowerBound) {
  for (size_t i = 0; i < buffer.size(); ++i) {
    const std::string_view line = buffer[i];
    if (BeginsAsDataLineOf(line, title) && ExtractField(line, 2) == lowerBound)
      return DataLine{line, FourthFieldByEveryByte(line)};
  }
  return std::nullopt;
}

inline std::optional<FoundFit> LookUpFitOverEveryLine(const LineBuffer& buffer,
                                                      const FitQuery& query) {
  for (size_t i = 0; i < buffer.size(); ++i) {
    const std::string_view line = buffer[i];
    if (!IsDescriptionLine(line) || !Admits(query.system, SectionTitle(line))) continue;
    ClassEntries entries(line);
    int32_t columnOffset = 1;
    for (std::string_view entry; entries.Next(entry);) {
      if (IsEntryOf(entry, query.className))
        return FoundFit{SectionTitle(line),
                        entry,
                        EntryHeader(entry),
                        EntryCaption(entry),
                        columnOffset,
                        EntryColumnCount(entry),
                        FirstDataLineOverEveryLine(buffer, SectionTitle(line),
                                                   TextBefore(query.sizeRangeItem, '-'))};
      columnOffset = CheckedAdd(columnOffset, EntryColumnCount(entry));
    }
  }
  return std::nullopt;
}
