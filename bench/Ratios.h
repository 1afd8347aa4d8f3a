#pragma once
// Figures timed in turn with their floors, repetition by repetition, and the spread of the
// ratios they give.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The file in one read into fresh memory, as the loader reads it; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// One pass over every byte at memchr's speed (the floor of the figures): a data file holds no
// NUL.
size_t PassOver(const std::string& bytes);

struct Spread {
  double min, median, max;
};
Spread SpreadOf(std::vector<double> values);

// Seconds per run of f, timed over enough runs to take about two milliseconds and never fewer
// than kMinRunsPerSample, the count found once from the slower of two runs. A prepare step, if
// given, runs untimed before each run (to undo what the run did, so that every run does the
// same).
class Timed {
 public:
  static constexpr int kMinRunsPerSample = 3;

  explicit Timed(std::function<void()> f, std::function<void()> prepare = {});
  double Seconds() const;  // one timing of the batch, per run
  double Once() const;     // one run alone, as cold as the run before left it

 private:
  double SecondsOfRuns(int runs) const;

  std::function<void()> f_;
  std::function<void()> prepare_;
  int runs_ = 1;
};

// One process's figures: the toolkit and the data file shape that every row names, and the
// samples each figure takes.
struct Run {
  std::string toolkit, shape;
  int repetitions;
};

// The toolkit's part of an action: its repaint of the window alone, and its showing of the
// same change in a bare window (the window as it was before the action shown untimed, then as
// it is after it; and as it is after it again, which changes nothing). No bare window: nothing.
struct ToolkitPart {
  std::function<void()> repaint;
  std::function<void()> showAfter = [] {};
  std::function<void()> showBefore = [] {};
};

// The action (after its untimed prepare step, if any), the floor and the toolkit's part, timed
// in turn, each sample of each at least Timed::kMinRunsPerSample runs; prints the row of the
// figure: the ratio of each time to its floor as min/median/max, and the medians of the time
// less the repaint and of the time less the repaint and the change shown against the floor; the
// target is set on the latter (none where 0).
void TimeAgainstFloor(const Run& run, const char* figure, const std::function<void()>& action,
                      const std::function<void()>& floor, const ToolkitPart& toolkit, double target,
                      const std::function<void()>& prepare = {});
// The same with the toolkit's repaint alone.
void TimeAgainstFloor(const Run& run, const char* figure, const std::function<void()>& action,
                      const std::function<void()>& floor, const std::function<void()>& repaint,
                      double target, const std::function<void()>& prepare = {});
