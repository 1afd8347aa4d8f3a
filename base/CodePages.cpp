#include "base/CodePages.h"

#include <array>

namespace {

// Code page 437, bytes 0x80 to 0xFF. Bytes below 0x80 are ASCII.
constexpr std::array<char16_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

// Printable ASCII, which both code pages map to itself.
bool IsPrintableAscii(char c) {
  return c >= 0x20 && c < 0x7F;
}

template <char32_t (*ToUnicode)(unsigned char)>
std::string ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Runs of printable ASCII, most of any text, are copied whole: outputs may be megabytes.
  for (size_t begin = 0; begin < text.size();) {
    size_t end = begin;
    while (end < text.size() && IsPrintableAscii(text[end])) ++end;
    out.append(text, begin, end - begin);
    if (end == text.size()) break;
    AppendUtf8(out, ToUnicode(static_cast<unsigned char>(text[end])));
    begin = end + 1;
  }
  return out;
}

template <char32_t (*ToUnicode)(unsigned char)>
std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) out += static_cast<char16_t>(ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

void AppendUtf16(std::u16string& out, char32_t ch) {
  if (ch < 0x10000) {
    out += static_cast<char16_t>(ch);
  } else {
    out += static_cast<char16_t>(0xD800 + ((ch - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
  }
}

bool IsHighSurrogate(char32_t ch) {
  return ch >= 0xD800 && ch < 0xDC00;
}
bool IsLowSurrogate(char32_t ch) {
  return ch >= 0xDC00 && ch < 0xE000;
}

// Decodes one UTF-16 character at text[pos], advancing pos; a lone surrogate gives U+FFFD.
char32_t DecodeUtf16(std::u16string_view text, size_t& pos) {
  const char32_t unit = text[pos++];
  if (IsHighSurrogate(unit) && pos < text.size() && IsLowSurrogate(text[pos]))
    return 0x10000 + ((unit - 0xD800) << 10) + (text[pos++] - 0xDC00);
  return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? 0xFFFD : unit;
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
  return byte;
}

char32_t Cp437ToUnicode(unsigned char byte) {
  if (byte >= 0x80) return kCp437High[byte - 0x80];
  return byte;
}

std::string Cp1252ToUtf8(std::string_view text) {
  return ToUtf8<Cp1252ToUnicode>(text);
}
std::string Cp437ToUtf8(std::string_view text) {
  return ToUtf8<Cp437ToUnicode>(text);
}
std::u16string Cp1252ToUtf16(std::string_view text) {
  return ToUtf16<Cp1252ToUnicode>(text);
}
std::u16string Cp437ToUtf16(std::string_view text) {
  return ToUtf16<Cp437ToUnicode>(text);
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();)
    out += static_cast<char>(UnicodeToCp1252(DecodeUtf8(utf8, pos)));
  return out;
}

std::string Utf16ToCp1252(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  // A surrogate pair is one character, a lone surrogate one too; neither is in code page 1252.
  for (size_t pos = 0; pos < utf16.size();)
    out += static_cast<char>(UnicodeToCp1252(DecodeUtf16(utf16, pos)));
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t ch = DecodeUtf8(utf8, pos);
    // What UTF-16 cannot carry: a surrogate written as UTF-8, or a number past U+10FFFF.
    const bool carried = ch <= 0x10FFFF && !IsHighSurrogate(ch) && !IsLowSurrogate(ch);
    AppendUtf16(out, carried ? ch : 0xFFFD);
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t pos = 0; pos < utf16.size();) AppendUtf8(out, DecodeUtf16(utf16, pos));
  return out;
}

bool IsUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    if (!MayFollowLead(lead, static_cast<unsigned char>(bytes[i + 1]))) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}
