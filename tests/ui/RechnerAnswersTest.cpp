// Passungsrechner on the headless backend: for each set of inputs the window's answers are
// byte for byte what passungen-tabelle prints for the same input, and refused inputs say why
// in the status bar and leave no answer to copy.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/headless/HeadlessBackend.h"
#include "tabelle/Tabelle.h"
#include "ui/Rechner.h"
#include "ui/RechnerStartup.h"
#include "ui/ZonePicture.h"

namespace {

struct Inputs {
  std::string size, hole, shaft;
  std::string measured = "";
  bool measuredOnShaft = false;
  std::string holeTemperature = "", shaftTemperature = "";
  std::string holeMaterial = "Stahl", shaftMaterial = "Stahl";  // as the boxes name them
};

class RechnerAnswers : public ::testing::Test {
 protected:
  // The window finds the build's data file as the program beside it would: passungen.csv, which
  // every build writes (passungsrechner.csv comes with the Qt program only).
  RechnerAnswers() : application(backend, PASSUNGEN_TEST_PROGRAM_DIR "/passungen") {
    backend.OnErrorMessage = [this](const std::string&, const MessageText& text) {
      messages.push_back(ToUtf8(text));
    };
    StartPassungsrechner(application);
  }

  static void Choose(TListBox& list, const std::string& name) {
    const std::vector<std::string> items = list.Items().Strings();
    const auto found = std::find(items.begin(), items.end(), name.empty() ? "(keine)" : name);
    ASSERT_NE(found, items.end()) << name;
    list.UserClick(static_cast<int>(found - items.begin()));
  }

  static void Choose(TComboBox& box, const std::string& name) {
    const std::vector<std::string> items = box.Items().Strings();
    const auto found = std::find(items.begin(), items.end(), name);
    ASSERT_NE(found, items.end()) << name;
    box.UserSelect(static_cast<int>(found - items.begin()));
  }

  static void Type(TLabeledEdit& edit, const std::string& text) {
    edit.UserChangeText(text, static_cast<int>(text.size()));
  }

  void Enter(const Inputs& inputs) {
    Rechner->IstmassAnWelle->SetChecked(inputs.measuredOnShaft);
    Type(*Rechner->Nennmass, inputs.size);
    Choose(*Rechner->Bohrungen, inputs.hole);
    Choose(*Rechner->Wellen, inputs.shaft);
    Type(*Rechner->Istmass, inputs.measured);
    Type(*Rechner->TemperaturBohrung, inputs.holeTemperature);
    Type(*Rechner->TemperaturWelle, inputs.shaftTemperature);
    Choose(*Rechner->WerkstoffBohrung, inputs.holeMaterial);
    Choose(*Rechner->WerkstoffWelle, inputs.shaftMaterial);
  }

  static std::string Tabelle(const std::vector<std::string>& arguments) {
    const TabelleRun run = RunTabelle(
        arguments, {PASSUNGEN_TEST_PROGRAM_DIR "/passungen-tabelle",
                    ProgramNaming::WithoutExtension, [](long long) { return std::string(); }});
    EXPECT_TRUE(run.errors.empty());
    return run.output;
  }

  HeadlessBackend backend;
  TApplication application;
  std::vector<std::string> messages;
};

TEST_F(RechnerAnswers, EqualTheCompanionsForTheSameInput) {
  const struct {
    Inputs inputs;
    std::vector<std::string> table, notation, check;
  } cases[] = {
      {{"25", "H7", "g6"}, {"H7/g6", "25"}, {"--notation", "H7/g6", "25"}, {}},
      {{"20", "N9", "h9"}, {"N9/h9", "20"}, {"--notation", "N9/h9", "20"}, {}},
      {{"40", "G7", "k6"}, {"G7/k6", "40"}, {"--notation", "G7/k6", "40"}, {}},
      {{"12,5", "", "k6"}, {"k6", "12,5"}, {"--notation", "k6", "12,5"}, {}},
      {{"500", "H11", ""}, {"H11", "500"}, {"--notation", "H11", "500"}, {}},
      {{"40", "H7", "s6", "", false, "80", "", "Aluminiumlegierung"},
       {"H7/s6", "40", "--temperatur", "80", "--werkstoffe", "aluminium/stahl"},
       {"--notation", "H7/s6", "40"},
       {}},
      // Each part at its own temperature, of its own material; a part without a temperature
      // is at the other's.
      {{"60", "H7", "r6", "", false, "120", "20", "Messing (CuZn39Pb3)", "Titan (Grade 2, 3.7035)"},
       {"H7/r6", "60", "--temperatur", "120/20", "--werkstoffe", "messing/titan"},
       {"--notation", "H7/r6", "60"},
       {}},
      {{"25", "G7", "h6", "", false, "", "-30", "Stahl", "Nichtrostender Stahl (1.4301)"},
       {"G7/h6", "25", "--temperatur", "-30", "--werkstoffe", "stahl/edelstahl"},
       {"--notation", "G7/h6", "25"},
       {}},
      {{"30", "H8", "f7", "", false, "20", "20"},
       {"H8/f7", "30"},
       {"--notation", "H8/f7", "30"},
       {}},
      {{"25", "H7", "", "25,012"},
       {"H7", "25"},
       {"--notation", "H7", "25"},
       {"--pruefe", "25,012", "H7", "25"}},
      {{"25", "H7", "g6", "24,979", true},
       {"H7/g6", "25"},
       {"--notation", "H7/g6", "25"},
       {"--pruefe", "24,979", "g6", "25"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table[0] + " " + c.table[1]);
    Enter(c.inputs);
    EXPECT_EQ(Rechner->Status->SimpleText(), "");
    EXPECT_EQ(Rechner->TableAnswer(), Tabelle(c.table));
    EXPECT_EQ(Rechner->NotationAnswer(), Tabelle(c.notation));
    EXPECT_EQ(Rechner->CheckAnswer(), c.check.empty() ? "" : Tabelle(c.check));
    EXPECT_TRUE(Rechner->TabelleKopieren->Enabled());
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(RechnerAnswers, RefusedInputsSayWhyAndLeaveNothingToCopy) {
  const struct {
    Inputs inputs;
    std::string status;
  } cases[] = {
      {{"", "H7", "g6"}, "Bitte ein Nennma\xDF eingeben."},
      {{"25", "", ""}, "Bitte eine Bohrung, eine Welle oder beide w\xE4hlen."},
      {{"600", "H7", "g6"},
       "Nennma\xDF \x84"
       "600\x93 liegt nicht zwischen 1 und 500 mm"},
      {{"25", "H7", "g6", "", false, "warm"}, ""},
      {{"25", "H7", "g6", "", false, "150", "", "Aluminiumlegierung"},
       "Die Temperatur 150 \xB0"
       "C liegt au\xDF"
       "erhalb dessen, wof\xFCr der Wert f\xFCr Aluminiumlegierung gilt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inputs.size + " " + c.inputs.holeTemperature + " " + c.inputs.holeMaterial);
    Enter(c.inputs);
    if (!c.status.empty()) {
      EXPECT_EQ(Rechner->Status->SimpleText().substr(0, c.status.size()), c.status);
    } else {
      EXPECT_NE(Rechner->Status->SimpleText(), "");
    }
    EXPECT_EQ(Rechner->TableAnswer(), "");
    EXPECT_EQ(Rechner->Zonenbild->PictureDescription(), "");  // nothing left of an earlier one
    EXPECT_FALSE(Rechner->TabelleKopieren->Enabled());
    EXPECT_FALSE(Rechner->EintragKopieren->Enabled());
  }
}

// What a screen reader is told the picture shows: its zones with their figures.
TEST_F(RechnerAnswers, ZonePictureIsDescribedByTheFiguresItShows) {
  const struct {
    Inputs inputs;
    std::string description;
  } cases[] = {
      {{"25", "H7", "g6"},
       "Toleranzfelder zur Nulllinie: Bohrung H7 von +21 \xB5m bis 0 \xB5m; "
       "Welle g6 von -7 \xB5m bis -20 \xB5m"},
      {{"25", "", "h6"}, "Toleranzfelder zur Nulllinie: Welle h6 von 0 \xB5m bis -13 \xB5m"},
  };
  for (const auto& c : cases) {
    Enter(c.inputs);
    EXPECT_EQ(Rechner->Zonenbild->PictureDescription(), c.description);
  }
}

// The texts that the picture draws, each with the rows it takes, and where its zero line lies.
class PictureRecord : public TCanvas {
 public:
  struct Drawn {
    std::string text;
    int left, top, bottom;  // the rows from top to below bottom
  };
  std::vector<Drawn> texts;
  int zeroY = -1, zeroLeft = -1;

  void FillRect(const TRect&, TColor) override {}
  void FrameRect(const TRect&, TColor, int) override {}
  void Line(int x1, int y1, int, int y2, TColor, int width) override {
    if (y1 != y2 || width != 2) return;
    zeroY = y1;
    zeroLeft = x1;
  }
  void Text(int x, int y, const std::string& text, const TFont& font) override {
    texts.push_back({text, x, y, y + MeasureText(font, text).Height});
  }
  TextExtent MeasureText(const TFont& font, const std::string& text) override {
    return EstimatedTextExtent(font, text);
  }
};

// No zone's figure is struck through by the zero line (two rows, from zeroY - 1), also where
// the zone begins or ends on it. (The axis's figures stand left of the line, the zones' names
// on their zones, which cover it.)
TEST_F(RechnerAnswers, ZonePictureKeepsItsFiguresOffTheZeroLine) {
  for (const Inputs& inputs : {Inputs{"25", "H7", "g6"}, Inputs{"25", "", "h6"},
                               Inputs{"25", "H7", ""}, Inputs{"10", "", "js6"}}) {
    SCOPED_TRACE(inputs.hole + "/" + inputs.shaft);
    Enter(inputs);
    ASSERT_TRUE(Rechner->Report());
    PictureRecord picture;
    DrawZonePicture(picture, *Rechner->Report(), 744, 200);
    ASSERT_GE(picture.zeroY, 0);
    for (const auto& drawn : picture.texts) {
      if (drawn.left < picture.zeroLeft || !drawn.text.ends_with("\xB5m")) continue;
      EXPECT_TRUE(drawn.bottom <= picture.zeroY - 1 || drawn.top >= picture.zeroY + 1)
          << drawn.text << " in rows " << drawn.top << " to " << drawn.bottom << ", the line at "
          << picture.zeroY;
    }
  }
}

TEST_F(RechnerAnswers, CopyPutsTheAnswersOnTheClipboard) {
  Enter({"25", "H7", "g6"});
  Rechner->EintragKopieren->UserClick();
  EXPECT_EQ(backend.ClipboardText(), Tabelle({"--notation", "H7/g6", "25"}));
  Rechner->TabelleKopieren->UserClick();
  EXPECT_EQ(backend.ClipboardText(), Tabelle({"H7/g6", "25"}));
}

}  // namespace
