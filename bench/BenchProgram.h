#pragma once
// The program started from a given data file the way the real program starts (application
// object, title, main window, whose creation loads the file and runs the handler chain once),
// on the headless backend or on Qt's offscreen platform. One at a time: the application and
// the main window are globals.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Unit1.h"

class BenchProgram {
 public:
  virtual ~BenchProgram() = default;

  TForm1& Form() const { return *Form1; }
  // The messages of the exception display since start-up.
  const std::vector<std::string>& Errors() const { return errors_; }
  // Lets the toolkit do what the last change asks of it before the user sees it: Qt lays out
  // and paints the window. Nothing on the headless backend.
  virtual void Settle() {}
  // What the toolkit alone takes to show the window as it is now: a call that puts a bare
  // window of the toolkit with the same controls into what this window shows now (the same
  // texts in the same controls and fonts, the class list's rows in sight) and lets it settle as
  // Settle does. Nothing on the headless backend.
  virtual std::function<void()> ShowingNowInBareWindow() {
    return [] {};
  }

 protected:
  std::vector<std::string> errors_;
};

// dataFilePath must end in ".csv": the program is named as the file without it.
std::unique_ptr<BenchProgram> StartHeadlessProgram(const std::string& dataFilePath);
// The main window shown and painted once. Needs the QApplication of QtToolkit.
std::unique_ptr<BenchProgram> StartQtProgram(const std::string& dataFilePath);

// Qt's application object for the process, on the offscreen platform; none on a build without
// Qt. Made once, before the first Qt program starts.
class QtToolkit {
 public:
  QtToolkit(int& argc, char** argv);
  ~QtToolkit();
  static bool Available();
};
