// Passungsrechner's controls: creation order, parents, places at 96 pixels per inch, texts,
// accelerators, Tab order (the left column top to bottom, then the right one, then the
// buttons) and event wiring.

#include "ui/Placement.h"
#include "ui/Rechner.h"
#include "ui/ZonePicture.h"

namespace {

// A label that names its control: Alt and its "&" letter focus the control.
TLabel* LabelFor(TForm* form, TControl* control, const char* name, int left, int top,
                 const char* caption) {
  auto* label = Place<TLabel>(form, form, name, left, top, 0, 0);
  label->SetCaption(caption);
  label->FocusControl = control;
  return label;
}

}  // namespace

void TRechnerForm::CreateControls() {
  Nennmass = Place<TLabeledEdit>(this, this, "Nennmass", 104, 8, 96, 21, 0);
  Nennmass->AccessibleName = "Nennma\xDF in mm";
  Nennmass->OnChange = [this](TObject* s) { InputChange(s); };
  NennmassLabel = LabelFor(this, Nennmass, "NennmassLabel", 8, 12, "&Nennma\xDF in mm:");

  Bohrungen = Place<TListBox>(this, this, "Bohrungen", 8, 56, 92, 212, 1);
  Bohrungen->AccessibleName = "Toleranzklasse der Bohrung";
  Bohrungen->OnClick = [this](TObject* s) { InputChange(s); };
  BohrungLabel = LabelFor(this, Bohrungen, "BohrungLabel", 8, 40, "&Bohrung:");

  Wellen = Place<TListBox>(this, this, "Wellen", 108, 56, 92, 212, 2);
  Wellen->AccessibleName = "Toleranzklasse der Welle";
  Wellen->OnClick = [this](TObject* s) { InputChange(s); };
  WelleLabel = LabelFor(this, Wellen, "WelleLabel", 108, 40, "&Welle:");

  Istmass = Place<TLabeledEdit>(this, this, "Istmass", 312, 8, 80, 21, 3);
  Istmass->AccessibleName = "Istma\xDF in mm";
  Istmass->OnChange = [this](TObject* s) { InputChange(s); };
  IstmassLabel = LabelFor(this, Istmass, "IstmassLabel", 212, 12, "&Istma\xDF in mm:");

  IstmassAnWelle = Place<TCheckBox>(this, this, "IstmassAnWelle", 400, 10, 200, 17, 4);
  IstmassAnWelle->SetCaption("gemessen an der We&lle");
  IstmassAnWelle->OnClick = [this](TObject* s) { InputChange(s); };

  Temperatur = Place<TLabeledEdit>(this, this, "Temperatur", 312, 36, 80, 21, 5);
  Temperatur->AccessibleName = "Temperatur in Grad Celsius, Bohrung/Welle";
  Temperatur->OnChange = [this](TObject* s) { InputChange(s); };
  TemperaturLabel = LabelFor(this, Temperatur, "TemperaturLabel", 212, 40,
                             "Te&mperatur in \xB0"
                             "C:");

  Werkstoffe = Place<TLabeledEdit>(this, this, "Werkstoffe", 476, 36, 140, 21, 6);
  Werkstoffe->AccessibleName = "Werkstoffe Bohrung/Welle";
  Werkstoffe->OnChange = [this](TObject* s) { InputChange(s); };
  WerkstoffeLabel = LabelFor(this, Werkstoffe, "WerkstoffeLabel", 400, 40, "Wer&kstoffe:");

  Ergebnis = Place<TMemo>(this, this, "Ergebnis", 212, 80, 540, 188, 7);
  Ergebnis->ReadOnly = true;
  Ergebnis->WordWrap = false;
  Ergebnis->VerticalScrollBar = true;
  Ergebnis->Utf8Lines = true;
  Ergebnis->AccessibleName = "Ergebnis";
  Ergebnis->SetFont(TFont{.Name = "Courier New", .PixelHeight = 13, .PointSize = 10});
  ErgebnisLabel = LabelFor(this, Ergebnis, "ErgebnisLabel", 212, 64, "&Ergebnis:");

  ZonenLabel = Place<TLabel>(this, this, "ZonenLabel", 8, 276, 0, 0);
  ZonenLabel->SetCaption("Toleranzfelder:");
  Zonenbild = Place<TPaintBox>(this, this, "Zonenbild", 8, 292, 744, 200);
  Zonenbild->AccessibleName = "Bild der Toleranzfelder";
  Zonenbild->OnPaint = [this](TCanvas& canvas) { ZonenbildPaint(canvas); };
  Zonenbild->DescribePicture = [this] { return report_ ? DescribeZonePicture(*report_) : ""; };

  TabelleKopieren = Place<TButton>(this, this, "TabelleKopieren", 8, 500, 140, 25, 8);
  TabelleKopieren->SetCaption("&Tabelle kopieren");
  TabelleKopieren->OnClick = [this](TObject* s) { TabelleKopierenClick(s); };

  EintragKopieren = Place<TButton>(this, this, "EintragKopieren", 156, 500, 180, 25, 9);
  EintragKopieren->SetCaption("&Zeichnungseintrag kopieren");
  EintragKopieren->OnClick = [this](TObject* s) { EintragKopierenClick(s); };

  Suchen = Place<TButton>(this, this, "Suchen", 344, 500, 140, 25, 10);
  Suchen->SetCaption("Passung s&uchen ...");
  Suchen->OnClick = [this](TObject* s) { SuchenClick(s); };

  Schliessen = Place<TButton>(this, this, "Schliessen", 672, 500, 80, 25, 11);
  Schliessen->SetCaption(
      "&Schlie\xDF"
      "en");
  Schliessen->OnClick = [this](TObject* s) { SchliessenClick(s); };
  CancelButton = Schliessen;

  Status = Place<TStatusBar>(this, this, "Status", 0, 533, 760, 19);
}
