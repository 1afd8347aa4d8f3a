#pragma once
// A text for the user that may name files: the program's own words in code page 1252, and
// paths as the file system names them, which code page 1252 need not hold (a folder "公差").
// A path stays a path up to the peer that shows the text; only there do both become the
// toolkit's text, through ToUtf16 or ToUtf8. So does what a user typed on a console, which
// comes in UTF-8 and may hold what code page 1252 lacks ("−25").

#include <filesystem>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

// A user's text as it came, in UTF-8; bytes in it that are not UTF-8 are shown as U+FFFD.
struct TypedText {
  std::string utf8;
  friend bool operator==(const TypedText&, const TypedText&) = default;
};

class MessageText {
 public:
  using Piece = std::variant<std::string, std::filesystem::path, TypedText>;

  MessageText() = default;
  // Words alone, as most messages are.
  MessageText(std::string words) { *this += std::move(words); }
  MessageText(const char* words) : MessageText(std::string(words)) {}

  // Words join the words before them, so that equal texts have equal pieces.
  MessageText& operator+=(std::string words);
  MessageText& operator+=(const char* words) { return *this += std::string(words); }
  MessageText& operator+=(const std::filesystem::path& path);
  MessageText& operator+=(TypedText typed);
  MessageText& operator+=(const MessageText& text);
  template <class Addition>
  friend MessageText operator+(MessageText text, Addition&& addition) {
    text += std::forward<Addition>(addition);
    return text;
  }

  const std::vector<Piece>& Pieces() const { return pieces_; }
  friend bool operator==(const MessageText&, const MessageText&) = default;
  friend void PrintTo(const MessageText& text, std::ostream* out);

 private:
  std::vector<Piece> pieces_;
};

// The words converted from code page 1252; a path as the system names files: on Windows its
// UTF-16 as it stands, elsewhere its bytes read as UTF-8; a typed text from UTF-8. What cannot
// be read becomes U+FFFD.
std::u16string ToUtf16(const MessageText& text);
std::string ToUtf8(const MessageText& text);
