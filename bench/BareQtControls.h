#pragma once
// The controls of the two windows as bare Qt widgets: the same widget classes at the same
// places, with their captions, and nothing of the program (no class library, no data, no
// fonts or colours of its own). The floors of the start-up and key figures.

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QStatusBar;
class QWidget;

// Passungen's main window, 531 x 226: the controls whose texts change as the window is used.
struct BarePassungenControls {
  QRadioButton* systems[3];  // Einheitsbohrung, Einheitswelle, Normteile
  QLabel* sizeRange;
  QPlainTextEdit* table;
  QListWidget* classes;
  QStatusBar* status;
  QLineEdit* size;
};
BarePassungenControls AddPassungenControls(QWidget& window);

// Passungsrechner's window, 760 x 580: the inputs, the two class lists, the answer, the
// picture's surface (drawn by nothing), the buttons and the status bar.
struct BareRechnerControls {
  QLineEdit* size;
  QPlainTextEdit* answer;
};
BareRechnerControls AddRechnerControls(QWidget& window);
