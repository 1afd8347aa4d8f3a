#pragma once
// A form as a top-level window of the program's own class: fixed single border, system menu
// and minimise box as the form asks, client area of the form's size at its screen position,
// laid out at the density of its screen and anew when it moves to a screen of another.

#include "platform/Forms.h"
#include "platform/win32/Win32FormList.h"
#include "platform/win32/Win32Window.h"

class Win32FormPeer : public WindowPeer<FormPeer> {
 public:
  Win32FormPeer(Win32Context& context, Win32FormList& forms, TForm& form);
  ~Win32FormPeer() override;

  TForm& Form() const { return form_; }

  void BringToFront() override;
  void ModalStarted() override;
  void ModalEnded() override;

  // Tab or Shift+Tab: the focus moves along the form's Tab cycle.
  void MoveFocus(bool backwards);
  // Alt and a letter: the control named by the label whose accelerator it is takes the focus.
  // False when no label has it (a button's accelerator is the dialog keys' to handle).
  bool FocusByAccelerator(wchar_t letter);

  int PixelsPerInch() const override { return pixelsPerInch_; }

 protected:
  void ApplyBounds() override;
  void ApplyVisible() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
  DWORD Style() const;
  SIZE FrameSize(int pixelsPerInch) const;
  RECT Frame() const;
  // The window moved to a screen of that density; the system suggests its new place.
  void ChangeDensity(int pixelsPerInch, const RECT& suggested);
  void RememberFocus();
  void RestoreFocus();
  void FocusControl(const TControl& control);

  TForm& form_;
  Win32FormList& forms_;
  int pixelsPerInch_;
  SIZE designed_;             // the client area's size in the layout, the least of a resizable form
  HWND lastFocus_ = nullptr;  // the control that had the focus when the form was deactivated
  bool shownBefore_ = false;
  bool focusActiveControl_ = false;  // shown again: the next activation focuses ActiveControl
};
