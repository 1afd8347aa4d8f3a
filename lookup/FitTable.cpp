#include "lookup/FitTable.h"

#include <algorithm>
#include <new>

#include "fitdata/DataFileFormat.h"
#include "fitdata/TextTaking.h"
#include "lookup/ClassEntry.h"
#include "lookup/FreePair.h"
#include "lookup/NominalSize.h"
#include "lookup/ValueCell.h"
#include "lookup/ValueField.h"

namespace {

using Lines = std::vector<std::string>;

// Line indexes of the table. The value rows are built at 3 and 4; the separator, inserted last
// at kSeparatorLine, moves them down to 4 and 5.
constexpr size_t kCaptionLine = 1;
constexpr size_t kHeaderLine = 2;
constexpr size_t kFirstRowBeforeSeparator = 3;
constexpr size_t kSecondRowBeforeSeparator = 4;
constexpr size_t kSeparatorLine = 3;
constexpr size_t kLastMarkedLine = 5;

struct RenderInputs {
  size_t indent;  // blanks in front of both value rows
  double nominalSize;
};

// What the table's lines may still grow by. Each write is measured before it is made, and one
// that would take the lines past kMaxTableBytes is not made: the memo never gets more.
class TableBudget {
 public:
  // Lines of before bytes become lines of after bytes; raises ETableTooLarge when that would
  // pass the bound.
  void Change(size_t before, size_t after) {
    Require(before, after);
    left_ = left_ + before - after;
  }
  // Raises ETableTooLarge when that change would pass the bound, and changes nothing.
  void Require(size_t before, size_t after) const {
    if (after > before && after - before > left_) throw ETableTooLarge();
  }

 private:
  size_t left_ = kMaxTableBytes;
};

// The blanks that go in front of the header row, so that its first "]" stands at
// kClassNameEnd; none for a header without "]".
size_t HeaderPadding(std::string_view header) {
  // Only a "]" before kClassNameEnd counts: the header may be as long as the file.
  const int64_t close = PositionOf(header.substr(0, kClassNameEnd), ']');
  return close > 0 && close < kClassNameEnd ? static_cast<size_t>(kClassNameEnd - close) : 0;
}

// Appends the cells of the values: even ones to the first row, odd ones to the second, so that
// each row gets one value of each column.
template <class Values>
void AppendValueCells(const RenderInputs& in, const Values& values, Lines& lines,
                      TableBudget& budget) {
  for (int32_t j = 0; j < values.size(); ++j) {
    const std::string cell = ValueCell(in.nominalSize + ReadValueField(values[j]) / 1000);
    budget.Change(0, cell.size());
    lines[j % 2 == 0 ? kFirstRowBeforeSeparator : kSecondRowBeforeSeparator] += cell;
  }
}

// The positions (from 0) of the header row's "|" that lie within the table width, in order.
std::vector<size_t> MarkPositions(std::string_view header, size_t width) {
  std::vector<size_t> positions;
  for (size_t index = 0; index < std::min(width, header.size()); ++index)
    if (header[index] == '|') positions.push_back(index);
  return positions;
}

// How many marks a line of this length gets appended: one for each position at or beyond its
// end, since each appended mark makes it just long enough for the next position.
size_t AppendedMarks(size_t lineLength, const std::vector<size_t>& positions) {
  return static_cast<size_t>(positions.end() -
                             std::lower_bound(positions.begin(), positions.end(), lineLength));
}

// Every "|" of the header row becomes a column mark through the caption, the header, the
// separator and the value rows; a line too short for the position gets it appended.
void DrawColumnMarks(Lines& lines, const std::vector<size_t>& positions) {
  for (const size_t index : positions) {
    for (size_t i = kCaptionLine; i <= kLastMarkedLine; ++i) {
      const char mark = i == kSeparatorLine ? kSeparatorMarkByte : kColumnMarkByte;
      if (lines[i].size() > index)
        lines[i][index] = mark;
      else
        lines[i].push_back(mark);
    }
  }
}

// The parts of an entry that the table shows.
struct EntryHead {
  std::string_view header;
  std::string_view caption;
};

// Caption, header row and the indent of the value rows: what stays shown when no data line
// is found.
void RenderHead(const RenderInputs& in, const EntryHead& head, Lines& lines, TableBudget& budget) {
  const auto [header, caption] = head;
  const size_t before = lines[kCaptionLine].size() + lines[kHeaderLine].size();
  // A header beyond the bound ends the render before anything is copied.
  budget.Require(before, header.size() + 2 * in.indent);
  const size_t padding = HeaderPadding(header);
  budget.Change(before, caption.size() + padding + header.size() + 2 * in.indent);
  lines[kCaptionLine] = BlanksForTabs(caption);
  lines[kHeaderLine].assign(padding, ' ').append(BlanksForTabs(header));
  lines[kFirstRowBeforeSeparator].insert(0, in.indent, ' ');
  lines[kSecondRowBeforeSeparator].insert(0, in.indent, ' ');
}

// A separator line as wide as the widest of caption, header and value rows between header
// and value rows, and the column marks.
void RenderSeparatorAndMarks(Lines& lines, TableBudget& budget) {
  const size_t width =
      std::max({lines[kCaptionLine].size(), lines[kHeaderLine].size(),
                lines[kFirstRowBeforeSeparator].size(), lines[kSecondRowBeforeSeparator].size()});
  const std::vector<size_t> marks = MarkPositions(lines[kHeaderLine], width);
  budget.Change(0, width + AppendedMarks(lines[kCaptionLine].size(), marks) +
                       AppendedMarks(lines[kFirstRowBeforeSeparator].size(), marks) +
                       AppendedMarks(lines[kSecondRowBeforeSeparator].size(), marks));
  lines.insert(lines.begin() + kSeparatorLine, std::string(width, kSeparatorByte));
  DrawColumnMarks(lines, marks);
}

// The values of a free pair: the first column of the hole's entry, then that of the shaft's.
class PairValues {
 public:
  PairValues(const EntryValues& hole, const EntryValues& shaft) : parts_{&hole, &shaft} {}
  int32_t size() const { return 4; }
  std::string_view operator[](int32_t j) const { return (*parts_[j / 2])[j % 2]; }

 private:
  const EntryValues* parts_[2];
};

size_t IndentOf(FitSystem system) {
  return system == FitSystem::StandardParts ? kStandardPartsIndent : 0;
}

// Five blank lines, and the table only for an item and a class, and a size that the entry
// accepts and the chosen item holds: a refused text shows no numbers made of it.
template <class RenderTable>
FitTableOutput Render(std::optional<std::string_view> sizeRangeItem, bool classGiven,
                      std::string_view nominalSizeText, const RenderTable& renderTable) {
  FitTableOutput output;
  try {
    output.lines.assign(5, std::string());
    if (!sizeRangeItem || !classGiven) return output;
    const std::optional<double> size = AcceptedSize(nominalSizeText);
    if (!size || !HoldsSize(*sizeRangeItem, *size)) return output;
    TableBudget budget;
    renderTable(*size, *sizeRangeItem, output.lines, budget);
  } catch (const Exception&) {
    output.error = std::current_exception();
  } catch (const std::bad_alloc&) {
    output.error = std::make_exception_ptr(EOutOfMemory());
  }
  return output;
}

// The list's index error with the buffer's size: no data line has the item's lower bound.
void RequireDataLine(const LineBuffer& buffer, const FoundFit& found) {
  if (!found.dataLine) throw EListError(static_cast<long long>(buffer.size()));
}

}  // namespace

// A write that would take the table past kMaxTableBytes ends the render before it is made.
FitTableOutput RenderFitTable(const LineBuffer& buffer, const FitTableInputs& inputs) {
  return Render(inputs.sizeRangeItem, inputs.className.has_value(), inputs.nominalSizeText,
                [&](double size, std::string_view item, Lines& lines, TableBudget& budget) {
                  const std::optional<FoundFit> found =
                      LookUpFit(buffer, {inputs.system, *inputs.className, item});
                  if (!found) return;
                  const RenderInputs in{IndentOf(inputs.system), size};
                  RenderHead(in, {found->header, found->caption}, lines, budget);
                  RequireDataLine(buffer, *found);
                  AppendValueCells(
                      in, EntryValues(*found->dataLine, found->columnOffset, found->columns), lines,
                      budget);
                  RenderSeparatorAndMarks(lines, budget);
                });
}

FitTableOutput RenderFreePairTable(const LineBuffer& buffer, const FreePairTableInputs& inputs) {
  return Render(
      inputs.sizeRangeItem, true, inputs.nominalSizeText,
      [&](double size, std::string_view item, Lines& lines, TableBudget& budget) {
        const std::optional<FoundFit> hole =
            LookUpFit(buffer, {FitSystem::StandardParts, inputs.holeClass, item});
        const std::optional<FoundFit> shaft =
            LookUpFit(buffer, {FitSystem::StandardParts, inputs.shaftClass, item});
        if (!hole || !shaft) return;
        const FreePairEntry entry = FreePairEntryOf({inputs.holeClass, inputs.shaftClass});
        const RenderInputs in{entry.indented ? kStandardPartsIndent : size_t{0}, size};
        RenderHead(in, {EntryHeader(entry.text), EntryCaption(entry.text)}, lines, budget);
        RequireDataLine(buffer, *hole);
        const EntryValues holeValues(*hole->dataLine, hole->columnOffset, hole->columns);
        const EntryValues shaftValues(*shaft->dataLine, shaft->columnOffset, shaft->columns);
        if (holeValues.size() == 0) throw EClassWithoutValues(inputs.holeClass);
        if (shaftValues.size() == 0) throw EClassWithoutValues(inputs.shaftClass);
        AppendValueCells(in, PairValues(holeValues, shaftValues), lines, budget);
        RenderSeparatorAndMarks(lines, budget);
      });
}
