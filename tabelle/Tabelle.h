#pragma once
// passungen-tabelle as a function: arguments in, the text for standard output, the error
// messages and the exit code out. Nothing goes to standard output unless the answer can be
// made whole: a list is checked line by line before its first line is written.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/MessageText.h"
#include "fitdata/DataFilePath.h"

struct TabelleRun {
  int exitCode = 0;
  std::string output;               // UTF-8, empty unless the run succeeded
  std::vector<MessageText> errors;  // one line each, without the program's name
};

struct TabelleSystem {
  std::filesystem::path programPath;  // the running program's full path
  ProgramNaming naming;
  // Standard input up to the bytes given; raises an Exception beyond them or when it cannot
  // be read.
  std::function<std::string(long long maxBytes)> readStandardInput;
  // When given, the answer goes out through it (UTF-8; false when the stream would not take
  // it), a list piece by piece as it is made once every line has passed, so that a long list
  // is never held whole; the run's output then stays empty. A write that fails ends the run
  // with kExitOutput. Without it the answer is the run's output.
  std::function<bool(std::string_view)> writeStandardOutput = nullptr;
};

TabelleRun RunTabelle(const std::vector<std::string>& arguments, const TabelleSystem& system);

// What the run has to say on standard error, in UTF-8: a line per message after the program's
// name, its control characters shown as their pictures.
std::string ErrorText(const TabelleRun& run);

// The window program's data file in the folder of this program, found by the windows' rule:
// passungen.csv beside the Linux program passungen, Passungen.csv beside Passungen.exe.
std::filesystem::path WindowProgramDataFile(const std::filesystem::path& programPath,
                                            ProgramNaming naming);
