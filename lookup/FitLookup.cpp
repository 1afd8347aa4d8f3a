#include "lookup/FitLookup.h"

#include <algorithm>

#include "base/CheckedInt.h"
#include "fitdata/LineKinds.h"
#include "fitdata/TextTaking.h"
#include "lookup/ClassEntry.h"

namespace {

// Calls f with the title and the text of each description line that the fit system admits,
// until f returns false.
template <class F>
void ForEachAdmittedDescriptionLine(const LineBuffer& buffer, FitSystem system, const F& f) {
  for (const LineSpan span : buffer.counted().DescriptionLines()) {
    const std::string_view line = buffer.Line(span);
    const std::string_view title = SectionTitle(line);
    if (Admits(system, title) && !f(title, line)) return;
  }
}

}  // namespace

void WalkEntries(const LineBuffer& buffer, FitSystem system,
                 const std::function<bool(const WalkedEntry&)>& visit) {
  ForEachAdmittedDescriptionLine(
      buffer, system, [&](std::string_view title, std::string_view line) {
        ClassEntries entries(line);
        int32_t columnOffset = 1;
        for (std::string_view entry; entries.Next(entry);) {
          if (!visit({title, entry, columnOffset})) return false;
          columnOffset = CheckedAdd(columnOffset, EntryColumnCount(entry));
        }
        return true;
      });
}

// Each entry is first compared with the name from its "[" on: only an entry of another class
// is cut at its end and counted, so that the class's own entry is read once.
std::optional<FoundFit> FindClassEntry(const LineBuffer& buffer, FitSystem system,
                                       std::string_view className) {
  std::optional<FoundFit> found;
  ForEachAdmittedDescriptionLine(
      buffer, system, [&](std::string_view title, std::string_view line) {
        ClassEntries entries(line);
        int32_t columnOffset = 1;
        for (std::string_view entry; !entries.Remaining().empty();) {
          if (const std::optional<NamedEntry> named = EntryNamed(entries.Remaining(), className)) {
            found = FoundFit{title,        named->entry,   named->header, named->caption,
                             columnOffset, named->columns, std::nullopt};
            return false;
          }
          entries.Next(entry);
          columnOffset = CheckedAdd(columnOffset, EntryColumnCount(entry));
        }
        return true;
      });
  return found;
}

// The noted data lines of the system are those of its admitted title, the entry's own.
std::optional<DataLine> DataLineFor(const LineBuffer& buffer, FitSystem system,
                                    std::string_view sizeRangeItem) {
  return buffer.FirstDataLine(system, TextBefore(sizeRangeItem, '-'));
}

std::optional<FoundFit> LookUpFit(const LineBuffer& buffer, const FitQuery& query) {
  std::optional<FoundFit> found = FindClassEntry(buffer, query.system, query.className);
  if (found) found->dataLine = DataLineFor(buffer, query.system, query.sizeRangeItem);
  return found;
}

void EntryValues::Place(int32_t columnOffset, int32_t columns) {
  // Checked in this order, before the width bound, so that an offset out of range reports as
  // an overflow whatever the count.
  const int32_t count = CheckedMul(2, columns);
  if (columns <= 0) return;
  firstField_ = CheckedAdd(CheckedMul(2, columnOffset), 2);
  if (columns > kMaxTableColumns) throw ETableTooWide(columns);
  count_ = count;
}

EntryValues::EntryValues(const DataLine& dataLine, int32_t columnOffset, int32_t columns) {
  Place(columnOffset, columns);
  if (count_ > 0) KeepFields(dataLine);
}

EntryValues::EntryValues(const LineFields& dividedLine, int32_t columnOffset, int32_t columns)
    : dividedLine_(&dividedLine) {
  Place(columnOffset, columns);
}

int64_t EntryValues::LastField(int32_t columnOffset, int32_t columns) {
  EntryValues placed;
  placed.Place(columnOffset, columns);
  return placed.count_ > 0 ? int64_t{placed.firstField_} + placed.count_ - 1 : 0;
}

void EntryValues::KeepFields(const DataLine& dataLine) {
  const std::string_view line = dataLine.text;
  keptFrom_ = std::max<int64_t>(firstField_, 1);
  const int64_t lastField = int64_t{firstField_} + count_ - 1;
  // The fields before the entry's are passed over: from field 4 when the entry's lie there (as
  // they do for every entry from column 1 on), byte by byte while they are short, as they are
  // many, and by a search through one that is long.
  constexpr int64_t kNotedField = 4;
  constexpr size_t kShortField = 64;
  int64_t field = keptFrom_ >= kNotedField ? kNotedField : 1;
  size_t begin = field == kNotedField ? dataLine.fourthField : 0;
  for (; field < keptFrom_; ++field) {
    const size_t shortEnd = std::min(begin + kShortField, line.size());
    while (begin < shortEnd && line[begin] != '\t') ++begin;
    if (begin == shortEnd) begin = line.find('\t', begin);
    if (begin == std::string_view::npos || begin == line.size()) return;  // beyond the line
    ++begin;
  }
  for (; field <= lastField; ++field) {
    const size_t tab = line.find('\t', begin);
    kept_.push_back(line.substr(begin, tab == std::string_view::npos ? tab : tab - begin));
    if (tab == std::string_view::npos) return;
    begin = tab + 1;
  }
}

std::string_view EntryValues::operator[](int32_t j) const {
  const int32_t field = CheckedAdd(firstField_, j);
  if (dividedLine_) return dividedLine_->field(field);
  if (field < keptFrom_ || field - keptFrom_ >= static_cast<int64_t>(kept_.size())) return {};
  return kept_[static_cast<size_t>(field - keptFrom_)];
}
