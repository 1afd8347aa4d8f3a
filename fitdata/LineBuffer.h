#pragma once
// The line buffer: the fit data file's lines in file order, each with its leading blanks
// (0x20) removed. A line ends at CR LF, a lone CR or a lone LF (LF CR is two line ends); a
// line end at the very end adds no empty line; a NUL byte ends the text.
//
// The buffer keeps the file's bytes in one piece and notes where every 64th line starts, so
// that even a file of empty lines costs little more than its size: a line is found from the
// nearest note before it. Reading the lines in order goes on from the line read last.
// Beside that it keeps the lines that the catalogue and the fit table act on (CountedLines),
// so that neither has to pass over all the others.
//
// Reading a line moves that reading position, so one buffer is not read from two threads at
// once; the program reads it on its GUI thread only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fitdata/CountedLines.h"

// A data line and where its field 4 begins within it, as noted at loading: the first field
// that holds a class's values (the line's size when it has fewer than four fields).
struct DataLine {
  std::string_view text;
  size_t fourthField;

  // Field 3 (the upper bound of a size range), as ExtractField reads it: it ends at the TAB
  // just before field 4, or with the line, and is not searched through.
  std::string_view ThirdField() const;

  bool operator==(const DataLine&) const = default;
};

class LineBuffer {
 public:
  LineBuffer() = default;
  // Splits the bytes into lines and strips each line's leading blanks. Offsets are 32 bits:
  // raises std::length_error for 4 GiB or more.
  explicit LineBuffer(std::string bytes);

  size_t size() const { return lineCount_; }
  std::string_view operator[](size_t index) const;

  const CountedLines& counted() const { return counted_; }
  std::string_view Line(LineSpan span) const { return Text().substr(span.begin, span.length); }
  // The first line that begins as a data line of the title the system admits and has the lower
  // bound in field 2; none when there is none.
  std::optional<DataLine> FirstDataLine(FitSystem system, std::string_view lowerBound) const {
    const std::optional<DataLineSpan> span =
        counted_.FirstDataLineWithLowerBound(system, lowerBound, Text());
    if (!span) return std::nullopt;
    return DataLine{Line(span->line), span->fourthField};
  }

 private:
  static constexpr size_t kLinesPerNote = 64;

  std::string_view Text() const { return std::string_view(bytes_).substr(0, textEnd_); }

  std::string bytes_;
  uint32_t textEnd_ = 0;  // the first NUL, or the size
  size_t lineCount_ = 0;
  std::vector<uint32_t> noteStarts_;  // where lines 0, 64, 128, ... start
  CountedLines counted_;
  // The line read last and where it starts.
  mutable size_t readIndex_ = 0;
  mutable uint32_t readStart_ = 0;
};

// The largest data file that is loaded: over 700 times the one we ship (about 95 KB). The
// lists built from a file are bounded on their own (kMaxListItems), and the file is held in
// memory once, so this bound is what the line buffer may cost. A whole number of MiB.
inline constexpr long long kMaxDataFileBytes = 64LL << 20;
