// passungen-bench-run: the figures of one data file shape on one toolkit, in a process of its
// own so that its peak memory is its own.
//
//   passungen-bench-run headless|qt SHAPE FOLDER REPETITIONS [FLOOR_BYTES]
//
// First the peak memory of the start-up against the file's size (less FLOOR_BYTES, what the
// toolkit takes with the shipped file). Then each user action timed in turn with the physical
// floor, one memchr pass over the file's bytes (a search for a byte it does not hold), and with
// the toolkit's repaint of the window alone, REPETITIONS times; each direction of a change of
// fit system is a figure of its own, and every sample of every figure is the mean of at least
// three runs. In Qt each action is also timed against the toolkit showing the same change: a
// bare window with the same controls (bench/BareQtControls.h), given the texts that the
// program's window showed before the action and then those it shows after it, and settled,
// less the same bare window settled unchanged. Beside them a memchr count of the LFs (what
// `wc -l` does) and a walk over every line of the line buffer, against the same floor. Last the
// start-up against reading the file afresh and one memchr pass. Every ratio is printed as
// min/median/max, and the medians of the time less the repaint and of the time less the repaint
// and the shown change against the floor; the target is set on the latter. The shipped file has
// no targets (a pass over it takes a microsecond, less than any action).

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchProgram.h"
#include "bench/DataFileShapes.h"
#include "bench/Ratios.h"

namespace {

volatile size_t sink;

double CurrentResidentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024;  // reported in KiB
}

// The LF bytes of the text, counted with memchr.
size_t CountLineFeeds(const std::string& bytes) {
  size_t count = 0;
  const char* text = bytes.data();
  for (const char* end = text + bytes.size();
       (text = static_cast<const char*>(std::memchr(text, '\n', end - text))); ++text)
    ++count;
  return count;
}

std::unique_ptr<BenchProgram> Start(const Run& run, const std::string& path) {
  return run.toolkit == "qt" ? StartQtProgram(path) : StartHeadlessProgram(path);
}

// Hole-basis fits, 12 mm, and the last class that the shaft-basis list has too: the fit table
// passes the class entries before it, and a change of fit system keeps the selection.
void MakeReady(BenchProgram& program) {
  TForm1& form = program.Form();
  form.Einheitswelle->UserClick();
  const int shaftClasses = form.Toleranzklassen->Items().Count();
  form.Einheitsbohrung->UserClick();
  const int holeClasses = form.Toleranzklassen->Items().Count();
  form.Eingabe->UserChangeText("12", 2);
  form.Toleranzklassen->UserClick(std::min(shaftClasses, holeClasses) - 1);
  program.Settle();
}

void NoteWhatWasShown(const Run& run, const BenchProgram& program) {
  const TStrings& lines = program.Form().Ausgabe->Lines();
  if (!program.Errors().empty())
    std::printf("%-8s %-20s   note: %zu messages shown, the first: %s\n", run.toolkit.c_str(),
                run.shape.c_str(), program.Errors().size(), program.Errors().front().c_str());
  if (lines.Count() != 6 || lines[4].empty())
    std::printf("%-8s %-20s   note: the last action left no fit table\n", run.toolkit.c_str(),
                run.shape.c_str());
}

void TimeActions(const Run& run, BenchProgram& program, const DataFileShape& shape,
                 const std::function<void()>& pass, double target) {
  MakeReady(program);
  TForm1& form = program.Form();
  const auto time = [&](const char* figure, const std::function<void()>& action,
                        const std::function<void()>& prepare = {}) {
    const auto settled = [&] {
      action();
      program.Settle();
    };
    // What the window shows before a run and after it, as a timed run finds it (after one run,
    // which a run that repeats the last one changes nothing of) and leaves it.
    ToolkitPart toolkit{[&program] { program.Settle(); }};
    for (int run = 0; run < 2; ++run) {
      if (prepare) prepare();
      toolkit.showBefore = program.ShowingNowInBareWindow();
      settled();
      toolkit.showAfter = program.ShowingNowInBareWindow();
    }
    TimeAgainstFloor(run, figure, settled, pass, toolkit, target, prepare);
  };
  const int classIndex = shape.clickLastClassOfItsOwn ? form.Toleranzklassen->Items().Count() - 1
                                                      : form.Toleranzklassen->ItemIndex();
  size_t n = 0;
  const std::array<std::string, 2> texts = {"13", "12"};
  time("Keystroke", [&] { form.Eingabe->UserChangeText(texts[n++ % 2], 2); });
  // "12.5" becomes "12,5": the entry writes "12.5" back, which runs the chain nested.
  form.Eingabe->UserChangeText("12.5", 4);
  time("KeystrokeComma", [&] { form.Eingabe->UserChangeText("12,5", 4); });
  // Each direction of a change of fit system on its own: the two lists differ in length.
  const auto checked = [&](TRadioButton* radio) {
    return [&program, radio] {
      radio->UserClick();
      program.Settle();
    };
  };
  time(
      "SystemToShaft", [&] { form.Einheitswelle->UserClick(); }, checked(form.Einheitsbohrung));
  time(
      "SystemToHole", [&] { form.Einheitsbohrung->UserClick(); }, checked(form.Einheitswelle));
  time("ClassClick", [&] { form.Toleranzklassen->UserClick(classIndex); });
  NoteWhatWasShown(run, program);

  // Standard parts, 12 mm, the last class of the list: the render reads every class entry of
  // the longest description line before it and every value of the data line up to its own.
  form.Normteil->UserClick();
  form.Eingabe->UserChangeText("12", 2);
  form.Toleranzklassen->UserClick(form.Toleranzklassen->Items().Count() - 1);
  time("LastStandardPart", [&] { form.Eingabe->UserChangeText(texts[n++ % 2], 2); });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--has-qt") return QtToolkit::Available() ? 0 : 1;
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s headless|qt SHAPE FOLDER REPETITIONS [FLOOR_BYTES]\n", argv[0]);
    return 2;
  }
  const Run run{argv[1], argv[2], std::max(1, std::atoi(argv[4]))};
  const double floorBytes = argc > 5 ? std::max(0.0, std::atof(argv[5])) : 0;
  const std::vector<DataFileShape> shapes = DataFileShapes(argv[3]);
  const DataFileShape& shape = ShapeLabelled(shapes, run.shape);
  const double fileBytes = static_cast<double>(std::filesystem::file_size(shape.path));
  std::unique_ptr<QtToolkit> toolkit;
  if (run.toolkit == "qt") toolkit = std::make_unique<QtToolkit>(argc, argv);

  const double before = CurrentResidentBytes();
  std::unique_ptr<BenchProgram> program = Start(run, shape.path);
  const double peak = std::max(0.0, PeakResidentBytes() - before);
  constexpr double kMiB = 1024.0 * 1024.0;
  const bool shipped = run.shape == "shipped";
  std::printf("%-8s %-20s %-14s %10.1f MiB %9.1f MiB %6.2fx (less %.1f MiB of the toolkit) %s\n",
              run.toolkit.c_str(), run.shape.c_str(), "PeakMemory", peak / kMiB, fileBytes / kMiB,
              (peak - floorBytes) / fileBytes, floorBytes / kMiB,
              shipped ? "(the toolkit's floor)"
                      : ((peak - floorBytes) / fileBytes <= 2 ? "<=2 met" : "<=2 MISSED"));
  std::printf("%-8s %-20s   floor bytes: %.0f\n", run.toolkit.c_str(), run.shape.c_str(), peak);

  const std::string bytes = ReadFileBytes(shape.path);
  const auto pass = [&bytes] { sink = PassOver(bytes); };
  const double target = shipped ? 0 : 3;
  const auto nothing = [] {};
  TimeAgainstFloor(
      run, "LfCount", [&bytes] { sink = CountLineFeeds(bytes); }, pass, nothing, 0);
  const LineBuffer& buffer = program->Form().buffer;
  TimeAgainstFloor(
      run, "LineWalk",
      [&buffer] {
        size_t descriptionLines = 0;
        for (size_t i = 0; i < buffer.size(); ++i) descriptionLines += buffer[i].starts_with('"');
        sink = descriptionLines;
      },
      pass, nothing, 0);
  TimeActions(run, *program, shape, pass, target);
  program.reset();

  // Start-up against reading the file afresh and counting its LFs.
  const auto readAndPass = [&shape] { sink = PassOver(ReadFileBytes(shape.path)); };
  TimeAgainstFloor(
      run, "StartUp", [&] { program = Start(run, shape.path), program.reset(); }, readAndPass,
      nothing, 0);
  return 0;
}
