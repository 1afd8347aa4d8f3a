#include "tabelle/FitReport.h"

#include "tabelle/DrawableValues.h"
#include "tabelle/Refusals.h"

namespace {

std::vector<std::string> ColumnClasses(const std::string& className, size_t columns) {
  const size_t slash = className.find('/');
  if (columns == 2 && slash != std::string::npos)
    return {className.substr(0, slash), className.substr(slash + 1)};
  return std::vector<std::string>(columns, className);
}

ERefused NotInAnyList(const UserText& className) {
  return ERefused("Die Toleranzklasse " + Quoted(className) + " steht in keiner Liste");
}

std::optional<Clearances> ClearancesOfFit(const FitReport& report) {
  const auto& columns = report.deviations.columns;
  if (columns.size() == 2 && IsHoleClass(report.columnClasses[0]) &&
      !IsHoleClass(report.columnClasses[1]))
    return ClearancesOf(columns[0], columns[1]);
  return std::nullopt;
}

}  // namespace

FitReport FreePairReport(const NominalSize& size, const std::string& className,
                         const PairClasses& pair, FitDeviations deviations) {
  FitReport report{size,
                   className,
                   FitSystem::StandardParts,
                   std::move(deviations),
                   {std::string(pair.hole), std::string(pair.shaft)},
                   std::nullopt,
                   BasisOf(pair),
                   {}};
  CheckDrawable(className, report.deviations.columns);
  report.clearances = ClearancesOfFit(report);
  return report;
}

std::string FitSystemCaption(FitSystem system) {
  switch (system) {
    case FitSystem::HoleBasis:
      return "Einheitsbohrung";
    case FitSystem::ShaftBasis:
      return "Einheitswelle";
    case FitSystem::StandardParts:
      return "Normteile";
  }
  return {};
}

std::string PairBasisCaption(PairBasis basis) {
  switch (basis) {
    case PairBasis::HoleBasis:
      return "Einheitsbohrung";
    case PairBasis::ShaftBasis:
      return "Einheitswelle";
    case PairBasis::Free:
      return "Freie Paarung";
  }
  return {};
}

std::string SourceText(const FitReport& report) {
  if (!report.freePair) return FitSystemCaption(report.system);
  return PairBasisCaption(*report.freePair) + " aus " + FitSystemCaption(report.system);
}

// What a class name was found as: an entry of a fit system, a free pair of two entries of the
// standard parts, or the refusal that its lookup raised.
struct FitReports::Found {
  FitSystem system = FitSystem::StandardParts;
  std::optional<FoundFit> entry;
  std::string hole, shaft;  // the pair's classes, which its entries' views outlive
  std::optional<FreePairEntries> pair;
  std::exception_ptr refusal;
};

FitReports::FitReports(const LineBuffer& buffer, std::optional<FitSystem> system)
    : buffer_(buffer), system_(system) {}

FitReports::~FitReports() = default;

FitReports::Found FitReports::LookUp(const UserText& typedName) const {
  const std::string& className = typedName.Cp1252();
  Found found;
  try {
    if (system_) {
      found.system = *system_;
      found.entry = FindClassEntry(buffer_, *system_, className);
      if (!found.entry)
        throw ERefused("Die Toleranzklasse " + Quoted(typedName) + " steht nicht in der Liste " +
                       Quoted(FitSystemCaption(*system_)));
      return found;
    }
    for (const FitSystem system :
         {FitSystem::HoleBasis, FitSystem::ShaftBasis, FitSystem::StandardParts}) {
      found.system = system;
      found.entry = FindClassEntry(buffer_, system, className);
      if (found.entry) return found;
    }
    const std::optional<PairClasses> pair = SplitPair(className);
    if (!pair) throw NotInAnyList(typedName);
    found.hole = pair->hole;
    found.shaft = pair->shaft;
    found.pair = FindFreePairEntries(buffer_, className, {found.hole, found.shaft});
  } catch (const Exception&) {
    found.refusal = std::current_exception();
  }
  return found;
}

std::optional<std::string> FitReports::ItemHolding(FitSystem system, double size) {
  // One call asks once: the items are read into a list only for a second report.
  if (++reports_ < 2) return SizeRangeItemHolding(buffer_, system, size);
  std::unique_ptr<SizeRangeItems>& items = items_[static_cast<size_t>(system)];
  if (!items) items = std::make_unique<SizeRangeItems>(buffer_, system);
  const std::string* item = items->Holding(size);
  return item ? std::optional(*item) : std::nullopt;
}

FitDeviations FitReports::InRange(const std::string& className, const Found& found,
                                  std::string item) {
  const auto read = [&] {
    return found.pair ? FreePairDeviationsInRange(buffer_, {found.hole, found.shaft}, *found.pair,
                                                  std::move(item))
                      : DeviationsInRange(buffer_, found.system, *found.entry, std::move(item));
  };
  // One call reads once: the key would copy the item, which a damaged file makes megabytes long.
  if (reports_ < 2) return read();
  std::string key = className + '\t' + item;
  const auto remembered = inRange_.find(key);
  if (remembered != inRange_.end()) {
    if (remembered->second.refusal) std::rethrow_exception(remembered->second.refusal);
    return remembered->second.deviations;
  }
  InRangeFound fresh;
  try {
    fresh.deviations = read();
  } catch (const Exception&) {
    fresh.refusal = std::current_exception();
  }
  if (inRange_.size() < kMaxRememberedClasses * 4) inRange_.emplace(std::move(key), fresh);
  if (fresh.refusal) std::rethrow_exception(fresh.refusal);
  return fresh.deviations;
}

FitReport FitReports::Make(const UserText& typedName, const UserText& sizeText) {
  const NominalSize size = CheckedNominalSize(sizeText);
  const std::string& className = typedName.Cp1252();
  auto remembered = typedName.Cp1252HoldsIt() ? remembered_.find(className) : remembered_.end();
  std::optional<Found> fresh;
  if (remembered == remembered_.end()) {
    if (remembered_.size() < kMaxRememberedClasses && typedName.Cp1252HoldsIt())
      remembered = remembered_.emplace(className, LookUp(typedName)).first;
    else
      fresh = LookUp(typedName);
  }
  const Found& found = fresh ? *fresh : remembered->second;
  if (found.refusal) std::rethrow_exception(found.refusal);

  const FoundFit& entry = found.pair ? found.pair->hole : *found.entry;
  std::optional<std::string> item = ItemHolding(found.system, size.millimetres);
  if (!item) throw ENoSizeRange(entry.title);

  FitDeviations deviations = InRange(className, found, std::move(*item));
  if (found.pair)
    return FreePairReport(size, className, {found.hole, found.shaft}, std::move(deviations));
  FitReport report{size, className, found.system, std::move(deviations), {}, std::nullopt, {}, {}};
  report.columnClasses = ColumnClasses(className, report.deviations.columns.size());
  CheckDrawable(className, report.deviations.columns);
  report.clearances = ClearancesOfFit(report);
  return report;
}

FitReport MakeFitReport(const LineBuffer& buffer, std::optional<FitSystem> system,
                        const UserText& className, const UserText& sizeText) {
  return FitReports(buffer, system).Make(className, sizeText);
}
