#pragma once
// Peers mirror a control's state into a real widget and report what the user does. A control
// owns its state and its event semantics; when its state changes it tells its peer, which
// reads the new state from the control. A peer reports user actions by calling the control's
// User... operations and must never report a write from code as a user action.
//
// Each backend (headless, Qt, Win32) implements the Backend: its loop, its message box, its
// links, and the peers of the kinds of control that it shows.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "base/MessageText.h"
#include "platform/Graphics.h"

class TControl;

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void BoundsChanged() {}
  virtual void VisibleChanged() {}
  virtual void TextChanged() {}  // the caption, or the text of an edit or status bar
  virtual void FontChanged() {}
  virtual void EnabledChanged() {}
  virtual void AccessibleNameChanged() {}
  // The control takes the keyboard focus.
  virtual void SetFocus() {}
  // Every peer of the form exists now: a peer that refers to another control finds it here.
  virtual void FormComplete() {}
};

class FormPeer : public ControlPeer {
 public:
  virtual void BringToFront() {}
  // A modal showing begins or ends: the backend disables or enables its other windows.
  virtual void ModalStarted() {}
  virtual void ModalEnded() {}
};

class ListBoxPeer : public ControlPeer {
 public:
  virtual void ItemsChanged() {}
  virtual void ItemIndexChanged() {}
};

// Radio buttons and check boxes: a control that the user checks.
class CheckablePeer : public ControlPeer {
 public:
  virtual void CheckedChanged() {}
};
using RadioButtonPeer = CheckablePeer;
using CheckBoxPeer = CheckablePeer;

class EditPeer : public ControlPeer {
 public:
  virtual void SelectionChanged() {}
};

class MemoPeer : public ControlPeer {
 public:
  virtual void LinesChanged() {}
};

// The kinds whose state is covered by the common notifications.
using GroupBoxPeer = ControlPeer;
using PanelPeer = ControlPeer;
using ButtonPeer = ControlPeer;
using LabelPeer = ControlPeer;
using StatusBarPeer = ControlPeer;
using ImagePeer = ControlPeer;

// A surface that the program draws on: its peer asks the control to draw whenever the window
// needs it, and again after Invalidate.
class PaintBoxPeer : public ControlPeer {
 public:
  virtual void Invalidate() {}
};

// The size of one line of text, in pixels at 96 pixels per inch.
struct TextExtent {
  int Width = 0;
  int Height = 0;
  bool operator==(const TextExtent&) const = default;
};

// What a backend that draws no text takes instead: every character half as wide as the font
// is high, and a line two pixels higher than the characters.
inline TextExtent EstimatedTextExtent(const TFont& font, const std::string& text) {
  return {static_cast<int>((text.size() * font.PixelHeight + 1) / 2), font.PixelHeight + 2};
}

class Backend {
 public:
  virtual ~Backend() = default;

  // The extent of a line of text in a font as the backend draws it, in the face that stands
  // in for the font there: labels size themselves by it and the forms lay them out by it.
  virtual TextExtent MeasureText(const TFont& font, const std::string& text) {
    return EstimatedTextExtent(font, text);
  }

  // Peers are created when a form is complete, parents before children. Each kind of control
  // names its peer interface (Control::PeerInterface); a backend makes the peers of the kinds
  // that it shows (CreateKindPeer), the others get peers that ignore every change.
  template <class Control>
  std::unique_ptr<typename Control::PeerInterface> CreatePeer(Control& control) {
    using Interface = typename Control::PeerInterface;
    std::unique_ptr<ControlPeer> made = CreateKindPeer(typeid(Control), control);
    if (!made) return std::make_unique<Interface>();
    return std::unique_ptr<Interface>(static_cast<Interface*>(made.release()));
  }

  // The clipboard's text, in UTF-8: what is copied there (tables with box-drawing characters
  // among it) goes beyond code page 1252. A backend without a clipboard keeps it here.
  // False when the system's clipboard could not be had (another program holds it).
  // The user's own settings of the program (the last inputs, say): none for a key never
  // written. A backend without a place for them keeps them for the run.
  virtual std::optional<std::string> ReadSetting(const std::string& key) {
    const auto found = settings_.find(key);
    return found == settings_.end() ? std::nullopt : std::optional(found->second);
  }
  virtual void WriteSetting(const std::string& key, const std::string& value) {
    settings_[key] = value;
  }

  virtual bool SetClipboardText(const std::string& text) {
    clipboard_ = text;
    return true;
  }
  virtual std::string ClipboardText() { return clipboard_; }

  // Dispatches events one at a time until done() holds or no event can come any more.
  virtual void ProcessEventsUntil(const std::function<bool()>& done) = 0;
  // The exception display's message box: stop icon, OK button.
  // The text's paths are shown as the system names them (MessageText).
  virtual void ShowErrorMessage(const std::string& caption, const MessageText& text) = 0;
  // Hands a link to the desktop's handler ("open").
  virtual void ShellOpen(const std::string& link) = 0;

 protected:
  // The peer of a control of the given kind, made by the factory that the backend holds for
  // that kind (platform/PeerFactories.h), or nullptr when it holds none. The peer's type is
  // that kind's PeerInterface.
  virtual std::unique_ptr<ControlPeer> CreateKindPeer(std::type_index, TControl&) {
    return nullptr;
  }

 private:
  std::string clipboard_;
  std::map<std::string, std::string> settings_;
};
