#pragma once
// What every Win32 peer shares: the control's window, found again from its handle; the
// notifications that a parent window receives about its children, handed to the children's
// peers; and the mirroring of the common state (bounds, visibility, text, font).

#include <windows.h>

#include "platform/Controls.h"
#include "platform/win32/AccessibleObject.h"

class Win32Context;

class Win32Window {
 public:
  Win32Window(Win32Context& context, TControl& control) : context_(context), control_(control) {}
  virtual ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  HWND Handle() const { return window_; }
  TControl& Control() const { return control_; }
  // The peer whose window this is, or nullptr.
  static Win32Window* FromHandle(HWND window);

  // A notification about this control (WM_COMMAND) that reached its parent window.
  virtual void Command(WORD) {}
  // The parent window was asked to draw this owner-drawn control.
  virtual void DrawItem(const DRAWITEMSTRUCT&) {}
  // Sets the text and background colours of one of this peer's windows for a WM_CTLCOLOR...
  // message and returns the background brush: the control's font colour on its colour.
  virtual HBRUSH PaintColors(HDC dc, HWND window);
  // Puts this control's windows in the sibling order after *previous and leaves *previous at
  // the last of them (so that the dialog keys walk the siblings in Tab order).
  virtual void PlaceAfter(HWND& previous);

  // The density of the screen that the control's form stands on.
  virtual int PixelsPerInch() const;
  // Pixels of the layout (96 per inch) at that density.
  int Scaled(int pixels) const;
  // The form's density changed: font and bounds anew.
  virtual void Rescale();

  // What assistive technology is told of the control beyond the system's own answers: the name
  // that the form gives it, if any.
  virtual AccessibleAnswers Accessible() const;

 protected:
  // Creates the control's window as a child of its parent control's window, at the control's
  // bounds, with the control's font, its messages passing through Message first.
  void CreateChild(const wchar_t* className, const std::wstring& text, DWORD style,
                   DWORD exStyle = 0);
  // Makes window this peer's; subclass: its messages pass through Message first.
  void Attach(HWND window, bool subclass);
  // A further window of this peer (a caption label, say), found from its handle too.
  void AttachCompanion(HWND window);
  // The window's messages (for windows of the system's classes: before their own procedure).
  virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CallDefault(UINT message, WPARAM wParam, LPARAM lParam);

  HWND ParentWindow() const;
  virtual void ApplyBounds();
  virtual void ApplyVisible();
  virtual void ApplyText();
  virtual void ApplyFont();
  HFONT ControlFont() const;

  // Sets a flag for as long as the peer writes the control's state into its window: what the
  // window reports meanwhile is no user action.
  class Mirroring {
   public:
    explicit Mirroring(Win32Window& peer) : flag_(peer.mirroring_), old_(peer.mirroring_) {
      flag_ = true;
    }
    ~Mirroring() { flag_ = old_; }
    Mirroring(const Mirroring&) = delete;
    Mirroring& operator=(const Mirroring&) = delete;

   private:
    bool& flag_;
    bool old_;
  };
  bool IsMirroring() const { return mirroring_; }

  Win32Context& context_;

 private:
  // The answer to WM_GETOBJECT: the control's object where Accessible says more than the
  // system, else 0.
  LRESULT AccessibleObject(WPARAM flags, LPARAM objectId);
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Puts SubclassProc in front of the window's procedure and returns that procedure.
  static WNDPROC Subclass(HWND window);
  // The window's entry goes and its procedure is restored.
  static void Forget(HWND window);
  void Detach();
  void ArrangeSiblings();

  TControl& control_;
  HWND window_ = nullptr;
  bool mirroring_ = false;
};

// The common notifications of every control kind, mirrored through Win32Window.
template <class Interface>
class WindowPeer : public Interface, public Win32Window {
 public:
  using Win32Window::Win32Window;

  void BoundsChanged() override { ApplyBounds(); }
  void VisibleChanged() override { ApplyVisible(); }
  void TextChanged() override { ApplyText(); }
  void FontChanged() override { ApplyFont(); }
  void EnabledChanged() override { EnableWindow(Handle(), Control().Enabled()); }
  void SetFocus() override { ::SetFocus(Handle()); }
  // The name is read at each question (WM_GETOBJECT); screen readers hear that it changed.
  void AccessibleNameChanged() override {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Handle(), OBJID_CLIENT, CHILDID_SELF);
  }
};

// Hands the messages that a window receives about its children (notifications, colours,
// owner drawing) to the children's peers. False when the message is none of those.
bool RouteChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// The window of a control whose peer is a Win32 peer, or nullptr.
HWND WindowOf(const TControl& control);
