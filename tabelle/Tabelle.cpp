#include "tabelle/Tabelle.h"

#include <algorithm>
#include <new>

#include "base/CodePages.h"
#include "fitcalc/DrawingNotation.h"
#include "fitdata/LineBuffer.h"
#include "platform/FileReading.h"
#include "tabelle/ClassZones.h"
#include "tabelle/CommandLine.h"
#include "tabelle/FitLine.h"
#include "tabelle/FitSearchAnswer.h"
#include "tabelle/ListOutput.h"
#include "tabelle/OutputFile.h"
#include "tabelle/PartCheckAnswer.h"
#include "tabelle/Refusals.h"
#include "tabelle/SeatText.h"
#include "tabelle/SvgOutput.h"
#include "tabelle/TableOutput.h"
#include "tabelle/TemperatureAnswer.h"
#include "tabelle/TextColumns.h"
#include "tabelle/WhichClass.h"

#ifndef PASSUNGEN_VERSION
#error "PASSUNGEN_VERSION names the project's version"
#endif

namespace {

// A drawing's list of fits is a few hundred lines; a larger file is not one.
constexpr long long kMaxListBytes = 16LL << 20;

// The data file cannot be read: the exit code of its own.
class EDataFile : public Exception {
 public:
  using Exception::Exception;
};

// Standard output would not take the text.
class EOutput : public Exception {
 public:
  EOutput() : Exception("Die Standardausgabe nimmt den Text nicht an") {}
};

// The path from the current folder; none when the current folder cannot be named (it has been
// deleted, say), which only a relative path needs.
std::optional<std::filesystem::path> AbsolutePath(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return std::nullopt;
  return absolute;
}

std::string ReadDataFile(const std::filesystem::path& path) {
  try {
    return ReadWholeFile(path, kMaxDataFileBytes);
  } catch (const EFOpenError&) {
    throw EDataFile(MessageText("Die Datendatei ") + path + " l\xE4sst sich nicht lesen");
  } catch (const EFileTooLarge& error) {
    throw EDataFile(error.Message);
  }
}

// The data file that was read (as it was named, when the current folder cannot be reached).
std::filesystem::path DataFileOf(const Options& options, const TabelleSystem& system) {
  if (!options.dataFile) return WindowProgramDataFile(system.programPath, system.naming);
  return AbsolutePath(*options.dataFile).value_or(*options.dataFile);
}

LineBuffer LoadData(const Options& options, const TabelleSystem& system) {
  if (!options.dataFile)
    return LineBuffer(ReadDataFile(WindowProgramDataFile(system.programPath, system.naming)));
  const std::optional<std::filesystem::path> path = AbsolutePath(*options.dataFile);
  if (!path)
    throw EDataFile(MessageText("Die Datendatei ") + *options.dataFile +
                    " l\xE4sst sich nicht finden: der aktuelle Ordner ist nicht erreichbar");
  return LineBuffer(ReadDataFile(*path));
}

// With --ausgabe the answer goes to the file; standard output stays empty. Neither the data
// file read nor the window program's beside this program is ever the file.
void WriteAnswerToFile(const Options& options, const TabelleSystem& system, TabelleRun& run) {
  WriteOutputFile(
      *options.outputFile, run.output,
      {DataFileOf(options, system), WindowProgramDataFile(system.programPath, system.naming)},
      options.overwrite);
  run.output.clear();
}

std::string ReadList(const Options& options, const TabelleSystem& system) {
  if (!options.listFile) return system.readStandardInput(kMaxListBytes);
  const std::optional<std::filesystem::path> absolute = AbsolutePath(*options.listFile);
  if (!absolute)
    throw ERefused(MessageText("Die Liste ") + *options.listFile +
                   " l\xE4sst sich nicht finden: der aktuelle Ordner ist nicht erreichbar");
  const std::filesystem::path& path = *absolute;
  try {
    return ReadWholeFile(path, kMaxListBytes);
  } catch (const EFOpenError&) {
    throw ERefused(MessageText("Die Liste ") + path + " l\xE4sst sich nicht lesen");
  }
}

// The answer on its way out: collected, or written through the system's stream in pieces of
// kPieceBytes.
class Output {
 public:
  static constexpr size_t kPieceBytes = 64 << 10;

  using Stream = std::function<bool(std::string_view)>;
  // visibleControls: the answer is read on a terminal, so its control bytes are shown.
  Output(Stream stream, bool visibleControls, TabelleRun& run)
      : stream_(std::move(stream)), visibleControls_(visibleControls), run_(run) {}

  // A piece of a long answer, such as a list's entry: gathered into pieces of kPieceBytes.
  void AddPiece(const std::string& utf8) {
    if (!stream_) return Keep(utf8);
    piece_ += utf8;
    if (piece_.size() >= kPieceBytes) Flush();
  }
  // A whole answer, which may be megabytes long: sent as it is.
  void AddUtf8(const std::string& utf8) {
    if (!stream_) return Keep(utf8);
    Flush();
    Send(utf8);
  }
  // Pieces end where an entry ends, so that no character is cut.
  void Flush() {
    if (!stream_ || piece_.empty()) return;
    Send(piece_);
    piece_.clear();
  }

 private:
  // A text goes out as it is unless it holds a control character to show: an answer may be
  // megabytes long, and a copy of it costs as much as making it.
  bool Shows(const std::string& utf8) const { return visibleControls_ && HoldsShownControls(utf8); }
  void Keep(const std::string& utf8) {
    if (Shows(utf8))
      run_.output += VisibleControls(utf8);
    else
      run_.output += utf8;
  }
  void Send(const std::string& utf8) {
    if (!(Shows(utf8) ? stream_(VisibleControls(utf8)) : stream_(utf8))) throw EOutput();
  }

  Stream stream_;
  bool visibleControls_;
  TabelleRun& run_;
  std::string piece_;
};

// So many bad lines of a list are named; a list of more names the first ones and counts all.
constexpr size_t kMaxNamedLines = 1000;

// Every line is looked at, so that one run names the bad lines; the answer is written only
// when none was bad. Each line goes to the handler.
template <typename Handler>
void ForEachListLine(std::string_view bytes, TabelleRun& run, Handler handler) {
  size_t badLines = 0;
  ListLineReader reader(bytes);
  UserText line;
  for (size_t number = 1; reader.Next(line); ++number) {
    try {
      handler(line);
    } catch (const Exception& refused) {
      if (++badLines <= kMaxNamedLines)
        run.errors.push_back("Zeile " + std::to_string(number) + " " + Quoted(line) + ": " +
                             refused.Message);
    }
  }
  if (badLines > kMaxNamedLines)
    throw ERefused("Die Liste hat " + std::to_string(badLines) +
                   " fehlerhafte Zeilen, die ersten " + std::to_string(kMaxNamedLines) +
                   " oben; nichts geschrieben");
  if (badLines > 0)
    throw ERefused("Die Liste hat " + std::to_string(badLines) +
                   " fehlerhafte Zeile(n); nichts geschrieben");
}

// The list is written only when no line was bad, in a second pass over it that makes each
// line's report again rather than keeping them all: a list of a few MiB has millions of lines.
void ListAnswer(const LineBuffer& buffer, const Options& options, const TabelleSystem& system,
                TabelleRun& run, Output& output) {
  const std::string bytes = ReadList(options, system);
  FitReports reports(buffer, options.system);
  size_t fits = 0;
  ForEachListLine(bytes, run, [&](const UserText& line) {
    const std::optional<FitLine> fit = ParseFitLine(line);
    if (!fit) return;
    SlotsOf(reports.Make(fit->className, fit->sizeText));
    ++fits;
  });
  if (fits == 0) throw ERefused("Die Liste enth\xE4lt keine Passung");

  if (const std::string mark = ListByteOrderMark(options.format); !mark.empty())
    output.AddUtf8(mark);
  output.AddPiece(ListHeading(options.format));
  ListLineReader write(bytes);
  UserText line;
  for (bool first = true; write.Next(line);) {
    const std::optional<FitLine> fit = ParseFitLine(line);
    if (!fit) continue;
    FitReport report = reports.Make(fit->className, fit->sizeText);
    report.label = fit->label;
    output.AddPiece(ListEntry(report, options.format, first));
    first = false;
  }
  output.Flush();
}

std::string CheckListAnswer(const LineBuffer& buffer, const Options& options,
                            const TabelleSystem& system, TabelleRun& run) {
  std::string text;
  bool allGood = true;
  ForEachListLine(ReadList(options, system), run, [&](const UserText& line) {
    const std::optional<MeasuredPart> part = ParseMeasuredLine(line);
    if (!part) return;
    const PartAnswer answer = CheckedPartLine(buffer, options.system, *part);
    text += answer.text;
    allGood = allGood && answer.good;
  });
  if (text.empty()) throw ERefused("Die Liste enth\xE4lt kein gemessenes Teil");
  if (!allGood) run.exitCode = kExitReject;
  return Cp1252ToUtf8(text);
}

std::string CheckAnswer(const LineBuffer& buffer, const Options& options, TabelleRun& run) {
  const auto& operands = options.operands;
  const PartAnswer answer = CheckPartText(
      buffer, options.system,
      {operands[0], operands[1], operands.size() > 2 ? std::optional(operands[2]) : std::nullopt});
  if (!answer.good) run.exitCode = kExitReject;
  return Cp1252ToUtf8(answer.text);
}

std::string NotationAnswer(const FitReport& report) {
  return Cp1252ToUtf8(DrawingEntriesText(report));
}

std::string TableAnswer(const LineBuffer& buffer, const Options& options) {
  // The setting is read first, so that a bad one is named whatever the class.
  const std::optional<TemperatureSetting> temperature =
      options.temperatures
          ? std::optional(ReadTemperatureSetting(*options.temperatures, options.materials))
          : std::nullopt;
  const FitReport report =
      MakeFitReport(buffer, options.system, options.className, options.sizeText);
  if (options.use == Use::Svg) return Cp1252ToUtf8(FitSvg(report));
  if (options.notation) return NotationAnswer(report);
  std::string text = TableText(buffer, report);
  if (temperature && !temperature->AtReference())
    text += Cp1252ToUtf8(TemperatureText(report, *temperature));
  return text;
}

// The answer of each use but a fit list, made whole, in UTF-8.
std::string WholeAnswer(const LineBuffer& buffer, const Options& options,
                        const TabelleSystem& system, TabelleRun& run) {
  const auto& operands = options.operands;
  switch (options.use) {
    case Use::CheckList:
      return CheckListAnswer(buffer, options, system, run);
    case Use::Check:
      return CheckAnswer(buffer, options, run);
    case Use::Which:
      return Cp1252ToUtf8(WhichClassText(buffer, operands[0], operands[1], operands[2]));
    case Use::Search:
      return ListByteOrderMark(options.format) +
             FitSearchText(buffer, operands[0], ReadClearanceWindow(operands[1], operands[2]),
                           options.pairing, options.format);
    default:
      return TableAnswer(buffer, options);
  }
}

// An answer for a file (--ausgabe) is collected whole; one for standard output goes out as it is
// made.
void Answer(const Options& options, const TabelleSystem& system, TabelleRun& run) {
  // The picture's text is XML and has lost its control bytes on the way; every other output is
  // read on a terminal.
  Output output(options.outputFile ? nullptr : system.writeStandardOutput, options.use != Use::Svg,
                run);
  if (options.use == Use::Help) return output.AddUtf8(Cp1252ToUtf8(HelpText()));
  if (options.use == Use::Version)
    return output.AddUtf8("passungen-tabelle " PASSUNGEN_VERSION "\n");
  const LineBuffer buffer = LoadData(options, system);
  if (options.use == Use::List) return ListAnswer(buffer, options, system, run, output);
  output.AddUtf8(WholeAnswer(buffer, options, system, run));
}

int ExitCodeOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const EUsage&) {
    return kExitUsage;
  } catch (const EDataFile&) {
    return kExitDataFile;
  } catch (const EOutputFile&) {
    return kExitOutput;
  } catch (const EOutput&) {
    return kExitOutput;
  } catch (...) {
    return kExitRefused;
  }
}

}  // namespace

std::filesystem::path WindowProgramDataFile(const std::filesystem::path& programPath,
                                            ProgramNaming naming) {
  const char* windowProgram =
      naming == ProgramNaming::WithExtension ? "Passungen.exe" : "passungen";
  return DataFilePath(programPath.parent_path() / windowProgram, naming);
}

std::string ErrorText(const TabelleRun& run) {
  std::string text;
  for (const MessageText& error : run.errors) {
    // A message is one line, whatever line ends the input that it quotes holds.
    std::string line = ToUtf8(error);
    for (size_t at = 0; (at = line.find_first_of("\r\n", at)) != std::string::npos;)
      line.replace(at, 1, line[at] == '\n' ? "\xE2\x90\x8A" : "\xE2\x90\x8D");
    text += "passungen-tabelle: " + VisibleControls(line) + "\n";
  }
  return text;
}

TabelleRun RunTabelle(const std::vector<std::string>& arguments, const TabelleSystem& system) {
  TabelleRun run;
  try {
    const Options options = ParseCommandLine(arguments);
    Answer(options, system, run);
    if (options.outputFile) WriteAnswerToFile(options, system, run);
  } catch (const Exception& error) {
    run.errors.push_back(error.Message);
    if (dynamic_cast<const EUsage*>(&error))
      run.errors.push_back("Aufruf: passungen-tabelle --help");
    run.exitCode = ExitCodeOf(std::current_exception());
  } catch (const std::bad_alloc&) {
    run.errors.push_back(EOutOfMemory().Message);
    run.exitCode = kExitRefused;
  } catch (const std::exception& error) {
    // What no refusal above foresaw still ends the run with a message and an exit code of
    // the program's own, never with an abort.
    run.errors.push_back("Unerwarteter Fehler: " + Utf8ToCp1252(error.what()));
    run.exitCode = kExitRefused;
  }
  if (run.exitCode != kExitSuccess && run.exitCode != kExitReject) run.output.clear();
  return run;
}
