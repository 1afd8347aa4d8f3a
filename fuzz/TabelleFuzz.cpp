// Runs passungen-tabelle as a whole: the input is its arguments one per line, a NUL byte,
// its standard input, a NUL byte and the data file. Whatever the input, the run must end with
// an exit code of the program's own, write nothing to standard output after a refusal, and
// write valid UTF-8; an SVG holds no control byte and no coordinate that is not a number; the
// rows of a CSV, behind its byte order mark, end in CR LF and have as many fields as its
// heading.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/CodePages.h"
#include "tabelle/Tabelle.h"

namespace {

// One file per process, so that parallel fuzzing processes do not share a data file.
const std::filesystem::path& DataFilePath() {
  static const std::filesystem::path path = [] {
    const auto file = std::filesystem::temp_directory_path() /
                      ("passungen-tabelle-fuzz-" + std::to_string(getpid()) + ".csv");
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove(DataFilePath(), ignored);
    });
    return file;
  }();
  return path;
}

void WriteDataFile(std::string_view bytes) {
  std::FILE* file = std::fopen(DataFilePath().c_str(), "wb");
  if (!file) std::abort();
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
  std::fclose(file);
}

std::string_view PartUntilNul(std::string_view& input) {
  const size_t end = std::min(input.find('\0'), input.size());
  const std::string_view part = input.substr(0, end);
  input.remove_prefix(std::min(end + 1, input.size()));
  return part;
}

// The arguments, without those that would read or write files other than the input's: the
// data file is always the input's, and an answer is never written to a file.
std::vector<std::string> ArgumentsOf(std::string_view lines) {
  std::vector<std::string> arguments{"--daten=" + DataFilePath().string()};
  for (size_t begin = 0; begin <= lines.size();) {
    const size_t end = std::min(lines.find('\n', begin), lines.size());
    const std::string argument(lines.substr(begin, end - begin));
    if (!argument.starts_with("--daten") && !argument.starts_with("--ausgabe") &&
        !(argument.starts_with("--liste") && argument != "--liste" && argument != "--liste=-"))
      arguments.push_back(argument);
    begin = end + 1;
  }
  return arguments;
}

void CheckSvg(std::string_view svg) {
  for (const char c : svg)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\n') std::abort();
  for (const char* number : {"=\"inf", "=\"-inf", "=\"nan", "=\"-nan"})
    if (svg.find(number) != std::string_view::npos) std::abort();
}

// Fields of a CSV line outside double quotes.
size_t FieldsOf(std::string_view line, char separator) {
  size_t fields = 1;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == separator && !quoted) ++fields;
  }
  return fields;
}

// A CSV after its byte order mark: every line ends in CR LF and has the heading's fields.
void CheckCsv(std::string_view csv, char separator) {
  const size_t heading = FieldsOf(csv.substr(0, csv.find('\n')), separator);
  for (size_t begin = 0; begin < csv.size();) {
    const size_t end = std::min(csv.find('\n', begin), csv.size());
    if (end == csv.size() || end == begin || csv[end - 1] != '\r') std::abort();
    if (FieldsOf(csv.substr(begin, end - begin), separator) != heading) std::abort();
    begin = end + 1;
  }
}

// A C1 control character (U+0080 to U+009F) in UTF-8: some terminals act on it as on ESC.
bool HoldsC1Control(std::string_view utf8) {
  for (size_t i = 0; i + 1 < utf8.size(); ++i)
    if (utf8[i] == '\xC2' && (static_cast<unsigned char>(utf8[i + 1]) & 0xE0) == 0x80) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> arguments = ArgumentsOf(PartUntilNul(input));
  const std::string standardInput(PartUntilNul(input));
  WriteDataFile(input);

  const TabelleSystem system{DataFilePath().parent_path() / "passungen-tabelle",
                             ProgramNaming::WithoutExtension, [&standardInput](long long maxBytes) {
                               return standardInput.substr(0, static_cast<size_t>(maxBytes));
                             }};
  const TabelleRun run = RunTabelle(arguments, system);

  if (run.exitCode < 0 || run.exitCode > 5) std::abort();
  if (run.exitCode != 0 && run.exitCode != 5 && !run.output.empty()) std::abort();
  if (!IsUtf8(run.output) || HoldsC1Control(run.output)) std::abort();
  // Standard error: UTF-8, a line per message, no control character but the line ends.
  const std::string errors = ErrorText(run);
  if (!IsUtf8(errors) || HoldsC1Control(errors)) std::abort();
  if (static_cast<size_t>(std::count(errors.begin(), errors.end(), '\n')) != run.errors.size())
    std::abort();
  if (std::any_of(errors.begin(), errors.end(), [](char c) {
        return (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7F;
      }))
    std::abort();
  if (run.output.starts_with("<?xml")) CheckSvg(run.output);
  const std::string_view output = run.output;
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (output.starts_with("Nennma\xC3\x9F (mm)")) std::abort();  // a CSV without its mark
  if (output.starts_with(kMark)) {
    const std::string_view csv = output.substr(kMark.size());
    if (csv.starts_with("Nennma\xC3\x9F (mm);"))
      CheckCsv(csv, ';');
    else if (csv.starts_with("Nennma\xC3\x9F (mm),"))
      CheckCsv(csv, ',');
    else
      std::abort();
  }
  return 0;
}
