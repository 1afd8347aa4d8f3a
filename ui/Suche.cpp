#include "ui/Suche.h"

#include <algorithm>

#include "base/CodePages.h"
#include "lookup/ClassName.h"
#include "tabelle/FitSearchAnswer.h"
#include "tabelle/ListOutput.h"
#include "tabelle/TextColumns.h"
#include "tabelle/WhichClass.h"
#include "ui/TextLines.h"

TSucheForm* Suche = nullptr;

namespace {

// Wide enough for the longest class of a pair ("ZC11/h11") and a space.
constexpr size_t kFitColumn = 10;

}  // namespace

TSucheForm::TSucheForm(TComponent* owner) : TForm(owner, "Suche") {
  SetCaption("Passung suchen");
  SetBounds(160, 160, kDesignWidth, kDesignHeight);
  Resizable = true;
  MinimizeBox = false;
  SetColor(clBtnFace);
  SetFont(TFont{});
  CreateControls();
  OnResize = [this](TObject*) { LayOut(); };
  KlasseFrage->SetChecked(true);
  ShowQuestion();
}

std::optional<TSucheForm::Choice> TSucheForm::Ask(const LineBuffer& lines,
                                                  const std::string& size) {
  lines_ = &lines;
  Nennmass->SetText(size);
  Nennmass->SetSelStart(static_cast<int>(size.size()));
  InputChange(this);
  if (ShowModal() != mrOk) return std::nullopt;
  return ChosenRow();
}

std::optional<TSucheForm::Choice> TSucheForm::ChosenRow() const {
  const int row = Treffer->ItemIndex();
  if (row < 0 || row >= static_cast<int>(rowClasses_.size())) return std::nullopt;
  const std::string& found = rowClasses_[static_cast<size_t>(row)];
  Choice choice{Nennmass->Text(), std::nullopt, std::nullopt};
  if (const size_t slash = found.find('/'); slash != std::string::npos) {
    choice.hole = found.substr(0, slash);
    choice.shaft = found.substr(slash + 1);
  } else if (IsHoleClass(found)) {
    choice.hole = found;
  } else {
    choice.shaft = found;
  }
  return choice;
}

// The rows and the details share the room that the dialog grows by; the question and its
// values keep theirs, the buttons keep to the lower right corner.
void TSucheForm::LayOut() {
  const int width = std::max(Width(), kDesignWidth);
  const int grownX = width - kDesignWidth;
  const int grownY = std::max(Height(), kDesignHeight) - kDesignHeight;
  const int rowsGrowth = grownY / 2;
  Treffer->SetBounds(8, 144, 864 + grownX, 118 + rowsGrowth);
  EinzelheitenLabel->SetBounds(8, 270 + rowsGrowth, EinzelheitenLabel->Width(),
                               EinzelheitenLabel->Height());
  Einzelheiten->SetBounds(8, 288 + rowsGrowth, 864 + grownX, 132 + grownY - rowsGrowth);
  Uebernehmen->SetBounds(680 + grownX, 428 + grownY, 100, 25);
  Abbrechen->SetBounds(788 + grownX, 428 + grownY, 84, 25);
  Status->SetBounds(0, 461 + grownY, width, 19);
}

// The labels, hints and names of the two values follow the question; each question keeps the
// values typed for it.
void TSucheForm::ShowQuestion() {
  const bool forClass = AsksForClass();
  if (forClass) {
    ErsterLabel->SetCaption("&Oberes Abma\xDF:");
    ZweiterLabel->SetCaption("&Unteres Abma\xDF:");
    WerteHinweis->SetCaption(
        "in \xB5m (+21, -13) oder als Grenzma\xDF"
        "e in mm (25,021 25,000)");
    Erster->ChangeAccessibleName("Oberes Abma\xDF in \xB5m oder Grenzma\xDF in mm");
    Zweiter->ChangeAccessibleName("Unteres Abma\xDF in \xB5m oder Grenzma\xDF in mm");
  } else {
    ErsterLabel->SetCaption("K&leinstes Spiel:");
    ZweiterLabel->SetCaption("&Gr\xF6\xDFtes Spiel:");
    WerteHinweis->SetCaption(
        "in \xB5m, ein \xDC"
        "berma\xDF negativ (-20)");
    Erster->ChangeAccessibleName("Kleinstes Spiel in \xB5m");
    Zweiter->ChangeAccessibleName("Gr\xF6\xDFtes Spiel in \xB5m");
  }
  FreiePaarungen->SetEnabled(!forClass);
  const auto [first, second] = values_[forClass ? 0 : 1];
  showingQuestion_ = true;
  Erster->SetText(first);
  Zweiter->SetText(second);
  showingQuestion_ = false;
}

void TSucheForm::FrageClick(TObject* Sender) {
  ShowQuestion();
  InputChange(Sender);
}

// Every change answers anew. What is missing is asked for; a refused input shows the
// companion's reason in the status bar, and its text stays as typed.
void TSucheForm::InputChange(TObject*) {
  if (showingQuestion_) return;
  values_[AsksForClass() ? 0 : 1] = {Erster->Text(), Zweiter->Text()};
  ClearAnswer();
  try {
    Answer();
  } catch (const Exception& refused) {
    ClearAnswer();  // a refusal may come after part of the answer was made
    Status->SetSimpleText(Utf16ToCp1252(ToUtf16(refused.Message)));
  }
  if (answerText_.empty()) ShowRows({});
}

void TSucheForm::ClearAnswer() {
  rowClasses_.clear();
  rowDetails_.clear();
  heading_.clear();
  answerText_.clear();
}

void TSucheForm::Answer() {
  if (!lines_) return;
  if (Nennmass->Text().empty()) {
    Status->SetSimpleText("Bitte ein Nennma\xDF eingeben.");
    return;
  }
  if (Erster->Text().empty() || Zweiter->Text().empty()) {
    Status->SetSimpleText(AsksForClass()
                              ? "Bitte das obere und das untere Abma\xDF eingeben."
                              : "Bitte das kleinste und das gr\xF6\xDFte Spiel eingeben.");
    return;
  }
  if (AsksForClass()) {
    AnswerWhichClass();
  } else {
    AnswerFits();
  }
  Status->SetSimpleText("");
}

// --welche: the rows are the answer's lines of the classes, the details its heading.
void TSucheForm::AnswerWhichClass() {
  const WhichClassAnswer answer =
      FindWhichClass(*lines_, Nennmass->Text(), Erster->Text(), Zweiter->Text());
  heading_ = Cp1252ToUtf8(answer.heading);
  answerText_ = Cp1252ToUtf8(WhichClassAnswerText(answer));
  rowClasses_ = answer.classes;
  ShowRows(answer.lines);
}

// --spiel as text: each row is a fit with its kind and clearances, its details the fit's
// block of the answer.
void TSucheForm::AnswerFits() {
  const ClearanceWindow window = ReadClearanceWindow(Erster->Text(), Zweiter->Text());
  const Pairing pairing = FreiePaarungen->Checked() ? Pairing::Free : Pairing::Basis;
  const std::vector<FitReport> reports =
      FitSearchReports(*lines_, Nennmass->Text(), window, pairing);
  std::vector<std::string> rows;
  for (size_t i = 0; i < reports.size(); ++i) {
    const FitReport& report = reports[i];
    answerText_ += ListEntry(report, ListFormat::Text, i == 0);
    rowDetails_.push_back(ListEntry(report, ListFormat::Text, true));
    rowClasses_.push_back(report.className);
    rows.push_back(PadRight(report.className, kFitColumn) +
                   (report.clearances ? KindAndClearancesText(*report.clearances) : ""));
  }
  ShowRows(std::move(rows));
}

void TSucheForm::ShowRows(std::vector<std::string> rows) {
  Treffer->Items().Assign(std::move(rows));
  Treffer->SetItemIndex(0);
  ShowDetails();
}

void TSucheForm::ShowDetails() {
  const int row = Treffer->ItemIndex();
  const bool chosen = row >= 0 && row < static_cast<int>(rowClasses_.size());
  std::string details = heading_;
  if (chosen && !rowDetails_.empty()) details = rowDetails_[static_cast<size_t>(row)];
  Einzelheiten->Lines().Assign(LinesOf(details));
  Uebernehmen->SetEnabled(chosen);
}

void TSucheForm::TrefferClick(TObject*) {
  ShowDetails();
}

void TSucheForm::UebernehmenClick(TObject*) {
  if (ChosenRow()) ModalResult = mrOk;
}

void TSucheForm::AbbrechenClick(TObject*) {
  Close();
}
