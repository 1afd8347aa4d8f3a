// passungen-bench-startup: the time from starting a program to its first shown window, on
// the X display of DISPLAY, against the same for a bare window of the same toolkit.
//
//   passungen-bench-startup LABEL RUNS TARGET PROGRAM BARE [RUNNER ARGS...]
//
// Both programs are started alternately, RUNS times each after one untimed start (which
// brings their files into the page cache), through RUNNER ARGS when given (e.g. Wine). A
// window counts as shown when the X server maps it as a child of the root window; the timer
// then asks it to close, as the window manager's close box would. Prints the medians and
// their ratio against TARGET (0 for none).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

constexpr auto kWindowTimeout = std::chrono::seconds(60);
constexpr auto kCloseTimeout = std::chrono::seconds(10);

pid_t Spawn(const Command& command) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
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

// The first top-level window that the X server maps. Override-redirect windows count too:
// Wine makes its windows so when it does not leave them to a window manager, and neither
// program opens a menu or a tool tip before its main window shows.
std::optional<Window> WaitForFirstMappedWindow(Display* display) {
  const auto deadline = Clock::now() + kWindowTimeout;
  while (const auto event = NextEvent(display, deadline)) {
    if (event->type == MapNotify) return event->xmap.window;
  }
  return std::nullopt;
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

// Milliseconds from the start of the command to its first shown window.
double TimeToFirstWindow(Display* display, const Command& command) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);  // events of earlier programs do not count
  const auto start = Clock::now();
  const pid_t pid = Spawn(command);
  const auto window = WaitForFirstMappedWindow(display);
  const auto shown = Clock::now();
  if (window)
    AskToClose(display, *window);
  else
    kill(pid, SIGKILL);
  Reap(pid);
  if (!window) throw std::runtime_error("no window shown by " + command.front());
  return std::chrono::duration<double, std::milli>(shown - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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
  try {
    TimeToFirstWindow(display, program);
    TimeToFirstWindow(display, bare);
    std::vector<double> programTimes, bareTimes;
    for (int i = 0; i < runs; ++i) {
      programTimes.push_back(TimeToFirstWindow(display, program));
      bareTimes.push_back(TimeToFirstWindow(display, bare));
    }
    const double programMedian = Median(programTimes), bareMedian = Median(bareTimes);
    const double ratio = programMedian / bareMedian;
    std::string verdict = "-";
    if (target > 0) {
      verdict =
          "<= " + std::to_string(target).substr(0, 4) + "x " + (ratio <= target ? "met" : "MISSED");
    }
    std::printf("%-26s %9.1f ms %9.1f ms %7.2fx  %s (medians of %d)\n", label.c_str(),
                programMedian, bareMedian, ratio, verdict.c_str(), runs);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    XCloseDisplay(display);
    return 1;
  }
  XCloseDisplay(display);
  return 0;
}
