#include "bench/BareQtControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QWidget>

namespace {

template <class W>
W* Placed(W* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return widget;
}

// A label beside its control, sized to its caption as the program's labels are.
void LabelAt(QWidget& window, int left, int top, const char* caption) {
  auto* label = new QLabel(QString::fromUtf8(caption), &window);
  label->move(left, top);
  label->adjustSize();
}

// A line edit with the empty caption label that the program's labelled edits bring along.
QLineEdit* EditAt(QWidget& window, int left, int top, int width) {
  new QLabel(&window);
  return Placed(new QLineEdit(&window), left, top, width, 21);
}

}  // namespace

void AddPassungenControls(QWidget& window) {
  auto* system = Placed(new QGroupBox(" System ", &window), 330, 122, 119, 84);
  Placed(new QRadioButton("Einheitsbohrung", system), 8, 16, 97, 17)->setChecked(true);
  Placed(new QRadioButton("Einheitswelle", system), 8, 37, 89, 18);
  Placed(new QRadioButton("Normteile", system), 8, 61, 65, 16);
  auto* range = Placed(new QGroupBox(" Nennma\u00DFbereich \u00FCber ... bis ... mm ", &window), 8,
                       164, 201, 41);
  Placed(new QLabel(range), 16, 16, 3, 13);
  auto* table =
      Placed(new QGroupBox(" Tabelle nach ISO 286-2 ( 1990-11 ) ", &window), 2, 6, 527, 115);
  Placed(new QPlainTextEdit(table), 8, 16, 513, 89)->setReadOnly(true);
  Placed(new QPushButton("Beenden", &window), 455, 182, 74, 24);
  auto* classes = Placed(new QGroupBox(" Bohrung / Welle ", &window), 215, 122, 111, 84);
  Placed(new QListWidget(classes), 6, 16, 97, 61);
  Placed(new QStatusBar(&window), 0, 207, 531, 19)->setSizeGripEnabled(false);
  Placed(new QPushButton("Info", &window), 456, 155, 73, 23);
  Placed(new QLabel("Nennma\u00DF", &window), 8, 120, 46, 13);
  Placed(new QLineEdit(&window), 8, 136, 201, 21);
}

BareRechnerControls AddRechnerControls(QWidget& window) {
  BareRechnerControls controls{};
  controls.size = EditAt(window, 104, 8, 96);
  LabelAt(window, 8, 12, "&Nennma\u00DF in mm:");
  Placed(new QListWidget(&window), 8, 56, 92, 212);
  LabelAt(window, 8, 40, "&Bohrung:");
  Placed(new QListWidget(&window), 108, 56, 92, 212);
  LabelAt(window, 108, 40, "&Welle:");
  EditAt(window, 312, 8, 80);
  LabelAt(window, 212, 12, "&Istma\u00DF in mm:");
  Placed(new QCheckBox("gemessen an der We&lle", &window), 400, 10, 200, 17);
  EditAt(window, 312, 36, 80);
  LabelAt(window, 212, 40, "Te&mperatur in \u00B0C:");
  EditAt(window, 476, 36, 140);
  LabelAt(window, 400, 40, "Wer&kstoffe:");
  controls.answer = Placed(new QPlainTextEdit(&window), 212, 80, 540, 188);
  controls.answer->setReadOnly(true);
  controls.answer->setLineWrapMode(QPlainTextEdit::NoWrap);
  controls.answer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LabelAt(window, 212, 64, "&Ergebnis:");
  LabelAt(window, 8, 276, "Toleranzfelder:");
  Placed(new QWidget(&window), 8, 292, 744, 200);
  Placed(new QPushButton("&Tabelle kopieren", &window), 8, 500, 140, 25);
  Placed(new QPushButton("&Zeichnungseintrag kopieren", &window), 156, 500, 180, 25);
  Placed(new QPushButton("&Schlie\u00DFen", &window), 672, 500, 80, 25);
  Placed(new QStatusBar(&window), 0, 533, 760, 19);
  return controls;
}
