// passungen-bench-win32-list: the class list's figures of the Windows program (under Wine on
// the build machine): the main window on the Win32 backend, started as Passungen.exe starts,
// driven by posted mouse messages as a user's mouse sends them.
//
//   passungen-bench-win32-list SHAPE FOLDER REPETITIONS [FLOOR_BYTES]
//
// First the peak working set of the start-up against the file's size (less FLOOR_BYTES, what
// the program takes with the shipped file). Then a change of fit system in each direction and
// a click on a class, each timed in turn with one memchr pass over the file's bytes and with a
// repaint of the whole window alone, each with the queue run empty (the window painted); last
// the peak working set of the whole run, which holds the lists of both fit systems.

#include <windows.h>
// psapi.h takes its types from windows.h.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Identity.h"
#include "bench/DataFileShapes.h"
#include "bench/Ratios.h"
#include "platform/Forms.h"
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Window.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

namespace {

volatile size_t sink;

PROCESS_MEMORY_COUNTERS MemoryCounters() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters;
}

bool QueueEmpty() {
  MSG message;
  return !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

void PostClickAt(HWND window, RECT area) {
  const LPARAM at = MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(window, WM_LBUTTONUP, 0, at);
}

class Win32ListProgram {
 public:
  explicit Win32ListProgram(const std::string& dataFilePath)
      : application_(backend_, ProgramPathFor(dataFilePath)) {
    backend_.OnErrorMessage = [this](const std::string&, const MessageText& text) {
      errors_.push_back(ToUtf8(text));
    };
    StartPassungen(application_);
    application_.MainForm->Show();
    Pump();
  }
  Win32ListProgram(const Win32ListProgram&) = delete;
  Win32ListProgram& operator=(const Win32ListProgram&) = delete;

  TForm1& Form() const { return *Form1; }
  const std::vector<std::string>& Errors() const { return errors_; }

  void Pump() { backend_.ProcessEventsUntil(QueueEmpty); }

  void Click(const TControl& control) {
    RECT client;
    GetClientRect(WindowOf(control), &client);
    PostClickAt(WindowOf(control), client);
    Pump();
  }

  void ClickListItem(const TListBox& list, int index) {
    RECT item{};
    SendMessageW(WindowOf(list), LB_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    PostClickAt(WindowOf(list), item);
    Pump();
  }

  void Repaint() {
    RedrawWindow(WindowOf(Form()), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
  }

 private:
  static std::string ProgramPathFor(const std::string& dataFilePath) {
    return std::filesystem::path(dataFilePath).replace_extension(".exe").string();
  }

  Win32Backend backend_{kProgramIdentity};
  TApplication application_;
  std::vector<std::string> errors_;
};

void PrintMemory(const Run& run, const char* figure, double peak, double fileBytes,
                 double floorBytes) {
  constexpr double kMiB = 1024.0 * 1024.0;
  const double ratio = (peak - floorBytes) / fileBytes;
  std::printf(
      "%-8s %-20s %-14s %10.1f MiB %9.1f MiB %6.2fx (less %.1f MiB of the program) %s\n",
      run.toolkit.c_str(), run.shape.c_str(), figure, peak / kMiB, fileBytes / kMiB, ratio,
      floorBytes / kMiB,
      run.shape == "shipped" ? "(the program's floor)" : (ratio <= 2 ? "<=2 met" : "<=2 MISSED"));
}

// Selects the item from code, which scrolls it into sight: a click can reach it.
int SelectInSight(Win32ListProgram& program, int index) {
  program.Form().Toleranzklassen->SetItemIndex(index);
  program.Pump();
  return index;
}

// Hole-basis fits, 12 mm, and the class that ClassClick clicks.
int MakeReady(Win32ListProgram& program, const DataFileShape& shape) {
  TForm1& form = program.Form();
  program.Click(*form.Einheitswelle);
  const int shaftClasses = form.Toleranzklassen->Items().Count();
  program.Click(*form.Einheitsbohrung);
  const int holeClasses = form.Toleranzklassen->Items().Count();
  SetFocus(WindowOf(*form.Eingabe));
  for (const wchar_t typed : {L'1', L'2'}) PostMessageW(GetFocus(), WM_CHAR, typed, 1);
  program.Pump();
  // A change of fit system keeps the selection where both lists have the class.
  const int classIndex =
      shape.clickLastClassOfItsOwn ? holeClasses - 1 : std::min(shaftClasses, holeClasses) - 1;
  program.ClickListItem(*form.Toleranzklassen, SelectInSight(program, classIndex));
  return classIndex;
}

void TimeActions(const Run& run, Win32ListProgram& program, const DataFileShape& shape,
                 const std::function<void()>& pass, double target) {
  const int classIndex = MakeReady(program, shape);
  TForm1& form = program.Form();
  const auto repaint = [&program] { program.Repaint(); };
  const auto click = [&program](const TControl* control) {
    return [&program, control] { program.Click(*control); };
  };
  TimeAgainstFloor(run, "SystemToShaft", click(form.Einheitswelle), pass, repaint, target,
                   click(form.Einheitsbohrung));
  TimeAgainstFloor(run, "SystemToHole", click(form.Einheitsbohrung), pass, repaint, target,
                   click(form.Einheitswelle));
  // A class of the hole-basis list alone is not kept by the changes of fit system.
  SelectInSight(program, classIndex);
  TimeAgainstFloor(
      run, "ClassClick", [&] { program.ClickListItem(*form.Toleranzklassen, classIndex); }, pass,
      repaint, target);
  if (!program.Errors().empty())
    std::printf("%-8s %-20s   note: %zu messages shown, the first: %s\n", run.toolkit.c_str(),
                run.shape.c_str(), program.Errors().size(), program.Errors().front().c_str());
  if (form.Toleranzklassen->ItemIndex() != classIndex)
    std::printf("%-8s %-20s   note: the click selected item %d, not %d\n", run.toolkit.c_str(),
                run.shape.c_str(), form.Toleranzklassen->ItemIndex(), classIndex);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SHAPE FOLDER REPETITIONS [FLOOR_BYTES]\n", argv[0]);
    return 2;
  }
  const Run run{"win32", argv[1], std::max(1, std::atoi(argv[3]))};
  const double floorBytes = argc > 4 ? std::max(0.0, std::atof(argv[4])) : 0;
  const std::vector<DataFileShape> shapes = DataFileShapes(argv[2]);
  const DataFileShape& shape = ShapeLabelled(shapes, run.shape);
  const std::string bytes = ReadFileBytes(shape.path);
  const double fileBytes = static_cast<double>(bytes.size());

  const double before = static_cast<double>(MemoryCounters().WorkingSetSize);
  Win32ListProgram program(shape.path);
  const double peak =
      std::max(0.0, static_cast<double>(MemoryCounters().PeakWorkingSetSize) - before);
  PrintMemory(run, "PeakMemory", peak, fileBytes, floorBytes);
  std::printf("%-8s %-20s   floor bytes: %.0f\n", run.toolkit.c_str(), run.shape.c_str(), peak);
  std::fflush(stdout);

  const auto pass = [&bytes] { sink = PassOver(bytes); };
  TimeActions(run, program, shape, pass, run.shape == "shipped" ? 0 : 3);
  const double peakOfRun =
      std::max(0.0, static_cast<double>(MemoryCounters().PeakWorkingSetSize) - before);
  PrintMemory(run, "PeakMemoryRun", peakOfRun, fileBytes, floorBytes);
  return 0;
}
