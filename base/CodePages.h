#pragma once
// Conversions between the program's single-byte texts and Unicode. The program keeps every
// text in code page 1252; only the peers, which hand texts to a real toolkit, convert. The
// output memo's bytes are shown as code page 437 glyphs (box drawing characters).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Code page 1252, bytes 0x80 to 0x9F; the five bytes that the code page leaves undefined map
// to the C1 control characters of the same number, as Windows does. Above 0x9F the code page
// is Latin-1.
inline constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Cp1252ToUnicode(unsigned char byte);
char32_t Cp437ToUnicode(unsigned char byte);

// The code page 1252 byte of a character, or '?' when code page 1252 has none. Also made
// while compiling, for the texts of the source (Cp1252Literal.h).
constexpr unsigned char UnicodeToCp1252(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
  for (size_t i = 0; i < kCp1252High.size(); ++i) {
    if (kCp1252High[i] == ch) return static_cast<unsigned char>(0x80 + i);
  }
  return '?';
}

// Whether the byte after a lead of three or four bytes may follow it: the other ones begin an
// overlong form (E0 80, F0 80), a surrogate (ED A0) or a character beyond U+10FFFF (F4 90).
constexpr bool MayFollowLead(unsigned char lead, unsigned char second) {
  if (lead == 0xE0) return second >= 0xA0;
  if (lead == 0xED) return second < 0xA0;
  if (lead == 0xF0) return second >= 0x90;
  if (lead == 0xF4) return second < 0x90;
  return true;
}

// Decodes one UTF-8 sequence at text[pos], advancing pos; malformed input gives U+FFFD: a
// lead that no well-formed sequence continues takes none of the bytes after it.
constexpr char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || lead >= 0xF5) return 0xFFFD;
  if (pos < text.size() && !MayFollowLead(lead, static_cast<unsigned char>(text[pos])))
    return 0xFFFD;
  char32_t ch = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size()) return 0xFFFD;
    const auto next = static_cast<unsigned char>(text[pos]);
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    ch = (ch << 6) | (next & 0x3F);
    ++pos;
  }
  return ch;
}

// Whether the bytes are UTF-8 throughout: each lead byte followed by as many continuation
// bytes as it announces, no overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);

std::string Cp1252ToUtf8(std::string_view text);
std::string Cp437ToUtf8(std::string_view text);
std::u16string Cp1252ToUtf16(std::string_view text);
std::u16string Cp437ToUtf16(std::string_view text);
// Malformed UTF-8 sequences become '?', like every character that code page 1252 lacks.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Utf16ToCp1252(std::u16string_view utf16);

// Between the two Unicode forms: a malformed UTF-8 sequence or a lone surrogate becomes
// U+FFFD, the replacement character.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
