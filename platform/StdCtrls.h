#pragma once
// The standard controls: group box, radio button, check box, push button, list box, drop-down
// list, memo and label.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Controls.h"
#include "platform/TypeAhead.h"

class TGroupBox : public TWinControl {
 public:
  using PeerInterface = GroupBoxPeer;
  using TWinControl::TWinControl;

 protected:
  void CreateOwnPeer(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }
};

// Radio buttons with the same parent exclude one another. OnClick fires only when the user
// makes the button checked; checking from code fires nothing. Only the checked button of a
// group is a Tab stop.
class TRadioButton : public TControl {
 public:
  using PeerInterface = RadioButtonPeer;
  using TControl::TControl;

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool IsTabStop() const override { return checked_ && TControl::IsTabStop(); }

  // The user clicks the button (or moves to it with the arrow keys).
  void UserClick();

  void CreatePeers(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }

 private:
  bool checked_ = false;
};

// A check box. The user's click toggles it and fires OnClick; setting Checked from code fires
// nothing.
class TCheckBox : public TControl {
 public:
  using PeerInterface = CheckBoxPeer;
  using TControl::TControl;

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  // The user clicks the box (or presses Space while it has the focus).
  void UserClick();

  void CreatePeers(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }

 private:
  bool checked_ = false;
};

// A push button: an "&" in its caption makes the next letter its accelerator.
class TButton : public TControl {
 public:
  using PeerInterface = ButtonPeer;
  using TControl::TControl;

  // The user clicks the button, or presses Enter or Space while it has the focus.
  void UserClick() {
    if (Enabled()) Fire(OnClick);
  }

  void CreatePeers(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }
};

// A single-selection list of strings. OnClick fires when the user clicks an item (also the
// selected one) or moves the selection with the keyboard; selecting from code fires nothing.
// Typing selects the first item that begins with what was typed (TypeAhead.h).
class TListBox : public TControl {
 public:
  using PeerInterface = ListBoxPeer;
  TListBox(TComponent* owner, std::string name);

  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // An index outside the list clears the selection.
  void SetItemIndex(int index);
  int ItemHeight = 13;

  // The user clicks item index; false when there is no such item.
  bool UserClick(int index);
  // The user presses the down or up arrow: the next or previous item is selected (the first
  // when none is); at either end of the list nothing happens.
  void UserArrowKey(bool down);
  // The user moves the selection with another key of the list (Home, End, Page Up, Page Down)
  // onto item index: OnClick fires when that is another item than the selected one.
  void UserKeySelect(int index);
  // The user types a character (code page 1252) in the list; milliseconds is the key event's
  // time. The item found by what was typed is selected, and OnClick fires when that is
  // another item than the selected one.
  void UserTypeCharacter(char character, uint32_t milliseconds);
  // The user presses a key that types no character (Enter, Escape, Home, ...): the next
  // character typed starts a new prefix.
  void UserOtherKey() { typeAhead_.Reset(); }

  void CreatePeers(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }

 private:
  void ItemsChanged();

  TStrings items_;
  int itemIndex_ = -1;
  TypeAhead typeAhead_;
};

// A drop-down list: one item of a list of strings is chosen, and shown while the list is
// closed. Its state is a list box's (the items and the selection), and so is its peer's
// interface. OnChange fires when the user chooses another item than the chosen one; choosing
// from code fires nothing. The system's drop-down finds items by typing and moves with the
// arrow keys itself, and reports the item it lands on.
class TComboBox : public TControl {
 public:
  using PeerInterface = ListBoxPeer;
  TComboBox(TComponent* owner, std::string name);

  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // An index outside the list clears the choice.
  void SetItemIndex(int index);
  // The number of items that the open list shows without scrolling.
  int DropDownCount = 8;

  TNotifyEvent OnChange;

  // The user chose item index; false when there is no such item.
  bool UserSelect(int index);

  void CreatePeers(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }

 private:
  void ItemsChanged();

  TStrings items_;
  int itemIndex_ = -1;
};

// A multi-line text, held as its lines (the text is the lines joined by CR LF).
class TMemo : public TControl {
 public:
  using PeerInterface = MemoPeer;
  TMemo(TComponent* owner, std::string name);

  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }
  std::string Text() const;
  // Whether the lines hold nothing but blanks and TABs: the memo draws no character.
  bool ShowsNothing() const;

  bool ReadOnly = false;
  bool WordWrap = true;
  bool VerticalScrollBar = false;
  // What a screen reader reads for lines that say more than their characters (a table read
  // with its labels); without it, the lines alone.
  std::function<std::string(const std::vector<std::string>& lines)> DescribeLines;
  // The lines are UTF-8 rather than code page 1252 (texts with box-drawing characters and
  // German words together, as the console programs write them).
  bool Utf8Lines = false;

  void CreatePeers(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }

 private:
  TStrings lines_;
};

// A label sizes itself to its text unless AutoSize is off: its width and height become the
// extent of its caption in its font as its form's backend draws it, whenever the caption, the
// font or the parent changes. Its place stays. Until its form's windows are made the text is
// measured only when the size is read (or the windows are made): a hidden dialog's labels
// cost nothing at the start.
class TLabel : public TControl {
 public:
  using PeerInterface = LabelPeer;
  using TControl::TControl;

  bool AutoSize = true;
  // The control that the label names: an "&" in the caption makes the next letter its
  // accelerator (Alt and the letter focus it) and "&&" is one "&". Without one the caption
  // is shown as it stands.
  TControl* FocusControl = nullptr;

  void UserClick() { Fire(OnClick); }

  void CreatePeers(Backend& backend) override {
    SettleSize();
    SetPeer(backend.CreatePeer(*this));
  }

 protected:
  void TextOrFontChanged() override;
  void MeasureSize() override;
};
