#include "fitdata/LineBuffer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "fitdata/LineSplitter.h"

LineBuffer::LineBuffer(std::string bytes) : bytes_(std::move(bytes)) {
  if (bytes_.size() > std::numeric_limits<uint32_t>::max())
    throw std::length_error("data file of 4 GiB or more");
  // A NUL byte ends the text; what follows it is never looked at.
  textEnd_ = static_cast<uint32_t>(std::min(bytes_.find('\0'), bytes_.size()));
  const std::string_view text = Text();

  // Counted first, so that every list is made at its size once.
  SplitLine line;
  for (LineSplitter lines(text); lines.Next(line);) {
    ++lineCount_;
    counted_.Count(text.substr(line.begin, line.end - line.begin));
  }
  noteStarts_.reserve((lineCount_ + kLinesPerNote - 1) / kLinesPerNote);
  counted_.Reserve();

  size_t index = 0;
  for (LineSplitter lines(text); lines.Next(line); ++index) {
    if (index % kLinesPerNote == 0) noteStarts_.push_back(static_cast<uint32_t>(line.start));
    const LineSpan span{static_cast<uint32_t>(line.begin),
                        static_cast<uint32_t>(line.end - line.begin)};
    counted_.Note(Line(span), span);
  }
  counted_.IndexLowerBounds(text);
}

std::string_view DataLine::ThirdField() const {
  const size_t first = text.find('\t');
  const size_t second = first == std::string_view::npos ? first : text.find('\t', first + 1);
  if (second == std::string_view::npos) return {};
  const size_t begin = second + 1;
  const bool endsAtTab = fourthField > begin && text[fourthField - 1] == '\t';
  return text.substr(begin, (endsAtTab ? fourthField - 1 : text.size()) - begin);
}

std::string_view LineBuffer::operator[](size_t index) const {
  // From the line read last when it lies between its note and this line, else from the note.
  size_t at = index - index % kLinesPerNote;
  size_t start = noteStarts_[index / kLinesPerNote];
  if (readIndex_ <= index && readIndex_ >= at) {
    at = readIndex_;
    start = readStart_;
  }
  SplitLine line = LineStartingAt(Text(), start);
  for (; at < index; ++at) line = LineStartingAt(Text(), line.next);
  readIndex_ = index;
  readStart_ = static_cast<uint32_t>(line.start);
  return Text().substr(line.begin, line.end - line.begin);
}
