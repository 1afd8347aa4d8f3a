#include "ui/Rechner.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/CodePages.h"
#include "fitcalc/Materials.h"
#include "fitdata/Catalogue.h"
#include "lookup/ClassName.h"
#include "platform/FileReading.h"
#include "tabelle/PartCheckAnswer.h"
#include "tabelle/SeatText.h"
#include "tabelle/TableOutput.h"
#include "tabelle/TemperatureAnswer.h"
#include "ui/ProgramDataFile.h"
#include "ui/Suche.h"
#include "ui/TextLines.h"
#include "ui/ZonePicture.h"

TRechnerForm* Rechner = nullptr;

namespace {

constexpr const char* kNoClass = "(keine)";
constexpr const char* kSizeSetting = "Nennmass";
constexpr const char* kHoleSetting = "Bohrung";
constexpr const char* kShaftSetting = "Welle";
constexpr const char* kMeasuredSetting = "Istmass";
constexpr const char* kHoleTemperatureSetting = "TemperaturBohrung";
constexpr const char* kShaftTemperatureSetting = "TemperaturWelle";
constexpr const char* kHoleMaterialSetting = "WerkstoffBohrung";
constexpr const char* kShaftMaterialSetting = "WerkstoffWelle";
// The settings of the versions that took both parts in one text, "80/20" and "aluminium/stahl":
// read when the settings of each part are missing.
constexpr const char* kBothTemperaturesSetting = "Temperatur";
constexpr const char* kBothMaterialsSetting = "Werkstoffe";

// The answer's table lines up in a fixed-pitch face only.
const TFont kAnswerFont{.Name = "Courier New", .PixelHeight = 13, .PointSize = 10};

// The list's items: "(keine)" first, then the classes in the data file's order, as views of
// the data file's lines, which the form keeps for as long as the list holds them.
void FillClassList(TListBox& list, const std::vector<std::string_view>& classes, bool holes) {
  auto items = std::make_shared<std::vector<std::string_view>>();
  items->reserve(classes.size() + 1);
  items->push_back(kNoClass);
  for (const std::string_view name : classes) {
    if (IsHoleClass(name) == holes) items->push_back(name);
  }
  list.Items().Share(std::move(items));
  list.SetItemIndex(0);
}

// The materials that passungen-tabelle knows, by their names; steel, its default, first. One
// list of views of the table's names, which lives as long as the program, for both boxes.
void FillMaterialList(TComboBox& box) {
  static const TStrings::SharedViews names = [] {
    std::vector<std::string_view> views;
    for (const Material& material : Materials()) views.push_back(material.name);
    return std::make_shared<const std::vector<std::string_view>>(std::move(views));
  }();
  box.Items().Share(names);
  box.SetItemIndex(0);
}

// The item of the material with that key (upper or lower case alike); none for a key that
// names no material of the table.
std::optional<int> MaterialIndex(const std::string& key) {
  const std::optional<Material> named = MaterialNamed(key);
  if (!named) return std::nullopt;
  const auto& all = Materials();
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].key == named->key) return static_cast<int>(i);
  }
  return std::nullopt;
}

// A setting of both parts in one text: the part before the slash is the hole's, the part after
// it the shaft's; a text without a slash is both.
std::string PartOfBoth(const std::string& both, bool shaft) {
  const size_t slash = both.find('/');
  if (slash == std::string::npos) return both;
  return shaft ? both.substr(slash + 1) : both.substr(0, slash);
}

}  // namespace

TRechnerForm::TRechnerForm(TComponent* owner) : TForm(owner, "Rechner") {
  SetCaption("Passungsrechner");
  SetBounds(120, 120, kDesignWidth, kDesignHeight);
  Resizable = true;
  MaximizeBox = true;
  SetColor(clBtnFace);
  SetFont(TFont{});
  CreateControls();
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

// The class lists view the buffer, which goes before the controls do: the lists let go of it
// first.
TRechnerForm::~TRechnerForm() {
  Bohrungen->Items().Clear();
  Wellen->Items().Clear();
}

// The classes come from the standard parts: every hole class and every shaft class that the
// data file holds singly. A data file that cannot be read leaves the lists empty and says so.
void TRechnerForm::FormCreate(TObject* Sender) {
  OnResize = [this](TObject*) { LayOut(); };
  buffer = LineBuffer(ReadWholeFile(DataFileOfProgram(), kMaxDataFileBytes));
  const std::vector<std::string_view> classes = ClassNameViews(buffer, FitSystem::StandardParts);
  FillClassList(*Bohrungen, classes, true);
  FillClassList(*Wellen, classes, false);
  FillMaterialList(*WerkstoffBohrung);
  FillMaterialList(*WerkstoffWelle);
  RestoreInputs();
  restoring_ = true;  // the inputs are the settings' own: nothing to write back
  InputChange(Sender);
  restoring_ = false;
}

// The inputs of the last run, as far as they still fit: a class that the data file no longer
// holds leaves its list at "(keine)", a material that the table does not know its box at steel.
void TRechnerForm::RestoreInputs() {
  restoring_ = true;
  for (auto [edit, key] : {std::pair{Nennmass, kSizeSetting}, std::pair{Istmass, kMeasuredSetting},
                           std::pair{TemperaturBohrung, kHoleTemperatureSetting},
                           std::pair{TemperaturWelle, kShaftTemperatureSetting}}) {
    if (const auto text = PartSetting(key, kBothTemperaturesSetting, edit == TemperaturWelle)) {
      edit->SetText(*text);
      edit->SetSelStart(static_cast<int>(text->size()));
    }
  }
  for (auto [box, key] : {std::pair{WerkstoffBohrung, kHoleMaterialSetting},
                          std::pair{WerkstoffWelle, kShaftMaterialSetting}}) {
    const auto material = PartSetting(key, kBothMaterialsSetting, box == WerkstoffWelle);
    box->SetItemIndex(MaterialIndex(material.value_or("")).value_or(0));
  }
  Backend& backend = Application->GetBackend();
  for (auto [list, key] : {std::pair{Bohrungen, kHoleSetting}, std::pair{Wellen, kShaftSetting}}) {
    if (const auto name = backend.ReadSetting(key)) SelectClass(*list, *name);
  }
  restoring_ = false;
}

// A part's setting, or that part of the older setting of both parts.
std::optional<std::string> TRechnerForm::PartSetting(const std::string& key,
                                                     const std::string& bothKey, bool shaft) {
  Backend& backend = Application->GetBackend();
  if (auto own = backend.ReadSetting(key)) return own;
  if (const auto both = backend.ReadSetting(bothKey)) return PartOfBoth(*both, shaft);
  return std::nullopt;
}

// The list's item of that class; a class that the list does not hold changes nothing.
void TRechnerForm::SelectClass(TListBox& list, const std::string& name) {
  for (int i = 1; i < list.Items().Count(); ++i) {
    if (list.Items()[i] == name) return list.SetItemIndex(i);
  }
}

void TRechnerForm::SaveInputs() {
  Backend& backend = Application->GetBackend();
  backend.WriteSetting(kSizeSetting, Nennmass->Text());
  backend.WriteSetting(kMeasuredSetting, Istmass->Text());
  backend.WriteSetting(kHoleTemperatureSetting, TemperaturBohrung->Text());
  backend.WriteSetting(kShaftTemperatureSetting, TemperaturWelle->Text());
  backend.WriteSetting(kHoleMaterialSetting, MaterialKey(*WerkstoffBohrung));
  backend.WriteSetting(kShaftMaterialSetting, MaterialKey(*WerkstoffWelle));
  backend.WriteSetting(kHoleSetting, ChosenClass(*Bohrungen).value_or(""));
  backend.WriteSetting(kShaftSetting, ChosenClass(*Wellen).value_or(""));
}

// The answer and the picture take the room that the window grows by; the inputs keep theirs.
void TRechnerForm::LayOut() {
  const int width = std::max(Width(), kDesignWidth);
  const int height = std::max(Height(), kDesignHeight);
  const int grownX = width - kDesignWidth;
  const int grownY = height - kDesignHeight;
  const int answerGrowth = grownY / 3;
  Ergebnis->SetBounds(212, 108, 540 + grownX, 188 + answerGrowth);
  Bohrungen->SetBounds(8, 56, 92, 240 + answerGrowth);
  Wellen->SetBounds(108, 56, 92, 240 + answerGrowth);
  ZonenLabel->SetBounds(8, 304 + answerGrowth, ZonenLabel->Width(), ZonenLabel->Height());
  Zonenbild->SetBounds(8, 320 + answerGrowth, 744 + grownX, 200 + grownY - answerGrowth);
  TabelleKopieren->SetBounds(8, 528 + grownY, 140, 25);
  EintragKopieren->SetBounds(156, 528 + grownY, 180, 25);
  Suchen->SetBounds(344, 528 + grownY, 140, 25);
  Schliessen->SetBounds(672 + grownX, 528 + grownY, 80, 25);
  Status->SetBounds(0, 561 + grownY, width, 19);
}

std::optional<std::string> TRechnerForm::ChosenClass(const TListBox& list) {
  if (list.ItemIndex() <= 0) return std::nullopt;
  return std::string(list.Items()[list.ItemIndex()]);
}

std::string TRechnerForm::MaterialKey(const TComboBox& box) {
  const auto& all = Materials();
  const int index = box.ItemIndex();
  return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)].key
                                                            : all.front().key;
}

// --temperatur as passungen-tabelle takes it: one temperature for both parts, or the hole's and
// the shaft's ("80/20"). A part without one is at the other part's temperature.
std::optional<std::string> TRechnerForm::TemperaturesArgument() const {
  const std::string& hole = TemperaturBohrung->Text();
  const std::string& shaft = TemperaturWelle->Text();
  if (hole.empty() && shaft.empty()) return std::nullopt;
  if (hole.empty() || shaft.empty() || hole == shaft) return hole.empty() ? shaft : hole;
  return hole + "/" + shaft;
}

// --werkstoffe: the hole's material and the shaft's, by their keys ("aluminium/stahl").
std::string TRechnerForm::MaterialsArgument() const {
  return MaterialKey(*WerkstoffBohrung) + "/" + MaterialKey(*WerkstoffWelle);
}

std::optional<std::string> TRechnerForm::ChosenFit() const {
  const std::optional<std::string> hole = ChosenClass(*Bohrungen);
  const std::optional<std::string> shaft = ChosenClass(*Wellen);
  if (hole && shaft) return *hole + "/" + *shaft;
  return hole ? hole : shaft;
}

// Every change of an input answers anew. What cannot be answered yet (no size, no class) says
// what is missing; a refused input shows its reason in the status bar and clears the answer.
void TRechnerForm::InputChange(TObject*) {
  ClearAnswer();
  try {
    Answer();
  } catch (const Exception& refused) {
    ClearAnswer();  // a refusal may come after part of the answer was made
    Status->SetSimpleText(Utf16ToCp1252(ToUtf16(refused.Message)));
  }
  ShowAnswer();
  if (!restoring_) SaveInputs();
}

// The same answers as passungen-tabelle's for the same inputs, through the same code: the
// table with --temperatur and --werkstoffe, --notation, and --pruefe for the measured part.
void TRechnerForm::ClearAnswer() {
  report_.reset();
  tableAnswer_.clear();
  notationAnswer_.clear();
  checkAnswer_.clear();
}

void TRechnerForm::Answer() {
  const std::optional<std::string> fit = ChosenFit();
  if (Nennmass->Text().empty()) {
    Status->SetSimpleText("Bitte ein Nennma\xDF eingeben.");
    return;
  }
  if (!fit) {
    Status->SetSimpleText("Bitte eine Bohrung, eine Welle oder beide w\xE4hlen.");
    return;
  }
  const std::optional<std::string> temperatures = TemperaturesArgument();
  const std::optional<TemperatureSetting> temperature =
      temperatures ? std::optional(ReadTemperatureSetting(*temperatures, MaterialsArgument()))
                   : std::nullopt;
  report_ = MakeFitReport(buffer, std::nullopt, *fit, Nennmass->Text());
  tableAnswer_ = TableText(buffer, *report_);
  if (temperature && !temperature->AtReference())
    tableAnswer_ += Cp1252ToUtf8(TemperatureText(*report_, *temperature));
  notationAnswer_ = Cp1252ToUtf8(DrawingEntriesText(*report_));
  Status->SetSimpleText("");
  if (!Istmass->Text().empty()) {
    const std::optional<std::string> hole = ChosenClass(*Bohrungen);
    const std::optional<std::string> shaft = ChosenClass(*Wellen);
    const std::string part = (IstmassAnWelle->Checked() && shaft) || !hole ? *shaft : *hole;
    checkAnswer_ = Cp1252ToUtf8(
        CheckPartText(buffer, std::nullopt, {Istmass->Text(), part, Nennmass->Text()}).text);
  }
}

void TRechnerForm::ShowAnswer() {
  std::vector<std::string> lines = LinesOf(tableAnswer_);
  if (!checkAnswer_.empty()) {
    lines.emplace_back();
    for (std::string& line : LinesOf(checkAnswer_)) lines.push_back(std::move(line));
  }
  // The memo takes its font with the first answer that it shows: an empty memo shows nothing of
  // it, and finding the face (Wine loads it when it is first asked for) would only hold up the
  // window's first paint at a start without an answer.
  if (!lines.empty()) Ergebnis->SetFont(kAnswerFont);
  Ergebnis->Lines().Assign(std::move(lines));
  TabelleKopieren->SetEnabled(!tableAnswer_.empty());
  EintragKopieren->SetEnabled(!notationAnswer_.empty());
  Zonenbild->Invalidate();
}

void TRechnerForm::Copy(const std::string& text, const std::string& what) {
  if (text.empty()) return;
  if (Application->GetBackend().SetClipboardText(text)) {
    Status->SetSimpleText(what + " steht in der Zwischenablage.");
  } else {
    Status->SetSimpleText("Die Zwischenablage ist belegt; bitte noch einmal kopieren.");
  }
}

void TRechnerForm::TabelleKopierenClick(TObject*) {
  Copy(tableAnswer_, "Die Tabelle");
}

void TRechnerForm::EintragKopierenClick(TObject*) {
  Copy(notationAnswer_, "Der Zeichnungseintrag");
}

// The row chosen in the search sets the size and its classes; a class of one part leaves the
// other part's list as it is.
void TRechnerForm::SuchenClick(TObject* Sender) {
  if (!Suche) Application->CreateForm(Suche);
  Suche->PopupParent = this;
  const std::optional<TSucheForm::Choice> choice = Suche->Ask(buffer, Nennmass->Text());
  if (!choice) return;
  restoring_ = true;  // the settings are written once, for the whole choice
  Nennmass->SetText(choice->size);
  Nennmass->SetSelStart(static_cast<int>(choice->size.size()));
  if (choice->hole) SelectClass(*Bohrungen, *choice->hole);
  if (choice->shaft) SelectClass(*Wellen, *choice->shaft);
  restoring_ = false;
  InputChange(Sender);
}

void TRechnerForm::SchliessenClick(TObject*) {
  Close();
}

void TRechnerForm::ZonenbildPaint(TCanvas& canvas) {
  if (report_) DrawZonePicture(canvas, *report_, Zonenbild->Width(), Zonenbild->Height());
}
