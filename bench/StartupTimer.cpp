// passungen-bench-startup: the time from starting a program to the first paint of its window,
// on the X display of DISPLAY, against the same for a bare window of the same toolkit.
//
//   passungen-bench-startup LABEL RUNS TARGET PROGRAM BARE [RUNNER ARGS...]
//
// Both programs are started alternately, RUNS times each, through RUNNER ARGS when given (e.g.
// Wine); the first start of each is timed too, as the cold figure, and the page cache then
// holds their files. The user sees nothing before the window's content: a window counts as
// shown at the first drawing into it after the X server maps it as a child of the root window
// (the DAMAGE extension reports it); the timer then asks it to close, as the window manager's
// close box would. Prints the cold times, then min/median/max of the ratios of the runs, each
// program's run against the bare window's run beside it, against TARGET (0 for none).
//
// Beside the wall-clock time, the processor time (user and system) that the started processes
// have taken by the first paint, which the machine's load disturbs less: at the first paint
// the process group of the command (every process it starts, Wine's too, but not a Wine
// server that was running before) is stopped while the run times of its threads are read.
// The program's figure is its median against the bare window's median.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Ratios.h"

namespace {

using Clock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

constexpr auto kWindowTimeout = std::chrono::seconds(60);
constexpr auto kCloseTimeout = std::chrono::seconds(10);

pid_t Spawn(const Command& command) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    setpgid(0, 0);  // a process group of its own, to stop it whole at the first paint
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(127);
  }
  return pid;
}

// The next event, or none when the deadline passes first.
std::optional<XEvent> NextEvent(Display* display, Clock::time_point deadline) {
  while (!XPending(display)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()));
  }
  XEvent event;
  XNextEvent(display, &event);
  return event;
}

// The first top-level window that is drawn into after the X server maps it. Every window
// made on the root is watched from its creation, so that no drawing goes unseen. Override-
// redirect windows count too: Wine makes its windows so when it does not leave them to a
// window manager, and neither program opens a menu or a tool tip before its main window shows.
std::optional<Window> WaitForFirstPaintedWindow(Display* display, int damageEvent) {
  const auto deadline = Clock::now() + kWindowTimeout;
  std::vector<Window> mapped;
  std::vector<Damage> damages;
  std::optional<Window> painted;
  while (!painted) {
    const auto event = NextEvent(display, deadline);
    if (!event) break;
    if (event->type == CreateNotify) {
      damages.push_back(XDamageCreate(display, event->xcreatewindow.window, XDamageReportNonEmpty));
    } else if (event->type == MapNotify) {
      mapped.push_back(event->xmap.window);
    } else if (event->type == damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(*event);
      if (std::find(mapped.begin(), mapped.end(), damage.drawable) != mapped.end())
        painted = damage.drawable;
    }
  }
  for (const Damage damage : damages) XDamageDestroy(display, damage);
  return painted;
}

void AskToClose(Display* display, Window window) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &message);
  XFlush(display);
}

// The numbers of the processes now running, from /proc.
std::vector<pid_t> RunningProcesses() {
  std::vector<pid_t> processes;
  if (DIR* proc = opendir("/proc")) {
    while (const dirent* entry = readdir(proc)) {
      const pid_t pid = std::atoi(entry->d_name);
      if (pid > 0) processes.push_back(pid);
    }
    closedir(proc);
  }
  return processes;
}

// The process group of a process, from the fields after its name in /proc/PID/stat; -1 when it
// has gone.
pid_t ProcessGroupOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return -1;
  char state = 0;
  int parent = 0, group = -1;
  if (std::sscanf(line.c_str() + nameEnd + 1, " %c %d %d", &state, &parent, &group) != 3) return -1;
  return group;
}

// Milliseconds that the threads of a process have run, from /proc/PID/task/TID/schedstat.
double RunMilliseconds(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double nanoseconds = 0;
  if (DIR* folder = opendir(tasks.c_str())) {
    while (const dirent* entry = readdir(folder)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
      double ran = 0;
      if (schedstat >> ran) nanoseconds += ran;
    }
    closedir(folder);
  }
  return nanoseconds / 1e6;
}

// The processor time of the process group so far, the group stopped while it is read.
double GroupProcessorMilliseconds(pid_t group) {
  kill(-group, SIGSTOP);
  double milliseconds = 0;
  for (const pid_t pid : RunningProcesses()) {
    if (ProcessGroupOf(pid) == group) milliseconds += RunMilliseconds(pid);
  }
  kill(-group, SIGCONT);
  return milliseconds;
}

// Waits for the program to end; one that does not end in time is killed.
void Reap(pid_t pid) {
  const auto deadline = Clock::now() + kCloseTimeout;
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return;
    }
    usleep(10 * 1000);
  }
}

struct StartUp {
  double milliseconds;           // from the start of the command to the first paint
  double processorMilliseconds;  // taken by the command's processes by then
};

StartUp TimeToFirstPaint(Display* display, int damageEvent, const Command& command) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);  // events of earlier programs do not count
  const auto start = Clock::now();
  const pid_t pid = Spawn(command);
  setpgid(pid, pid);  // as the child does, whichever of the two runs first
  const auto window = WaitForFirstPaintedWindow(display, damageEvent);
  const auto shown = Clock::now();
  const double processor = window ? GroupProcessorMilliseconds(pid) : 0;
  if (window)
    AskToClose(display, *window);
  else
    kill(pid, SIGKILL);
  Reap(pid);
  if (!window) throw std::runtime_error("no window painted by " + command.front());
  return {std::chrono::duration<double, std::milli>(shown - start).count(), processor};
}

// Wine also makes input-only windows on the root, which take no DAMAGE: the request fails
// for them and is of no account, as would any other for a window that has gone again.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s LABEL RUNS TARGET PROGRAM BARE [RUNNER ARGS...]\n", argv[0]);
    return 2;
  }
  const std::string label = argv[1];
  const int runs = std::max(1, std::atoi(argv[2]));
  const double target = std::atof(argv[3]);
  const Command runner(argv + 6, argv + argc);
  Command program = runner, bare = runner;
  program.push_back(argv[4]);
  bare.push_back(argv[5]);

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
    return 1;
  }
  XSetErrorHandler(IgnoreXError);
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "%s: the X display has no DAMAGE extension\n", argv[0]);
    return 1;
  }
  try {
    // Cold: the first start of each, before the page cache holds their files.
    const double programCold = TimeToFirstPaint(display, damageEvent, program).milliseconds;
    const double bareCold = TimeToFirstPaint(display, damageEvent, bare).milliseconds;
    std::vector<double> programTimes, bareTimes, ratios, programProcessor, bareProcessor;
    for (int i = 0; i < runs; ++i) {
      const StartUp programRun = TimeToFirstPaint(display, damageEvent, program);
      const StartUp bareRun = TimeToFirstPaint(display, damageEvent, bare);
      programTimes.push_back(programRun.milliseconds);
      bareTimes.push_back(bareRun.milliseconds);
      ratios.push_back(programTimes.back() / bareTimes.back());
      programProcessor.push_back(programRun.processorMilliseconds);
      bareProcessor.push_back(bareRun.processorMilliseconds);
    }
    const double processor = SpreadOf(programProcessor).median;
    const double bareProcessorMedian = SpreadOf(bareProcessor).median;
    const Spread ratio = SpreadOf(ratios);
    std::string verdict = "-";
    if (target > 0) {
      verdict = "<= " + std::to_string(target).substr(0, 4) + "x " +
                (ratio.median <= target ? "met" : "MISSED");
      if (ratio.median <= target && ratio.max > target) verdict += " (max above)";
    }
    std::printf(
        "%-26s %9.1f ms %9.1f ms %6.2f/%6.2f/%6.2fx  %s (medians of %d; cold %.1f ms "
        "against %.1f ms; processor %.1f ms against %.1f ms: %.2fx)\n",
        label.c_str(), SpreadOf(programTimes).median, SpreadOf(bareTimes).median, ratio.min,
        ratio.median, ratio.max, verdict.c_str(), runs, programCold, bareCold, processor,
        bareProcessorMedian, processor / bareProcessorMedian);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    XCloseDisplay(display);
    return 1;
  }
  XCloseDisplay(display);
  return 0;
}
