// The About dialog's controls: creation order, parents, positions, sizes, texts and wiring.

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/CodePages.h"
#include "base/Cp1252Literal.h"
#include "ui/Maker.h"
#include "ui/Placement.h"
#include "ui/Unit2.h"

namespace {

// A label at its place; it sizes itself to its text in the face in use.
TLabel* PlaceLabel(TForm* form, TWinControl* parent, const char* name, int left, int top,
                   const std::string& caption, const TFont* ownFont = nullptr) {
  TLabel* label = Place<TLabel>(form, parent, name, left, top, 0, 0);
  if (ownFont) label->SetFont(*ownFont);
  label->SetCaption(caption);
  return label;
}

// The contact rows: a caption ("Tel. :") and its value beside it. The values stand in a
// column where the design put them; a face that draws a caption wider moves the whole column
// right, so that every value keeps at least the design's narrowest gap ("email:" and the
// address) from its caption.
struct ContactRow {
  int captionLeft;
  const char* caption;
  int valueLeft;
};
constexpr ContactRow kPhone{131, "Tel. :", 162};
constexpr ContactRow kFax{132, "Fax :", 162};
constexpr ContactRow kMail{132, "email:", 164};
constexpr ContactRow kWeb{133, "web:", 164};
constexpr int kNarrowestGap = 5;

// The notice in the dialog's memo, one paragraph a line.
constexpr std::string_view kNotice[] = {
    "Passungen zeigt für ein Nennmaß von 1 bis 500 mm die Grenzmaße von Bohrung und Welle nach "
    "DIN ISO 286-2."_cp1252,
    "Die Grenzabmaße stammen aus der Datei neben dem Programm, die seinen Namen mit der Endung "
    ".csv trägt. Sie wurde aus dem ISO-System der Grundtoleranzen und Grundabmaße berechnet und "
    "mit den Tabellen der Norm verglichen."_cp1252,
    "Das Programm wird ohne jede Gewährleistung angeboten. Prüfen Sie wichtige Maße vor der "
    "Fertigung an der Norm."_cp1252,
};

}  // namespace

void TForm2::CreateControls() {
  Panel1 = Place<TPanel>(this, this, "Panel1", 2, 2, 377, 143, 0);
  Panel1->RaisedBevel = true;

  Image1 = Place<TImage>(this, Panel1, "Image1", 7, 7, 111, 126);
  Image1->PictureResource = "about";
  Image1->PictureWidth = 113;
  Image1->PictureHeight = 127;
  Image1->OnClick = [this](TObject* s) { Image1Click(s); };
  Image1->AccessibleName = WebLink();  // a picture that opens the web link is named by it

  Label1 = PlaceLabel(this, Panel1, "Label1", 129, 20, "Version V1.0.1.0");
  Label2 = PlaceLabel(this, Panel1, "Label2", 129, 8, "Passungen nach DIN ISO 286-2 (1990-11)");

  Button1 = Place<TButton>(this, Panel1, "Button1", 304, 112, 65, 25, 0);
  Button1->SetCaption("Schließen"_cp1252);
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };

  Label11 = PlaceLabel(this, Panel1, "Label11", 129, 52, Utf8ToCp1252(PASSUNGEN_MAKER_POBOX));
  Label12 = PlaceLabel(this, Panel1, "Label12", 129, 65, Utf8ToCp1252(PASSUNGEN_MAKER_TOWN));
  Label13 = PlaceLabel(this, Panel1, "Label13", 129, 39, Utf8ToCp1252(PASSUNGEN_MAKER_NAME));
  Label3 =
      PlaceLabel(this, Panel1, "Label3", kPhone.valueLeft, 81, Utf8ToCp1252(PASSUNGEN_MAKER_PHONE));
  Label5 =
      PlaceLabel(this, Panel1, "Label5", kFax.valueLeft, 94, Utf8ToCp1252(PASSUNGEN_MAKER_FAX));
  Label4 = PlaceLabel(this, Panel1, "Label4", kMail.captionLeft, 109, kMail.caption);
  Label6 = PlaceLabel(this, Panel1, "Label6", kWeb.captionLeft, 121, kWeb.caption);

  TFont linkFont;
  linkFont.Color = clGradientActiveCaption;
  Label7 = PlaceLabel(this, Panel1, "Label7", kMail.valueLeft, 109,
                      Utf8ToCp1252(PASSUNGEN_MAKER_EMAIL), &linkFont);
  Label7->OnClick = [this](TObject* s) { Label7Click(s); };
  Label8 = PlaceLabel(this, Panel1, "Label8", kWeb.valueLeft, 120,
                      Utf8ToCp1252(PASSUNGEN_MAKER_WEB), &linkFont);
  Label8->OnClick = [this](TObject* s) { Label8Click(s); };

  Label9 = PlaceLabel(this, Panel1, "Label9", kPhone.captionLeft, 80, kPhone.caption);
  Label10 = PlaceLabel(this, Panel1, "Label10", kFax.captionLeft, 93, kFax.caption);

  StatusBar1 = Place<TStatusBar>(this, this, "StatusBar1", 0, 244, 381, 19);
  StatusBar1->SetSimpleText("Nach bestem (Ge)Wissen programmiert - aber ohne Haftung ;-)");
  StatusBar1->SizeGrip = false;

  Memo1 = Place<TMemo>(this, this, "Memo1", 3, 152, 373, 89, 2);
  Memo1->ReadOnly = true;
  Memo1->WordWrap = true;
  Memo1->VerticalScrollBar = true;
  Memo1->SetColor(clWindow);
  Memo1->AccessibleName = "Hinweis";
  Memo1->Lines().Assign({std::begin(kNotice), std::end(kNotice)});

  // The captions are measured when the dialog is first shown (or its layout read), not at
  // the program's start.
  ArrangeBeforeUse([this] { PlaceValueColumn(); });
}

void TForm2::PlaceValueColumn() {
  const std::pair<TLabel*, TLabel*> rows[] = {
      {Label9, Label3}, {Label10, Label5}, {Label4, Label7}, {Label6, Label8}};
  int shift = 0;
  for (const auto& [caption, value] : rows) {
    shift = std::max(shift, caption->Left() + caption->Width() + kNarrowestGap - value->Left());
  }
  for (const auto& [caption, value] : rows) {
    value->SetBounds(value->Left() + shift, value->Top(), value->Width(), value->Height());
  }
}
