// The event semantics that the handlers rely on, as every backend gets them from the controls.

#include <cstdint>
#include <string>
#include <vector>

#include "HeadlessFixture.h"
#include "platform/ExtCtrls.h"
#include "platform/StdCtrls.h"

namespace {

class ControlEvents : public HeadlessFixture {
 protected:
  template <class T>
  T* Add(const char* name, TWinControl* parent = nullptr) {
    T* control = new T(form, name);
    control->SetParent(parent ? parent : form);
    return control;
  }

  std::vector<std::string> events;
};

TEST_F(ControlEvents, EditFiresOnChangeNestedOnlyForAChangedText) {
  auto* edit = Add<TLabeledEdit>("Edit");
  edit->OnChange = [&](TObject*) {
    events.push_back("change:" + edit->Text());
    if (edit->Text() == "1,5") edit->SetText("1.5");  // nested: runs before this write returns
    events.push_back("end:" + edit->Text());
  };
  form->Realize(backend);

  edit->UserChangeText("1,5", 3);
  EXPECT_EQ(events, (std::vector<std::string>{"change:1,5", "change:1.5", "end:1.5", "end:1.5"}));

  events.clear();
  edit->SetText("1.5");
  edit->UserChangeText("1.5", 1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(edit->SelStart(), 1);  // the caret moved, the text did not change
}

TEST_F(ControlEvents, ErrorInNestedChangeIsShownAtItsEndAndTheWriterGoesOn) {
  auto* edit = Add<TLabeledEdit>("Edit");
  edit->OnChange = [&](TObject*) {
    if (edit->Text() == "inner") throw EIntOverflow();
    edit->SetText("inner");
    events.push_back("writer went on");
  };
  form->Realize(backend);

  edit->UserChangeText("outer", 5);
  EXPECT_EQ(messages, (std::vector<std::string>{"Titel | Integer overflow."}));
  EXPECT_EQ(events, (std::vector<std::string>{"writer went on"}));
}

TEST_F(ControlEvents, CodeWritesFireNoClicks) {
  auto* list = Add<TListBox>("List");
  auto* radio1 = Add<TRadioButton>("Radio1");
  auto* radio2 = Add<TRadioButton>("Radio2");
  for (TControl* c : std::vector<TControl*>{list, radio1, radio2}) {
    c->OnClick = [&, c](TObject*) { events.push_back(c->Name()); };
  }
  form->Realize(backend);
  list->Items().Assign({"a", "b"});

  list->SetItemIndex(1);
  radio1->SetChecked(true);
  radio2->SetChecked(true);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(radio1->Checked());
}

TEST_F(ControlEvents, ListBoxClicksOnEveryUserClickAndArrowMove) {
  auto* list = Add<TListBox>("List");
  list->OnClick = [&](TObject*) { events.push_back(std::to_string(list->ItemIndex())); };
  form->Realize(backend);
  list->Items().Assign({"a", "b", "c"});

  list->UserArrowKey(false);  // none selected: up selects the first
  list->UserClick(2);
  list->UserClick(2);        // the selected item again
  list->UserArrowKey(true);  // at the end: nothing
  list->UserArrowKey(false);
  EXPECT_FALSE(list->UserClick(3));
  EXPECT_EQ(events, (std::vector<std::string>{"0", "2", "2", "1"}));
}

TEST_F(ControlEvents, ASharedListIsOneChangeAndStaysAsItWas) {
  auto* list = Add<TListBox>("List");
  form->Realize(backend);
  int changes = 0;
  TStrings items([&changes] { ++changes; });
  const auto shared =
      std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"a", "b"});
  items.Share(shared);
  items.Share(shared);  // the list it holds: no change
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(items[1].data(), (*shared)[1].data());  // the shared strings, not copies
  items.Add("c");                                   // its own list from now on
  EXPECT_EQ(items.Strings(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(*shared, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(changes, 2);

  // Views of characters held elsewhere, as a loaded file's class names.
  const std::string_view file = "[H7] [g6]";
  const auto views = std::make_shared<const std::vector<std::string_view>>(
      std::vector<std::string_view>{file.substr(1, 2), file.substr(6, 2)});
  items.Share(views);
  items.Share(views);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(items[1].data(), file.data() + 6);
  EXPECT_EQ(*items.SharedItem(1), "g6");
  items.Assign({"H7", "g6"});  // the same items: no change
  EXPECT_EQ(changes, 3);
  items.Add("h6");
  EXPECT_EQ(items.Strings(), (std::vector<std::string>{"H7", "g6", "h6"}));
  EXPECT_EQ(changes, 4);

  list->Items().Share(shared);
  list->SetItemIndex(1);
  list->Items().Share(std::make_shared<const std::vector<std::string>>(1, "x"));
  EXPECT_EQ(list->ItemIndex(), -1);  // outside the new list
}

// What the keys of a typing case stand for besides characters.
constexpr char kOtherKey = '\0';   // Home, Enter, ...: a key that types no character
constexpr char kArrowDown = '\n';  // the down arrow
constexpr char kClickP6 = '\r';    // a click on the item P6

struct TypedKey {
  char key;
  uint32_t milliseconds;  // the key event's time
};

struct TypingCase {
  const char* name;
  std::vector<TypedKey> keys;
  std::vector<std::string> clicked;  // the item selected at each OnClick
};

TEST_F(ControlEvents, TypingInAListSelectsTheFirstItemThatBeginsWithWhatWasTyped) {
  const TypingCase cases[] = {
      {"a shaft by its lower case", {{'p', 0}, {'6', 100}}, {"p4", "p6"}},
      {"a hole by its upper case", {{'P', 0}, {'6', 100}}, {"P5", "P6"}},
      {"two letters", {{'Z', 0}, {'A', 100}}, {"Z7", "ZA7"}},
      {"a third character", {{'h', 0}, {'1', 400}, {'1', 800}}, {"h1", "h11"}},
      {"a second between keys still continues", {{'p', 0}, {'6', 1000}}, {"p4", "p6"}},
      {"a longer pause starts anew", {{'p', 0}, {'h', 1001}}, {"p4", "h1"}},
      {"another key starts anew", {{'h', 0}, {kOtherKey, 50}, {'p', 100}}, {"h1", "p4"}},
      {"an arrow starts anew", {{'h', 0}, {kArrowDown, 50}, {'2', 100}}, {"h1", "h11"}},
      {"a click starts anew", {{'h', 0}, {kClickP6, 50}, {'p', 100}}, {"h1", "P6", "p4"}},
      {"the other case when none matches in case", {{'z', 0}, {'a', 100}}, {"Z7", "ZA7"}},
      {"the selected item found again", {{'h', 0}, {'h', 2000}}, {"h1"}},
      {"nothing found", {{'h', 0}, {'q', 2000}, {'1', 2100}}, {"h1"}},
      {"across the wrap of the clock", {{'p', 0xFFFFFF00u}, {'6', 0x10}}, {"p4", "p6"}},
      // Both lie among the capitals and small letters of the code page, but are no letters: the
      // list's last item is the division sign.
      {"the multiplication sign is no capital of the division sign",
       {{'h', 0}, {'\xD7', 2000}},
       {"h1"}},
  };
  auto* list = Add<TListBox>("List");
  list->OnClick = [&](TObject*) {
    events.push_back(std::string(list->Items()[list->ItemIndex()]));
  };
  form->Realize(backend);
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    list->Items().Assign({"P5", "P6", "Z7", "ZA7", "h1", "h11", "h2", "p4", "p6", "\xF7"});
    list->SetItemIndex(-1);
    events.clear();
    for (const TypedKey& key : c.keys) {
      if (key.key == kOtherKey)
        list->UserOtherKey();
      else if (key.key == kArrowDown)
        list->UserArrowKey(true);
      else if (key.key == kClickP6)
        list->UserClick(1);
      else
        list->UserTypeCharacter(key.key, key.milliseconds);
    }
    EXPECT_EQ(events, c.clicked);
    EXPECT_EQ(list->Items()[list->ItemIndex()], c.clicked.back());
  }
}

TEST_F(ControlEvents, RadioButtonClicksOnlyWhenTheUserChecksIt) {
  auto* group = Add<TGroupBox>("Group");
  auto* first = Add<TRadioButton>("First", group);
  auto* second = Add<TRadioButton>("Second", group);
  auto* elsewhere = Add<TRadioButton>("Elsewhere");
  for (TRadioButton* r : {first, second, elsewhere}) {
    r->OnClick = [&, r](TObject*) { events.push_back(r->Name()); };
  }
  first->SetChecked(true);
  elsewhere->SetChecked(true);
  form->Realize(backend);

  first->UserClick();  // already checked
  second->UserClick();
  EXPECT_EQ(events, (std::vector<std::string>{"Second"}));
  EXPECT_FALSE(first->Checked());
  EXPECT_TRUE(elsewhere->Checked());  // another parent, another group
}

TEST_F(ControlEvents, ListIndexOutOfBoundsNamesTheIndex) {
  auto* list = Add<TListBox>("List");
  list->Items().Add("a");
  for (int index : {-1, 1}) {
    try {
      (void)list->Items()[index];
      FAIL() << index;
    } catch (const EListError& error) {
      EXPECT_EQ(error.Message, "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
}

TEST_F(ControlEvents, TabCycleTakesTheCheckedRadioButtonAndSkipsHiddenControls) {
  auto* edit = Add<TLabeledEdit>("Edit");
  edit->SetTabOrder(2);
  auto* group = Add<TGroupBox>("Group");
  group->SetTabOrder(0);
  auto* first = Add<TRadioButton>("First", group);
  first->SetTabOrder(0);
  auto* second = Add<TRadioButton>("Second", group);
  second->SetTabOrder(1);
  second->SetChecked(true);
  auto* hidden = Add<TListBox>("Hidden");
  hidden->SetTabOrder(1);
  hidden->SetVisible(false);
  Add<TLabel>("Label");  // a label takes no focus

  EXPECT_EQ(form->TabCycle(), (std::vector<TControl*>{second, edit}));
}

TEST_F(ControlEvents, CheckBoxTogglesAndClicksOnlyForTheUser) {
  auto* box = Add<TCheckBox>("Box");
  box->OnClick = [&](TObject*) { events.push_back(box->Checked() ? "on" : "off"); };
  form->Realize(backend);

  box->SetChecked(true);
  box->SetChecked(true);
  EXPECT_TRUE(events.empty());
  box->UserClick();
  box->UserClick();
  EXPECT_EQ(events, (std::vector<std::string>{"off", "on"}));
}

TEST_F(ControlEvents, DropDownFiresOnChangeOnlyForTheUsersOtherChoice) {
  auto* box = Add<TComboBox>("Box");
  box->Items().Assign({"Stahl", "Messing", "Titan"});
  box->OnChange = [&](TObject*) { events.emplace_back(box->Items()[box->ItemIndex()]); };
  form->Realize(backend);

  box->SetItemIndex(1);
  EXPECT_TRUE(box->UserSelect(1));  // the chosen one again
  EXPECT_FALSE(box->UserSelect(3));
  EXPECT_TRUE(box->UserSelect(2));
  EXPECT_EQ(events, (std::vector<std::string>{"Titan"}));
  box->Items().Assign({"Stahl"});
  EXPECT_EQ(box->ItemIndex(), -1);
}

TEST_F(ControlEvents, EnterClicksTheDefaultButtonWhileItIsEnabled) {
  auto* button = Add<TButton>("Button");
  button->OnClick = [&](TObject*) { events.push_back("click"); };
  form->Realize(backend);

  form->UserDefault();  // no default button: nothing
  form->DefaultButton = button;
  form->UserDefault();
  button->SetEnabled(false);
  form->UserDefault();
  EXPECT_EQ(events, (std::vector<std::string>{"click"}));
}

// A canvas that writes down what is drawn on it.
class RecordingCanvas : public TCanvas {
 public:
  std::vector<std::string> drawn;
  void FillRect(const TRect& r, TColor) override {
    drawn.push_back("fill " + std::to_string(r.Width()) + "x" + std::to_string(r.Height()));
  }
  void FrameRect(const TRect&, TColor, int) override { drawn.push_back("frame"); }
  void Line(int, int, int, int, TColor, int) override { drawn.push_back("line"); }
  void Text(int, int, const std::string& text, const TFont&) override {
    drawn.push_back("text " + text);
  }
  TextExtent MeasureText(const TFont& font, const std::string& text) override {
    return EstimatedTextExtent(font, text);
  }
};

TEST_F(ControlEvents, PaintBoxDrawsItsGroundThenItsHandlerWhoseErrorIsShown) {
  auto* box = Add<TPaintBox>("Box");
  box->SetBounds(0, 0, 40, 30);
  box->OnPaint = [&](TCanvas& canvas) {
    canvas.Text(1, 1, "Nulllinie", TFont{});
    throw EOverflow();
  };
  form->Realize(backend);

  RecordingCanvas canvas;
  box->Paint(canvas);
  EXPECT_EQ(canvas.drawn, (std::vector<std::string>{"fill 40x30", "text Nulllinie"}));
  EXPECT_EQ(messages, (std::vector<std::string>{"Titel | Floating point overflow."}));
}

}  // namespace
