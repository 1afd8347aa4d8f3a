#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fitdata/DataFileFormat.h"
#include "fitdata/LineBuffer.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

Lines LinesOf(const LineBuffer& buffer) {
  Lines lines;
  for (size_t i = 0; i < buffer.size(); ++i) lines.emplace_back(buffer[i]);
  return lines;
}

TEST(LineBuffer, SplitsAtEveryLineEndAndStripsLeadingBlanks) {
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF CR is two line ends
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n", {"a"}},  // a final line end adds no empty line
      {"a\r\n", {"a"}},
      {"a\r", {"a"}},
      {"a\n\n", {"a", ""}},
      {"a\rb\nc\r\nd\n\re\rf", {"a", "b", "c", "d", "", "e", "f"}},  // all kinds mixed
      {"a\nb\nc\rd\re", {"a", "b", "c", "d", "e"}},                  // a CR long after the first LF
      {"\n", {""}},
      {"a\nbc\0de\nf"s, {"a", "bc"}},  // NUL ends the text
      {"a\n\0b"s, {"a"}},
      {"\0abc"s, {}},
      {"   abc\n\tx\n    \n \t y", {"abc", "\tx", "", "\t y"}},
      {"  a b  \r\n  ", {"a b  ", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    EXPECT_EQ(LinesOf(LineBuffer(c.bytes)), c.lines);
  }
}

// Lines are found from a note every 64 lines or from the line read last: any order of reading
// gives the same lines, across the notes and with every kind of line end.
TEST(LineBuffer, ReadsTheSameLinesInAnyOrder) {
  const char* const ends[] = {"\r\n", "\n", "\r", "\n\r"};  // LF CR adds an empty line
  std::string bytes;
  Lines expected;
  for (int i = 0; i < 300; ++i) {
    const std::string line = i % 7 == 0 ? "" : std::string(i % 5, ' ') + std::to_string(i);
    // An empty line ends in CR LF, so that no line end before it runs into its own.
    const int end = line.empty() ? 0 : i % 4;
    bytes += line + ends[end];
    expected.push_back(line.substr(line.find_first_not_of(' ') == std::string::npos
                                       ? line.size()
                                       : line.find_first_not_of(' ')));
    if (end == 3) expected.emplace_back();
  }
  const LineBuffer buffer(bytes);
  ASSERT_EQ(LinesOf(buffer), expected);
  const size_t orders[][6] = {{299, 0, 64, 63, 128, 5}, {130, 129, 200, 128, 1, 299}};
  for (const auto& order : orders)
    for (const size_t index : order) EXPECT_EQ(buffer[index], expected[index]) << index;
  for (size_t i = expected.size(); i-- > 0;) ASSERT_EQ(buffer[i], expected[i]) << i;
}

// The lines noted for the catalogue and the fit table: every description line, and the lines
// that begin as data lines of an admitted title, each under its fit system.
TEST(LineBuffer, NotesDescriptionLinesAndTheDataLinesOfEachAdmittedTitle) {
  const std::string hole(kHoleBasisTitle), shaft(kShaftBasisTitle);
  const Lines lines = {
      "\"%description Werknorm\"\t[X](x) 1",
      "\"%description " + hole + "\"\t[A](a) 1",
      "\"%data " + hole + "\"\t1\t3",
      "\"%data " + hole + "\"more\t1\t3",  // begins as one: the fit table reads it
      "\"%data " + hole + "\t1\t3",        // no closing quote
      "\"%data Werknorm\"\t1\t3",
      "\"%data " + shaft + "\"\t3\t6",
      "  \"%description " + shaft + "\"",
      "\"%DATA " + shaft + "\"\t3\t6",
  };
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  const LineBuffer buffer(bytes);

  auto linesOf = [&buffer](const std::vector<LineSpan>& spans) {
    Lines result;
    for (const LineSpan span : spans) result.emplace_back(buffer.Line(span));
    return result;
  };
  EXPECT_EQ(linesOf(buffer.counted().DescriptionLines()),
            (Lines{lines[0], lines[1], lines[7].substr(2)}));
  EXPECT_EQ(linesOf(buffer.counted().DataLinesOf(FitSystem::HoleBasis)),
            (Lines{lines[2], lines[3]}));
  EXPECT_EQ(linesOf(buffer.counted().DataLinesOf(FitSystem::ShaftBasis)), (Lines{lines[6]}));
  EXPECT_TRUE(buffer.counted().DataLinesOf(FitSystem::StandardParts).empty());
}

TEST(LineBuffer, FindsTheFirstDataLineOfTheSystemWithTheLowerBound) {
  const std::string hole(kHoleBasisTitle), shaft(kShaftBasisTitle);
  const Lines lines = {
      "\"%data " + hole + "\"\t10\t14\tfirst",
      "\"%data " + shaft + "\"\t10\t14",
      "\"%data " + hole + "\"\t1\t3\t+1\t0",
      "\"%data " + hole + "\"\t10\t18\tsecond",  // the same bound again: never found
      "\"%data " + hole + "\"\t100",
      "\"%data " + hole + "\"\t\t3",  // an empty bound
      "\"%data " + hole + "\"",       // no field 2: an empty bound too, but later
      "\"%data " + hole + "\"\t 10\t18",
      // Bounds beyond 8 bytes that begin alike, and one twice in a row.
      "\"%data " + hole + "\"\t123456789b\tfirst b",
      "\"%data " + hole + "\"\t123456789a\tfirst a",
      "\"%data " + hole + "\"\t123456789a\tsecond a",
      "\"%data " + hole + "\"\t12345678\t\t",
      "\"%data " + hole + "\"\t123456789b\tsecond b",
  };
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  const LineBuffer buffer(bytes);

  // With each found line, its field 3 and the text from where its field 4 begins (empty for
  // fewer fields).
  const struct {
    FitSystem system;
    std::string lowerBound;
    std::optional<std::string> line;
    std::string thirdField, fromFourthField;
  } cases[] = {
      {FitSystem::HoleBasis, "10", lines[0], "14", "first"},
      {FitSystem::HoleBasis, "1", lines[2], "3", "+1\t0"},
      {FitSystem::HoleBasis, "100", lines[4], "", ""},
      {FitSystem::HoleBasis, "", lines[5], "3", ""},
      {FitSystem::HoleBasis, " 10", lines[7], "18", ""},
      {FitSystem::HoleBasis, "10 ", std::nullopt, "", ""},
      {FitSystem::HoleBasis, "0", std::nullopt, "", ""},
      {FitSystem::HoleBasis, "2", std::nullopt, "", ""},
      {FitSystem::HoleBasis, "123456789a", lines[9], "first a", ""},
      {FitSystem::HoleBasis, "123456789b", lines[8], "first b", ""},
      {FitSystem::HoleBasis, "12345678", lines[11], "", ""},  // empty fields 3 and 4
      {FitSystem::HoleBasis, "123456789", std::nullopt, "", ""},
      {FitSystem::HoleBasis, "123456789ab", std::nullopt, "", ""},
      {FitSystem::ShaftBasis, "10", lines[1], "14", ""},
      {FitSystem::ShaftBasis, "1", std::nullopt, "", ""},
      {FitSystem::StandardParts, "10", std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lowerBound);
    const std::optional<DataLine> found = buffer.FirstDataLine(c.system, c.lowerBound);
    EXPECT_EQ(found ? std::optional<std::string>(found->text) : std::nullopt, c.line);
    if (!found) continue;
    ASSERT_LE(found->fourthField, found->text.size());
    EXPECT_EQ(found->text.substr(found->fourthField), c.fromFourthField);
    EXPECT_EQ(found->ThirdField(), c.thirdField);
  }
}

}  // namespace
