// The class list as a screen reader meets it through MSAA. The window holds no texts (the
// program draws the items), so every item's name, state and place comes from the control's
// own accessible object; the system's would give no item names, and Wine's no items at all.

#include <gtest/gtest.h>
#include <windows.h>
// oleacc.h takes its types from windows.h.
#include <oleacc.h>

#include <string>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Window.h"
#include "tests/win32/ShippedProgram.h"
#include "tests/win32/Win32Program.h"
#include "ui/Unit1.h"

namespace {

VARIANT Child(long id) {
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

class ClassListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ShippedDataFileExists()) << "no Passungen.csv beside " << ShippedProgram();
    ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(list, static_cast<DWORD>(OBJID_CLIENT),
                                                     __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&object))));
  }
  void TearDown() override {
    if (object) object->Release();
  }

  long Role(long id) {
    VARIANT role{};
    EXPECT_EQ(object->get_accRole(Child(id), &role), S_OK);
    return role.vt == VT_I4 ? role.lVal : 0;
  }
  long State(long id) {
    VARIANT state{};
    EXPECT_EQ(object->get_accState(Child(id), &state), S_OK);
    return state.vt == VT_I4 ? state.lVal : 0;
  }
  // The child that a question about one child answers with, 0 for none.
  long Answer(HRESULT (IAccessible::*get)(VARIANT*)) {
    VARIANT child{};
    return (object->*get)(&child) == S_OK && child.vt == VT_I4 ? child.lVal : 0;
  }
  long Navigate(long direction, long from) {
    VARIANT to{};
    return object->accNavigate(direction, Child(from), &to) == S_OK && to.vt == VT_I4 ? to.lVal : 0;
  }
  RECT Location(long id) {
    long left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(object->accLocation(&left, &top, &width, &height, Child(id)), S_OK);
    return {left, top, left + width, top + height};
  }
  RECT ItemOnScreen(int index) {
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&item), 2);
    return item;
  }

  Win32Program program{ShippedProgram()};
  HWND list = WindowOf(*Form1->Toleranzklassen);
  IAccessible* object = nullptr;
};

constexpr long kSelectedAndFocused = STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED;

TEST_F(ClassListTest, ItemsAreReadByTheirClassesAsTheListChanges) {
  for (TRadioButton* system : {Form1->Einheitswelle, Form1->Normteil, Form1->Einheitsbohrung}) {
    program.Click(*system);
    program.Pump();
    SCOPED_TRACE(system->Name());
    const TStrings& classes = Form1->Toleranzklassen->Items();
    ASSERT_GT(classes.Count(), 2);
    long count = 0;
    EXPECT_EQ(object->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, classes.Count());
    const std::vector<std::wstring> read = ShownItems(*Form1->Toleranzklassen);
    ASSERT_EQ(read.size(), static_cast<size_t>(classes.Count()));
    for (int i = 0; i < classes.Count(); ++i) EXPECT_EQ(Narrow(read[i]), classes[i]) << i;
  }
  EXPECT_EQ(Role(CHILDID_SELF), ROLE_SYSTEM_LIST);
  EXPECT_EQ(Role(1), ROLE_SYSTEM_LISTITEM);
  // An item is an element of the list, no object of its own; an id beyond the items is none.
  IDispatch* element = nullptr;
  EXPECT_EQ(object->get_accChild(Child(1), &element), S_FALSE);
  EXPECT_EQ(element, nullptr);
  BSTR name = nullptr;
  EXPECT_EQ(object->get_accName(Child(Form1->Toleranzklassen->Items().Count() + 1), &name),
            E_INVALIDARG);
  EXPECT_EQ(name, nullptr);
}

// Clicking, then keying to the end: the selected item is the focused one, in sight; an item
// scrolled out of the list is off screen; a reader's pointer and arrows find the items.
TEST_F(ClassListTest, TheSelectedItemIsFocusedAndEveryItemHasItsPlace) {
  const int count = Form1->Toleranzklassen->Items().Count();
  program.ClickListItem(*Form1->Toleranzklassen, 2);
  program.Pump();
  ASSERT_EQ(GetFocus(), list);
  ASSERT_EQ(Form1->Toleranzklassen->ItemIndex(), 2);
  EXPECT_EQ(State(3) & kSelectedAndFocused, kSelectedAndFocused);
  EXPECT_EQ(State(1) & kSelectedAndFocused, 0);
  EXPECT_EQ(State(1) & STATE_SYSTEM_SELECTABLE, STATE_SYSTEM_SELECTABLE);
  EXPECT_EQ(State(count) & STATE_SYSTEM_OFFSCREEN, STATE_SYSTEM_OFFSCREEN);
  EXPECT_EQ(Answer(&IAccessible::get_accSelection), 3);
  EXPECT_EQ(Answer(&IAccessible::get_accFocus), 3);

  const RECT third = ItemOnScreen(2);
  const RECT located = Location(3);
  EXPECT_TRUE(EqualRect(&located, &third));
  VARIANT hit{};
  EXPECT_EQ(
      object->accHitTest((third.left + third.right) / 2, (third.top + third.bottom) / 2, &hit),
      S_OK);
  EXPECT_EQ(hit.vt == VT_I4 ? hit.lVal : -1, 3);

  EXPECT_EQ(Navigate(NAVDIR_FIRSTCHILD, CHILDID_SELF), 1);
  EXPECT_EQ(Navigate(NAVDIR_LASTCHILD, CHILDID_SELF), count);
  EXPECT_EQ(Navigate(NAVDIR_NEXT, 3), 4);
  EXPECT_EQ(Navigate(NAVDIR_PREVIOUS, 1), 0);
  EXPECT_EQ(Navigate(NAVDIR_NEXT, count), 0);

  program.PressKey(VK_END);
  program.Pump();
  ASSERT_EQ(Form1->Toleranzklassen->ItemIndex(), count - 1);
  EXPECT_EQ(State(count) & (kSelectedAndFocused | STATE_SYSTEM_OFFSCREEN), kSelectedAndFocused);
  EXPECT_EQ(State(3) & (kSelectedAndFocused | STATE_SYSTEM_OFFSCREEN), STATE_SYSTEM_OFFSCREEN);
  const RECT last = ItemOnScreen(count - 1);
  const RECT lastLocated = Location(count);
  EXPECT_TRUE(EqualRect(&lastLocated, &last));
}

}  // namespace
