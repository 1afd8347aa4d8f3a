#include "fitdata/Catalogue.h"

#include <algorithm>

#include "fitdata/ExtractField.h"
#include "fitdata/LineKinds.h"
#include "fitdata/ListedDataLines.h"
#include "fitdata/TextTaking.h"

namespace {

template <class Item>
void Append(std::vector<Item>& list, Item item) {
  if (list.size() >= kMaxListItems) throw ETooManyListItems();
  list.push_back(std::move(item));
}

// One class name per "]" of the line: the text before that "]", from after its first "[".
template <class Item>
void AppendClassNames(std::string_view line, std::vector<Item>& classes) {
  std::string_view rest = line;
  for (size_t close = rest.find(']'); close != std::string_view::npos; close = rest.find(']')) {
    const std::string_view beforeClose = rest.substr(0, close);
    Append(classes, Item(TextAfter(beforeClose, '[')));
    rest.remove_prefix(close + 1);
  }
}

// The class names of every description line that the system admits, in file order; counted
// first, so that a long list is made at its size once.
template <class Item>
std::vector<Item> ClassNames(const LineBuffer& buffer, FitSystem system) {
  const std::vector<LineSpan>& descriptionLines = buffer.counted().DescriptionLines();
  size_t classCount = 0;
  for (const LineSpan span : descriptionLines) {
    const std::string_view line = buffer.Line(span);
    if (Admits(system, SectionTitle(line))) classCount += std::ranges::count(line, ']');
  }
  std::vector<Item> classes;
  classes.reserve(std::min(classCount, kMaxListItems));
  for (const LineSpan span : descriptionLines) {
    const std::string_view line = buffer.Line(span);
    if (Admits(system, SectionTitle(line))) AppendClassNames(line, classes);
  }
  return classes;
}

// Made at its size at once: a bound may be as large as the file.
std::string SizeRangeItem(const DataLine& dataLine) {
  const std::string_view lower = ExtractField(dataLine.text, 2);
  const std::string_view upper = dataLine.ThirdField();
  std::string item;
  item.reserve(lower.size() + 1 + upper.size());
  item.append(lower).append(1, '-').append(upper);
  return item;
}

std::vector<std::string> SizeRanges(const LineBuffer& buffer, FitSystem system) {
  std::vector<std::string> sizeRanges;
  ForEachListedDataLine(buffer, system, [&sizeRanges](const DataLine& line) {
    Append(sizeRanges, SizeRangeItem(line));
    return true;
  });
  return sizeRanges;
}

int KeptSelection(int remembered, size_t count) {
  return remembered >= 0 && static_cast<size_t>(remembered) < count ? remembered : -1;
}

}  // namespace

Catalogue BuildCatalogue(const LineBuffer& buffer, FitSystem system, int rememberedSizeRange,
                         int rememberedClass) {
  Catalogue catalogue;
  catalogue.classes = ClassNames<std::string>(buffer, system);
  catalogue.sizeRanges = SizeRanges(buffer, system);
  catalogue.sizeRangeIndex = KeptSelection(rememberedSizeRange, catalogue.sizeRanges.size());
  catalogue.classIndex = KeptSelection(rememberedClass, catalogue.classes.size());
  return catalogue;
}

std::vector<std::string_view> ClassNameViews(const LineBuffer& buffer, FitSystem system) {
  return ClassNames<std::string_view>(buffer, system);
}

namespace {

SystemCatalogues::Lists EmptyLists() {
  return {std::make_shared<const std::vector<std::string>>(),
          std::make_shared<const std::vector<std::string_view>>()};
}

SystemCatalogues::Lists ListsOf(const LineBuffer& buffer, FitSystem system) {
  try {
    return {std::make_shared<const std::vector<std::string>>(SizeRanges(buffer, system)),
            std::make_shared<const std::vector<std::string_view>>(ClassNameViews(buffer, system))};
  } catch (const ETooManyListItems&) {
    SystemCatalogues::Lists lists = EmptyLists();
    lists.tooManyItems = true;
    return lists;
  }
}

}  // namespace

SystemCatalogues::SystemCatalogues() {
  lists_.fill(EmptyLists());
}

SystemCatalogues::SystemCatalogues(const LineBuffer& buffer)
    : lists_{ListsOf(buffer, FitSystem::HoleBasis), ListsOf(buffer, FitSystem::ShaftBasis),
             ListsOf(buffer, FitSystem::StandardParts)} {}
