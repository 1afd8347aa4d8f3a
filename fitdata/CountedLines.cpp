#include "fitdata/CountedLines.h"

#include <algorithm>

#include "fitdata/LineKinds.h"

namespace {

// Where the fields of a data line that loading notes lie: field 2, the lower bound, and the
// beginning of field 4. Fields are divided by TAB, as ExtractField reads them.
struct NotedFields {
  std::string_view lowerBound;
  size_t lowerBoundBegin;  // the line's start for a line of one field
  size_t fourthField;      // the line's size for a line of fewer than four fields
};

NotedFields FieldsToNote(std::string_view line) {
  const size_t first = line.find('\t');
  if (first == std::string_view::npos) return {{}, 0, line.size()};
  const size_t second = line.find('\t', first + 1);
  const size_t third = second == std::string_view::npos ? second : line.find('\t', second + 1);
  return {line.substr(first + 1, second == std::string_view::npos ? second : second - first - 1),
          first + 1, third == std::string_view::npos ? line.size() : third + 1};
}

}  // namespace

void CountedLines::Count(std::string_view line) {
  if (IsDescriptionLine(line)) {
    ++descriptionCount_;
  } else if (line.starts_with(kDataMarker)) {
    for (const FitSystem system : kSystems)
      dataCounts_[static_cast<size_t>(system)] +=
          BeginsAsDataLineOf(line, AdmittedSectionTitle(system));
  }
}

void CountedLines::Reserve() {
  descriptionLines_.reserve(descriptionCount_);
  for (size_t i = 0; i < dataLines_.size(); ++i) {
    dataLines_[i].reserve(dataCounts_[i]);
    fourthFields_[i].reserve(dataCounts_[i]);
    lowerBounds_[i].Reserve(dataCounts_[i]);
  }
}

void CountedLines::Note(std::string_view line, LineSpan span) {
  if (IsDescriptionLine(line)) {
    descriptionLines_.push_back(span);
  } else if (line.starts_with(kDataMarker)) {
    for (const FitSystem system : kSystems)
      if (BeginsAsDataLineOf(line, AdmittedSectionTitle(system))) {
        const auto s = static_cast<size_t>(system);
        const NotedFields fields = FieldsToNote(line);
        dataLines_[s].push_back(span);
        fourthFields_[s].push_back(static_cast<uint32_t>(fields.fourthField));
        lowerBounds_[s].Add(fields.lowerBound,
                            span.begin + static_cast<uint32_t>(fields.lowerBoundBegin));
      }
  }
}

void CountedLines::IndexLowerBounds(std::string_view text) {
  for (LowerBoundIndex& bounds : lowerBounds_) bounds.Order(text);
}

std::optional<DataLineSpan> CountedLines::FirstDataLineWithLowerBound(FitSystem system,
                                                                      std::string_view lowerBound,
                                                                      std::string_view text) const {
  const std::optional<uint32_t> field =
      lowerBounds_[static_cast<size_t>(system)].FirstWith(lowerBound, text);
  if (!field) return std::nullopt;
  // The line it stands in: the last that begins at it or before it.
  const std::vector<LineSpan>& lines = dataLines_[static_cast<size_t>(system)];
  const auto after =
      std::upper_bound(lines.begin(), lines.end(), *field,
                       [](uint32_t at, const LineSpan& line) { return at < line.begin; });
  const auto index = static_cast<size_t>(after - lines.begin()) - 1;
  return DataLineSpan{lines[index], fourthFields_[static_cast<size_t>(system)][index]};
}
