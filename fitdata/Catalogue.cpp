#include "fitdata/Catalogue.h"

#include <algorithm>

#include "fitdata/ExtractField.h"
#include "fitdata/LineKinds.h"
#include "fitdata/ListedDataLines.h"
#include "fitdata/TextTaking.h"

namespace {

void Append(std::vector<std::string>& list, std::string item) {
  if (list.size() >= kMaxListItems) throw ETooManyListItems();
  list.push_back(std::move(item));
}

// One class name per "]" of the line: the text before that "]", from after its first "[".
void AppendClassNames(std::string_view line, std::vector<std::string>& classes) {
  std::string_view rest = line;
  for (size_t close = rest.find(']'); close != std::string_view::npos; close = rest.find(']')) {
    const std::string_view beforeClose = rest.substr(0, close);
    Append(classes, std::string(TextAfter(beforeClose, '[')));
    rest.remove_prefix(close + 1);
  }
}

std::string SizeRangeItem(const DataLine& dataLine) {
  std::string item(ExtractField(dataLine.text, 2));
  item += '-';
  item += dataLine.ThirdField();
  return item;
}

int KeptSelection(int remembered, size_t count) {
  return remembered >= 0 && static_cast<size_t>(remembered) < count ? remembered : -1;
}

}  // namespace

Catalogue BuildCatalogue(const LineBuffer& buffer, FitSystem system, int rememberedSizeRange,
                         int rememberedClass) {
  Catalogue catalogue;
  const std::vector<LineSpan>& descriptionLines = buffer.counted().DescriptionLines();
  // Counted first, so that a long list is made at its size once.
  size_t classCount = 0;
  for (const LineSpan span : descriptionLines) {
    const std::string_view line = buffer.Line(span);
    if (Admits(system, SectionTitle(line))) classCount += std::ranges::count(line, ']');
  }
  catalogue.classes.reserve(std::min(classCount, kMaxListItems));
  for (const LineSpan span : descriptionLines) {
    const std::string_view line = buffer.Line(span);
    if (Admits(system, SectionTitle(line))) AppendClassNames(line, catalogue.classes);
  }

  ForEachListedDataLine(buffer, system, [&catalogue](const DataLine& line) {
    Append(catalogue.sizeRanges, SizeRangeItem(line));
    return true;
  });
  catalogue.sizeRangeIndex = KeptSelection(rememberedSizeRange, catalogue.sizeRanges.size());
  catalogue.classIndex = KeptSelection(rememberedClass, catalogue.classes.size());
  return catalogue;
}

namespace {

SystemCatalogues::Lists EmptyLists() {
  const auto empty = std::make_shared<const std::vector<std::string>>();
  return {empty, empty};
}

SystemCatalogues::Lists ListsOf(const LineBuffer& buffer, FitSystem system) {
  try {
    Catalogue catalogue = BuildCatalogue(buffer, system, -1, -1);
    return {std::make_shared<const std::vector<std::string>>(std::move(catalogue.sizeRanges)),
            std::make_shared<const std::vector<std::string>>(std::move(catalogue.classes))};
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
