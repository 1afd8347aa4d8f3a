#include "platform/win32/AccessibleObject.h"

#include <oleacc.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/win32/LibrarySearch.h"

namespace {

using CreateStdAccessibleObjectCall = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFromObjectCall = LRESULT(WINAPI*)(REFIID, WPARAM, IUnknown*);
using SysAllocStringLenCall = BSTR(WINAPI*)(const OLECHAR*, UINT);

// The calls of oleacc.dll and oleaut32.dll that the objects need, from the system folder.
struct Oleacc {
  CreateStdAccessibleObjectCall createStandardObject = nullptr;
  LresultFromObjectCall resultFromObject = nullptr;
  SysAllocStringLenCall allocateString = nullptr;
  bool Loaded() const { return createStandardObject && resultFromObject && allocateString; }
};

template <class Call>
Call Find(HMODULE library, const char* name) {
  return library ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                 : nullptr;
}

const Oleacc& LoadedOleacc() {
  static const Oleacc oleacc = [] {
    const HMODULE accessibility = LoadSystemLibrary(L"oleacc.dll");
    const HMODULE automation = LoadSystemLibrary(L"oleaut32.dll");
    return Oleacc{
        Find<CreateStdAccessibleObjectCall>(accessibility, "CreateStdAccessibleObject"),
        Find<LresultFromObjectCall>(accessibility, "LresultFromObject"),
        Find<SysAllocStringLenCall>(automation, "SysAllocStringLen"),
    };
  }();
  return oleacc;
}

BSTR NewString(const std::wstring& text) {
  return LoadedOleacc().allocateString(text.data(), static_cast<UINT>(text.size()));
}

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's object with the control's name, and its role and description where it has its
// own; everything else the system's object answers itself.
class ControlObject : public IAccessible {
 public:
  ControlObject(IAccessible* standard, AccessibleAnswers answers)
      : standard_(standard), answers_(std::move(answers)) {}
  ControlObject(const ControlObject&) = delete;
  ControlObject& operator=(const ControlObject&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    return standard_->QueryInterface(id, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrong) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
  }

  // IAccessible: the control's own answers
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child) || answers_.name.empty()) return standard_->get_accName(child, name);
    if (!name) return E_POINTER;
    *name = NewString(answers_.name);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!IsSelf(child) || answers_.description.empty())
      return standard_->get_accDescription(child, description);
    if (!description) return E_POINTER;
    *description = NewString(answers_.description);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!IsSelf(child) || answers_.role == 0) return standard_->get_accRole(child, role);
    if (!role) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = answers_.role;
    return S_OK;
  }

  // IAccessible: the system's answers
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 protected:
  virtual ~ControlObject() { standard_->Release(); }

  IAccessible* standard_;
  AccessibleAnswers answers_;

 private:
  LONG references_ = 1;
};

// A list box whose items the program draws from its own texts: the system's object would read
// an item's name with LB_GETTEXT, which a list without strings does not answer (and Wine's
// object knows no items at all), so this one answers for the items, children 1 to the count,
// from the list's messages and the program's texts.
class ListObject final : public ControlObject {
 public:
  ListObject(HWND window, IAccessible* standard, AccessibleAnswers answers)
      : ControlObject(standard, std::move(answers)), window_(window) {}

  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!count) return E_POINTER;
    *count = Count();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (IsSelf(child)) return ControlObject::get_accChild(child, object);
    return ItemOf(child) ? S_FALSE : E_INVALIDARG;  // an item is an element, no object
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (IsSelf(child)) return ControlObject::get_accName(child, name);
    if (!name) return E_POINTER;
    *name = nullptr;
    const std::optional<int> item = ItemOf(child);
    if (!item) return E_INVALIDARG;
    *name = NewString(answers_.itemText(*item));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (IsSelf(child) && answers_.role != 0) return ControlObject::get_accRole(child, role);
    if (!role) return E_POINTER;
    if (!IsSelf(child) && !ItemOf(child)) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = IsSelf(child) ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (IsSelf(child)) return ControlObject::get_accState(child, state);
    if (!state) return E_POINTER;
    const std::optional<int> item = ItemOf(child);
    if (!item) return E_INVALIDARG;
    long flags = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (*item == Selected()) {
      flags |= STATE_SYSTEM_SELECTED;
      if (GetFocus() == window_) flags |= STATE_SYSTEM_FOCUSED;
    }
    RECT bounds = ItemBounds(*item), client, shown;
    GetClientRect(window_, &client);
    if (!IntersectRect(&shown, &bounds, &client))
      flags |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
    state->vt = VT_I4;
    state->lVal = flags;
    return S_OK;
  }
  // An item has no value, description, help, shortcut or default action of its own.
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return IsSelf(child) ? ControlObject::get_accValue(child, value) : NoText(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return IsSelf(child) ? ControlObject::get_accDescription(child, description)
                         : NoText(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return IsSelf(child) ? ControlObject::get_accHelp(child, help) : NoText(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return IsSelf(child) ? ControlObject::get_accKeyboardShortcut(child, shortcut)
                         : NoText(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return IsSelf(child) ? ControlObject::get_accDefaultAction(child, action)
                         : NoText(child, action);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    if (!child) return E_POINTER;
    if (GetFocus() != window_) {
      child->vt = VT_EMPTY;
      return S_FALSE;
    }
    child->vt = VT_I4;
    child->lVal = Selected() >= 0 ? Selected() + 1 : CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    if (!children) return E_POINTER;
    if (Selected() < 0) {
      children->vt = VT_EMPTY;
      return S_FALSE;
    }
    children->vt = VT_I4;
    children->lVal = Selected() + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (IsSelf(child)) return ControlObject::accLocation(left, top, width, height, child);
    if (!left || !top || !width || !height) return E_POINTER;
    const std::optional<int> item = ItemOf(child);
    if (!item) return E_INVALIDARG;
    RECT bounds = ItemBounds(*item);
    MapWindowPoints(window_, HWND_DESKTOP, reinterpret_cast<POINT*>(&bounds), 2);
    *left = bounds.left;
    *top = bounds.top;
    *width = bounds.right - bounds.left;
    *height = bounds.bottom - bounds.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    if (!child) return E_POINTER;
    POINT at{x, y};
    ScreenToClient(window_, &at);
    RECT client;
    GetClientRect(window_, &client);
    if (!PtInRect(&client, at)) return ControlObject::accHitTest(x, y, child);
    const LRESULT found = SendMessageW(window_, LB_ITEMFROMPOINT, 0, MAKELPARAM(at.x, at.y));
    child->vt = VT_I4;
    child->lVal = HIWORD(found) == 0 ? static_cast<long>(LOWORD(found)) + 1 : CHILDID_SELF;
    return S_OK;
  }
  // From the list to its first or last item; from an item to the one above or below it.
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_POINTER;
    const int count = Count();
    int to = -1;
    if (IsSelf(start)) {
      if (direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD)
        return ControlObject::accNavigate(direction, start, end);
      to = direction == NAVDIR_FIRSTCHILD ? 0 : count - 1;
    } else {
      const std::optional<int> item = ItemOf(start);
      if (!item) return E_INVALIDARG;
      if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN) to = *item + 1;
      if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP) to = *item - 1;
    }
    if (to < 0 || to >= count) {
      end->vt = VT_EMPTY;
      return S_FALSE;
    }
    end->vt = VT_I4;
    end->lVal = to + 1;
    return S_OK;
  }

 private:
  int Count() const {
    return std::max(0, static_cast<int>(SendMessageW(window_, LB_GETCOUNT, 0, 0)));
  }
  int Selected() const { return static_cast<int>(SendMessageW(window_, LB_GETCURSEL, 0, 0)); }
  // The item's index for its child id, none for the list itself or an id beyond the items.
  std::optional<int> ItemOf(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > Count()) return std::nullopt;
    return static_cast<int>(child.lVal - 1);
  }
  RECT ItemBounds(int item) const {
    RECT bounds{};
    SendMessageW(window_, LB_GETITEMRECT, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&bounds));
    return bounds;
  }
  HRESULT NoText(const VARIANT& child, BSTR* text) const {
    if (!text) return E_POINTER;
    *text = nullptr;
    return ItemOf(child) ? S_FALSE : E_INVALIDARG;
  }

  HWND window_;
};

}  // namespace

LRESULT AnswerAccessibleObject(HWND window, WPARAM flags, LPARAM objectId,
                               const AccessibleAnswers& answers) {
  if (static_cast<LONG>(objectId) != OBJID_CLIENT) return 0;
  const Oleacc& oleacc = LoadedOleacc();
  if (!oleacc.Loaded()) return 0;
  IAccessible* standard = nullptr;
  if (FAILED(oleacc.createStandardObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))) ||
      !standard) {
    return 0;
  }
  ControlObject* object = answers.itemText ? new ListObject(window, standard, answers)
                                           : new ControlObject(standard, answers);
  const LRESULT result = oleacc.resultFromObject(__uuidof(IAccessible), flags, object);
  object->Release();
  return result;
}

void ReportAccessibleDescriptionChanged(HWND window) {
  NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}
