// The main window driven as a user drives it: typing into the nominal size, clicking and
// keying through the class list, choosing the fit system, and the keyboard's focus moves.
// What counts is which handlers run (a write from code must never come back as a user
// change) and that the real widgets show what the controls hold.

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/WideText.h"
#include "platform/win32/Win32Window.h"
#include "tests/win32/ShippedProgram.h"
#include "tests/win32/Win32Program.h"
#include "ui/Unit1.h"

namespace {

class MainWindowInputTest : public ::testing::Test {
 protected:
  Win32Program program{FixtureProgramPath()};

  void FocusEdit() {
    program.Click(*Form1->Eingabe);
    program.Pump();
  }
  DWORD EditSelection() {
    DWORD start = 0, end = 0;
    SendMessageW(WindowOf(*Form1->Eingabe), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return MAKELONG(start, end);
  }
  std::wstring ShownTable() { return ShownText(*Form1->Ausgabe); }
  std::wstring ExpectedTable() { return WidenOem(Form1->Ausgabe->Text()); }
};

// The comma becomes a point: the handler writes the text back, which runs it once more,
// nested. Had the peer taken that write for the user's, the handler would run a third time.
TEST_F(MainWindowInputTest, TypingACommaRunsTheEntryOnceMoreForTheNormalisedText) {
  program.ClickListItem(*Form1->Toleranzklassen, 0);
  FocusEdit();
  program.handlers.clear();
  program.Type(L"12,");
  program.Pump();

  EXPECT_EQ(Form1->Eingabe->Text(), "12.");
  EXPECT_EQ(ShownText(*Form1->Eingabe), L"12.");
  EXPECT_EQ(program.HandlerRuns("EingabeEnter"), 4);  // "1", "2", "," and the nested "12."
  EXPECT_EQ(Form1->Eingabe->SelStart(), 3);
  EXPECT_EQ(EditSelection(), MAKELONG(3, 3));
  EXPECT_EQ(ShownText(*Form1->Label1), L"10-18");
  EXPECT_EQ(ShownText(*Form1->StatusBar1), L"");
  EXPECT_EQ(ShownTable(), ExpectedTable());
  EXPECT_NE(ShownTable().find(L'\u253C'), std::wstring::npos);
}

TEST_F(MainWindowInputTest, DeletingTheWholeTextRunsTheEntryOnce) {
  FocusEdit();
  program.Type(L"5");
  program.Pump();
  program.handlers.clear();

  program.SelectAll(*Form1->Eingabe);
  program.Pump();
  EXPECT_EQ(Form1->Eingabe->SelLength(), 1);
  program.PressKey(VK_BACK);
  program.Pump();

  EXPECT_EQ(Form1->Eingabe->Text(), "");
  EXPECT_EQ(program.HandlerRuns("EingabeEnter"), 1);
  EXPECT_EQ(ShownText(*Form1->StatusBar1), L"Wert ausserhalb des Messbereiches.");
}

// A character outside code page 1252 reaches the control as "?", and the edit shows that.
TEST_F(MainWindowInputTest, EditShowsWhatTheControlHoldsAfterACharacterOutsideTheCodePage) {
  FocusEdit();
  program.Type(L"\u03A9");
  program.Pump();
  EXPECT_EQ(Form1->Eingabe->Text(), "?");
  EXPECT_EQ(ShownText(*Form1->Eingabe), L"?");
}

TEST_F(MainWindowInputTest, ClickingAClassRendersItAlsoWhenItIsSelectedAlready) {
  FocusEdit();
  program.Type(L"12");
  program.Pump();
  program.handlers.clear();

  program.ClickListItem(*Form1->Toleranzklassen, 1);
  program.Pump();
  EXPECT_EQ(Form1->Toleranzklassen->ItemIndex(), 1);
  EXPECT_EQ(program.HandlerRuns("ToleranzklassenClick"), 1);
  EXPECT_NE(ShownTable().find(L"[H7/h6]"), std::wstring::npos);
  EXPECT_EQ(ShownTable(), ExpectedTable());

  program.ClickListItem(*Form1->Toleranzklassen, 1);
  program.Pump();
  EXPECT_EQ(program.HandlerRuns("ToleranzklassenClick"), 2);
}

TEST_F(MainWindowInputTest, ListKeysMoveTheSelectionAndDoNothingAtTheEnds) {
  program.ClickListItem(*Form1->Toleranzklassen, 0);
  program.Pump();
  program.handlers.clear();
  const int last = Form1->Toleranzklassen->Items().Count() - 1;
  HWND list = WindowOf(*Form1->Toleranzklassen);

  struct Step {
    WPARAM key;
    int index;
    int runs;  // of ToleranzklassenClick, counted from the start
  };
  const Step steps[] = {
      {VK_UP, 0, 0},     {VK_DOWN, 1, 1}, {VK_END, last, 2}, {VK_DOWN, last, 2},
      {VK_END, last, 2}, {VK_HOME, 0, 3}, {VK_RIGHT, 1, 4},  {VK_LEFT, 0, 5},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "key " << step.key);
    program.PressKey(step.key);
    program.Pump();
    EXPECT_EQ(Form1->Toleranzklassen->ItemIndex(), step.index);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), step.index);
    EXPECT_EQ(program.HandlerRuns("ToleranzklassenClick"), step.runs);
  }
}

// One step of a typing case: characters typed, a key that types none, or a pause of more than
// a second (the messages carry the time they were posted at).
struct Stroke {
  const wchar_t* text;
  WPARAM key;
  bool pause;
};
Stroke Chars(const wchar_t* text) {
  return {text, 0, false};
}
Stroke Key(WPARAM key) {
  return {nullptr, key, false};
}
constexpr Stroke kPause{nullptr, 0, true};

struct TypingCase {
  const char* name;
  std::vector<Stroke> strokes;
  const char* selected;  // the class selected afterwards
  int clicks;            // runs of ToleranzklassenClick
};

// The control finds the class from what was typed, the LISTBOX's own search stays out. On the
// standard parts of the shipped file, starting from their first class (A9) each time.
TEST(MainWindowTypingTest, TypingInTheClassListSelectsTheFirstClassThatBeginsWithIt) {
  ASSERT_TRUE(ShippedDataFileExists()) << "no Passungen.csv beside " << ShippedProgram();
  const TypingCase cases[] = {
      {"a shaft", {Chars(L"p6")}, "p6", 2},  // p4, then p6
      {"a hole", {Chars(L"P6")}, "P6", 2},
      {"Shift between two capitals is no key of its own",
       {Chars(L"Z"), Key(VK_SHIFT), Chars(L"A")},
       "ZA7",
       2},
      {"the other case where no class of the typed one begins so", {Chars(L"K1")}, "k10", 2},
      {"the same class again runs nothing", {Chars(L"h11")}, "h11", 2},
      {"a pause starts anew", {Chars(L"p"), kPause, Chars(L"h")}, "h1", 2},
      {"Backspace starts anew", {Chars(L"p"), Key(VK_BACK), Chars(L"h")}, "h1", 2},
      {"Delete starts anew", {Chars(L"p"), Key(VK_DELETE), Chars(L"h")}, "h1", 2},
      {"an arrow key starts anew", {Chars(L"h"), Key(VK_DOWN), Chars(L"1")}, "h2", 2},
      {"nothing found", {Chars(L"q")}, "A9", 0},
      {"the selected class found again", {Chars(L"A")}, "A9", 0},
  };
  Win32Program program(ShippedProgram());
  program.Click(*Form1->Normteil);
  program.Pump();
  HWND list = WindowOf(*Form1->Toleranzklassen);
  SetFocus(list);
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    program.PressKey(VK_HOME);  // the first class, and a new prefix
    program.Pump();
    program.handlers.clear();
    for (const Stroke& stroke : c.strokes) {
      if (stroke.text != nullptr) program.Type(stroke.text);
      if (stroke.key != 0) program.PressKey(stroke.key);
      program.Pump();
      // The pause is the input here: type-ahead starts anew after a second without typing.
      if (stroke.pause) Sleep(1100);
    }
    const int index = Form1->Toleranzklassen->ItemIndex();
    ASSERT_GE(index, 0);
    EXPECT_EQ(Form1->Toleranzklassen->Items()[index], c.selected);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), index);  // the LISTBOX shows it
    EXPECT_EQ(program.HandlerRuns("ToleranzklassenClick"), c.clicks);
  }
}

TEST_F(MainWindowInputTest, ClickingAnotherFitSystemRebuildsTheListsOnce) {
  program.handlers.clear();
  program.Click(*Form1->Einheitswelle);
  program.Pump();

  EXPECT_TRUE(Form1->Einheitswelle->Checked());
  EXPECT_FALSE(Form1->Einheitsbohrung->Checked());
  EXPECT_EQ(SendMessageW(WindowOf(*Form1->Einheitswelle), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(WindowOf(*Form1->Einheitsbohrung), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(program.HandlerRuns("TabellenwechselClick"), 1);
  EXPECT_EQ(ShownItems(*Form1->Toleranzklassen), std::vector<std::wstring>{L"G7/h6"});

  program.Click(*Form1->Einheitswelle);
  program.Pump();
  EXPECT_EQ(program.HandlerRuns("TabellenwechselClick"), 1);
}

TEST_F(MainWindowInputTest, ArrowKeysMoveTheCheckWithinTheRadioGroup) {
  program.Click(*Form1->Einheitswelle);
  program.Pump();
  program.handlers.clear();

  program.PressKey(VK_DOWN);
  program.Pump();
  EXPECT_TRUE(Form1->Normteil->Checked());
  EXPECT_EQ(GetFocus(), WindowOf(*Form1->Normteil));
  EXPECT_EQ(program.HandlerRuns("TabellenwechselClick"), 1);
  EXPECT_EQ(ShownItems(*Form1->Toleranzklassen), (std::vector<std::wstring>{L"H7", L"h6"}));

  program.PressKey(VK_UP);
  program.Pump();
  EXPECT_TRUE(Form1->Einheitswelle->Checked());
  EXPECT_EQ(program.HandlerRuns("TabellenwechselClick"), 2);
}

TEST_F(MainWindowInputTest, TabVisitsTheControlsInTheirOrderAndRunsNothing) {
  EXPECT_EQ(GetFocus(), WindowOf(*Form1->Einheitsbohrung));
  const TControl* const order[] = {Form1->Toleranzklassen, Form1->Ausgabe, Form1->Beenden,
                                   Form1->Button1,         Form1->Eingabe, Form1->Einheitsbohrung};
  program.handlers.clear();
  for (const TControl* control : order) {
    SCOPED_TRACE(control->Name());
    program.PressKey(VK_TAB);
    program.Pump();
    EXPECT_EQ(GetFocus(), WindowOf(*control));
  }
  program.PressKeyWithShift(VK_TAB);
  EXPECT_EQ(GetFocus(), WindowOf(*Form1->Eingabe));
  EXPECT_TRUE(program.handlers.empty());
}

// Tab reaches the radio group at its checked button: an unchecked one would check itself.
TEST_F(MainWindowInputTest, TabEntersTheRadioGroupAtTheCheckedButton) {
  program.Click(*Form1->Normteil);
  program.Pump();
  FocusEdit();
  program.handlers.clear();

  program.PressKey(VK_TAB);
  program.Pump();
  EXPECT_EQ(GetFocus(), WindowOf(*Form1->Normteil));
  EXPECT_TRUE(Form1->Normteil->Checked());
  EXPECT_TRUE(program.handlers.empty());
}

TEST_F(MainWindowInputTest, EnterAndEscRunNothingUnlessAButtonHasTheFocus) {
  for (const TControl* focus :
       {static_cast<TControl*>(Form1->Eingabe), static_cast<TControl*>(Form1->Ausgabe),
        static_cast<TControl*>(Form1->Toleranzklassen)}) {
    SCOPED_TRACE(focus->Name());
    SetFocus(WindowOf(*focus));
    program.handlers.clear();
    program.PressKey(VK_RETURN);
    program.PressKey(VK_ESCAPE);
    program.Pump();
    EXPECT_TRUE(program.handlers.empty());
    EXPECT_TRUE(IsWindowVisible(WindowOf(*Form1)));
    EXPECT_TRUE(IsWindow(WindowOf(*focus)));
  }
  EXPECT_FALSE(program.application.Terminated());
}

// Space and Enter each press the focused button: on "Beenden" they end the program.
class KeyOnFocusedBeenden : public MainWindowInputTest,
                            public ::testing::WithParamInterface<WORD> {};

TEST_P(KeyOnFocusedBeenden, EndsTheProgram) {
  SetFocus(WindowOf(*Form1->Beenden));
  program.PressKey(GetParam());
  program.Pump();
  EXPECT_EQ(program.HandlerRuns("BeendenClick"), 1);
  EXPECT_TRUE(program.application.Terminated());
}

INSTANTIATE_TEST_SUITE_P(SpaceAndEnter, KeyOnFocusedBeenden,
                         ::testing::Values(WORD{VK_SPACE}, WORD{VK_RETURN}));

TEST_F(MainWindowInputTest, BeendenEndsTheMessageLoop) {
  program.Click(*Form1->Beenden);
  program.application.Run();  // returns once the click has ended the program
  EXPECT_TRUE(program.application.Terminated());
  EXPECT_FALSE(IsWindowVisible(WindowOf(*Form1)));
}

TEST_F(MainWindowInputTest, TheCloseBoxEndsTheProgramWithoutAHandler) {
  program.handlers.clear();
  PostMessageW(WindowOf(*Form1), WM_SYSCOMMAND, SC_CLOSE, 0);
  program.application.Run();
  EXPECT_TRUE(program.application.Terminated());
  EXPECT_TRUE(program.handlers.empty());
}

}  // namespace
