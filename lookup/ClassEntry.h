#pragma once
// The parts of one class entry of a description line ("[" name "]" header "(" caption ")"
// count), read the forgiving way: a part whose delimiters are missing or out of order comes
// out empty or short, never as an error.
//
// Entries are views into the description line as it stands. A TAB inside an entry counts as
// a blank: the readers below compare and trim as if it were one, and whoever copies a part
// for showing turns its TABs into blanks (BlanksForTabs).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The class entries of a description line: from its first "[" on, cut before every further
// "[". They are taken one at a time, so that a line of millions of "[" costs no list of them.
class ClassEntries {
 public:
  explicit ClassEntries(std::string_view descriptionLine);
  // The next entry, or false after the last one.
  bool Next(std::string_view& entry);
  // The text from the next entry's "[" to the line's end; empty after the last entry.
  std::string_view Remaining() const { return text_.substr(next_); }

 private:
  std::string_view text_;
  size_t next_ = 0;
};

// Whether the entry is the one of the class: "[", the class name, "]" (a TAB in the entry
// reads as a blank, so a class name with a TAB matches no entry).
bool IsEntryOf(std::string_view entry, std::string_view className);

// A class's entry with its parts, found by its name.
struct NamedEntry {
  std::string_view entry;  // up to the next "[" or the line's end
  std::string_view header;
  std::string_view caption;
  int32_t columns;
};

// The entry that the text (from an entry's "[" to the end of its description line) begins with,
// when it is the one of the class; none when it is not. Its parts are those that EntryHeader,
// EntryCaption and EntryColumnCount read. The name is compared and searched for the marks of
// the parts in one pass, and the rest of the entry is read from the name's "]" on: a class
// name may be as long as the file.
std::optional<NamedEntry> EntryNamed(std::string_view fromEntry, std::string_view className);

// The text between the first "(" and the first ")".
std::string_view EntryCaption(std::string_view entry);

// The text before the first "(": "[", the class name, "]" and the column headings.
std::string_view EntryHeader(std::string_view entry);

// The number after the first ")", up to a double quote (or the entry's end), blanks around it
// ignored, read as a whole number.
int32_t EntryColumnCount(std::string_view entry);

// The text with every TAB turned into a blank, as the table shows an entry's parts.
std::string BlanksForTabs(std::string_view text);
