#pragma once
// Passungsrechner's search: the two questions that passungen-tabelle answers backwards. Which
// class has these deviations (--welche), and which fits give a clearance between two values
// (--spiel). The answers are passungen-tabelle's own, updated on every change; the chosen row
// goes back to the main window.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fitdata/LineBuffer.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TSucheForm : public TForm {
 public:
  explicit TSucheForm(TComponent* owner);

  TLabel* NennmassLabel;
  TLabeledEdit* Nennmass;
  TRadioButton* KlasseFrage;   // the class of given deviations
  TRadioButton* PassungFrage;  // the fits of a clearance window
  TLabel* ErsterLabel;
  TLabeledEdit* Erster;  // the upper deviation, or the smallest clearance
  TLabel* ZweiterLabel;
  TLabeledEdit* Zweiter;  // the lower deviation, or the largest clearance
  TLabel* WerteHinweis;
  TCheckBox* FreiePaarungen;
  TLabel* TrefferLabel;
  TListBox* Treffer;
  TLabel* EinzelheitenLabel;
  TMemo* Einzelheiten;
  TButton* Uebernehmen;
  TButton* Abbrechen;
  TStatusBar* Status;

  // What the chosen row sets in the main window: the size as typed here, and the classes.
  struct Choice {
    std::string size;
    std::optional<std::string> hole;
    std::optional<std::string> shaft;
    bool operator==(const Choice&) const = default;
  };

  // Shows the search modally for the data file's lines, starting at the size given; the row
  // that the user took, or none when the search was cancelled.
  std::optional<Choice> Ask(const LineBuffer& lines, const std::string& size);
  // The selected row, or none.
  std::optional<Choice> ChosenRow() const;
  // What passungen-tabelle prints for the question as it stands (UTF-8), or empty while it
  // gives no answer.
  const std::string& AnswerText() const { return answerText_; }

  void InputChange(TObject* Sender);
  void FrageClick(TObject* Sender);
  void TrefferClick(TObject* Sender);
  void UebernehmenClick(TObject* Sender);
  void AbbrechenClick(TObject* Sender);

 private:
  static constexpr int kDesignWidth = 880, kDesignHeight = 480;

  void CreateControls();
  void LayOut();
  bool AsksForClass() const { return KlasseFrage->Checked(); }
  void ShowQuestion();
  void ClearAnswer();
  void Answer();
  void AnswerWhichClass();
  void AnswerFits();
  void ShowRows(std::vector<std::string> rows);
  void ShowDetails();

  const LineBuffer* lines_ = nullptr;
  bool showingQuestion_ = false;  // the values of the other question are being put back
  // The two values typed for each question, so that changing the question loses nothing.
  std::array<std::pair<std::string, std::string>, 2> values_;
  std::vector<std::string> rowClasses_;  // the class or fit of each row
  std::vector<std::string> rowDetails_;  // for fits: each row's block of the answer (UTF-8)
  std::string heading_;                  // for a class: the answer's lines above the rows
  std::string answerText_;
};

extern TSucheForm* Suche;
