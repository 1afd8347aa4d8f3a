#pragma once
// A text of the user's: an argument, a list's line or a word of it. The program reads its code
// page 1252 form; a message quotes it as it came, for code page 1252 lacks most of Unicode
// ("−25" reads as "?25").

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class UserText {
 public:
  UserText() = default;
  // A text of the window program or of a test: code page 1252 throughout.
  UserText(std::string cp1252) : cp1252_(std::move(cp1252)) {}
  UserText(const char* cp1252) : cp1252_(cp1252) {}

  // A text as the console or a list in UTF-8 gives it: read with the diameter sign U+2300 as
  // Ø, which stands for it. Bytes that are not UTF-8 are read as code page 1252 and shown as
  // U+FFFD.
  static UserText FromUtf8(std::string bytes);

  // The form that the program reads.
  const std::string& Cp1252() const { return cp1252_; }
  // The text as it came, in UTF-8 (but for bytes that were not UTF-8).
  std::string Typed() const;
  // Whether the code page 1252 form gives back the text as it came, so that whatever is said
  // of the one holds for the other.
  bool Cp1252HoldsIt() const { return !typed_; }

  friend bool operator==(const UserText&, const UserText&) = default;
  friend void PrintTo(const UserText& text, std::ostream* out);

  // A piece of both forms: the bytes of cp1252 and typed from the same ASCII character to the
  // same other, which either form has where the other has it.
  static UserText Piece(std::string cp1252, std::string typed);

 private:
  std::string cp1252_;
  std::optional<std::string> typed_;  // none when the code page 1252 form holds it
};

// UTF-8 text as code page 1252, the diameter sign U+2300 as Ø.
std::string Utf8AsCp1252(std::string_view text);

// The words of a text, between blanks and TABs.
std::vector<UserText> WordsOf(const UserText& text);

// The two halves of "80/20", or the text twice when it has no "/".
std::pair<UserText, UserText> HalvesOf(const UserText& text);
