#pragma once
// What passungen-tabelle reports of one fit or class at one nominal size: the data file's
// deviations for it, the fit system where they were found and, for a fit of two columns, its
// clearances.

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "fitdata/FitSystem.h"
#include "fitdata/LineBuffer.h"
#include "lookup/FitDeviations.h"
#include "lookup/FreePair.h"
#include "tabelle/Clearances.h"
#include "tabelle/SizeText.h"

struct FitReport {
  NominalSize size;
  std::string className;
  FitSystem system;  // the list that holds the values: the standard parts for a free pair
  FitDeviations deviations;
  std::vector<std::string> columnClasses;  // "H7/g6": H7 and g6; "h9": h9
  std::optional<Clearances> clearances;    // for a fit of a hole and a shaft
  // For a hole and a shaft that no fit list pairs, composed from the standard parts: the
  // system that the pair belongs to by its basis class.
  std::optional<PairBasis> freePair;
  std::string label = {};  // a list line's name for the fit ("Lagersitz"), UTF-8, or empty
};

// Looks the class up in the given fit system or, without one, in the first that lists it; a
// hole and a shaft that no list pairs are composed from the standard parts. Raises ERefused
// for a size that is not taken and a class that no list holds, and the lookup's errors for a
// pair that cannot be composed and for a data file that cannot answer.
FitReport MakeFitReport(const LineBuffer& buffer, std::optional<FitSystem> system,
                        const UserText& className, const UserText& sizeText);

// The report of a hole and a shaft that no list pairs, from their deviations composed at the
// size (LookUpFreePairDeviations, FreePairDeviations).
FitReport FreePairReport(const NominalSize& size, const std::string& className,
                         const PairClasses& pair, FitDeviations deviations);

// The same reports for many lines of a list: each class is looked up in the data file once,
// and later lines take its entry from there, since a drawing names its few classes again and
// again. At most kMaxRememberedClasses are remembered; a class beyond is looked up anew, and so
// is one that code page 1252 does not hold, whose refusal quotes it as it came.
class FitReports {
 public:
  static constexpr size_t kMaxRememberedClasses = 4096;

  FitReports(const LineBuffer& buffer, std::optional<FitSystem> system);
  FitReports(const FitReports&) = delete;
  FitReports& operator=(const FitReports&) = delete;
  ~FitReports();

  FitReport Make(const UserText& className, const UserText& sizeText);

 private:
  struct Found;
  Found LookUp(const UserText& className) const;
  // The class's deviations in a size range, each pair of class and range read from the data
  // line once (at most 4 × kMaxRememberedClasses pairs remembered).
  struct InRangeFound {
    FitDeviations deviations;
    std::exception_ptr refusal;
  };
  FitDeviations InRange(const std::string& className, const Found& found, std::string item);
  std::optional<std::string> ItemHolding(FitSystem system, double size);

  const LineBuffer& buffer_;
  std::optional<FitSystem> system_;
  std::unordered_map<std::string, Found> remembered_;
  std::unordered_map<std::string, InRangeFound> inRange_;
  size_t reports_ = 0;
  std::array<std::unique_ptr<SizeRangeItems>, 3> items_;
};

// "Einheitsbohrung", "Einheitswelle", "Normteile": the captions of the window's buttons.
std::string FitSystemCaption(FitSystem system);

// "Einheitsbohrung", "Einheitswelle", "Freie Paarung".
std::string PairBasisCaption(PairBasis basis);

// Where the values come from, short: the list's caption, for a free pair its system "aus
// Normteile" ("Einheitsbohrung aus Normteile").
std::string SourceText(const FitReport& report);
