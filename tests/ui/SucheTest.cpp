// Passungsrechner's search on the headless backend, opened from the main window's button as a
// user opens it: its answers are byte for byte passungen-tabelle's for the same question, the
// row taken fills the main window, and refused values say the companion's reason and stay.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/CodePages.h"
#include "platform/Forms.h"
#include "platform/headless/HeadlessBackend.h"
#include "tabelle/Tabelle.h"
#include "ui/Rechner.h"
#include "ui/RechnerStartup.h"
#include "ui/Suche.h"

namespace {

struct Question {
  bool forClass;
  std::string size, first, second;
  bool freePairs = false;
};

class Search : public ::testing::Test {
 protected:
  Search() : application(backend, PASSUNGEN_TEST_PROGRAM_DIR "/passungen") {
    backend.NextEvent = [this] {
      if (actions.empty()) return false;
      const std::function<void()> action = std::move(actions.front());
      actions.pop_front();
      action();
      return true;
    };
    backend.OnErrorMessage = [this](const std::string&, const MessageText& text) {
      messages.push_back(ToUtf8(text));
    };
    StartPassungsrechner(application);
  }

  static void Type(TLabeledEdit& edit, const std::string& text) {
    edit.UserChangeText(text, static_cast<int>(text.size()));
  }

  // The user asks the question in the open search.
  static void Ask(const Question& question) {
    (question.forClass ? Suche->KlasseFrage : Suche->PassungFrage)->UserClick();
    Type(*Suche->Nennmass, question.size);
    Type(*Suche->Erster, question.first);
    Type(*Suche->Zweiter, question.second);
    if (Suche->FreiePaarungen->Checked() != question.freePairs) Suche->FreiePaarungen->UserClick();
  }

  // Opens the search from the main window and runs the actions in it; the search must have
  // closed when they are done.
  void InSearch(std::vector<std::function<void()>> steps) {
    actions.assign(steps.begin(), steps.end());
    Rechner->Suchen->UserClick();
    EXPECT_FALSE(Suche->Visible());
  }

  // The command line of the same question, in UTF-8 as the companion takes it.
  static std::vector<std::string> ArgumentsOf(const Question& question) {
    std::vector<std::string> arguments{question.forClass ? "--welche" : "--spiel", question.size,
                                       Cp1252ToUtf8(question.first), Cp1252ToUtf8(question.second)};
    if (question.freePairs) arguments.push_back("--frei");
    return arguments;
  }

  static TabelleRun Tabelle(const std::vector<std::string>& arguments) {
    return RunTabelle(arguments,
                      {PASSUNGEN_TEST_PROGRAM_DIR "/passungen-tabelle",
                       ProgramNaming::WithoutExtension, [](long long) { return std::string(); }});
  }

  HeadlessBackend backend;
  TApplication application;
  std::deque<std::function<void()>> actions;
  std::vector<std::string> messages;
};

TEST_F(Search, AnswersAsTheCompanionDoesForTheSameQuestion) {
  const struct {
    Question question;
    std::vector<std::string> firstRows;  // the class or fit of the first rows, in order
  } cases[] = {
      {{true, "25", "+21", "0"}, {"H7"}},
      {{true, "25", "25,020", "25,001"}, {"H7", "k7", "k6"}},  // limit sizes, none exact
      {{true, "12,5", "-6", "-17"}, {"g6"}},
      {{true, "40", "0", "-16"}, {"h6"}},
      {{false, "25", "5", "45"}, {"H7/g6", "G7/h6"}},
      {{false, "25", "-20", "5"}, {}},
      {{false, "40", "10", "60", true}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.question.forClass ? "--welche " : "--spiel ") + c.question.size + " " +
                 c.question.first + " " + c.question.second);
    InSearch({[&] {
                Ask(c.question);
                const TabelleRun run = Tabelle(ArgumentsOf(c.question));
                ASSERT_TRUE(run.errors.empty());
                EXPECT_EQ(Suche->AnswerText(), run.output);
                EXPECT_EQ(Suche->Status->SimpleText(), "");
                ASSERT_GT(Suche->Treffer->Items().Count(), 0);
                EXPECT_EQ(Suche->Treffer->ItemIndex(), 0);
                EXPECT_TRUE(Suche->Uebernehmen->Enabled());
                for (size_t i = 0; i < c.firstRows.size(); ++i) {
                  Suche->Treffer->UserClick(static_cast<int>(i));
                  const auto row = Suche->ChosenRow();
                  ASSERT_TRUE(row);
                  const std::string found = row->hole && row->shaft
                                                ? *row->hole + "/" + *row->shaft
                                                : row->hole.value_or(row->shaft.value_or(""));
                  EXPECT_EQ(found, c.firstRows[i]);
                  EXPECT_EQ(Suche->Treffer->Items()[static_cast<int>(i)].substr(0, found.size()),
                            found);
                }
              },
              [] { Suche->Abbrechen->UserClick(); }});
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(Search, TheRowTakenFillsTheMainWindow) {
  Type(*Rechner->Nennmass, "30");
  Rechner->Bohrungen->UserClick(0);
  const auto classOf = [](const TListBox& list) {
    return TRechnerForm::ChosenClass(list).value_or("(keine)");
  };
  const struct {
    Question question;
    std::function<void()> choose;  // how the user takes a row
    std::string size, hole, shaft, table;
  } cases[] = {
      // A hole class sets the hole and leaves the shaft; a shaft class the other way round.
      {{true, "25", "+21", "0"}, [] { Suche->UserDefault(); }, "25", "H7", "(keine)", "H7"},
      {{true, "25", "-7", "-20"},
       [] { Suche->Uebernehmen->UserClick(); },
       "25",
       "H7",
       "g6",
       "H7/g6"},
      {{false, "40", "5", "50"},
       [] {
         Suche->Treffer->UserArrowKey(true);
         Suche->UserDefault();
       },
       "40",
       "G7",
       "h6",
       "G7/h6"},
      {{false, "12,5", "-20", "5", true}, [] { Suche->UserDefault(); }, "12,5", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question.size + " " + c.question.first + " " + c.question.second);
    std::optional<TSucheForm::Choice> taken;
    InSearch({[&] {
                Ask(c.question);
                taken = Suche->ChosenRow();
              },
              c.choose});
    ASSERT_TRUE(taken);
    const std::string hole = c.hole.empty() ? taken->hole.value_or("(keine)") : c.hole;
    const std::string shaft = c.shaft.empty() ? taken->shaft.value_or("(keine)") : c.shaft;
    EXPECT_EQ(Rechner->Nennmass->Text(), c.size);
    EXPECT_EQ(classOf(*Rechner->Bohrungen), hole);
    EXPECT_EQ(classOf(*Rechner->Wellen), shaft);
    const std::string fit = *Rechner->ChosenFit();
    if (!c.table.empty()) {
      EXPECT_EQ(fit, c.table);
    }
    const TabelleRun run = Tabelle({fit, c.size});
    EXPECT_EQ(Rechner->TableAnswer(), run.output);
    EXPECT_EQ(Rechner->Status->SimpleText(), "");
  }
}

TEST_F(Search, RefusedValuesSayTheCompanionsReasonAndStayAsTyped) {
  const Question cases[] = {
      {true, "25", "0", "+21"},    {true, "25", "abc", "0"},  {true, "25", "+21\xB5m", "25mm"},
      {true, "700", "+21", "0"},   {false, "25", "50", "45"}, {false, "25", "5mm", "45"},
      {false, "25", "500", "600"},
  };
  for (const Question& question : cases) {
    SCOPED_TRACE(question.size + " " + question.first + " " + question.second);
    InSearch({[&] {
                Ask(question);
                const TabelleRun run = Tabelle(ArgumentsOf(question));
                ASSERT_FALSE(run.errors.empty());
                EXPECT_EQ(Suche->Status->SimpleText(), Utf16ToCp1252(ToUtf16(run.errors[0])));
                EXPECT_EQ(Suche->AnswerText(), "");
                EXPECT_EQ(Suche->Treffer->Items().Count(), 0);
                EXPECT_FALSE(Suche->Uebernehmen->Enabled());
                Suche->UserDefault();  // Enter takes nothing and the search stays open
              },
              [&] {
                EXPECT_TRUE(Suche->Visible());
                EXPECT_EQ(Suche->Erster->Text(), question.first);
                EXPECT_EQ(Suche->Zweiter->Text(), question.second);
                Suche->UserCancel();
              }});
  }
}

TEST_F(Search, EachQuestionKeepsItsValuesAndCancelChangesNothing) {
  Type(*Rechner->Nennmass, "30");
  const std::string before = Rechner->TableAnswer();
  InSearch({[] {
              Ask({true, "25", "+21", "0"});
              Ask({false, "25", "5", "45"});
              Suche->KlasseFrage->UserClick();
              EXPECT_EQ(Suche->Erster->Text(), "+21");
              EXPECT_EQ(Suche->Zweiter->Text(), "0");
              EXPECT_FALSE(Suche->FreiePaarungen->Enabled());
              EXPECT_EQ(Suche->Treffer->Items().Count(), 1);
              Suche->PassungFrage->UserClick();
              EXPECT_EQ(Suche->Erster->Text(), "5");
              EXPECT_EQ(Suche->Zweiter->Text(), "45");
              EXPECT_TRUE(Suche->FreiePaarungen->Enabled());
            },
            [] { Suche->UserCancel(); }});
  EXPECT_EQ(Rechner->Nennmass->Text(), "30");
  EXPECT_EQ(Rechner->TableAnswer(), before);
  // Opened again, the search starts at the main window's size with the values of before.
  InSearch({[] {
              EXPECT_EQ(Suche->Nennmass->Text(), "30");
              EXPECT_EQ(Suche->Erster->Text(), "5");
              EXPECT_TRUE(Suche->PassungFrage->Checked());
            },
            [] { Suche->UserCancel(); }});
}

}  // namespace
