#include "lookup/ClassEntry.h"

#include <algorithm>

#include "fitdata/NumberReading.h"
#include "fitdata/TextTaking.h"

namespace {

constexpr size_t npos = std::string_view::npos;

char AsRead(char c) {
  return c == '\t' ? ' ' : c;
}

// Whether the text begins with "[" and has "]" just after a name of that many bytes.
bool BracketsAround(std::string_view text, size_t nameBytes) {
  return text.size() >= nameBytes + 2 && text[0] == '[' && text[nameBytes + 1] == ']';
}

// Whether the bytes of an entry read as those of a class name. The same bytes match unless one
// is a TAB (which reads as a blank): compared at memcmp's speed first, since a class name may
// be as long as the file, and not at all when the name is a view of these very bytes (a name
// taken from its own entry).
bool ReadsAs(std::string_view entryBytes, std::string_view nameBytes) {
  if (entryBytes.data() == nameBytes.data() || entryBytes == nameBytes)
    return entryBytes.find('\t') == npos;
  for (size_t i = 0; i < nameBytes.size(); ++i)
    if (AsRead(entryBytes[i]) != nameBytes[i]) return false;
  return true;
}

// The parts of an entry whose first "(" and ")" lie where given (npos for none), read as
// EntryCaption and EntryColumnCount read them.
std::string_view CaptionBetween(std::string_view entry, size_t open, size_t close) {
  const int64_t from = open == npos ? 1 : static_cast<int64_t>(open) + 2;
  const int64_t to = close == npos ? 0 : static_cast<int64_t>(close) + 1;
  return SubText(entry, from, to - from);
}

int32_t CountAfter(std::string_view entry, size_t close) {
  std::string_view count = close == npos ? entry : entry.substr(close + 1);
  // A quote ends the count (the closing quote of a quoted field and whatever follows it).
  count = count.substr(0, count.find('"'));
  const size_t first = count.find_first_not_of(" \t");
  if (first == npos) return 0;
  count = count.substr(first, count.find_last_not_of(" \t") - first + 1);
  return ReadWhole(count);
}

// Where the first c of a part of an entry stands in the entry (the part begins `shift` bytes
// into it), unless an earlier part held one.
void FindOnce(size_t& found, std::string_view part, char c, size_t shift) {
  if (found != npos) return;
  const size_t at = part.find(c);
  if (at != npos) found = at + shift;
}

}  // namespace

ClassEntries::ClassEntries(std::string_view descriptionLine) {
  const size_t first = descriptionLine.find('[');
  if (first != std::string_view::npos) text_ = descriptionLine.substr(first);
}

bool ClassEntries::Next(std::string_view& entry) {
  if (next_ >= text_.size()) return false;
  const size_t following = text_.find('[', next_ + 1);
  const size_t end = following == std::string::npos ? text_.size() : following;
  entry = text_.substr(next_, end - next_);
  next_ = end;
  return true;
}

bool IsEntryOf(std::string_view entry, std::string_view className) {
  return BracketsAround(entry, className.size()) &&
         ReadsAs(entry.substr(1, className.size()), className);
}

std::optional<NamedEntry> EntryNamed(std::string_view fromEntry, std::string_view className) {
  const size_t nameBytes = className.size();
  if (!BracketsAround(fromEntry, nameBytes)) return std::nullopt;
  // Block by block, each searched and compared while it is in the cache. A "[" within the
  // name ends the entry before its "]": it is looked for first, so that the walk over the
  // entries of a line reads no entry past its end, however long the name.
  constexpr size_t kBlock = size_t{32} << 10;
  size_t open = npos, close = npos;
  for (size_t at = 0; at < nameBytes; at += kBlock) {
    const size_t length = std::min(kBlock, nameBytes - at);
    const std::string_view block = fromEntry.substr(1 + at, length);
    if (block.find('[') != npos || !ReadsAs(block, className.substr(at, length)))
      return std::nullopt;
    FindOnce(open, block, '(', 1 + at);
    FindOnce(close, block, ')', 1 + at);
  }
  const size_t afterName = nameBytes + 2;
  const std::string_view entry = fromEntry.substr(0, fromEntry.find('[', afterName));
  FindOnce(open, entry.substr(afterName), '(', afterName);
  FindOnce(close, entry.substr(afterName), ')', afterName);
  return NamedEntry{entry, open == npos ? std::string_view() : entry.substr(0, open),
                    CaptionBetween(entry, open, close), CountAfter(entry, close)};
}

std::string_view EntryCaption(std::string_view entry) {
  return CaptionBetween(entry, entry.find('('), entry.find(')'));
}

std::string_view EntryHeader(std::string_view entry) {
  return TextBefore(entry, '(');
}

int32_t EntryColumnCount(std::string_view entry) {
  return CountAfter(entry, entry.find(')'));
}

std::string BlanksForTabs(std::string_view text) {
  // Without a branch, so that the compiler turns it over in vector registers: an entry may be
  // as long as the file.
  std::string copy(text);
  for (char& c : copy) c = AsRead(c);
  return copy;
}
