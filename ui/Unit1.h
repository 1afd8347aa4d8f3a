#pragma once
// The main window: the fit system, the nominal size, the tolerance class and the fit table.

#include "fitdata/Catalogue.h"
#include "fitdata/FitSystem.h"
#include "fitdata/LineBuffer.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* owner);
  ~TForm1() override;

  TGroupBox* System;
  TRadioButton* Einheitsbohrung;
  TRadioButton* Einheitswelle;
  TRadioButton* Normteil;
  TGroupBox* GroupBox2;
  TListBox* Nennmassbereiche;  // hidden: the size range list and the chosen size range
  TGroupBox* GroupBox1;
  TListBox* Toleranzklassen;
  TGroupBox* GroupBox3;
  TButton* Beenden;
  TStatusBar* StatusBar1;
  TMemo* Ausgabe;
  TButton* Button1;
  TLabeledEdit* Eingabe;
  TLabel* Label1;
  // The fit data file's lines, never shown; replaced only by FormCreate at the start, while the
  // lists hold their first items.
  LineBuffer buffer;
  SystemCatalogues catalogues;  // each fit system's lists, built from buffer once; the class
                                // names view buffer

  void TabellenwechselClick(TObject* Sender);
  void BeendenClick(TObject* Sender);
  void FormCreate(TObject* Sender);
  void ToleranzklassenClick(TObject* Sender);
  void Button1Click(TObject* Sender);
  void EingabeEnter(TObject* Sender);

 private:
  void CreateControls();
  FitSystem CheckedFitSystem() const;
};

extern TForm1* Form1;
