#pragma once
// A list box on the system's LISTBOX class, without data: the window knows only the count of
// the items (LB_SETCOUNT) and the program draws each item in sight from the control's texts,
// so that a change to a list of 90,000 items copies none of them. Clicks come as LBN_SELCHANGE
// (also on the selected item); the up and down keys and typed characters go to the control,
// which moves the selection itself. Assistive technology reads the items through the control's
// accessible object, which answers for them by their texts.

#include "platform/StdCtrls.h"
#include "platform/win32/Win32Window.h"

class Win32ListBoxPeer : public WindowPeer<ListBoxPeer> {
 public:
  Win32ListBoxPeer(Win32Context& context, TListBox& list);

  void ItemsChanged() override;
  void ItemIndexChanged() override;
  void Command(WORD code) override;
  void DrawItem(const DRAWITEMSTRUCT& item) override;
  void Rescale() override;
  AccessibleAnswers Accessible() const override;

 private:
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
  void ApplyItemHeight();

  TListBox& list_;
  bool keyPressed_ = false;  // a key other than the arrows is being handled
};
