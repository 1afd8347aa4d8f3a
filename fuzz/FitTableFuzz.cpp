// Renders the fit table over an arbitrary data file, fit system, size range item, class and
// nominal size text. Half of the inputs take the item and the class from the file's own
// catalogue, so that the renders get past the search for the class entry.
//
// A render either succeeds or stops with one of the class library's errors (any other
// exception escapes and counts as a crash); it always leaves at least its five blank lines,
// and a finished table is no larger than kMaxTableBytes; so does the table of a class name
// that reads as a free pair. The lookup over the lines noted at loading finds what the plain
// walk over every line finds, error included, and the values read from where loading noted
// field 4 of the data line are those of the line divided field by field.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fitdata/Catalogue.h"
#include "fuzz/EveryLineLookup.h"
#include "lookup/FitTable.h"
#include "lookup/FreePair.h"

namespace {

// The message of the render's error; a render without one gives none.
std::optional<MessageText> MessageOf(const FitTableOutput& output) {
  if (!output.error) return std::nullopt;
  try {
    output.RethrowError();
  } catch (const Exception& e) {
    return e.Message;
  }
  std::abort();  // only the class library's errors are reported
}

std::optional<std::string> MaybeText(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return std::nullopt;
  return input.ConsumeRandomLengthString(32);
}

// What a lookup finds, or the message of its error.
struct LookupResult {
  std::optional<FoundFit> found;
  std::optional<MessageText> error;
};

template <class LookUp>
LookupResult Run(const LookUp& lookUp) {
  try {
    return {lookUp(), std::nullopt};
  } catch (const Exception& e) {
    return {std::nullopt, e.Message};
  }
}

// A table within its bounds: its five blank lines at least, and a finished one no larger than
// kMaxTableBytes.
void CheckTable(const FitTableOutput& output) {
  if (output.lines.size() < 5) std::abort();
  size_t bytes = 0;
  for (const std::string& line : output.lines) bytes += line.size();
  if (!output.error && bytes > kMaxTableBytes) std::abort();
  MessageOf(output);
}

// The entry's values from the noted data line against those of the line divided field by field,
// errors included.
void CheckValues(const FoundFit& found) {
  std::optional<MessageText> notedError, plainError;
  std::vector<std::string_view> noted, plain;
  try {
    const EntryValues values(*found.dataLine, found.columnOffset, found.columns);
    for (int32_t j = 0; j < values.size(); ++j) noted.push_back(values[j]);
  } catch (const Exception& e) {
    notedError = e.Message;
  }
  try {
    const int64_t lastField = EntryValues::LastField(found.columnOffset, found.columns);
    const LineFields divided(found.dataLine->text, lastField);
    const EntryValues values(divided, found.columnOffset, found.columns);
    for (int32_t j = 0; j < values.size(); ++j) plain.push_back(values[j]);
  } catch (const Exception& e) {
    plainError = e.Message;
  }
  if (noted != plain || notedError != plainError) std::abort();
}

// The chosen item of the list, or the fuzzed text when the list is empty.
void ChooseFrom(const std::vector<std::string>& items, size_t choice,
                std::optional<std::string>& text) {
  if (!items.empty()) text = items[choice % items.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const auto system = input.PickValueInArray(
      {FitSystem::HoleBasis, FitSystem::ShaftBasis, FitSystem::StandardParts});
  const bool fromCatalogue = input.ConsumeBool();
  const size_t sizeRangeChoice = input.ConsumeIntegral<uint16_t>();
  const size_t classChoice = input.ConsumeIntegral<uint16_t>();
  std::optional<std::string> sizeRangeItem = MaybeText(input);
  std::optional<std::string> className = MaybeText(input);
  const std::string nominalSizeText = input.ConsumeRandomLengthString(32);
  const LineBuffer buffer(input.ConsumeRemainingBytesAsString());

  if (fromCatalogue) {
    const Catalogue catalogue = BuildCatalogue(buffer, system, -1, -1);
    ChooseFrom(catalogue.sizeRanges, sizeRangeChoice, sizeRangeItem);
    ChooseFrom(catalogue.classes, classChoice, className);
  }

  CheckTable(RenderFitTable(buffer, {system, sizeRangeItem, className, nominalSizeText}));
  if (!className) return 0;
  if (const std::optional<PairClasses> pair = SplitPair(*className))
    CheckTable(
        RenderFreePairTable(buffer, {pair->hole, pair->shaft, sizeRangeItem, nominalSizeText}));

  const std::string item = sizeRangeItem.value_or("");
  const FitQuery query{system, *className, item};
  const LookupResult noted = Run([&] { return LookUpFit(buffer, query); });
  const LookupResult plain = Run([&] { return LookUpFitOverEveryLine(buffer, query); });
  if (noted.found != plain.found || noted.error != plain.error) std::abort();
  if (noted.found && noted.found->dataLine) CheckValues(*noted.found);
  return 0;
}
