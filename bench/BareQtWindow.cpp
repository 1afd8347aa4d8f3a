// passungen-bench-bare-qt: an empty Qt Widgets window of the main window's size, started the
// way the program starts: the least that any Qt program pays before its first window shows.
// passungen-bench-bare-qt-text is the same window with one line of text, which brings up the
// toolkit's font system first, as every window with a caption on a control does.
// passungen-bench-bare-qt-controls has the main window's controls (the same widget classes at
// the same places, with their captions) and nothing else: the floor of the program's first
// paint. passungen-bench-bare-qt-rechner-controls is the same for Passungsrechner's window.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/BareQtControls.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
#ifdef PASSUNGEN_BARE_WINDOW_WITH_RECHNER_CONTROLS
  window.setWindowTitle("Passungsrechner");
  window.resize(760, 580);
  AddRechnerControls(window);
#else
  window.setWindowTitle("Passungen");
  window.resize(531, 226);
#endif
#ifdef PASSUNGEN_BARE_WINDOW_WITH_TEXT
  const QLabel label("Nennma\u00DF", &window);
#endif
#ifdef PASSUNGEN_BARE_WINDOW_WITH_CONTROLS
  AddPassungenControls(window);
#endif
  window.show();
  return application.exec();
}
