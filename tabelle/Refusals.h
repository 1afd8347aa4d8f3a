#pragma once
// The errors of passungen-tabelle, each with its German message (code page 1252) and the exit
// code that it ends the program with.

#include "base/Exceptions.h"
#include "tabelle/UserText.h"

enum ExitCode : int {
  kExitSuccess = 0,
  kExitRefused = 1,   // a size, a class or a line of the list that the data do not take
  kExitUsage = 2,     // options and operands that make no call
  kExitDataFile = 3,  // the data file cannot be read
  kExitOutput = 4,    // standard output would not take the text
  kExitReject = 5,    // --pruefe: a measured part is Ausschuss; the answer is written all the same
};

// An input that the data file cannot answer: a size outside 1 to 500, an unknown class, a
// malformed line of the list.
class ERefused : public Exception {
 public:
  using Exception::Exception;
};

// A command line that names no use of the program.
class EUsage : public Exception {
 public:
  using Exception::Exception;
};

// Quotes a text in German quotation marks („…“), cut after kQuotedLength characters with "…":
// a message names the input, it need not repeat ten kilobytes of it. A text of the user's is
// quoted as it came; one of the program's own (a caption, a class of the data file) in code
// page 1252.
inline constexpr size_t kQuotedLength = 60;
MessageText Quoted(const UserText& text);
std::string Quoted(const std::string& cp1252);
