#include "platform/Controls.h"

#include <algorithm>

#include "platform/Forms.h"

TControl::TControl(TComponent* owner, std::string name)
    : TComponent(owner), name_(std::move(name)) {}

void TControl::SetParent(TWinControl* parent) {
  if (parent_ == parent) return;
  SettleSizes();  // measured where the change found them
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  TextOrFontChanged();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  SettleArrangement();
  sizePending_ = false;  // the size is given: measuring would be overwritten
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (peer_) peer_->BoundsChanged();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (peer_) peer_->VisibleChanged();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (peer_) peer_->EnabledChanged();
}

TForm* TControl::ParentForm() const {
  const TControl* top = this;
  while (top->parent_) top = top->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == *caption_) return;
  SetCaption(std::make_shared<const std::string>(caption));
}

void TControl::SetCaption(std::shared_ptr<const std::string> caption) {
  if (caption == caption_) return;
  const bool changed = *caption != *caption_;
  caption_ = std::move(caption);
  if (!changed) return;
  if (peer_) peer_->TextChanged();
  TextOrFontChanged();
}

const TFont& TControl::Font() const {
  static const TFont kDefaultFont;
  for (const TControl* c = this; c; c = c->parent_) {
    if (c->font_) return *c->font_;
  }
  return kDefaultFont;
}

void TControl::SetFont(const TFont& font) {
  if (font_ && *font_ == font) return;
  SettleSizesWithin();  // in the font that the waiting sizes had when they changed
  font_ = font;
  if (peer_) peer_->FontChanged();
  TextOrFontChanged();
}

void TControl::ArrangeForm() {
  arrangementPending_ = false;
  if (TForm* form = ParentForm()) form->Arrange();
}

void TControl::MeasurePendingSize() {
  sizePending_ = false;
  MeasureSize();
}

// A control that stands on no form has no peer, so nothing but code fires its events; they
// reach that code as they are.
void TControl::Fire(const TNotifyEvent& event) {
  if (!event) return;
  if (TForm* form = ParentForm()) {
    form->Dispatch([&] { event(this); });
  } else {
    event(this);
  }
}

std::vector<TControl*> TWinControl::ChildrenInTabOrder() const {
  std::vector<TControl*> ordered = children_;
  std::stable_sort(ordered.begin(), ordered.end(), [](const TControl* a, const TControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  return ordered;
}

std::vector<TControl*> TWinControl::TabCycle() const {
  std::vector<TControl*> cycle;
  for (TControl* child : ChildrenInTabOrder()) {
    if (!child->Visible()) continue;
    if (auto* container = dynamic_cast<TWinControl*>(child)) {
      const auto inner = container->TabCycle();
      cycle.insert(cycle.end(), inner.begin(), inner.end());
    } else if (child->IsTabStop()) {
      cycle.push_back(child);
    }
  }
  return cycle;
}

void TWinControl::PeersComplete() {
  if (ControlPeer* peer = Peer()) peer->FormComplete();
  for (TControl* child : children_) {
    if (auto* container = dynamic_cast<TWinControl*>(child)) {
      container->PeersComplete();
    } else if (ControlPeer* peer = child->Peer()) {
      peer->FormComplete();
    }
  }
}

void TWinControl::SettleSizesWithin() {
  for (TControl* child : children_) child->SettleSizes();
}

void TWinControl::CreatePeers(Backend& backend) {
  CreateOwnPeer(backend);
  for (TControl* child : children_) child->CreatePeers(backend);
}
