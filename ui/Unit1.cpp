#include "ui/Unit1.h"

#include <optional>

#include "fitdata/Catalogue.h"
#include "lookup/FitTable.h"
#include "lookup/NominalSizeEntry.h"
#include "platform/FileReading.h"
#include "platform/Trace.h"
#include "ui/ProgramDataFile.h"
#include "ui/Unit2.h"

TForm1* Form1 = nullptr;

namespace {

// The nominal size entry works on the main window's controls through this view.
class EntryOnForm1 : public NominalSizeControls {
 public:
  EntryOnForm1(TForm1& form, TObject* sender) : form_(form), sender_(sender) {}

  std::string Text() const override { return form_.Eingabe->Text(); }
  void SetText(const std::string& text) override { form_.Eingabe->SetText(text); }
  void PutCaretAtEnd() override {
    form_.Eingabe->SetSelStart(static_cast<int>(form_.Eingabe->Text().size()));
  }
  void SetStatusText(const std::string& text) override { form_.StatusBar1->SetSimpleText(text); }
  int SizeRangeCount() const override { return form_.Nennmassbereiche->Items().Count(); }
  std::string_view SizeRange(int index) const override {
    return form_.Nennmassbereiche->Items()[index];
  }
  void SelectSizeRange(int index) override { form_.Nennmassbereiche->SetItemIndex(index); }
  // The label shows the selected item, shared with the list: an item as large as the file is
  // neither copied nor compared on every run of the chain.
  void SetSizeRangeLabel(std::string_view text) override {
    const TListBox& ranges = *form_.Nennmassbereiche;
    if (ranges.ItemIndex() >= 0 && text.data() == ranges.Items()[ranges.ItemIndex()].data()) {
      form_.Label1->SetCaption(ranges.Items().SharedItem(ranges.ItemIndex()));
    } else {
      form_.Label1->SetCaption(std::string(text));
    }
  }
  void RenderTable() override { form_.ToleranzklassenClick(sender_); }

 private:
  TForm1& form_;
  TObject* sender_;
};

// A view of the item, which may be as large as the file; the list stays as it is while the
// table renders.
std::optional<std::string_view> SelectedItem(const TListBox& list) {
  if (list.ItemIndex() < 0) return std::nullopt;
  return list.Items()[list.ItemIndex()];
}

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner, "Form1") {
  // The caption as the program has always had it: "282-2" and 35 blanks at its end.
  SetCaption("Passungen nach DIN ISO 282-2 1990-11" + std::string(35, ' '));
  SetBounds(106, 116, 531, 226);
  SetColor(clBtnFace);
  SetFont(TFont{});
  CreateControls();
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

// The class list views the buffer, which goes before the controls do: the list lets go of it
// first.
TForm1::~TForm1() {
  Toleranzklassen->Items().Clear();
}

void TForm1::FormCreate(TObject* Sender) {
  HandlerStarted(__func__);
  // Emptied first, then filled: a file that cannot be read leaves the buffer empty.
  buffer = LineBuffer();
  Ausgabe->Lines().Clear();
  catalogues = SystemCatalogues();
  buffer = LineBuffer(ReadWholeFile(DataFileOfProgram(), kMaxDataFileBytes));
  catalogues = SystemCatalogues(buffer);
  TabellenwechselClick(Sender);
}

void TForm1::TabellenwechselClick(TObject* Sender) {
  HandlerStarted(__func__);
  const int rememberedSizeRange = Nennmassbereiche->ItemIndex();
  const int rememberedClass = Toleranzklassen->ItemIndex();
  // The lists built at loading, shared: an item may be as large as the file, a list as long as
  // kMaxListItems. Each list changes once, and a selection outside its new list is cleared.
  const SystemCatalogues::Lists& lists = catalogues.Of(CheckedFitSystem());
  Nennmassbereiche->Items().Share(lists.sizeRanges);
  Toleranzklassen->Items().Share(lists.classes);
  Nennmassbereiche->SetItemIndex(rememberedSizeRange);
  Toleranzklassen->SetItemIndex(rememberedClass);
  if (lists.tooManyItems) throw ETooManyListItems();
  EingabeEnter(Sender);
}

void TForm1::EingabeEnter(TObject* Sender) {
  HandlerStarted(__func__);
  EntryOnForm1 controls(*this, Sender);
  RunNominalSizeEntry(controls);
}

void TForm1::ToleranzklassenClick(TObject*) {
  HandlerStarted(__func__);
  const FitTableOutput table =
      RenderFitTable(buffer, {CheckedFitSystem(), SelectedItem(*Nennmassbereiche),
                              SelectedItem(*Toleranzklassen), Eingabe->Text()});
  Ausgabe->Lines().Assign(table.lines);
  table.RethrowError();
}

void TForm1::Button1Click(TObject*) {
  HandlerStarted(__func__);
  Hide();
  Form2->ShowModal();
  Show();
  BringToFront();
}

void TForm1::BeendenClick(TObject*) {
  HandlerStarted(__func__);
  Close();
}

FitSystem TForm1::CheckedFitSystem() const {
  if (Einheitswelle->Checked()) return FitSystem::ShaftBasis;
  if (Normteil->Checked()) return FitSystem::StandardParts;
  return FitSystem::HoleBasis;
}
