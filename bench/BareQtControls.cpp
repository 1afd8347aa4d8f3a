#include "bench/BareQtControls.h"

#include <QCheckBox>
#include <QComboBox>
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

// A label, sized to its caption as the program's labels are; one that names a control shows
// its accelerator as the program's do.
void LabelAt(QWidget& window, int left, int top, const char* caption, QWidget* named = nullptr) {
  auto* label = new QLabel(QString::fromUtf8(caption), &window);
  if (named) label->setBuddy(named);
  label->move(left, top);
  label->adjustSize();
}

// A line edit with the empty caption label that the program's labelled edits bring along.
QLineEdit* EditAt(QWidget& window, int left, int top, int width) {
  new QLabel(&window);
  return Placed(new QLineEdit(&window), left, top, width, 21);
}

// A drop-down list with the materials' names, the first chosen, as the program fills its own.
QComboBox* DropDownAt(QWidget& window, int left, int top) {
  auto* box = Placed(new QComboBox(&window), left, top, 244, 21);
  box->addItems({"Stahl", "Nichtrostender Stahl (1.4301)", "Grauguss (EN-GJL-250)",
                 "Aluminiumlegierung", "Messing (CuZn39Pb3)", "Zinnbronze (CuSn8)",
                 "Titan (Grade 2, 3.7035)"});
  return box;
}

}  // namespace

BarePassungenControls AddPassungenControls(QWidget& window) {
  BarePassungenControls controls{};
  auto* system = Placed(new QGroupBox(" System ", &window), 330, 122, 119, 84);
  controls.systems[0] = Placed(new QRadioButton("Einheitsbohrung", system), 8, 16, 97, 17);
  controls.systems[0]->setChecked(true);
  controls.systems[1] = Placed(new QRadioButton("Einheitswelle", system), 8, 37, 89, 18);
  controls.systems[2] = Placed(new QRadioButton("Normteile", system), 8, 61, 65, 16);
  auto* range = Placed(new QGroupBox(" Nennma\u00DFbereich \u00FCber ... bis ... mm ", &window), 8,
                       164, 201, 41);
  controls.sizeRange = Placed(new QLabel(range), 16, 16, 3, 13);
  auto* table =
      Placed(new QGroupBox(" Tabelle nach ISO 286-2 ( 1990-11 ) ", &window), 2, 6, 527, 115);
  controls.table = Placed(new QPlainTextEdit(table), 8, 16, 513, 89);
  controls.table->setReadOnly(true);
  Placed(new QPushButton("Beenden", &window), 455, 182, 74, 24);
  auto* classes = Placed(new QGroupBox(" Bohrung / Welle ", &window), 215, 122, 111, 84);
  controls.classes = Placed(new QListWidget(classes), 6, 16, 97, 61);
  controls.status = Placed(new QStatusBar(&window), 0, 207, 531, 19);
  controls.status->setSizeGripEnabled(false);
  Placed(new QPushButton("Info", &window), 456, 155, 73, 23);
  Placed(new QLabel("Nennma\u00DF", &window), 8, 120, 46, 13);
  controls.size = Placed(new QLineEdit(&window), 8, 136, 201, 21);
  return controls;
}

BareRechnerControls AddRechnerControls(QWidget& window) {
  BareRechnerControls controls{};
  controls.size = EditAt(window, 112, 8, 88);
  LabelAt(window, 8, 12, "&Nennma\u00DF in mm:", controls.size);
  auto* holes = Placed(new QListWidget(&window), 8, 56, 92, 240);
  LabelAt(window, 8, 40, "&Bohrung:", holes);
  auto* shafts = Placed(new QListWidget(&window), 108, 56, 92, 240);
  LabelAt(window, 108, 40, "&Welle:", shafts);
  auto* measured = EditAt(window, 312, 8, 80);
  LabelAt(window, 212, 12, "&Istma\u00DF in mm:", measured);
  Placed(new QCheckBox("gemessen an der We&lle", &window), 400, 10, 200, 17);
  auto* holeTemperature = EditAt(window, 392, 36, 44);
  LabelAt(window, 212, 40, "Te&mperatur der Bohrung in \u00B0C:", holeTemperature);
  auto* holeMaterial = DropDownAt(window, 508, 36);
  LabelAt(window, 444, 40, "Wer&kstoff:", holeMaterial);
  auto* shaftTemperature = EditAt(window, 392, 64, 44);
  LabelAt(window, 212, 68, "Temperatu&r der Welle in \u00B0C:", shaftTemperature);
  auto* shaftMaterial = DropDownAt(window, 508, 64);
  LabelAt(window, 444, 68, "Werksto&ff:", shaftMaterial);
  controls.answer = Placed(new QPlainTextEdit(&window), 212, 108, 540, 188);
  controls.answer->setReadOnly(true);
  controls.answer->setLineWrapMode(QPlainTextEdit::NoWrap);
  controls.answer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LabelAt(window, 212, 92, "&Ergebnis:", controls.answer);
  LabelAt(window, 8, 304, "Toleranzfelder:");
  Placed(new QWidget(&window), 8, 320, 744, 200);
  Placed(new QPushButton("&Tabelle kopieren", &window), 8, 528, 140, 25);
  Placed(new QPushButton("&Zeichnungseintrag kopieren", &window), 156, 528, 180, 25);
  Placed(new QPushButton("Passung s&uchen ...", &window), 344, 528, 140, 25);
  Placed(new QPushButton("&Schlie\u00DFen", &window), 672, 528, 80, 25);
  Placed(new QStatusBar(&window), 0, 561, 760, 19);
  return controls;
}
