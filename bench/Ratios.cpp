#include "bench/Ratios.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

std::string ReadFileBytes(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  std::string bytes(std::filesystem::file_size(path), '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  return bytes;
}

size_t PassOver(const std::string& bytes) {
  return std::memchr(bytes.data(), '\0', bytes.size()) != nullptr;
}

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  const double median =
      values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {values.front(), median, values.back()};
}

Timed::Timed(std::function<void()> f, std::function<void()> prepare)
    : f_(std::move(f)), prepare_(std::move(prepare)) {
  constexpr double kBatchSeconds = 2e-3;
  const double once = std::max(SecondsOfRuns(1), SecondsOfRuns(1));
  runs_ =
      std::clamp(static_cast<int>(kBatchSeconds / std::max(once, 1e-9)), kMinRunsPerSample, 100000);
}

double Timed::Seconds() const {
  return SecondsOfRuns(runs_);
}

double Timed::Once() const {
  return SecondsOfRuns(1);
}

double Timed::SecondsOfRuns(int runs) const {
  using Clock = std::chrono::steady_clock;
  if (!prepare_) {
    const auto start = Clock::now();
    for (int i = 0; i < runs; ++i) f_();
    return std::chrono::duration<double>(Clock::now() - start).count() / runs;
  }
  Clock::duration total{};
  for (int i = 0; i < runs; ++i) {
    prepare_();
    const auto start = Clock::now();
    f_();
    total += Clock::now() - start;
  }
  return std::chrono::duration<double>(total).count() / runs;
}

namespace {

struct Samples {
  std::vector<double> times, floors, coldFloors, repaints, bareChanges, bareRepaints;
  // What the toolkit takes to show the change beyond its repaint: the bare window changed less
  // the bare window unchanged.
  std::vector<double> ShownChanges() const {
    std::vector<double> shown;
    for (size_t i = 0; i < bareChanges.size(); ++i)
      shown.push_back(std::max(0.0, bareChanges[i] - bareRepaints[i]));
    return shown;
  }
};

// What each time less the toolkit's part (timed in turn beside it) is against its floor.
std::vector<double> BeyondToolkit(const Samples& samples, const std::vector<double>& toolkit) {
  std::vector<double> beyond;
  for (size_t i = 0; i < samples.times.size(); ++i)
    beyond.push_back(std::max(0.0, samples.times[i] - toolkit[i]) / samples.floors[i]);
  return beyond;
}

// The ratio of each time to its floor, and of each time less the toolkit's part to its floor:
// less the repaint of the unchanged window, and less that repaint and the toolkit's showing of
// the same change. The target is set on the latter: in Qt the repaint of the window alone
// takes longer than a few passes over a small file, and it leaves out what a change makes Qt
// lay out and paint anew (the repaint of a window skips the children that paint their own
// ground, such as the insides of the list and of the memo).
void PrintRatioRow(const Run& run, const char* figure, const Samples& samples, double target) {
  std::vector<double> ratios, toolkit;
  const std::vector<double> shown = samples.ShownChanges();
  for (size_t i = 0; i < samples.times.size(); ++i) {
    ratios.push_back(samples.times[i] / samples.floors[i]);
    toolkit.push_back(samples.repaints[i] + shown[i]);
  }
  const Spread ratio = SpreadOf(ratios);
  const Spread beyondRepaint = SpreadOf(BeyondToolkit(samples, samples.repaints));
  const Spread judged = SpreadOf(BeyondToolkit(samples, toolkit));
  std::string verdict = "-";
  if (target > 0) {
    verdict = judged.median <= target ? "met" : "MISSED";
    if (judged.median <= target && judged.max > target) verdict += " (max above)";
  }
  std::printf(
      "%-8s %-20s %-14s %10.3f ms %10.3f ms %10.3f ms %10.3f ms %10.3f ms %6.2f/%6.2f/%6.2fx "
      "%11.2fx %11.2fx %5s %s\n",
      run.toolkit.c_str(), run.shape.c_str(), figure, SpreadOf(samples.times).median * 1e3,
      SpreadOf(samples.floors).median * 1e3, SpreadOf(samples.coldFloors).median * 1e3,
      SpreadOf(samples.repaints).median * 1e3, SpreadOf(shown).median * 1e3, ratio.min,
      ratio.median, ratio.max, beyondRepaint.median, judged.median,
      target > 0 ? ("<=" + std::to_string(target).substr(0, 3)).c_str() : "", verdict.c_str());
  std::fflush(stdout);
}

}  // namespace

void TimeAgainstFloor(const Run& run, const char* figure, const std::function<void()>& action,
                      const std::function<void()>& floor, const ToolkitPart& toolkit, double target,
                      const std::function<void()>& prepare) {
  const Timed timedFloor(floor), timedAction(action, prepare), timedRepaint(toolkit.repaint),
      timedBareChange(toolkit.showAfter, toolkit.showBefore), timedBareRepaint(toolkit.showAfter);
  Samples samples;
  for (int i = 0; i < run.repetitions; ++i) {
    samples.coldFloors.push_back(timedFloor.Once());
    samples.floors.push_back(timedFloor.Seconds());
    samples.repaints.push_back(timedRepaint.Seconds());
    samples.bareChanges.push_back(timedBareChange.Seconds());
    samples.bareRepaints.push_back(timedBareRepaint.Seconds());
    samples.times.push_back(timedAction.Seconds());
  }
  PrintRatioRow(run, figure, samples, target);
}

void TimeAgainstFloor(const Run& run, const char* figure, const std::function<void()>& action,
                      const std::function<void()>& floor, const std::function<void()>& repaint,
                      double target, const std::function<void()>& prepare) {
  TimeAgainstFloor(run, figure, action, floor, ToolkitPart{repaint}, target, prepare);
}
