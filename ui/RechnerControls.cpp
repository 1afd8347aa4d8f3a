// Passungsrechner's controls: creation order, parents, places at 96 pixels per inch, texts,
// accelerators, Tab order (the left column top to bottom, then the right one, then the
// buttons) and event wiring.

#include "ui/Placement.h"
#include "ui/Rechner.h"
#include "ui/ZonePicture.h"

void TRechnerForm::CreateControls() {
  Nennmass = Place<TLabeledEdit>(this, this, "Nennmass", 112, 8, 88, 21, 0);
  Nennmass->AccessibleName = "Nennma\xDF in mm";
  Nennmass->OnChange = [this](TObject* s) { InputChange(s); };
  NennmassLabel = PlaceLabelFor(this, Nennmass, "NennmassLabel", 8, 12, "&Nennma\xDF in mm:");

  Bohrungen = Place<TListBox>(this, this, "Bohrungen", 8, 56, 92, 240, 1);
  Bohrungen->AccessibleName = "Toleranzklasse der Bohrung";
  Bohrungen->OnClick = [this](TObject* s) { InputChange(s); };
  BohrungLabel = PlaceLabelFor(this, Bohrungen, "BohrungLabel", 8, 40, "&Bohrung:");

  Wellen = Place<TListBox>(this, this, "Wellen", 108, 56, 92, 240, 2);
  Wellen->AccessibleName = "Toleranzklasse der Welle";
  Wellen->OnClick = [this](TObject* s) { InputChange(s); };
  WelleLabel = PlaceLabelFor(this, Wellen, "WelleLabel", 108, 40, "&Welle:");

  Istmass = Place<TLabeledEdit>(this, this, "Istmass", 312, 8, 80, 21, 3);
  Istmass->AccessibleName = "Istma\xDF in mm";
  Istmass->OnChange = [this](TObject* s) { InputChange(s); };
  IstmassLabel = PlaceLabelFor(this, Istmass, "IstmassLabel", 212, 12, "&Istma\xDF in mm:");

  IstmassAnWelle = Place<TCheckBox>(this, this, "IstmassAnWelle", 400, 10, 200, 17, 4);
  IstmassAnWelle->SetCaption("gemessen an der We&lle");
  IstmassAnWelle->OnClick = [this](TObject* s) { InputChange(s); };

  TemperaturBohrung = Place<TLabeledEdit>(this, this, "TemperaturBohrung", 392, 36, 44, 21, 5);
  TemperaturBohrung->AccessibleName = "Temperatur der Bohrung in Grad Celsius";
  TemperaturBohrung->OnChange = [this](TObject* s) { InputChange(s); };
  TemperaturLabel = PlaceLabelFor(this, TemperaturBohrung, "TemperaturLabel", 212, 40,
                                  "Te&mperatur der Bohrung in \xB0"
                                  "C:");

  WerkstoffBohrung = Place<TComboBox>(this, this, "WerkstoffBohrung", 508, 36, 244, 21, 6);
  WerkstoffBohrung->AccessibleName = "Werkstoff der Bohrung";
  WerkstoffBohrung->OnChange = [this](TObject* s) { InputChange(s); };
  WerkstoffBohrungLabel =
      PlaceLabelFor(this, WerkstoffBohrung, "WerkstoffBohrungLabel", 444, 40, "Wer&kstoff:");

  TemperaturWelle = Place<TLabeledEdit>(this, this, "TemperaturWelle", 392, 64, 44, 21, 7);
  TemperaturWelle->AccessibleName = "Temperatur der Welle in Grad Celsius";
  TemperaturWelle->OnChange = [this](TObject* s) { InputChange(s); };
  TemperaturWelleLabel = PlaceLabelFor(this, TemperaturWelle, "TemperaturWelleLabel", 212, 68,
                                       "Temperatu&r der Welle in \xB0"
                                       "C:");

  WerkstoffWelle = Place<TComboBox>(this, this, "WerkstoffWelle", 508, 64, 244, 21, 8);
  WerkstoffWelle->AccessibleName = "Werkstoff der Welle";
  WerkstoffWelle->OnChange = [this](TObject* s) { InputChange(s); };
  WerkstoffWelleLabel =
      PlaceLabelFor(this, WerkstoffWelle, "WerkstoffWelleLabel", 444, 68, "Werksto&ff:");

  Ergebnis = Place<TMemo>(this, this, "Ergebnis", 212, 108, 540, 188, 9);
  Ergebnis->ReadOnly = true;
  Ergebnis->WordWrap = false;
  Ergebnis->VerticalScrollBar = true;
  Ergebnis->Utf8Lines = true;
  Ergebnis->AccessibleName = "Ergebnis";
  // Its fixed-pitch font comes with its first answer (ShowAnswer).
  ErgebnisLabel = PlaceLabelFor(this, Ergebnis, "ErgebnisLabel", 212, 92, "&Ergebnis:");

  ZonenLabel = Place<TLabel>(this, this, "ZonenLabel", 8, 304, 0, 0);
  ZonenLabel->SetCaption("Toleranzfelder:");
  Zonenbild = Place<TPaintBox>(this, this, "Zonenbild", 8, 320, 744, 200);
  Zonenbild->AccessibleName = "Bild der Toleranzfelder";
  Zonenbild->OnPaint = [this](TCanvas& canvas) { ZonenbildPaint(canvas); };
  Zonenbild->DescribePicture = [this] { return report_ ? DescribeZonePicture(*report_) : ""; };

  TabelleKopieren = Place<TButton>(this, this, "TabelleKopieren", 8, 528, 140, 25, 10);
  TabelleKopieren->SetCaption("&Tabelle kopieren");
  TabelleKopieren->OnClick = [this](TObject* s) { TabelleKopierenClick(s); };

  EintragKopieren = Place<TButton>(this, this, "EintragKopieren", 156, 528, 180, 25, 11);
  EintragKopieren->SetCaption("&Zeichnungseintrag kopieren");
  EintragKopieren->OnClick = [this](TObject* s) { EintragKopierenClick(s); };

  Suchen = Place<TButton>(this, this, "Suchen", 344, 528, 140, 25, 12);
  Suchen->SetCaption("Passung s&uchen ...");
  Suchen->OnClick = [this](TObject* s) { SuchenClick(s); };

  Schliessen = Place<TButton>(this, this, "Schliessen", 672, 528, 80, 25, 13);
  Schliessen->SetCaption(
      "&Schlie\xDF"
      "en");
  Schliessen->OnClick = [this](TObject* s) { SchliessenClick(s); };
  CancelButton = Schliessen;

  Status = Place<TStatusBar>(this, this, "Status", 0, 561, 760, 19);
}
