#pragma once
// Passungsrechner: any hole class with any shaft class of the data file's standard parts at
// a nominal size, answered on every keystroke with what passungen-tabelle answers for the
// same input, the zones drawn to scale, and the answer's texts to copy.

#include <optional>
#include <string>

#include "fitdata/LineBuffer.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "tabelle/FitReport.h"

class TRechnerForm : public TForm {
 public:
  explicit TRechnerForm(TComponent* owner);
  ~TRechnerForm() override;

  TLabel* NennmassLabel;
  TLabeledEdit* Nennmass;
  TLabel* BohrungLabel;
  TListBox* Bohrungen;
  TLabel* WelleLabel;
  TListBox* Wellen;
  TLabel* IstmassLabel;
  TLabeledEdit* Istmass;
  TCheckBox* IstmassAnWelle;
  TLabel* TemperaturLabel;
  TLabeledEdit* TemperaturBohrung;
  TLabel* WerkstoffBohrungLabel;
  TComboBox* WerkstoffBohrung;
  TLabel* TemperaturWelleLabel;
  TLabeledEdit* TemperaturWelle;
  TLabel* WerkstoffWelleLabel;
  TComboBox* WerkstoffWelle;
  TLabel* ErgebnisLabel;
  TMemo* Ergebnis;
  TLabel* ZonenLabel;
  TPaintBox* Zonenbild;
  TButton* TabelleKopieren;
  TButton* EintragKopieren;
  TButton* Suchen;
  TButton* Schliessen;
  TStatusBar* Status;
  LineBuffer buffer;  // the fit data file's lines; never shown

  // The class in the list's selected item, or none for the first item, "(keine)".
  static std::optional<std::string> ChosenClass(const TListBox& list);
  // The key of the material chosen in the box ("stahl"), as passungen-tabelle takes it.
  static std::string MaterialKey(const TComboBox& box);
  // "H7/g6", "H7" or "g6" for the chosen classes; none when neither list has one.
  std::optional<std::string> ChosenFit() const;
  // The answer to the inputs as they are, or none while they give none.
  const std::optional<FitReport>& Report() const { return report_; }
  // What passungen-tabelle prints for the inputs (UTF-8), or empty: the table (with the
  // temperature's lines), the drawing's entries (--notation) and the measured part (--pruefe).
  const std::string& TableAnswer() const { return tableAnswer_; }
  const std::string& NotationAnswer() const { return notationAnswer_; }
  const std::string& CheckAnswer() const { return checkAnswer_; }

  void FormCreate(TObject* Sender);
  void InputChange(TObject* Sender);
  void TabelleKopierenClick(TObject* Sender);
  void EintragKopierenClick(TObject* Sender);
  void SuchenClick(TObject* Sender);
  void SchliessenClick(TObject* Sender);
  void ZonenbildPaint(TCanvas& canvas);

 private:
  static constexpr int kDesignWidth = 760, kDesignHeight = 580;

  void CreateControls();
  void ShowAnswer();
  void ClearAnswer();
  void Answer();
  void Copy(const std::string& text, const std::string& what);
  void LayOut();
  void RestoreInputs();
  static std::optional<std::string> PartSetting(const std::string& key, const std::string& bothKey,
                                                bool shaft);
  void SelectClass(TListBox& list, const std::string& name);
  std::optional<std::string> TemperaturesArgument() const;
  std::string MaterialsArgument() const;
  void SaveInputs();

  bool restoring_ = false;
  std::optional<FitReport> report_;
  std::string tableAnswer_;
  std::string notationAnswer_;
  std::string checkAnswer_;
};

extern TRechnerForm* Rechner;
