#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/CodePages.h"

namespace {

TEST(CodePages, Cp1252RoundTripsThroughUtf8AndUtf16) {
  const std::string text = "Nennma\xDF \x80 \xFC\x9F";
  EXPECT_EQ(Cp1252ToUtf8(text), "Nennmaß € ü\xC5\xB8");
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(text)), text);
  EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(text)), text);
}

// The no-break space is the first character of the code page's upper half that is Latin-1.
TEST(CodePages, NoBreakSpaceIsByteA0) {
  EXPECT_EQ(Utf8ToCp1252("12\xC2\xA0mm"), "12\xA0mm");
  EXPECT_EQ(Utf16ToCp1252(u"12\u00A0mm"), "12\xA0mm");
  EXPECT_EQ(Cp1252ToUtf8("\xA0"), "\xC2\xA0");
}

TEST(CodePages, CharactersOutsideCp1252AndBrokenUtf8BecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("a\xE2\x94\x80z"), "a?z");  // U+2500
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");            // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xFFz"), "?z");
  // A surrogate pair is one character; a lone surrogate is one too and takes nothing with it.
  const struct {
    std::u16string utf16;
    const char* cp1252;
  } cases[] = {
      {u"\U0001F600x", "?x"},           // a pair
      {{0xD800, u'x'}, "?x"},           // a lone high surrogate
      {{u'a', 0xDC00, u'x'}, "a?x"},    // a lone low surrogate
      {{0xDC00, 0xD800, u'x'}, "??x"},  // low before high: no pair
      {{u'a', 0xD800}, "a?"},           // a high surrogate at the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cp1252);
    EXPECT_EQ(Utf16ToCp1252(c.utf16), c.cp1252);
  }
}

// C0 and C1 would lead only overlong forms of ASCII ("\xC0\xAF" for "/"): each byte is refused,
// its continuation byte too; so are the overlong forms of three and four bytes, the surrogates
// and what lies beyond U+10FFFF, which a lenient terminal might still read (U+009B as E0 82 9B).
TEST(CodePages, OverlongUtf8IsRefused) {
  const struct {
    std::string utf8;
    std::string cp1252;
    std::u16string utf16;
  } cases[] = {
      {"\xC0\xAF", "??", u"\uFFFD\uFFFD"},
      {"\xC1\xBFz", "??z", u"\uFFFD\uFFFDz"},
      {"\xC0\x80", "??", u"\uFFFD\uFFFD"},
      {"\xC2\xBF", "\xBF", u"\u00BF"},  // the first lead of a two-byte form
      {"\xE0\x82\x9B", "???", u"\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80z", "???z", u"\uFFFD\uFFFD\uFFFDz"},
      {"\xF0\x80\x80\xAF", "????", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", "????", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xF5\x80\x80\x80", "????", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xE0\xA0\x80", "?", u"\u0800"},          // the first character of three bytes
      {"\xED\x9F\xBF", "?", u"\uD7FF"},          // the last before the surrogates
      {"\xF4\x8F\xBF\xBF", "?", u"\U0010FFFF"},  // the last character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cp1252);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(IsUtf8(c.utf8), c.utf16.find(u'\uFFFD') == std::u16string::npos);
  }
}

TEST(CodePages, OutputMemoBytesShowAsBoxDrawingCharacters) {
  EXPECT_EQ(Cp437ToUtf8("\xC4\xB3\xC5 +1.0"), "─│┼ +1.0");
  EXPECT_EQ(Cp437ToUnicode(0xDF), U'\x2580');
}

// Every byte of the upper half against a table that Python's codecs wrote (cp437-high.txt).
TEST(CodePages, Cp437UpperHalfIsTheCodePagesOwn) {
  std::ifstream table(PASSUNGEN_CP437_TABLE);
  ASSERT_TRUE(table) << PASSUNGEN_CP437_TABLE;
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    unsigned byte = 0, character = 0;
    std::istringstream(line) >> std::hex >> byte >> character;
    SCOPED_TRACE(line);
    EXPECT_EQ(Cp437ToUnicode(static_cast<unsigned char>(byte)), character);
    EXPECT_EQ(Cp437ToUtf16(std::string(1, static_cast<char>(byte))),
              std::u16string(1, static_cast<char16_t>(character)));
    ++rows;
  }
  EXPECT_EQ(rows, 128);
}

}  // namespace
