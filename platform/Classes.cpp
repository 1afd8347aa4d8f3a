#include "platform/Classes.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
  // Destroy the owned components newest first; each one unregisters itself on the way.
  while (!owned_.empty()) delete owned_.back();
  if (owner_) {
    auto& siblings = owner_->owned_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

int TStrings::Count() const {
  if (sharedViews_) return static_cast<int>(sharedViews_->size());
  return static_cast<int>((shared_ ? *shared_ : items_).size());
}

std::string_view TStrings::operator[](int index) const {
  if (index < 0 || index >= Count()) throw EListError(index);
  const auto at = static_cast<size_t>(index);
  if (sharedViews_) return (*sharedViews_)[at];
  return (shared_ ? *shared_ : items_)[at];
}

std::vector<std::string> TStrings::Strings() const {
  if (!sharedViews_) return shared_ ? *shared_ : items_;
  return {sharedViews_->begin(), sharedViews_->end()};
}

std::shared_ptr<const std::string> TStrings::SharedItem(int index) const {
  const std::string_view item = (*this)[index];
  if (shared_) return {shared_, &(*shared_)[static_cast<size_t>(index)]};
  return std::make_shared<const std::string>(item);
}

void TStrings::Add(const std::string& text) {
  if (shared_ || sharedViews_) items_ = Strings();
  Unshare();
  items_.push_back(text);
  Changed();
}

void TStrings::Clear() {
  if (Count() == 0) return;
  items_.clear();
  Unshare();
  Changed();
}

void TStrings::Assign(std::vector<std::string> items) {
  if (Holds(items)) return;
  items_ = std::move(items);
  Unshare();
  Changed();
}

void TStrings::Share(Shared items) {
  ShareAs(shared_, std::move(items));
}

void TStrings::Share(SharedViews items) {
  ShareAs(sharedViews_, std::move(items));
}

template <class List>
void TStrings::ShareAs(List& held, List items) {
  if (items == held) return;
  items_.clear();
  Unshare();
  held = std::move(items);
  Changed();
}

bool TStrings::Holds(const std::vector<std::string>& items) const {
  if (static_cast<int>(items.size()) != Count()) return false;
  for (int i = 0; i < Count(); ++i) {
    if ((*this)[i] != items[static_cast<size_t>(i)]) return false;
  }
  return true;
}

void TStrings::Unshare() {
  shared_.reset();
  sharedViews_.reset();
}

void TStrings::Changed() const {
  if (onChange_) onChange_();
}
