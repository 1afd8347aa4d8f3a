#include "lookup/FitDeviations.h"

#include "fitdata/ExtractField.h"
#include "fitdata/LineKinds.h"
#include "fitdata/ListedDataLines.h"
#include "fitdata/NumberReading.h"
#include "fitdata/TextTaking.h"
#include "lookup/ClassEntry.h"
#include "lookup/FitLookup.h"
#include "lookup/NominalSize.h"
#include "lookup/ValueField.h"

namespace {

// The size range items as the catalogue lists them, in turn until f says stop: the data lines
// of the admitted section under a description line of its title. f gets one text that every
// item is written into in turn, so that an item costs no allocation.
template <class F>
void ForEachSizeRangeItem(const LineBuffer& buffer, FitSystem system, const F& f) {
  std::string item;
  ForEachListedDataLine(buffer, system, [&](const DataLine& line) {
    item.assign(ExtractField(line.text, 2)).append("-").append(line.ThirdField());
    return f(item);
  });
}

}  // namespace

// The first item that holds the size is the entry's choice.
std::optional<std::string> SizeRangeItemHolding(const LineBuffer& buffer, FitSystem system,
                                                double size) {
  std::optional<std::string> holding;
  ForEachSizeRangeItem(buffer, system, [&](std::string& item) {
    if (!HoldsSize(item, size)) return true;
    holding = std::move(item);
    return false;
  });
  return holding;
}

SizeRangeItems::SizeRangeItems(const LineBuffer& buffer, FitSystem system) {
  ForEachSizeRangeItem(buffer, system, [this](const std::string& item) {
    items_.push_back({ReadWhole(TextBefore(item, '-')), ReadWhole(TextAfter(item, '-')), item});
    return true;
  });
}

const std::string* SizeRangeItems::Holding(double size) const {
  for (const Item& item : items_)
    if (item.lower <= size && size <= item.upper) return &item.text;
  return nullptr;
}

namespace {

DataLine DataLineInRange(const LineBuffer& buffer, FitSystem system, const FoundFit& entry,
                         const std::string& sizeRange) {
  const std::optional<DataLine> dataLine = DataLineFor(buffer, system, sizeRange);
  if (!dataLine) throw ENoDataLine(entry.title, sizeRange);
  return *dataLine;
}

std::string ItemHolding(const LineBuffer& buffer, FitSystem system, const FoundFit& entry,
                        double size) {
  std::optional<std::string> item = SizeRangeItemHolding(buffer, system, size);
  if (!item) throw ENoSizeRange(entry.title);
  return std::move(*item);
}

std::vector<ColumnDeviations> ColumnValues(const DataLine& dataLine, const FoundFit& fit) {
  const EntryValues values(dataLine, fit.columnOffset, fit.columns);
  std::vector<ColumnDeviations> columns;
  for (int32_t j = 0; j + 1 < values.size(); j += 2)
    columns.push_back({ReadValueField(values[j]), ReadValueField(values[j + 1])});
  return columns;
}

}  // namespace

FitDeviations DeviationsInRange(const LineBuffer& buffer, FitSystem system, const FoundFit& entry,
                                std::string sizeRange) {
  const DataLine dataLine = DataLineInRange(buffer, system, entry, sizeRange);
  return FitDeviations{BlanksForTabs(entry.caption), BlanksForTabs(entry.header),
                       std::move(sizeRange), ColumnValues(dataLine, entry)};
}

FitDeviations DeviationsAtSize(const LineBuffer& buffer, FitSystem system, const FoundFit& entry,
                               double size) {
  return DeviationsInRange(buffer, system, entry, ItemHolding(buffer, system, entry, size));
}

std::optional<FitDeviations> LookUpFitDeviations(const LineBuffer& buffer,
                                                 const DeviationsQuery& query) {
  const std::optional<FoundFit> entry = FindClassEntry(buffer, query.system, query.className);
  if (!entry) return std::nullopt;
  return DeviationsAtSize(buffer, query.system, *entry, query.size);
}

FreePairEntries FindFreePairEntries(const LineBuffer& buffer, std::string_view className,
                                    const PairClasses& pair) {
  const auto part = [&](std::string_view partClass, bool hole) {
    std::optional<FoundFit> found = FindClassEntry(buffer, FitSystem::StandardParts, partClass);
    if (!found) throw EPairClassMissing(className, partClass, hole);
    return *found;
  };
  FreePairEntries entries{part(pair.hole, true), part(pair.shaft, false)};
  CheckPairKinds(className, pair);
  return entries;
}

FitDeviations FreePairDeviationsInRange(const LineBuffer& buffer, const PairClasses& pair,
                                        const FreePairEntries& entries, std::string sizeRange) {
  // Both classes stand in the one section, so one item and one data line serve both.
  const DataLine dataLine =
      DataLineInRange(buffer, FitSystem::StandardParts, entries.hole, sizeRange);
  const std::vector<ColumnDeviations> hole = ColumnValues(dataLine, entries.hole);
  const std::vector<ColumnDeviations> shaft = ColumnValues(dataLine, entries.shaft);
  if (hole.empty()) throw EClassWithoutValues(pair.hole);
  if (shaft.empty()) throw EClassWithoutValues(pair.shaft);
  return FreePairDeviations(pair, sizeRange, hole.front(), shaft.front());
}

FitDeviations FreePairDeviationsAtSize(const LineBuffer& buffer, const PairClasses& pair,
                                       const FreePairEntries& entries, double size) {
  return FreePairDeviationsInRange(
      buffer, pair, entries, ItemHolding(buffer, FitSystem::StandardParts, entries.hole, size));
}

FitDeviations LookUpFreePairDeviations(const LineBuffer& buffer, std::string_view className,
                                       const PairClasses& pair, double size) {
  return FreePairDeviationsAtSize(buffer, pair, FindFreePairEntries(buffer, className, pair), size);
}

FitDeviations FreePairDeviations(const PairClasses& pair, std::string_view sizeRange,
                                 const ColumnDeviations& hole, const ColumnDeviations& shaft) {
  const std::string entry = FreePairEntryOf(pair).text;
  return FitDeviations{std::string(EntryCaption(entry)),
                       std::string(EntryHeader(entry)),
                       std::string(sizeRange),
                       {hole, shaft}};
}

std::optional<FitSystem> FitSystemOfClass(const LineBuffer& buffer, std::string_view className) {
  for (const FitSystem system :
       {FitSystem::HoleBasis, FitSystem::ShaftBasis, FitSystem::StandardParts}) {
    if (FindClassEntry(buffer, system, className)) return system;
  }
  return std::nullopt;
}
