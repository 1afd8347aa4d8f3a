#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "tabelle/FitLine.h"
#include "tabelle/Refusals.h"

namespace {

TEST(ParseFitLine, TakesASizeAndAClassWithOrWithoutDiameterSign) {
  const struct {
    const char* line;
    const char* size;
    const char* className;
  } cases[] = {
      {"\xD8"
       "25 H7/g6",
       "\xD8"
       "25",
       "H7/g6"},
      {"\xF8"
       "25 H7/g6",
       "\xF8"
       "25",
       "H7/g6"},
      {"\xD8 25 H7/g6", "25", "H7/g6"},
      {"12 h9", "12", "h9"},
      {"  40\tH7/k6  ", "40", "H7/k6"},
      {"12,5 h9", "12,5", "h9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<FitLine> line = ParseFitLine(c.line);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->sizeText, c.size);
    EXPECT_EQ(line->className, c.className);
  }
}

// The label as it came, in UTF-8: from a line of code page 1252 converted, from a line of UTF-8
// kept whole, whatever code page 1252 lacks.
TEST(ParseFitLine, KeepsWhatFollowsTheClassAsTheLinesLabel) {
  const struct {
    UserText line;
    const char* label;
  } cases[] = {
      {"\xD8"
       "25 H7/g6 Lagersitz Geh\xE4use",
       "Lagersitz Gehäuse"},
      {"\xD8 25 H7/g6   # Pos. 4  ", "Pos. 4"},
      {"25\tH7/g6\t#Pos.\t4", "Pos.\t4"},
      {"25 H7/g6", ""},
      {"25 H7/g6 #", ""},
      {UserText::FromUtf8("⌀25 H7/g6 Lager ≥ 3 − Gehäuse"), "Lager ≥ 3 − Gehäuse"},
      {UserText::FromUtf8("⌀ 25 H7/g6 # ≥"), "≥"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.line));
    const std::optional<FitLine> line = ParseFitLine(c.line);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->className, "H7/g6");
    EXPECT_EQ(line->label, c.label);
  }
}

TEST(ParseFitLine, SkipsEmptyLinesAndComments) {
  for (const char* line : {"", "   ", "\t", "# Welle 3", "#"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(ParseFitLine(line));
  }
}

TEST(ParseFitLine, RefusesEachKindOfBadLineSayingWhy) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"H7/g6",
       "Nennma\xDF und Toleranzklasse erwartet, etwa \x84\xD8"
       "25 H7/g6\x93"},
      {"H7/g6 25",
       "Nennma\xDF und Toleranzklasse erwartet, etwa \x84\xD8"
       "25 H7/g6\x93"},
      {"\xD8",
       "Nennma\xDF und Toleranzklasse erwartet, etwa \x84\xD8"
       "25 H7/g6\x93"},
      {"25", "Die Toleranzklasse fehlt"},
      {"\xD8 25", "Die Toleranzklasse fehlt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      ParseFitLine(c.line);
      ADD_FAILURE() << "taken";
    } catch (const ERefused& refused) {
      EXPECT_EQ(refused.Message, MessageText(c.message));
    }
  }
}

std::vector<std::string> LinesOf(std::string_view bytes) {
  std::vector<std::string> lines;
  ListLineReader reader(bytes);
  for (UserText line; reader.Next(line);) lines.push_back(line.Cp1252());
  return lines;
}

TEST(ListText, UnicodeListsBecomeCodePage1252AndOthersStayAsTheyAre) {
  const struct {
    const char* bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"\xC3\x98"
       "25 H7/g6",
       {"\xD8"
        "25 H7/g6"}},
      {"\xEF\xBB\xBF\xC3\x98"
       "25 H7/g6",
       {"\xD8"
        "25 H7/g6"}},
      {"\xE2\x8C\x80"
       "25 H7/g6",
       {"\xD8"
        "25 H7/g6"}},
      {"\xD8"
       "25 H7/g6",
       {"\xD8"
        "25 H7/g6"}},
      {"12 h9", {"12 h9"}},
      // \xC0 and \xC1 lead no UTF-8 sequence: À and Á before any byte are code page 1252.
      {"# \xC0\xB0 Lager\n12 h9", {"# \xC0\xB0 Lager", "12 h9"}},
      {"# \xC1\x80\n12 h9", {"# \xC1\x80", "12 h9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(LinesOf(c.bytes), c.lines);
  }
}

// UTF-16 with its byte order mark, as Windows PowerShell 5.1 writes a file with ">":
// little-endian, then big-endian; the diameter sign U+2300 and Ø alike.
TEST(ListText, TakesUtf16WithItsByteOrderMark) {
  using namespace std::string_literals;
  EXPECT_EQ(ListTextAsCp1252("\xFF\xFE\x00\x23"
                             "2\0"
                             "5\0 \0h\0"
                             "9\0\r\0\n\0"s),
            "\xD8"
            "25 h9\r\n");
  EXPECT_EQ(ListTextAsCp1252("\xFE\xFF\0\xD8\0"
                             "2\0"
                             "5\0 \0h\0"
                             "9"s),
            "\xD8"
            "25 h9");
}

TEST(ListText, LinesEndAtLfCrLfOrCr) {
  EXPECT_EQ(LinesOf("a\nb\r\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(LinesOf("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(LinesOf("a\n\r"), (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(LinesOf(""), std::vector<std::string>{});
  // A UTF-8 list keeps its line ends: only its characters are converted, line by line.
  EXPECT_EQ(LinesOf("\xC3\x98"
                    "25 H7/g6\r\n12 h9"),
            (std::vector<std::string>{"\xD8"
                                      "25 H7/g6",
                                      "12 h9"}));
}

}  // namespace
