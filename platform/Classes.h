#pragma once
// The base classes of the class library: objects, components that own other components,
// event handler types and the ordered string list that list boxes and memos hold.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TObject {
 public:
  virtual ~TObject() = default;
};

// An event handler receives the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A component owns the components created with it as owner and destroys them with itself, in
// reverse order of creation.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

 private:
  TComponent* owner_;
  std::vector<TComponent*> owned_;
};

// An ordered list of code page 1252 strings. Reading an index outside the list raises
// EListError. Every change is reported once to the owner's change callback.
class TStrings {
 public:
  explicit TStrings(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}

  using Shared = std::shared_ptr<const std::vector<std::string>>;
  // Items that view characters held elsewhere (a loaded file's), which live as long as the list
  // may be read.
  using SharedViews = std::shared_ptr<const std::vector<std::string_view>>;

  int Count() const;
  std::string_view operator[](int index) const;
  // Every item, copied.
  std::vector<std::string> Strings() const;
  // The item, shared with the list while the list shares its strings (a copy otherwise).
  std::shared_ptr<const std::string> SharedItem(int index) const;
  void Add(const std::string& text);
  void Clear();
  // Replaces the whole list in one change.
  void Assign(std::vector<std::string> items);
  // Replaces the whole list in one change by a list that does not change, without copying an
  // item; the list stays shared until the next change. Sharing the list it holds already is
  // no change.
  void Share(Shared items);
  void Share(SharedViews items);

 private:
  bool Holds(const std::vector<std::string>& items) const;
  // Holds items in the member for their kind, the other kind let go.
  template <class List>
  void ShareAs(List& held, List items);
  void Unshare();
  void Changed() const;

  std::vector<std::string> items_;  // the list while it shares none
  Shared shared_;
  SharedViews sharedViews_;
  std::function<void()> onChange_;
};
