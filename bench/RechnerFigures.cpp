// passungen-bench-rechner: Passungsrechner's figures, each timed in turn with its floor.
//
//   passungen-bench-rechner PROGRAM_FOLDER REPETITIONS
//
// KeyToRepaint, on Qt's offscreen platform: one key typed into the nominal size with H7/g6
// chosen (Backspace and a digit in turn: 12, 1, 13, 1, 12, ...), each followed by the repaint
// of the whole window, against the same keys typed into the size edit of a bare window with the
// same controls (bench/BareQtControls.h) that puts the same answer into its memo (Qt lays out
// the same text) and repaints. What the ratio holds beyond the toolkit: the answer, the
// picture, the settings written, the class library. Target 1.2.
//
// ShippedFileLoad, on the headless backend: Passungsrechner started on the shipped file (its
// data read, its lists filled, its first answer) against Passungen started on the same file.
// Target 1.0: as fast.
//
// Each sample of each figure is the mean of at least three runs; printed as min/median/max of
// the ratios of the samples, each against the floor's sample beside it. Each figure takes
// REPETITIONS samples, and never fewer than 200: on the shared machine the ratio of one sample
// scatters from 0.6 to 2.5 (300 samples of ShippedFileLoad at a load of 15), and over ten runs
// at a load of 40 the median of 7 samples came out between 0.59 and 0.92, that of 200 between
// 0.84 and 0.88, which resolves 5 %. The settings are those of a folder of the run's own
// (XDG_CONFIG_HOME), never the user's.

#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "app/RechnerIdentity.h"
#include "bench/BareQtControls.h"
#include "bench/BenchProgram.h"
#include "bench/Ratios.h"
#include "platform/Forms.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtWidgetPeer.h"
#include "ui/Rechner.h"
#include "ui/RechnerStartup.h"

namespace {

constexpr int kLeastSamples = 200;

void PrintRow(const char* figure, const std::vector<double>& times,
              const std::vector<double>& floors, double target) {
  std::vector<double> ratios;
  for (size_t i = 0; i < times.size(); ++i) ratios.push_back(times[i] / floors[i]);
  const Spread ratio = SpreadOf(ratios);
  std::string verdict = ratio.median <= target ? "met" : "MISSED";
  if (ratio.median <= target && ratio.max > target) verdict += " (max above)";
  std::printf("%-8s %-16s %10.3f ms %10.3f ms %6.2f/%6.2f/%6.2fx  <=%.1fx %s\n", "rechner", figure,
              SpreadOf(times).median * 1e3, SpreadOf(floors).median * 1e3, ratio.min, ratio.median,
              ratio.max, target, verdict.c_str());
  std::fflush(stdout);
}

void TimeInTurn(const char* figure, const Timed& timed, const Timed& floor, int repetitions,
                double target) {
  std::vector<double> times, floors;
  for (int i = 0; i < repetitions; ++i) {
    floors.push_back(floor.Seconds());
    times.push_back(timed.Seconds());
  }
  PrintRow(figure, times, floors, target);
}

// A message the window would show: printed, as no one is there to close its box.
void PrintMessage(const std::string& caption, const MessageText& text) {
  static bool printed = false;
  if (std::exchange(printed, true)) return;
  std::printf("rechner  note: message shown: %s | %s\n", caption.c_str(), ToUtf8(text).c_str());
}

void Press(QWidget* widget, Qt::Key key, const QString& text = {}) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &event);
  }
}

// The keys of a run: Backspace, then a digit that makes 13 or 12 again, in turn.
class SizeKeys {
 public:
  void TypeNext(QWidget* edit) {
    const int step = count_++ % 4;
    if (step % 2 == 0) return Press(edit, Qt::Key_Backspace);
    if (step == 1) return Press(edit, Qt::Key_3, QStringLiteral("3"));
    Press(edit, Qt::Key_2, QStringLiteral("2"));
  }

 private:
  int count_ = 0;
};

void Settle(QWidget* window) {
  QCoreApplication::processEvents();
  window->repaint();
}

int IndexOf(const TListBox& list, const std::string& item) {
  const std::vector<std::string> items = list.Items().Strings();
  return static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
}

void TimeKeyToRepaint(const std::string& programFolder, int repetitions) {
  int argc = 1;
  char name[] = "passungen-bench-rechner";
  char* argv[] = {name, nullptr};
  QtBackend backend(argc, argv, kRechnerIdentity);
  backend.OnErrorMessage = PrintMessage;
  TApplication application(backend, programFolder + "/passungsrechner");
  StartPassungsrechner(application);
  Rechner->Show();
  QWidget* window = QtWidgetOf(Rechner);
  auto* edit = qobject_cast<QLineEdit*>(QtWidgetOf(Rechner->Nennmass));
  Rechner->Bohrungen->UserClick(IndexOf(*Rechner->Bohrungen, "H7"));
  Rechner->Wellen->UserClick(IndexOf(*Rechner->Wellen, "g6"));
  Press(edit, Qt::Key_1, QStringLiteral("1"));
  Press(edit, Qt::Key_2, QStringLiteral("2"));
  Settle(window);

  // The answers that the keys bring, for the bare window to show.
  std::map<QString, QString> answers;
  SizeKeys keys;
  const auto* memo = qobject_cast<QPlainTextEdit*>(QtWidgetOf(Rechner->Ergebnis));
  for (int i = 0; i < 4; ++i) {
    keys.TypeNext(edit);
    answers[edit->text()] = memo->toPlainText();
  }
  if (answers[QStringLiteral("12")].isEmpty())
    std::printf("rechner  KeyToRepaint     note: 12 mm H7/g6 gave no answer\n");
  Settle(window);

  QWidget bare;
  bare.setWindowTitle(QStringLiteral("Passungsrechner"));
  bare.resize(760, 580);
  const BareRechnerControls controls = AddRechnerControls(bare);
  QObject::connect(controls.size, &QLineEdit::textChanged, controls.answer,
                   [&](const QString& text) { controls.answer->setPlainText(answers[text]); });
  controls.size->setText(QStringLiteral("12"));
  bare.show();
  Settle(&bare);

  SizeKeys bareKeys;
  const Timed rechnerKey([&] {
    keys.TypeNext(edit);
    Settle(window);
  });
  const Timed bareKey([&] {
    bareKeys.TypeNext(controls.size);
    Settle(&bare);
  });
  TimeInTurn("KeyToRepaint", rechnerKey, bareKey, repetitions, 1.2);
  Rechner = nullptr;
}

void TimeShippedFileLoad(const std::string& programFolder, int repetitions) {
  const std::string rechnerPath = programFolder + "/passungsrechner";
  const Timed rechnerStart([&] {
    HeadlessBackend backend;
    backend.OnErrorMessage = PrintMessage;
    {
      TApplication application(backend, rechnerPath);
      StartPassungsrechner(application);
    }
    Rechner = nullptr;
  });
  const Timed passungenStart(
      [&] { StartHeadlessProgram(programFolder + "/passungen.csv").reset(); });
  TimeInTurn("ShippedFileLoad", rechnerStart, passungenStart, repetitions, 1.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAM_FOLDER REPETITIONS\n", argv[0]);
    return 2;
  }
  const std::string programFolder = std::filesystem::absolute(argv[1]).string();
  const int repetitions = std::max(kLeastSamples, std::atoi(argv[2]));
  const std::filesystem::path settings = std::filesystem::temp_directory_path() /
                                         ("passungen-bench-rechner-" + std::to_string(getpid()));
  std::filesystem::create_directories(settings);
  setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);

  std::printf("%-8s %-16s %13s %13s %22s  %s\n", "window", "figure", "time", "floor",
              "ratio min/median/max", "target");
  TimeShippedFileLoad(programFolder, repetitions);
  TimeKeyToRepaint(programFolder, repetitions);
  std::filesystem::remove_all(settings);
  return 0;
}
