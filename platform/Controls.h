#pragma once
// Controls: the visible parts of a form. A control owns its state; its peer (created when
// the form is complete) mirrors that state into a real widget. Bounds that follow from
// measured text (a label's size, places that follow such sizes) are worked out when they are
// first read or the peers are made: a form that starts hidden measures nothing until then.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Classes.h"
#include "platform/Graphics.h"
#include "platform/Peers.h"

class TForm;
class TWinControl;

class TControl : public TComponent {
 public:
  TControl(TComponent* owner, std::string name);

  const std::string& Name() const { return name_; }

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);

  int Left() const {
    SettleArrangement();
    return left_;
  }
  int Top() const {
    SettleArrangement();
    return top_;
  }
  int Width() const {
    SettleSize();
    return width_;
  }
  int Height() const {
    SettleSize();
    return height_;
  }
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // The form that the control stands on (a form's own is itself), or nullptr.
  TForm* ParentForm() const;

  // The caption of buttons, labels, group boxes and forms; the text of edits and status bars.
  const std::string& Caption() const { return *caption_; }
  void SetCaption(const std::string& caption);
  // A caption shared with its owner (a list's item, say), which it keeps as long as it shows
  // it: writing the text it holds already is known so without comparing the text.
  void SetCaption(std::shared_ptr<const std::string> caption);

  // A control without a font of its own uses its parent's.
  const TFont& Font() const;
  void SetFont(const TFont& font);
  bool HasOwnFont() const { return font_.has_value(); }

  // A disabled control shows so and takes neither the focus nor clicks.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Gives the control the keyboard focus (once its form shows).
  void SetFocus() {
    if (peer_) peer_->SetFocus();
  }

  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

  // Position in the Tab order among the siblings of the same parent (-1: takes no focus).
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }
  // Whether Tab stops here at this moment (its parents being visible).
  virtual bool IsTabStop() const { return tabOrder_ >= 0 && visible_ && enabled_; }

  // What assistive technology (a screen reader) calls the control when the form gives it a
  // name of its own; otherwise AccessibleNameOf derives one (platform/AccessibleNames.h).
  std::string AccessibleName;
  // Gives the control another name while its peer shows it (a name that follows the form's
  // state); the peer tells assistive technology of it.
  void ChangeAccessibleName(std::string name) {
    if (name == AccessibleName) return;
    AccessibleName = std::move(name);
    if (peer_) peer_->AccessibleNameChanged();
  }

  TNotifyEvent OnClick;

  // Creates the peers of this control and of its children.
  virtual void CreatePeers(Backend& backend) = 0;
  ControlPeer* Peer() const { return peer_.get(); }

 protected:
  template <class P>
  P* PeerAs() const {
    return static_cast<P*>(peer_.get());
  }
  void SetPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }
  // The peer reports bounds that its window has already taken (the user resized it).
  void TakeBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
  }
  // The caption, the font or (with it the font that the control inherits) the parent changed.
  virtual void TextOrFontChanged() {}
  // The control's size is to be measured (MeasureSize) when it is first needed: its size read,
  // its peer made, its parent or an inherited font changed, unless SetBounds sets it first.
  void MeasureSizeLater() { sizePending_ = true; }
  virtual void MeasureSize() {}
  // Measures the size now if it waits.
  void SettleSize() const {
    SettleArrangement();
    if (sizePending_) const_cast<TControl*>(this)->MeasurePendingSize();
  }
  // Measures the sizes that wait within this control: before a font that they inherit
  // changes, and before the peers are made.
  virtual void SettleSizesWithin() {}
  void SettleSizes() {
    SettleSize();
    SettleSizesWithin();
  }
  // Runs an event handler through its form's exception display.
  void Fire(const TNotifyEvent& event);

 private:
  friend class TForm;
  friend class TWinControl;
  // The form's arrangement (TForm::ArrangeBeforeUse) runs before the bounds are read or set.
  void SettleArrangement() const {
    if (arrangementPending_) const_cast<TControl*>(this)->ArrangeForm();
  }
  void ArrangeForm();
  void MeasurePendingSize();

  std::string name_;
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::shared_ptr<const std::string> caption_ = std::make_shared<const std::string>();
  std::optional<TFont> font_;
  TColor color_ = clBtnFace;
  int tabOrder_ = -1;
  bool sizePending_ = false;
  bool arrangementPending_ = false;
  std::unique_ptr<ControlPeer> peer_;
};

// A control that holds other controls.
class TWinControl : public TControl {
 public:
  using TControl::TControl;

  // The children in the order in which they were given this parent.
  const std::vector<TControl*>& Controls() const { return children_; }
  // The children sorted by Tab order (creation order among equal orders).
  std::vector<TControl*> ChildrenInTabOrder() const;
  // The controls that Tab visits, in order, within this control.
  std::vector<TControl*> TabCycle() const;

  void CreatePeers(Backend& backend) override;
  // Tells the peers of this control and of all within it that the form's peers are complete.
  void PeersComplete();
  void SettleSizesWithin() override;

 protected:
  virtual void CreateOwnPeer(Backend& backend) = 0;

 private:
  friend class TControl;
  std::vector<TControl*> children_;
};
