#pragma once
// The lines that the catalogue and the fit table act on, noted once when the file is loaded:
// every description line, and for each fit system the lines that begin as data lines of the
// section title it admits. Other lines are read by neither, whatever they hold.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "fitdata/FitSystem.h"
#include "fitdata/LowerBoundIndex.h"

// A line's content within the buffer's bytes.
struct LineSpan {
  uint32_t begin;
  uint32_t length;
};

// A data line's span and where its field 4 begins, from the line's start: the first field that
// holds a class's values (the line's length when it has fewer than four fields).
struct DataLineSpan {
  LineSpan line;
  uint32_t fourthField;
};

class CountedLines {
 public:
  // Each kind is counted first and then filled, so that no list grows past its size.
  void Count(std::string_view line);
  void Reserve();
  // span is where line stands within the buffer's bytes.
  void Note(std::string_view line, LineSpan span);
  // Once every line is noted: orders the lower bounds; text is what the spans are of.
  void IndexLowerBounds(std::string_view text);

  // In file order.
  const std::vector<LineSpan>& DescriptionLines() const { return descriptionLines_; }
  // The lines that begin as data lines of the title the system admits, in file order.
  const std::vector<LineSpan>& DataLinesOf(FitSystem system) const {
    return dataLines_[static_cast<size_t>(system)];
  }
  // Where field 4 of each of them begins, from the line's start (DataLineSpan::fourthField).
  const std::vector<uint32_t>& FourthFieldsOf(FitSystem system) const {
    return fourthFields_[static_cast<size_t>(system)];
  }
  // The first of them whose field 2 is the lower bound; text is what the spans are of.
  std::optional<DataLineSpan> FirstDataLineWithLowerBound(FitSystem system,
                                                          std::string_view lowerBound,
                                                          std::string_view text) const;

 private:
  static constexpr std::array<FitSystem, 3> kSystems = {FitSystem::HoleBasis, FitSystem::ShaftBasis,
                                                        FitSystem::StandardParts};

  std::vector<LineSpan> descriptionLines_;
  std::array<std::vector<LineSpan>, 3> dataLines_;
  // Where field 4 of each of dataLines_ begins: field 3, the upper bound of a size range, may be
  // as long as the file, and is passed over here once rather than on every lookup.
  std::array<std::vector<uint32_t>, 3> fourthFields_;
  std::array<LowerBoundIndex, 3> lowerBounds_;  // of each of dataLines_
  size_t descriptionCount_ = 0;
  std::array<size_t, 3> dataCounts_{};
};
