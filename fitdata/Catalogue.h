#pragma once
// The system catalogue: for the checked fit system, the size range list (one item
// "lower-upper" per admitted data line) and the tolerance class list (one class name per "]"
// of every admitted description line), both in file order.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "fitdata/FitSystem.h"
#include "fitdata/LineBuffer.h"

// The most items that either list takes. The data file we ship has at most 285 classes in a
// list (Normteile) and 25 size ranges; only a damaged file comes near this (a description line of
// nothing but "]" is one class name per byte), and the lists of the windows would then cost
// gigabytes.
inline constexpr size_t kMaxListItems = 100000;

class ETooManyListItems : public Exception {
 public:
  ETooManyListItems()
      : Exception("Zu viele Eintr\xE4ge f\xFCr eine Liste: mehr als " +
                  std::to_string(kMaxListItems) + ".") {}
};

struct Catalogue {
  std::vector<std::string> sizeRanges;
  std::vector<std::string> classes;
  int sizeRangeIndex = -1;  // the remembered selection, kept when still in range, else -1
  int classIndex = -1;
};

// Rebuilds both lists from the line buffer. The remembered indexes are selections by
// position (-1 for none); each is kept when it lies within its new list. Raises
// ETooManyListItems when a list would take more than kMaxListItems items.
Catalogue BuildCatalogue(const LineBuffer& buffer, FitSystem system, int rememberedSizeRange,
                         int rememberedClass);

// The class list of the fit system alone, as BuildCatalogue makes it, but of views of the
// buffer's lines: read while that buffer lives and is not replaced. Raises ETooManyListItems
// as BuildCatalogue does.
std::vector<std::string_view> ClassNameViews(const LineBuffer& buffer, FitSystem system);

// Each fit system's two lists, built once from the line buffer, so that a change of fit system
// shows them without building them again, and shares them without copying an item. A list that
// would take more than kMaxListItems items is noted as such, its fit system's lists are empty.
// The class names are views of the buffer's lines (a name may be as large as the file): they
// are read while that buffer lives and is not replaced.
class SystemCatalogues {
 public:
  using List = std::shared_ptr<const std::vector<std::string>>;
  using Views = std::shared_ptr<const std::vector<std::string_view>>;
  struct Lists {
    List sizeRanges;
    Views classes;
    bool tooManyItems = false;  // raise ETooManyListItems when the fit system is chosen
  };

  SystemCatalogues();  // every list empty, as before a file is loaded
  explicit SystemCatalogues(const LineBuffer& buffer);

  const Lists& Of(FitSystem system) const { return lists_[static_cast<size_t>(system)]; }

 private:
  std::array<Lists, 3> lists_;
};
