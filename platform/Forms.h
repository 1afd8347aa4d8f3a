#pragma once
// Forms and the application object. The application creates the forms in order (the first
// becomes the main form), runs the message loop until the main form closes, and shows every
// error that ends an event handler in a message box.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "platform/Controls.h"

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class TApplication;
class TButton;

// A form belongs to the application that owns it: its controls' events run through that
// application's exception display, and its modal loop through its backend.
class TForm : public TWinControl {
 public:
  using PeerInterface = FormPeer;
  explicit TForm(TComponent* owner, std::string name);

  // Left and Top are the screen position, Width and Height the client area's size.
  // A resizable form grows from its designed size and never gets smaller than that.
  bool Resizable = false;
  bool MaximizeBox = false;
  bool MinimizeBox = true;

  TNotifyEvent OnCreate;
  // Runs after the user changed the size of a resizable form (its Width and Height are new).
  TNotifyEvent OnResize;
  // The button that Esc clicks; without one Esc does nothing.
  TButton* CancelButton = nullptr;
  // The button that Enter clicks where the focused control has no use for Enter (a focused
  // button clicks itself); without one Enter there does nothing.
  TButton* DefaultButton = nullptr;
  // The control that takes the focus whenever the form is shown; without one the first
  // control of the Tab cycle takes it at the first showing.
  TControl* ActiveControl = nullptr;
  // The form that this one belongs to (a dialog's window): it stays above that form and shares
  // its taskbar entry. Read when the form's window is made, at its first showing. Without one
  // the form stands on its own (on Qt, a later form belongs to the main form).
  TForm* PopupParent = nullptr;

  void Show();
  void Hide() { SetVisible(false); }
  void BringToFront();
  // Closes the form: ends its modal showing, or hides it; closing the main form ends the
  // program.
  void Close();
  // Shows the form and runs events until it closes; returns its ModalResult.
  int ShowModal();
  bool IsModal() const { return modal_; }
  int ModalResult = mrNone;

  // The close box, the system menu's close command or Alt+F4.
  void UserClose() { Close(); }
  // The user pressed Esc.
  void UserCancel();
  // The user pressed Enter in a control that has no use for it.
  void UserDefault();
  // The user gave the form's client area a new size (in pixels at 96 per inch).
  void UserResize(int width, int height);

  // The extent of a line of text as the application's backend draws it (estimated for a form
  // without an application).
  TextExtent MeasureText(const TFont& font, const std::string& text) const;

  // Runs an event handler of the form or its controls; an error that ends it is shown by the
  // application's exception display. Without an owning application the handler runs as it is.
  void Dispatch(const std::function<void()>& handler);

  // Places that follow measured sizes (a column that moves clear of its widest caption):
  // arrange runs once, when the form's layout is first needed, that is before its peers are
  // made or when the bounds of a control on it are first read or set. The controls that it
  // places stand on the form when it is given.
  void ArrangeBeforeUse(std::function<void()> arrange);
  // Works out every bound that waits: the arrangement, then the sizes to be measured.
  void SettleLayout();

  // Creates the peers of the finished form and runs OnCreate.
  void Realize(Backend& backend);
  // Runs OnCreate now and leaves the peers to the form's first showing: a form that starts
  // hidden costs no windows until it is wanted, as its controls hold all their state.
  void RealizeWhenShown(Backend& backend);

 protected:
  void CreateOwnPeer(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }

 private:
  friend class TControl;
  void RunOnCreate();
  void Arrange();

  TApplication* application_;  // the owner, or nullptr
  bool modal_ = false;
  Backend* peersPending_ = nullptr;
  std::function<void()> arrangement_;  // until it has run
};

class TApplication : public TComponent {
 public:
  // Makes itself the global Application.
  TApplication(Backend& backend, std::filesystem::path exeName);
  ~TApplication() override;

  void Initialize() {}
  std::string Title;
  // The full path of the running program; empty when the system did not tell it.
  const std::filesystem::path& ExeName() const { return exeName_; }

  // Creates a form owned by the application into reference, which must outlive the
  // application (the program's form globals do): the application sets it back to nullptr when
  // it destroys the form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);
    formReferences_.push_back([&reference] { reference = nullptr; });
    // The main form shows first; the others wait in their controls until they are shown.
    if (MainForm) {
      reference->RealizeWhenShown(backend_);
    } else {
      reference->Realize(backend_);
      MainForm = reference;
    }
  }
  TForm* MainForm = nullptr;

  // Shows the main form and runs events until Terminate.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // Runs an event handler; an error that ends it is shown by ShowException.
  void Dispatch(const std::function<void()>& handler);
  // The message box: caption the title, stop icon, OK; a "." is appended when the message's
  // last character comes after "." in the code page.
  void ShowException(const Exception& error);
  void ShellOpen(const std::string& link) { backend_.ShellOpen(link); }

  Backend& GetBackend() { return backend_; }

 private:
  Backend& backend_;
  std::filesystem::path exeName_;
  bool terminated_ = false;
  std::vector<std::function<void()>> formReferences_;  // each sets one back to nullptr
};

extern TApplication* Application;

// The text that the exception display shows for an error message.
MessageText ExceptionDisplayText(const MessageText& message);
