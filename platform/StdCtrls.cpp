#include "platform/StdCtrls.h"

#include "platform/Forms.h"

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (checked_ && Parent()) {
    for (TControl* sibling : Parent()->Controls()) {
      auto* radio = dynamic_cast<TRadioButton*>(sibling);
      if (radio && radio != this) radio->SetChecked(false);
    }
  }
  if (auto* peer = PeerAs<RadioButtonPeer>()) peer->CheckedChanged();
}

void TRadioButton::UserClick() {
  if (checked_) return;
  SetChecked(true);
  Fire(OnClick);
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  if (auto* peer = PeerAs<CheckBoxPeer>()) peer->CheckedChanged();
}

void TCheckBox::UserClick() {
  SetChecked(!checked_);
  Fire(OnClick);
}

TListBox::TListBox(TComponent* owner, std::string name)
    : TControl(owner, std::move(name)), items_([this] { ItemsChanged(); }) {
  SetColor(clWindow);
}

void TListBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  if (auto* peer = PeerAs<ListBoxPeer>()) peer->ItemIndexChanged();
}

bool TListBox::UserClick(int index) {
  typeAhead_.Reset();
  if (index < 0 || index >= items_.Count()) return false;
  itemIndex_ = index;  // the peer already shows it
  Fire(OnClick);
  return true;
}

void TListBox::UserArrowKey(bool down) {
  typeAhead_.Reset();
  if (items_.Count() == 0) return;
  int next = itemIndex_ < 0 ? 0 : itemIndex_ + (down ? 1 : -1);
  if (next < 0 || next >= items_.Count() || next == itemIndex_) return;
  SetItemIndex(next);
  Fire(OnClick);
}

void TListBox::UserKeySelect(int index) {
  typeAhead_.Reset();
  if (index < 0 || index >= items_.Count() || index == itemIndex_) return;
  itemIndex_ = index;  // the peer already shows it
  Fire(OnClick);
}

void TListBox::UserTypeCharacter(char character, uint32_t milliseconds) {
  const int found = typeAhead_.Type(character, milliseconds, items_);
  if (found < 0 || found == itemIndex_) return;
  SetItemIndex(found);
  Fire(OnClick);
}

void TListBox::ItemsChanged() {
  typeAhead_.Reset();
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  if (auto* peer = PeerAs<ListBoxPeer>()) peer->ItemsChanged();
}

TComboBox::TComboBox(TComponent* owner, std::string name)
    : TControl(owner, std::move(name)), items_([this] { ItemsChanged(); }) {
  SetColor(clWindow);
}

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  if (auto* peer = PeerAs<ListBoxPeer>()) peer->ItemIndexChanged();
}

bool TComboBox::UserSelect(int index) {
  if (index < 0 || index >= items_.Count()) return false;
  if (index == itemIndex_) return true;
  itemIndex_ = index;  // the peer already shows it
  Fire(OnChange);
  return true;
}

void TComboBox::ItemsChanged() {
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  if (auto* peer = PeerAs<ListBoxPeer>()) peer->ItemsChanged();
}

TMemo::TMemo(TComponent* owner, std::string name)
    : TControl(owner, std::move(name)), lines_([this] {
        if (auto* peer = PeerAs<MemoPeer>()) peer->LinesChanged();
      }) {
  SetColor(clWindow);
}

std::string TMemo::Text() const {
  std::string text;
  for (int i = 0; i < lines_.Count(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines_[i];
  }
  return text;
}

bool TMemo::ShowsNothing() const {
  for (int i = 0; i < lines_.Count(); ++i) {
    if (lines_[i].find_first_not_of(" \t") != std::string_view::npos) return false;
  }
  return true;
}

void TLabel::TextOrFontChanged() {
  if (!AutoSize) return;
  const TForm* form = ParentForm();
  if (!form) return;  // sized once it stands on a form
  if (!Peer() && !form->Peer()) {
    MeasureSizeLater();
  } else {
    MeasureSize();
  }
}

void TLabel::MeasureSize() {
  const TForm* form = ParentForm();
  if (!form) return;
  const TextExtent text = form->MeasureText(Font(), Caption());
  SetBounds(Left(), Top(), text.Width, text.Height);
}
