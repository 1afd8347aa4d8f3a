#pragma once
// The further controls: the labelled edit, the panel, the image and the paint box.

#include <string>

#include "platform/Canvas.h"
#include "platform/Controls.h"

// A single-line edit with a caption label above it. Writing a different Text, from code or by
// the user, fires OnChange at once, before the write returns; writing the same text fires
// nothing. An error that ends the handler is shown by the exception display at the end of that
// run, and the writer goes on.
class TLabeledEdit : public TControl {
 public:
  using PeerInterface = EditPeer;
  TLabeledEdit(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {
    SetColor(clWindow);
  }

  const std::string& Text() const { return text_; }
  // A write from code leaves the caret at the start, as the system's edit control does.
  void SetText(const std::string& text);

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  // Places the caret (clamped to the text) with nothing selected.
  void SetSelStart(int start);

  std::string LabelCaption;  // shown above the edit
  int LabelSpacing = 3;      // pixels between label and edit
  int LabelWidth = 0, LabelHeight = 0;

  TNotifyEvent OnChange;

  // The user changed the text (typing, deleting, pasting) and left the caret at caret. The
  // edit takes at most kMaxUserTextLength characters from the user and drops the rest: a
  // change handler that rewrites the text piece by piece nests once per piece, and an
  // unbounded paste would nest deeper than the stack holds.
  static constexpr size_t kMaxUserTextLength = 255;
  void UserChangeText(const std::string& text, int caret);
  // The user moved the caret or the selection.
  void UserSelect(int start, int length);

  void CreatePeers(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }

 private:
  void Clamp();

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
};

class TPanel : public TWinControl {
 public:
  using PeerInterface = PanelPeer;
  using TWinControl::TWinControl;

  bool RaisedBevel = true;

 protected:
  void CreateOwnPeer(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }
};

// A picture drawn at its own size from the control's top-left corner, clipped by the control.
class TImage : public TControl {
 public:
  using PeerInterface = ImagePeer;
  using TControl::TControl;

  std::string PictureResource;  // the name of a picture in the program's resources
  int PictureWidth = 0, PictureHeight = 0;

  void UserClick() { Fire(OnClick); }

  void CreatePeers(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }
};

// A surface that the form draws on: OnPaint draws the whole box on the canvas whenever its
// window needs it. Invalidate asks for that after the state that the drawing shows changed.
class TPaintBox : public TControl {
 public:
  using PeerInterface = PaintBoxPeer;
  TPaintBox(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {
    SetColor(clWindow);
  }

  std::function<void(TCanvas& canvas)> OnPaint;
  // What the drawing shows, in words, for screen readers (its description beside its
  // AccessibleName); asked again on every Invalidate.
  std::function<std::string()> DescribePicture;
  std::string PictureDescription() const { return DescribePicture ? DescribePicture() : ""; }
  void Invalidate() {
    if (auto* peer = PeerAs<PaintBoxPeer>()) peer->Invalidate();
  }
  // Draws the box on the canvas as its window does.
  void Paint(TCanvas& canvas);

  void CreatePeers(Backend& backend) override { SetPeer(backend.CreatePeer(*this)); }
};
