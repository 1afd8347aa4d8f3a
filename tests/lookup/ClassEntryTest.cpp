#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lookup/ClassEntry.h"

namespace {

TEST(IsEntryOf, MatchesTheNameBetweenTheBracketsWithTabsReadAsBlanks) {
  const std::string longName(100000, 'N');
  const struct {
    std::string entry;
    std::string className;
    bool matches;
  } cases[] = {
      {"[H7] | H7 (a) 1", "H7", true},
      {"[H7]", "H7", true},
      {"[H7", "H7", false},
      {"H7]", "H7", false},
      {"[H8]", "H7", false},
      {"[H7x]", "H7", false},
      {"[H\t7]", "H 7", true},    // the TAB reads as a blank
      {"[H\t7]", "H\t7", false},  // so a name with a TAB matches nothing
      {"[H 7]", "H\t7", false},
      {"[]", "", true},
      {"[" + longName + "] (x) 1", longName, true},
      {"[" + longName + "\t] (x) 1", longName + " ", true},
      {"[" + longName + "\t] (x) 1", longName + "\t", false},
      {"[" + longName + "M] (x) 1", longName + "N", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry.substr(0, 20));
    EXPECT_EQ(IsEntryOf(c.entry, c.className), c.matches);
  }
}

// An entry found by its name from its "[" to the line's end: cut before the next "[", with the
// parts that the table shows, also where "(", ")" or "[" stand within the name, and for names
// longer than one block of the comparison.
TEST(EntryNamed, FindsTheEntryAndItsPartsFromTheClassName) {
  const std::string block(32 << 10, 'N');
  const std::string longName = block + block.substr(0, 100) + "(x" + block;
  const struct {
    const char* what;
    std::string text;
    std::string className;
    std::optional<std::string> entry;
    std::string header, caption;
    int32_t columns;
  } cases[] = {
      {"the first entry", "[H7] | H7 (a) 2 [H8] (b) 3", "H7", "[H7] | H7 (a) 2 ", "[H7] | H7 ", "a",
       2},
      {"an entry of nothing but its name", "[H7]", "H7", "[H7]", "", "", 0},
      {"another class", "[H8] (b) 3 [H7] (a) 2", "H7", std::nullopt, "", "", 0},
      {"a name longer than the text", "[H7]", "H7x", std::nullopt, "", "", 0},
      {"a TAB read as a blank", "[H\t7] (t) 1", "H 7", "[H\t7] (t) 1", "[H\t7] ", "t", 1},
      {"a name with a TAB", "[H\t7] (t) 1", "H\t7", std::nullopt, "", "", 0},
      {"a \"[\" within the name ends the entry", "[a[b] (x) 1", "a[b", std::nullopt, "", "", 0},
      {"a \"(\" within the name", "[a(b] c) 3", "a(b", "[a(b] c) 3", "[a", "b] c", 3},
      {"a \")\" within the name", "[a)b] (c) 4", "a)b", "[a)b] (c) 4", "[a)b] ", "", 0},
      {"marks only after the next entry", "[A] x [B] (c) 1", "A", "[A] x ", "", "", 0},
      {"a long name, its \"(\" in the second block", "[" + longName + "] y) 5", longName,
       "[" + longName + "] y) 5", "[" + block + block.substr(0, 100), "x" + block + "] y", 5},
      {"a long name that differs in its last block", "[" + longName + "] (c) 1",
       longName.substr(0, longName.size() - 1) + "M", std::nullopt, "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<NamedEntry> named = EntryNamed(c.text, c.className);
    ASSERT_EQ(named.has_value(), c.entry.has_value());
    if (!named) continue;
    EXPECT_EQ(named->entry, *c.entry);
    EXPECT_EQ(named->header, c.header);
    EXPECT_EQ(named->caption, c.caption);
    EXPECT_EQ(named->columns, c.columns);
  }
}

}  // namespace
