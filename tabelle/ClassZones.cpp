#include "tabelle/ClassZones.h"

#include <algorithm>
#include <unordered_set>

#include "fitdata/TextTaking.h"
#include "lookup/ClassEntry.h"
#include "lookup/FitLookup.h"
#include "lookup/ValueField.h"
#include "tabelle/DrawableValues.h"
#include "tabelle/FitReport.h"

namespace {

// The class name of an entry: "[" name "]"; empty for an entry that no class name finds.
std::string_view NameOfEntry(std::string_view entry) {
  const size_t close = entry.find(']');
  if (entry.empty() || entry[0] != '[' || close == std::string_view::npos) return {};
  const std::string_view name = entry.substr(1, close - 1);
  return IsEntryOf(entry, name) ? name : std::string_view();
}

struct EntryAtSize {
  std::string_view name;
  std::vector<ColumnDeviations> columns;
};

struct WalkedClass {
  std::string_view name;
  int32_t columnOffset;
  int32_t columns;
};

// Every class of the fit system, each by its first entry as the lookup takes it.
std::vector<WalkedClass> EveryClassOf(const LineBuffer& buffer, FitSystem system) {
  std::vector<WalkedClass> classes;
  std::unordered_set<std::string_view> seen;
  WalkEntries(buffer, system, [&](const WalkedEntry& walked) {
    const std::string_view name = NameOfEntry(walked.entry);
    if (!name.empty() && seen.insert(name).second)
      classes.push_back({name, walked.columnOffset, EntryColumnCount(walked.entry)});
    return true;
  });
  return classes;
}

// Every class of the fit system at the size, with the size range item that chose the data
// line. The data line is divided once for all of them; the size range and the data line come
// from the lookup of the first class, which raises what the lookup raises.
std::pair<std::string, std::vector<EntryAtSize>> EveryClassAt(const LineBuffer& buffer,
                                                              FitSystem system, double size) {
  const std::vector<WalkedClass> walked = EveryClassOf(buffer, system);
  if (walked.empty()) return {};
  std::string sizeRange = LookUpFitDeviations(buffer, {system, walked[0].name, size})->sizeRange;
  int64_t lastField = 0;
  for (const WalkedClass& entry : walked)
    lastField = std::max(lastField, EntryValues::LastField(entry.columnOffset, entry.columns));
  const LineFields dataLine(buffer.FirstDataLine(system, TextBefore(sizeRange, '-'))->text,
                            lastField);
  std::vector<EntryAtSize> classes;
  for (const WalkedClass& entry : walked) {
    const EntryValues values(dataLine, entry.columnOffset, entry.columns);
    EntryAtSize found{entry.name, {}};
    for (int32_t j = 0; j + 1 < values.size(); j += 2)
      found.columns.push_back({ReadValueField(values[j]), ReadValueField(values[j + 1])});
    CheckDrawable(std::string(entry.name), found.columns);
    classes.push_back(std::move(found));
  }
  return {std::move(sizeRange), std::move(classes)};
}

}  // namespace

ClassZones StandardPartZones(const LineBuffer& buffer, double size) {
  auto [sizeRange, classes] = EveryClassAt(buffer, FitSystem::StandardParts, size);
  ClassZones zones{std::move(sizeRange), {}, {}, {}, {}};
  for (const EntryAtSize& found : classes) {
    if (found.columns.size() != 1) continue;
    const std::string name(found.name);
    const NamedZone named{name, ZoneOf(found.columns[0])};
    (IsHoleClass(name) ? zones.holes : zones.shafts).push_back(named);
    zones.all.push_back(named);
    zones.columns.emplace(name, found.columns[0]);
  }
  return zones;
}

std::vector<ZonePair> ListedFitZones(const LineBuffer& buffer, double size) {
  std::vector<ZonePair> pairs;
  for (const FitSystem system : {FitSystem::HoleBasis, FitSystem::ShaftBasis}) {
    for (const EntryAtSize& found : EveryClassAt(buffer, system, size).second) {
      const size_t slash = found.name.find('/');
      if (slash == std::string_view::npos || found.columns.size() != 2) continue;
      const std::string hole(found.name.substr(0, slash)), shaft(found.name.substr(slash + 1));
      if (!IsHoleClass(hole) || IsHoleClass(shaft)) continue;
      pairs.push_back({{hole, ZoneOf(found.columns[0])}, {shaft, ZoneOf(found.columns[1])}});
    }
  }
  return pairs;
}
