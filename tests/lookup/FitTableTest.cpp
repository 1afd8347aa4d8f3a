#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lookup/FitTable.h"
#include "tests/support/FitDataLines.h"
#include "tests/support/FitTableError.h"

namespace {

using Lines = std::vector<std::string>;

using namespace fitdata_lines;

FitTableOutput Render(const Lines& file, const std::string& className,
                      const std::string& sizeRange = "10-18", const std::string& nominal = "12",
                      FitSystem system = FitSystem::HoleBasis) {
  return RenderFitTable(BufferOf(file), {system, sizeRange, className, nominal});
}

const std::string kSep(1, kSeparatorByte);
const std::string kMark(1, kColumnMarkByte);
const std::string kCross(1, kSeparatorMarkByte);

size_t BytesOf(const FitTableOutput& output) {
  size_t bytes = 0;
  for (const std::string& line : output.lines) bytes += line.size();
  return bytes;
}

std::string Repeat(const std::string& s, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += s;
  return out;
}

TEST(RenderFitTable, WorkedExampleByteForByte) {
  const FitTableOutput output = Render(
      {Description(kHole, "\"[H7] | H7 (Bohrung H7) 1\"\t[A1]  |    p1   |    p2(Sample fit) 2"),
       Data(kHole, "10\t18\t+7\t0\t+18\t0\t-6\t-17")},
      "A1");
  EXPECT_EQ(ErrorMessage(output), "");
  const Lines expected = {
      "",
      "Sample fit" + kMark + kMark,
      "    [A1]  " + kMark + "    p1   " + kMark + "    p2",
      Repeat(kSep, 10) + kCross + Repeat(kSep, 9) + kCross + Repeat(kSep, 6),
      " + 12.0180" + kMark + "+ 11.9940" + kMark,
      " + 12.0000" + kMark + "+ 11.9830" + kMark,
  };
  EXPECT_EQ(output.lines, expected);
}

TEST(RenderFitTable, StaysBlankWithoutSizeRangeClassOrEntry) {
  const LineBuffer buffer =
      BufferOf({Description(kHole, "[H7] | H7 (c) 1"), Data(kHole, "10\t18\t+18\t0"),
                Description(kShaft, "[G7] x (c) 1"), Data(kShaft, "10\t18\t+18\t0")});
  const Lines blank(5, "");
  const struct {
    const char* name;
    std::optional<std::string> sizeRange, className;
  } cases[] = {
      {"no size range", std::nullopt, "H7"},
      {"no class", "10-18", std::nullopt},
      {"class of another section", "10-18", "G7"},
      {"class in no entry", "10-18", "H8"},
      {"class name only a prefix of the entry's", "10-18", "H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FitTableOutput output =
        RenderFitTable(buffer, {FitSystem::HoleBasis, c.sizeRange, c.className, "12"});
    EXPECT_EQ(output.lines, blank);
    EXPECT_EQ(ErrorMessage(output), "");
  }
}

TEST(RenderFitTable, HeaderRowPutsTheClassNamesBracketAtPositionEight) {
  const struct {
    std::string className;
    std::string header;
  } cases[] = {
      {"A", "     [A] x"},
      {"A1", "    [A1] x"},
      {"H7/g6", " [H7/g6] x"},
      {"ABCDEF", "[ABCDEF] x"},
      {"ABCDEFGH", "[ABCDEFGH] x"},
      {"A(1", "[A"},  // no "]" before the "(": no padding, and no endless loop
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    const FitTableOutput output = Render(
        {Description(kHole, "[" + c.className + "] x(cap) 0"), Data(kHole, "10\t18")}, c.className);
    ASSERT_EQ(output.lines.size(), 6u);
    EXPECT_EQ(output.lines[2], c.header);
  }
}

TEST(RenderFitTable, EntryWithoutParenthesesHasEmptyCaptionHeaderAndCount) {
  const FitTableOutput output =
      Render({Description(kHole, "[A1] 3\t[B]"), Data(kHole, "10\t18\t1\t2")}, "A1");
  EXPECT_EQ(ErrorMessage(output), "");
  EXPECT_EQ(output.lines, (Lines{"", "", "", "", "", ""}));
}

// An entry may run over several fields: its TABs show as blanks, and a class name with a TAB
// finds no entry.
TEST(RenderFitTable, TabsInsideAnEntryReadAsBlanks) {
  const Lines file = {Description(kHole, "[A\tB]|(x\ty) 1\t[A]\t|\tp(cap\tz)\t1"),
                      Data(kHole, "10\t18\t7\t0\t+18\t0")};
  const FitTableOutput output = Render(file, "A");
  EXPECT_EQ(ErrorMessage(output), "");
  ASSERT_EQ(output.lines.size(), 6u);
  EXPECT_EQ(output.lines[1], "cap z" + kMark);
  EXPECT_EQ(output.lines[2], "     [A] " + kMark + " p");
  EXPECT_EQ(output.lines[4], " + 12.018" + kMark);
  EXPECT_EQ(Render(file, "A\tB").lines, Lines(5, ""));
  EXPECT_EQ(Render(file, "A B").lines[1], "x y" + kMark);
}

TEST(RenderFitTable, ValueFieldsAreUnquotedStrippedAndRead) {
  const struct {
    std::string value;
    std::string cell;
  } cases[] = {
      {"+18", " + 12.0180"},       {"18", " + 12.0180"},     {"\"+18\"", " + 12.0180"},
      {"\"  +18\"", " + 12.0180"}, {"++18", " + 12.0180"},   {"\"18\"x", " + 12.0180"},
      {"-6", " + 11.9940"},        {"\"-6\"", " + 11.9940"}, {"", " + 12.0000"},
      {"0", " + 12.0000"},         {"\"18", " + 12.0000"},   {"18x", " + 12.0180"},
      {"1.5.5", " + 12.0015"},     {"x", " + 12.0000"},      {"18 ", " + 12.0180"},
      {"1e3", " + 13.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const FitTableOutput output =
        Render({Description(kHole, "[A] x(c) 1"), Data(kHole, "10\t18\t" + c.value + "\t0")}, "A");
    ASSERT_EQ(output.lines.size(), 6u);
    EXPECT_EQ(output.lines[4], c.cell);
  }
}

// Each field holds its own number, so the cells show which fields an entry reads.
std::string NumberedFields(int last) {
  std::string fields = "10\t18";
  for (int f = 4; f <= last; ++f) fields += "\t" + std::to_string(f);
  return fields;
}

TEST(RenderFitTable, ColumnOffsetSelectsTheEntrysFields) {
  const std::string line = "[A] x(c) 2\t[B] y(c) 3\t[C] z(c) 2\t[D] w(c) 1";
  const struct {
    std::string className;
    std::string firstRow, secondRow;
  } cases[] = {
      {"A", " + 12.0040 + 12.0060", " + 12.0050 + 12.0070"},
      {"B", " + 12.0080 + 12.0100 + 12.0120", " + 12.0090 + 12.0110 + 12.0130"},
      {"C", " + 12.0140 + 12.0160", " + 12.0150 + 12.0170"},
      {"D", " + 12.0000", " + 12.0000"},  // beyond the data line's last field: 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    const FitTableOutput output =
        Render({Description(kHole, line), Data(kHole, NumberedFields(17))}, c.className);
    ASSERT_EQ(output.lines.size(), 6u);
    EXPECT_EQ(output.lines[4], c.firstRow);
    EXPECT_EQ(output.lines[5], c.secondRow);
  }
}

TEST(RenderFitTable, FindsTheFirstDataLineOfTheSectionWithTheLowerBound) {
  const FitTableOutput output =
      Render({Data(kHole, "1\t3\t1\t1"), Data(kShaft, "10\t18\t2\t2"),
              "\"%data " + kHole + "\t10\t18\t3\t3", Data(kHole, "10 \t18\t4\t4"),
              "\"%data " + kHole + "\"xyz\t10\t18\t5\t5", Description(kHole, "[A] x(c) 1"),
              Data(kHole, "10\t18\t6\t6")},
             "A", "10-18");
  // Above the description line, with a first field that only begins like a data line's.
  EXPECT_EQ(output.lines[4], " + 12.0050");
}

// A data line whose lower bound is only like the chosen one, above the line with that bound:
// a lookup by a key of the bound alone would take it.
TEST(RenderFitTable, ADataLineWhoseLowerBoundOnlySharesAKeyWithItIsPassedOver) {
  const struct {
    const char* what;
    std::string decoy, bound;
  } cases[] = {
      {"the same 32-bit FNV-1a hash", "ktmzwr", "10"},
      {"the same first eight bytes", "10.0000000", "10.0000001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FitTableOutput output =
        Render({Description(kHole, "[A] x(c) 1"), Data(kHole, c.decoy + "\t18\t9\t9"),
                Data(kHole, c.bound + "\t18\t18\t0")},
               "A", c.bound + "-18");
    EXPECT_EQ(ErrorMessage(output), "");
    ASSERT_EQ(output.lines.size(), 6u);
    EXPECT_EQ(output.lines[4], " + 12.0180");
    EXPECT_EQ(output.lines[5], " + 12.0000");
  }
}

TEST(RenderFitTable, LowerBoundIsTheItemsTextBeforeItsFirstHyphen) {
  const Lines file = {Description(kHole, "[A] x(c) 1"), Data(kHole, "\t\t1\t1"),
                      Data(kHole, "10\t\t2\t2"), Data(kHole, "10-18\t\t3\t3"),
                      Data(kHole, "010\t\t4\t4")};
  const struct {
    std::string item, firstRow;
  } cases[] = {{"10-18", " + 12.0020"}, {"10-18-20", " + 12.0020"}, {"010-18", " + 12.0040"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(Render(file, "A", c.item).lines[4], c.firstRow);
  }
}

TEST(RenderFitTable, StandardPartsIndentBothValueRows) {
  const FitTableOutput output =
      Render({Description(kParts, "[js5]|  js5(Welle js5) 1"), Data(kParts, "10\t18\t+4\t-4")},
             "js5", "10-18", "12", FitSystem::StandardParts);
  // The mark at position 9 stands just before the "+" of the indented cells.
  EXPECT_EQ(output.lines,
            (Lines{"", "Welle js" + kMark, "   [js5]" + kMark + "  js5",
                   Repeat(kSep, 8) + kCross + Repeat(kSep, 9), "        " + kMark + "+ 12.0040",
                   "        " + kMark + "+ 11.9960"}));
}

TEST(RenderFitTable, NoDataLineKeepsCaptionAndHeader) {
  const Lines file = {Description(kHole, "[A] | x(cap) 1"), Description(kParts, "[A] | x(cap) 1"),
                      Data(kHole, "1\t3\t1\t1"), Data(kParts, "1\t3\t1\t1")};
  const FitTableOutput hole = Render(file, "A", "10-18");
  EXPECT_EQ(ErrorMessage(hole), "List index out of bounds (4)");
  EXPECT_EQ(hole.lines, (Lines{"", "cap", "     [A] | x", "", ""}));

  const FitTableOutput parts = Render(file, "A", "10-18", "12", FitSystem::StandardParts);
  EXPECT_EQ(ErrorMessage(parts), "List index out of bounds (4)");
  EXPECT_EQ(parts.lines, (Lines{"", "cap", "     [A] | x", "        ", "        "}));
}

TEST(RenderFitTable, ColumnCountZeroOrLessGivesNoCellsButTheRest) {
  // A quote ends the count: the sign stays with its digits.
  for (const std::string count : {"0", "-3", "", "x", "-3\""}) {
    SCOPED_TRACE(count);
    const FitTableOutput output =
        Render({Description(kHole, "[A] | x(caption) " + count), Data(kHole, "10\t18\t1\t1")}, "A");
    EXPECT_EQ(ErrorMessage(output), "");
    EXPECT_EQ(output.lines, (Lines{"", "caption" + kMark, "     [A] " + kMark + " x",
                                   Repeat(kSep, 9) + kCross + Repeat(kSep, 2), kMark, kMark}));
  }
}

TEST(RenderFitTable, ColumnCountIsReadUpToAQuoteBetweenBlanks) {
  const struct {
    std::string entries;
    std::string className;
    size_t cells;
  } cases[] = {
      {"\"[A] x(c)  2 \"\t\"[B] y(c) 1\"", "A", 2},
      {"\"[A] x(c) 2\"\t[B] y(c) 1", "B", 1},
      {"[A] x(c)\t2\t[B] y(c) 1", "A", 2},  // TABs count as blanks
      {"[A] x(c) 2 \"junk 7\" [B]", "A", 2},
      {"[A] x(c) -1 x", "A", 1},  // not just a number: the digits without the sign
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    const FitTableOutput output =
        Render({Description(kHole, c.entries), Data(kHole, NumberedFields(9))}, c.className);
    ASSERT_EQ(output.lines.size(), 6u);
    EXPECT_EQ(output.lines[4].size(), 10 * c.cells);
  }
}

TEST(RenderFitTable, IntegerOverflowStopsWithWhatWasWritten) {
  const Lines blank(5, "");
  // The offsets of the entries before the class leave the 32-bit range.
  FitTableOutput output =
      Render({Description(kHole, "[A] x(c) 2147483647\t[B] x(c) 1"), Data(kHole, "10\t18")}, "B");
  EXPECT_EQ(ErrorMessage(output), "Integer overflow");
  EXPECT_EQ(output.lines, blank);

  // Twice the offset does not fit, though one column would.
  output =
      Render({Description(kHole, "[A] x(c) 1073741823\t[B] x(cap) 1"), Data(kHole, "10\t18")}, "B");
  EXPECT_EQ(ErrorMessage(output), "Integer overflow");
  EXPECT_EQ(output.lines, (Lines{"", "cap", "     [B] x", "", ""}));

  // The third field number overflows: the first column's cells are already made.
  output =
      Render({Description(kHole, "[A] x(c) 1073741821\t[B] x(cap) 2"), Data(kHole, "10\t18")}, "B");
  EXPECT_EQ(ErrorMessage(output), "Integer overflow");
  EXPECT_EQ(output.lines, (Lines{"", "cap", "     [B] x", " + 12.0000", " + 12.0000"}));

  // Twice the column count does not fit.
  output = Render({Description(kHole, "[B] x(cap) 1073741824"), Data(kHole, "10\t18")}, "B");
  EXPECT_EQ(ErrorMessage(output), "Integer overflow");
  EXPECT_EQ(output.lines, (Lines{"", "cap", "     [B] x", "", ""}));
}

TEST(RenderFitTable, TooManyColumnsEndInAClearError) {
  const FitTableOutput output =
      Render({Description(kHole, "[B] x(cap) 10001"), Data(kHole, "10\t18")}, "B");
  EXPECT_EQ(ErrorMessage(output), ETableTooWide(10001).Message);
  EXPECT_EQ(output.lines, (Lines{"", "cap", "     [B] x", "", ""}));

  const FitTableOutput widest =
      Render({Description(kHole, "[B] x(cap) 10000"), Data(kHole, "10\t18")}, "B");
  EXPECT_EQ(ErrorMessage(widest), "");
  EXPECT_EQ(widest.lines[4].size(), 100000u);
}

// Limit sizes only for a text that the entry accepts and a size that the chosen item holds;
// any other text once showed a plausible table made of its leading digits.
TEST(RenderFitTable, RefusedSizeShowsTheBlankOutputAndRaisesNothing) {
  const Lines file = {Description(kHole, "[A] x(cap) 1"), Data(kHole, "10\t18\t1\t1"),
                      Data(kHole, "400\t500\t1\t1"), Data(kHole, "\t\t1\t1")};
  const Lines blank(5, "");
  const struct {
    std::string nominal, item;
    bool shown;
  } cases[] = {
      {"12", "10-18", true},        {"10", "10-18", true},     {"18", "10-18", true},
      {"12.", "10-18", true},       {" +12", "10-18", true},   {"1.2e1", "10-18", true},
      {"500", "400-500", true},     {"501", "400-500", false}, {"500.0001", "400-500", false},
      {"0.5", "-", false},          {"-12", "10-18", false},   {"abc", "10-18", false},
      {"", "10-18", false},         {"12 mm", "10-18", false}, {"12 ", "10-18", false},
      {"12.3.4", "10-18", false},   {"1e400", "10-18", false}, {"1e400x", "10-18", false},
      {"12.34567", "10-18", false},  // more than four decimals
      {"00012.5", "10-18", false},   // more than four characters before the point
      {"   12.5", "10-18", false},   // blanks count too
      {"12345", "10-18", false},     // more than four characters without a point
      {"20", "10-18", false},        // accepted, but the item does not hold it
      {"9.9999", "10-18", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.nominal + "\" in " + c.item);
    const FitTableOutput output = Render(file, "A", c.item, c.nominal);
    EXPECT_EQ(ErrorMessage(output), "");
    if (c.shown)
      EXPECT_EQ(output.lines.size(), 6u);
    else
      EXPECT_EQ(output.lines, blank);
  }
}

TEST(RenderFitTable, MarksReplaceOrAppendInEveryLine) {
  // Marks right after the last cell are appended to the value rows; the long caption has its
  // characters replaced, the header's own "|" too.
  const FitTableOutput output = Render(
      {Description(kHole, "[A]  |  x|(A long caption text) 1"), Data(kHole, "10\t18\t1\t2")}, "A");
  EXPECT_EQ(output.lines,
            (Lines{
                "",
                "A long cap" + kMark + "ion" + kMark + "text",
                "     [A]  " + kMark + "  x" + kMark,
                Repeat(kSep, 10) + kCross + Repeat(kSep, 3) + kCross + Repeat(kSep, 4),
                " + 12.0010" + kMark + kMark,
                " + 12.0020" + kMark + kMark,
            }));
}

// A header row of megabytes, every character a column mark: must finish quickly (linear).
TEST(RenderFitTable, LongHeaderRowWithManyMarks) {
  const std::string bars(1 << 20, '|');
  const FitTableOutput output =
      Render({Description(kHole, "[A]" + bars + "(c) 1"), Data(kHole, "10\t18\t1\t2")}, "A");
  ASSERT_EQ(output.lines.size(), 6u);
  EXPECT_EQ(output.lines[3].size(), bars.size() + 8);
  EXPECT_EQ(output.lines[1], "c" + Repeat(kMark, 1 << 20));
}

// A class that a damaged file holds in several description lines shows its first occurrence
// alone, in every fit system; the walk ends with that table.
TEST(RenderFitTable, ClassInSeveralDescriptionLinesShowsItsFirstOccurrence) {
  const Lines file = {Description(kHole, "[A]|x(c1) 1"),
                      Description(kHole, "[B] y(d) 1\t[A]|yy(c2) 1"),
                      Data(kHole, "1\t3\t1\t0\t2\t5")};
  const FitTableOutput output = Render(file, "A", "1-3", "2");
  EXPECT_EQ(ErrorMessage(output), "");
  EXPECT_EQ(output.lines, (Lines{
                              "",
                              "c1" + kMark,
                              "     [A]" + kMark + "x",
                              Repeat(kSep, 8) + kCross + Repeat(kSep, 1),
                              " +  2.00" + kMark + "0",
                              " +  2.00" + kMark + "0",
                          }));

  const Lines parts = {Description(kParts, "[a] x(c1) 1"), Description(kParts, "[a] x(c2) 1"),
                       Data(kParts, "1\t3\t1\t0")};
  const FitTableOutput partsOutput = Render(parts, "a", "1-3", "2", FitSystem::StandardParts);
  EXPECT_EQ(ErrorMessage(partsOutput), "");
  EXPECT_EQ(partsOutput.lines,
            (Lines{"", "c1", "     [a] x", Repeat(kSep, 18), std::string(8, ' ') + " +  2.0010",
                   std::string(8, ' ') + " +  2.0000"}));
}

// A later description line with the class is never read: here it would stop the render on a
// column offset out of range.
TEST(RenderFitTable, DescriptionLinesAfterTheTableAreLeftAlone) {
  const Lines file = {Description(kHole, "[A](c) 1"),
                      Description(kHole, "[B](d) 2147483647\t[A](c) 1"),
                      Data(kHole, "10\t18\t1\t0")};
  const FitTableOutput output = Render(file, "A");
  EXPECT_EQ(ErrorMessage(output), "");
  EXPECT_EQ(output.lines[1], "c");
  EXPECT_EQ(output.lines.size(), 6u);
}

}  // namespace

// The bound counts every byte of the table: the caption, the header row with its five blanks
// and the separator as wide as the header.
TEST(RenderFitTable, TableOfExactlyTheBoundIsShownAndOneByteMoreIsRefused) {
  const std::string headings((kMaxTableBytes - 2 - 2 * 8) / 2, 'x');
  const struct {
    std::string caption;
    bool shown;
  } cases[] = {{"cc", true}, {"ccc", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    const FitTableOutput output = Render(
        {Description(kHole, "[A]" + headings + "(" + c.caption + ") 0"), Data(kHole, "10\t18")},
        "A");
    if (c.shown) {
      EXPECT_EQ(ErrorMessage(output), "");
      ASSERT_EQ(output.lines.size(), 6u);
      EXPECT_EQ(BytesOf(output), kMaxTableBytes);
    } else {
      EXPECT_EQ(ErrorMessage(output), ETableTooLarge().Message);
      EXPECT_LE(BytesOf(output), kMaxTableBytes);
    }
  }
}

// A class name larger than the bound: refused as any header of that size is, the table blank.
TEST(RenderFitTable, ClassNameBeyondTheTableSizeLimitIsRefused) {
  const std::string name(kMaxTableBytes + 1, 'N');
  const FitTableOutput output =
      Render({Description(kHole, "[H7] (h) 1 [" + name + "] | N (Riesig) 1"),
              Data(kHole, "10\t18\t1\t1\t2\t2")},
             name);
  EXPECT_EQ(ErrorMessage(output), ETableTooLarge().Message);
  EXPECT_TRUE(output.lines == Lines(5, ""));
}

// The bound holds before anything is written: a single render too large for it once went into
// the memo whole.
TEST(RenderFitTable, SingleRenderBeyondTheTableSizeLimitWritesNothingPastIt) {
  const std::string huge((kMaxTableBytes / 2) + 1, 'x');
  const struct {
    const char* what;
    std::string entry;
    Lines shown;
  } cases[] = {
      {"a header row larger than the bound", "[A]" + huge + huge + "(c) 1", Lines(5, "")},
      // Header and caption fit; the separator as wide as the header does not.
      {"a separator beyond the bound", "[A]" + huge + "(c) 1",
       Lines{"", "c", "     [A]" + huge, " + 12.0010", " + 12.0010"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FitTableOutput output =
        Render({Description(kHole, c.entry), Data(kHole, "10\t18\t1\t1")}, "A");
    EXPECT_EQ(ErrorMessage(output), ETableTooLarge().Message);
    EXPECT_LE(BytesOf(output), kMaxTableBytes);
    EXPECT_TRUE(output.lines == c.shown);
  }
}
