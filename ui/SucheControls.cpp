// The search's controls: creation order, places at 96 pixels per inch, texts, accelerators,
// Tab order (top to bottom, left to right) and event wiring. The labels of the two values are
// set by the question (Suche.cpp).

#include "ui/Placement.h"
#include "ui/Suche.h"

void TSucheForm::CreateControls() {
  const auto change = [this](TObject* s) { InputChange(s); };

  Nennmass = Place<TLabeledEdit>(this, this, "Nennmass", 128, 8, 80, 21, 0);
  Nennmass->AccessibleName = "Nennma\xDF in mm";
  Nennmass->OnChange = change;
  NennmassLabel = PlaceLabelFor(this, Nennmass, "NennmassLabel", 8, 12, "&Nennma\xDF in mm:");

  KlasseFrage = Place<TRadioButton>(this, this, "KlasseFrage", 8, 40, 200, 17, 1);
  KlasseFrage->SetCaption(
      "&Klasse zu Abma\xDF"
      "en");
  KlasseFrage->OnClick = [this](TObject* s) { FrageClick(s); };
  PassungFrage = Place<TRadioButton>(this, this, "PassungFrage", 216, 40, 240, 17, 2);
  PassungFrage->SetCaption("&Passungen zu Spielen");
  PassungFrage->OnClick = [this](TObject* s) { FrageClick(s); };

  Erster = Place<TLabeledEdit>(this, this, "Erster", 128, 68, 80, 21, 3);
  Erster->OnChange = change;
  ErsterLabel = PlaceLabelFor(this, Erster, "ErsterLabel", 8, 72);
  Zweiter = Place<TLabeledEdit>(this, this, "Zweiter", 336, 68, 80, 21, 4);
  Zweiter->OnChange = change;
  ZweiterLabel = PlaceLabelFor(this, Zweiter, "ZweiterLabel", 216, 72);
  WerteHinweis = Place<TLabel>(this, this, "WerteHinweis", 428, 72, 0, 0);

  FreiePaarungen = Place<TCheckBox>(this, this, "FreiePaarungen", 8, 98, 440, 17, 5);
  FreiePaarungen->SetCaption("jede Bohrung mit jeder &Welle, nicht nur H und h");
  FreiePaarungen->OnClick = change;

  Treffer = Place<TListBox>(this, this, "Treffer", 8, 144, 864, 118, 6);
  Treffer->AccessibleName = "Treffer";
  Treffer->OnClick = [this](TObject* s) { TrefferClick(s); };
  TrefferLabel = PlaceLabelFor(this, Treffer, "TrefferLabel", 8, 126, "&Treffer:");

  Einzelheiten = Place<TMemo>(this, this, "Einzelheiten", 8, 288, 864, 132, 7);
  Einzelheiten->ReadOnly = true;
  Einzelheiten->WordWrap = false;
  Einzelheiten->VerticalScrollBar = true;
  Einzelheiten->Utf8Lines = true;
  Einzelheiten->AccessibleName = "Einzelheiten";
  Einzelheiten->SetFont(TFont{.Name = "Courier New", .PixelHeight = 13, .PointSize = 10});
  EinzelheitenLabel =
      PlaceLabelFor(this, Einzelheiten, "EinzelheitenLabel", 8, 270, "&Einzelheiten:");

  Uebernehmen = Place<TButton>(this, this, "Uebernehmen", 680, 428, 100, 25, 8);
  Uebernehmen->SetCaption(
      "\xDC&"
      "bernehmen");
  Uebernehmen->OnClick = [this](TObject* s) { UebernehmenClick(s); };
  DefaultButton = Uebernehmen;

  Abbrechen = Place<TButton>(this, this, "Abbrechen", 788, 428, 84, 25, 9);
  Abbrechen->SetCaption("Abbre&chen");
  Abbrechen->OnClick = [this](TObject* s) { AbbrechenClick(s); };
  CancelButton = Abbrechen;

  Status = Place<TStatusBar>(this, this, "Status", 0, 461, kDesignWidth, 19);
  ActiveControl = Erster;
}
