#pragma once
// A drop-down list on the system's COMBOBOX class (CBS_DROPDOWNLIST). The box finds items by
// typing and moves with the arrow keys itself; each item it lands on comes as CBN_SELCHANGE and
// is reported to the control.

#include "platform/StdCtrls.h"
#include "platform/win32/Win32Window.h"

class Win32ComboBoxPeer : public WindowPeer<ListBoxPeer> {
 public:
  Win32ComboBoxPeer(Win32Context& context, TComboBox& box);

  void ItemsChanged() override;
  void ItemIndexChanged() override;
  void Command(WORD code) override;
  void Rescale() override;

 protected:
  // The window's height holds the open list below the box as well.
  void ApplyBounds() override;

 private:
  // The box's own list tells the box of its changes by WM_COMMAND: those stay the box's.
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The closed box as high as the control, as the edits beside it are: the system would size
  // it by its font alone.
  void ApplyFieldHeight();

  TComboBox& box_;
};
