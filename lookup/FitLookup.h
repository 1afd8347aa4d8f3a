#pragma once
// The fit lookup: from a fit system, a class and a size range item to the class entry, its
// column offset and the data line that holds its values. The window's fit table, the
// deviations as numbers and the free pairs of passungen-tabelle are all made from what this
// one walk finds, so that they cannot disagree.
//
// It walks only the lines noted at loading (LineBuffer::counted): the description lines, and
// the data lines of the title that the fit system admits.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "fitdata/FitSystem.h"
#include "fitdata/LineBuffer.h"
#include "fitdata/LineFields.h"

// The most value columns that one class entry may take. Real tables have one to three; a
// larger count comes only from a damaged data file and would build lines of gigabytes.
inline constexpr int32_t kMaxTableColumns = 10000;

class ETableTooWide : public Exception {
 public:
  explicit ETableTooWide(int32_t columns)
      : Exception("Tabelle mit " + std::to_string(columns) + " Spalten ist zu breit (h\xF6" +
                  "chstens " + std::to_string(kMaxTableColumns) + ")") {}
};

struct FitQuery {
  FitSystem system;
  std::string_view className;
  std::string_view sizeRangeItem;  // "lower-upper": the data line bears the text before "-"
};

// What the walk found; every text views the line buffer.
struct FoundFit {
  std::string_view title;    // the admitted section title of the entry's description line
  std::string_view entry;    // "[" up to the next "[" or the line's end (ClassEntry.h)
  std::string_view header;   // EntryHeader of the entry
  std::string_view caption;  // EntryCaption of the entry
  int32_t columnOffset;      // the entry's first column: 1 + the counts of the entries before it
  int32_t columns;           // the entry's column count, as read
  // The first data line of the title with the item's lower bound in field 2; none when no
  // line has it.
  std::optional<DataLine> dataLine;

  bool operator==(const FoundFit&) const = default;
};

// One class entry as the walk meets it, with the title of its description line and its first
// column: 1 + the counts of the entries before it in that line.
struct WalkedEntry {
  std::string_view title;
  std::string_view entry;
  int32_t columnOffset;
};

// Every class entry of the fit system's admitted description lines, in file order, until
// visit returns false. Raises EIntOverflow when a column offset leaves 32 bits.
void WalkEntries(const LineBuffer& buffer, FitSystem system,
                 const std::function<bool(const WalkedEntry&)>& visit);

// The class's entry in the first admitted description line that holds it, the entries before
// it moving the column offset on; none when no admitted description line holds the class.
// Raises EIntOverflow when the column offset leaves 32 bits before the entry is reached.
std::optional<FoundFit> LookUpFit(const LineBuffer& buffer, const FitQuery& query);

// The two halves of LookUpFit, for a caller that looks up one class at many sizes: the walk to
// the entry (its dataLine none), and the data line of the system's title for an item.
std::optional<FoundFit> FindClassEntry(const LineBuffer& buffer, FitSystem system,
                                       std::string_view className);
std::optional<DataLine> DataLineFor(const LineBuffer& buffer, FitSystem system,
                                    std::string_view sizeRangeItem);

// The value fields of an entry's columns in a data line: value j (from 0) is the first value
// of column j / 2 for even j and the second for odd j. Column m of an entry at column offset
// c has its two values in fields 2(c + m - 1) + 2 and 2(c + m - 1) + 3.
class EntryValues {
 public:
  // Raises EIntOverflow when twice the count or the first field number leaves 32 bits, and
  // ETableTooWide for more than kMaxTableColumns columns. A count of 0 or less has no values.
  // The fields from field 4 on are found from where loading noted it begins.
  EntryValues(const DataLine& dataLine, int32_t columnOffset, int32_t columns);
  // The same from a data line that is already divided, for reading many entries of one line:
  // it must be divided at least as far as LastField of the entry.
  EntryValues(const LineFields& dividedLine, int32_t columnOffset, int32_t columns);

  // The last field that the entry's values take, 0 for a count of 0 or less; raises as the
  // constructors do.
  static int64_t LastField(int32_t columnOffset, int32_t columns);

  int32_t size() const { return count_; }
  // The field of value j; raises EIntOverflow when its field number leaves 32 bits.
  std::string_view operator[](int32_t j) const;

 private:
  EntryValues() = default;
  // Checks the entry's arithmetic and sets the first field and the count.
  void Place(int32_t columnOffset, int32_t columns);
  void KeepFields(const DataLine& dataLine);

  int32_t firstField_ = 0;
  int32_t count_ = 0;
  // The fields from the entry's first (or field 1) on, divided once: data lines may be very
  // long, and the fields before the entry's are passed over, not kept.
  int64_t keptFrom_ = 1;
  std::vector<std::string_view> kept_;
  const LineFields* dividedLine_ = nullptr;  // a line divided by the caller, if given
};
