// Passungsrechner's two windows as designed, on the headless backend: every label that names a
// control and every button has its own accelerator in its window, and a window made larger
// gives the room to its answers without any control running into another or off the window.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/headless/HeadlessBackend.h"
#include "ui/Rechner.h"
#include "ui/RechnerStartup.h"
#include "ui/Suche.h"

namespace {

class RechnerForms : public ::testing::Test {
 protected:
  RechnerForms() : application(backend, PASSUNGEN_TEST_PROGRAM_DIR "/passungen") {
    backend.OnErrorMessage = [](const std::string&, const MessageText&) {};
    StartPassungsrechner(application);
    if (!Suche) application.CreateForm(Suche);
  }

  HeadlessBackend backend;
  TApplication application;
};

// The letter after the caption's single "&", or 0 for a caption without one.
char AcceleratorOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

// The controls that Alt and a letter reach: buttons, check boxes, radio buttons, and the
// labels that name a control.
bool TakesAnAccelerator(const TControl& control) {
  if (const auto* label = dynamic_cast<const TLabel*>(&control)) return label->FocusControl;
  return dynamic_cast<const TButton*>(&control) || dynamic_cast<const TCheckBox*>(&control) ||
         dynamic_cast<const TRadioButton*>(&control);
}

void ExpectOneAcceleratorEach(const TForm& form, const std::string& state) {
  std::map<char, std::string> taken;
  for (const TControl* control : form.Controls()) {
    if (!TakesAnAccelerator(*control)) continue;
    const char letter = AcceleratorOf(control->Caption());
    EXPECT_NE(letter, 0) << state << ": " << control->Name() << " has no accelerator";
    if (!letter) continue;
    const auto [where, added] = taken.emplace(letter, control->Name());
    EXPECT_TRUE(added) << state << ": Alt+" << letter << " is both " << where->second << "'s and "
                       << control->Name() << "'s";
  }
}

TEST_F(RechnerForms, EveryLabelAndButtonHasAnAcceleratorOfItsOwn) {
  ExpectOneAcceleratorEach(*Rechner, "Passungsrechner");
  // The labels of the search's two values change with the question.
  Suche->KlasseFrage->UserClick();
  ExpectOneAcceleratorEach(*Suche, "search for a class");
  Suche->PassungFrage->UserClick();
  ExpectOneAcceleratorEach(*Suche, "search for fits");
}

bool Overlap(const TControl& a, const TControl& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
         a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

struct Growth {
  const char* window;
  int dx, dy;
};

// Each window with the controls that take the room it grows by.
struct GrowingWindow {
  TForm* form;
  std::vector<TControl*> growWide, growTall;
};

TEST_F(RechnerForms, AWindowMadeLargerGivesTheRoomToItsAnswers) {
  const std::map<std::string, GrowingWindow> windows = {
      {"Rechner",
       {Rechner,
        {Rechner->Ergebnis, Rechner->Zonenbild},
        {Rechner->Ergebnis, Rechner->Zonenbild, Rechner->Bohrungen, Rechner->Wellen}}},
      {"Suche",
       {Suche, {Suche->Treffer, Suche->Einzelheiten}, {Suche->Treffer, Suche->Einzelheiten}}},
  };
  for (const Growth& growth :
       {Growth{"Rechner", 200, 150}, Growth{"Rechner", 0, 301}, Growth{"Rechner", 417, 0},
        Growth{"Suche", 200, 150}, Growth{"Suche", 0, 301}, Growth{"Suche", 417, 0}}) {
    SCOPED_TRACE(std::string(growth.window) + " grown by " + std::to_string(growth.dx) + " x " +
                 std::to_string(growth.dy));
    const GrowingWindow& window = windows.at(growth.window);
    TForm& form = *window.form;
    const int width = form.Width(), height = form.Height();
    std::map<const TControl*, std::pair<int, int>> designed;
    for (const TControl* control : form.Controls())
      designed[control] = {control->Width(), control->Height()};

    form.UserResize(width + growth.dx, height + growth.dy);

    for (const TControl* control : window.growWide)
      EXPECT_GE(control->Width(), designed[control].first + growth.dx) << control->Name();
    for (const TControl* control : window.growTall)
      EXPECT_GE(control->Height(), designed[control].second + growth.dy / 3) << control->Name();
    const auto& controls = form.Controls();
    for (size_t i = 0; i < controls.size(); ++i) {
      const TControl& a = *controls[i];
      EXPECT_LE(a.Left() + a.Width(), form.Width()) << a.Name() << " runs off the right edge";
      EXPECT_LE(a.Top() + a.Height(), form.Height()) << a.Name() << " runs off the bottom";
      for (size_t j = i + 1; j < controls.size(); ++j) {
        EXPECT_FALSE(Overlap(a, *controls[j])) << a.Name() << " runs into " << controls[j]->Name();
      }
    }
    form.UserResize(width, height);
  }
}

}  // namespace
