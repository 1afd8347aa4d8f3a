// The engineer's questions on the shipped data file: which class, which fit, is the part good,
// how is it written, and how does the fit hold at temperature.

#include <gtest/gtest.h>

#include "base/CodePages.h"
#include "platform/ProgramPath.h"
#include "tabelle/Refusals.h"
#include "tabelle/Tabelle.h"
#include "tests/tabelle/CsvForm.h"
#include "tests/tabelle/ShippedData.h"

namespace {

using Arguments = std::vector<std::string>;

TabelleRun RunOn(Arguments arguments, const std::string& standardInput = "") {
  arguments.insert(arguments.begin(), "--daten=" + ShippedDataFile().string());
  const TabelleSystem system{std::filesystem::path("/nirgends/passungen-tabelle"),
                             ProgramNaming::WithoutExtension,
                             [standardInput](long long) { return standardInput; }, nullptr};
  return RunTabelle(arguments, system);
}

std::string Errors(const TabelleRun& run) {
  std::string text;
  for (const MessageText& error : run.errors) text += ToUtf8(error) + "\n";
  return text;
}

// The second field of every CSV row after the heading: the classes in the order written.
std::vector<std::string> ClassesOfCsv(const std::string& csv) {
  std::vector<std::string> classes;
  for (size_t line = csv.find('\n') + 1; line < csv.size(); line = csv.find('\n', line) + 1) {
    const size_t first = csv.find(';', line) + 1;
    classes.push_back(csv.substr(first, csv.find(';', first) - first));
  }
  return classes;
}

TEST(Welche, FindsTheClassOfDeviationsOrLimitSizesOrTheNearestOnes) {
  const struct {
    Arguments arguments;
    std::string output;
  } cases[] = {
      {{"--welche", "25", "+21", "0"},
       "Ø25, Nennmaßbereich über 24 bis 30 mm: Abmaße +21/0 µm\n"
       "H7         +21 µm      0 µm\n"},
      {{"--welche", "25", "0", "-13"},
       "Ø25, Nennmaßbereich über 24 bis 30 mm: Abmaße 0/-13 µm\n"
       "h6           0 µm    -13 µm\n"},
      {{"--welche", "25", "25,021", "25,000"},
       "Ø25, Nennmaßbereich über 24 bis 30 mm: Abmaße +21/0 µm (aus den Grenzmaßen)\n"
       "H7         +21 µm      0 µm\n"},
      {{"--welche", "25", "25.021mm", "25mm"},
       "Ø25, Nennmaßbereich über 24 bis 30 mm: Abmaße +21/0 µm (aus den Grenzmaßen)\n"
       "H7         +21 µm      0 µm\n"},
      {{"--welche", "2", "2µm", "-2um"},
       "Ø2, Nennmaßbereich bis 3 mm: Abmaße +2/-2 µm\n"
       "JS5         +2 µm     -2 µm\n"
       "js5         +2 µm     -2 µm\n"
       "j5          +2 µm     -2 µm\n"},
      {{"--welche", "25", "+20", "-1"},
       "Ø25, Nennmaßbereich über 24 bis 30 mm: Abmaße +20/-1 µm\n"
       "Keine Klasse hat genau diese Abmaße; die nächsten:\n"
       "H7         +21 µm      0 µm   weicht um 1 µm ab\n"
       "k7         +23 µm     +2 µm   weicht um 3 µm ab\n"
       "k6         +15 µm     +2 µm   weicht um 5 µm ab\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const TabelleRun run = RunOn(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << Errors(run);
    EXPECT_EQ(run.output, c.output);
  }
}

TEST(Spiel, ListsTheFitsInTheWindowPreferredFirstInTheFormatsOfTheList) {
  const TabelleRun basis = RunOn({"--spiel", "25", "5", "45", "--format", "csv"});
  ASSERT_EQ(basis.exitCode, 0) << Errors(basis);
  const std::vector<std::string> fits = ClassesOfCsv(CsvAsLfLines(basis.output));
  // The preferred fits H7/g6 and G7/h6 (7 to 41 µm), then H6/g5 with its wider fit tolerance
  // before G6/h5; every fit pairs an H hole or an h shaft.
  ASSERT_GE(fits.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(fits.begin(), fits.begin() + 4),
            (std::vector<std::string>{"H7/g6", "G7/h6", "H6/g5", "G6/h5"}));
  for (const std::string& fit : fits)
    EXPECT_TRUE(fit.starts_with('H') || fit.find("/h") != std::string::npos) << fit;

  const TabelleRun free = RunOn({"--spiel", "25", "5", "45", "--frei", "--format", "csv"});
  ASSERT_EQ(free.exitCode, 0) << Errors(free);
  const std::vector<std::string> all = ClassesOfCsv(CsvAsLfLines(free.output));
  EXPECT_GT(all.size(), fits.size());
  EXPECT_NE(std::find(all.begin(), all.end(), "G6/g5"), all.end());  // 14 to 36 µm

  // The text list is the default; an interference window takes negative bounds.
  const TabelleRun press = RunOn({"--spiel", "40", "-60", "-15"});
  ASSERT_EQ(press.exitCode, 0) << Errors(press);
  EXPECT_TRUE(press.output.starts_with("Ø40 H7/s6 (Einheitsbohrung, über 30 bis 40 mm)\n"))
      << press.output;
}

// The fits found are written as the list writes them when they are asked for one by one,
// free pairs and listed fits alike, though the search takes their values in one walk.
TEST(Spiel, WritesEveryFitFoundAsTheListWritesIt) {
  for (const Arguments& window :
       {Arguments{"25", "5", "45"}, Arguments{"2", "-20", "0"}, Arguments{"480", "100", "400"}}) {
    SCOPED_TRACE(testing::PrintToString(window));
    Arguments arguments{"--spiel"};
    arguments.insert(arguments.end(), window.begin(), window.end());
    arguments.insert(arguments.end(), {"--frei", "--format", "csv"});
    const TabelleRun found = RunOn(arguments);
    ASSERT_EQ(found.exitCode, 0) << Errors(found);
    std::string list;
    for (const std::string& fit : ClassesOfCsv(found.output)) list += window[0] + " " + fit + "\n";
    const TabelleRun listed = RunOn({"--liste", "-"}, list);
    ASSERT_EQ(listed.exitCode, 0) << Errors(listed);
    EXPECT_EQ(found.output, listed.output);
  }
}

TEST(Pruefe, JudgesAMeasuredPartAndEndsWithItsOwnCodeForAusschuss) {
  const struct {
    Arguments arguments;
    int exitCode;
    std::string output;
  } cases[] = {
      {{"--pruefe", "25,012", "H7"},
       0,
       "Ø25 H7 (25,0000 bis 25,0210 mm, Nennmaß aus dem Istmaß auf ganze mm gerundet), Istmaß "
       "25,012 mm\n"
       "Gut: 9 µm unter dem Höchstmaß, bei 57 % der Toleranz\n"},
      {{"--pruefe", "25,025", "H7", "25"},
       kExitReject,
       "Ø25 H7 (25,0000 bis 25,0210 mm), Istmaß 25,025 mm\n"
       "Ausschuss: 4 µm über dem Höchstmaß, bei 119 % der Toleranz\n"},
      {{"--pruefe", "24,987", "h6"},
       0,
       "Ø25 h6 (24,9870 bis 25,0000 mm, Nennmaß aus dem Istmaß auf ganze mm gerundet), Istmaß "
       "24,987 mm\n"
       "Gut: auf dem Mindestmaß, bei 0 % der Toleranz\n"},
      {{"--pruefe", "39,96", "g6", "40"},
       kExitReject,
       "Ø40 g6 (39,9750 bis 39,9910 mm), Istmaß 39,96 mm\n"
       "Ausschuss: 15 µm unter dem Mindestmaß, bei -94 % der Toleranz\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const TabelleRun run = RunOn(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << Errors(run);
    EXPECT_EQ(run.output, c.output);
  }
}

TEST(Pruefe, ChecksAListOfMeasuredPartsOrNamesItsBadLines) {
  const TabelleRun run =
      RunOn({"--pruefe", "--liste", "-"}, "# Nennmaß Klasse Istmaß\nØ25 H7 25,012\n40 g6 39,97\n");
  EXPECT_EQ(run.exitCode, kExitReject) << Errors(run);
  EXPECT_EQ(run.output,
            "Ø25 H7 25,012 mm: Gut, 9 µm unter dem Höchstmaß, bei 57 % der Toleranz\n"
            "Ø40 g6 39,97 mm: Ausschuss, 5 µm unter dem Mindestmaß, bei -31 % der Toleranz\n");

  const TabelleRun good = RunOn({"--pruefe", "--liste", "-"}, "25 H7 25,001\n");
  EXPECT_EQ(good.exitCode, 0) << Errors(good);

  const TabelleRun bad = RunOn({"--pruefe", "--liste", "-"}, "25 H7 25,012\n25 H7\n40 g6 x\n");
  EXPECT_EQ(bad.exitCode, kExitRefused);
  EXPECT_EQ(bad.output, "");
  EXPECT_EQ(Errors(bad),
            "Zeile 2 „25 H7“: Nennmaß, Toleranzklasse und Istmaß erwartet, etwa „Ø25 H7 "
            "25,012“\n"
            "Zeile 3 „40 g6 x“: „x“ ist kein Istmaß in mm\n"
            "Die Liste hat 2 fehlerhafte Zeile(n); nichts geschrieben\n");
}

TEST(Notation, WritesTheDrawingEntriesOfAFitOrAClass) {
  const TabelleRun fit = RunOn({"--notation", "H7/g6", "25"});
  EXPECT_EQ(fit.exitCode, 0) << Errors(fit);
  EXPECT_EQ(fit.output,
            "Passung:            Ø25 H7/g6\n"
            "Bohrung:            Ø25 H7 (+0,021/0)\n"
            "Grenzmaße Bohrung:  25,021/25,000\n"
            "Welle:              Ø25 g6 (-0,007/-0,020)\n"
            "Grenzmaße Welle:    24,993/24,980\n");
  const TabelleRun single = RunOn({"--notation", "40", "js7"});
  EXPECT_EQ(single.output,
            "Welle:              Ø40 js7 (+0,0125/-0,0125)\n"
            "Grenzmaße Welle:    40,0125/39,9875\n");
}

TEST(Sitz, ThePictureNamesTheSeatInItsTitleAndOnALineOfItsOwn) {
  const TabelleRun named = RunOn({"--svg", "H7/g6", "25"});
  EXPECT_NE(named.output.find("<title>Passung H7/g6, Nennmaß 25 mm (über 24 bis 30 mm), Enger "
                              "Laufsitz</title>"),
            std::string::npos)
      << named.output;
  EXPECT_NE(named.output.find(">Enger Laufsitz (Vorzugspassung nach ISO 286-1)</text>"),
            std::string::npos);
  // A preferred free pair has the mark alone; a pair of neither has no such line.
  EXPECT_NE(RunOn({"--svg", "H7/f6", "30"}).output.find(">Vorzugspassung nach ISO 286-1</text>"),
            std::string::npos);
  EXPECT_EQ(RunOn({"--svg", "G7/k6", "40"}).output.find("Vorzugspassung"), std::string::npos);
}

TEST(Temperatur, AddsTheFitAtTemperatureAndWarnsWhenItsKindChanges) {
  const TabelleRun plain = RunOn({"H7/s6", "40"});
  const TabelleRun hot =
      RunOn({"H7/s6", "40", "--temperatur", "80", "--werkstoffe", "aluminium/stahl"});
  ASSERT_EQ(hot.exitCode, 0) << Errors(hot);
  ASSERT_TRUE(hot.output.starts_with(plain.output));
  // Worked by hand: hole 40,025 x 1,00138 = 40,0802345 and 40,0552; shaft 40,059 x 1,00072 =
  // 40,0878425 and 40,043 x 1,00072 = 40,0718310.
  EXPECT_EQ(hot.output.substr(plain.output.size()),
            "\n"
            "Bei 80 °C, gegen die Bezugstemperatur 20 °C nach ISO 1:\n"
            "Bohrung:        40,0552 bis 40,0802 mm (Aluminiumlegierung, 23 µm/(m·K), 80 °C)\n"
            "Welle:          40,0718 bis 40,0878 mm (Stahl, 12 µm/(m·K), 80 °C)\n"
            "Höchstspiel:    0,0084 mm\n"
            "Höchstübermaß:  0,0326 mm\n"
            "Übergangspassung\n"
            "Achtung, Passungsumschlag: bei 20 °C Übermaßpassung\n");

  // A single class, its coefficient given as a number: 40 x 1,00046 = 40,0184 and 39,984 x
  // 1,00046 = 40,0023926.
  const TabelleRun shaft = RunOn({"h6", "40", "--temperatur", "20/60", "--werkstoffe", "x/11,5"});
  EXPECT_EQ(shaft.exitCode, 2);  // "x" is neither a material nor a number
  const TabelleRun single = RunOn({"h6", "40", "--temperatur", "60", "--werkstoffe", "12/11,5"});
  ASSERT_EQ(single.exitCode, 0) << Errors(single);
  EXPECT_NE(single.output.find("Welle:          40,0024 bis 40,0184 mm (11,5 µm/(m·K), 60 °C)\n"),
            std::string::npos)
      << single.output;
}

TEST(Temperatur, AtTwentyDegreesTheOutputIsTheSameToTheByte) {
  for (const Arguments& arguments : {Arguments{"H7/g6", "25"}, Arguments{"12", "h9"}}) {
    Arguments at20 = arguments;
    at20.insert(at20.end(), {"--temperatur", "20", "--werkstoffe", "aluminium/messing"});
    EXPECT_EQ(RunOn(at20).output, RunOn(arguments).output);
  }
}

TEST(Arguments, TakeTheDiameterSignAndTheEndOfOptionsAsTheListDoes) {
  const TabelleRun sign =
      RunOn({"\u2300"
             "25",
             "H7/g6"});
  EXPECT_EQ(sign.exitCode, 0) << Errors(sign);
  EXPECT_EQ(sign.output, RunOn({"25", "H7/g6"}).output);
  const TabelleRun ended = RunOn({"--welche", "--", "25", "-7", "-20"});
  EXPECT_EQ(ended.exitCode, 0) << Errors(ended);
  EXPECT_NE(ended.output.find("g6"), std::string::npos);
  // The first range holds 1 mm and is written as ISO 286 writes it.
  EXPECT_NE(RunOn({"h6", "1"}).output.find("Normteile, Nennmaßbereich bis 3 mm\n"),
            std::string::npos);
}

TEST(Liste, KeepsEachLinesLabelInItsOwnColumnAndInTheText) {
  const std::string list = "Ø25 H7/g6 Lagersitz Gehäuse\n12 h9 # Pos. 4\n40 H7/k6\n";
  const TabelleRun csv = RunOn({"--liste", "-"}, list);
  ASSERT_EQ(csv.exitCode, 0) << Errors(csv);
  const std::string rows = CsvAsLfLines(csv.output);
  EXPECT_NE(rows.find(";Zeichnungseintrag;Bezeichnung\n"), std::string::npos);
  EXPECT_NE(rows.find(";Ø25 H7/g6;Lagersitz Gehäuse\n"), std::string::npos) << rows;
  EXPECT_NE(rows.find(";Ø12 h9 (0/-0,043);Pos. 4\n"), std::string::npos);
  EXPECT_NE(rows.find(";Ø40 H7/k6;\n"), std::string::npos);
  const TabelleRun text = RunOn({"--liste", "-", "--format", "text"}, list);
  EXPECT_NE(text.output.find("Ø25 H7/g6 (Einheitsbohrung, über 24 bis 30 mm)\n"
                             "  Bezeichnung: Lagersitz Gehäuse\n"),
            std::string::npos)
      << text.output;
}

// The label is written as it came, whatever code page 1252 lacks; what would act on a
// terminal, and what is not a character, is shown as U+FFFD.
TEST(Liste, WritesTheLabelAsItCame) {
  const struct {
    std::string list;
    std::string csvField;
    std::string textLabel;
  } cases[] = {
      {"25 H7/g6 Lager ≥ 3 − Gehäuse\n", "Lager ≥ 3 − Gehäuse", "Lager ≥ 3 − Gehäuse"},
      {"25 H7/g6 \"≥ 3\"; A\n", "\"\"\"≥ 3\"\"; A\"", "\"≥ 3\"; A"},
      // a C1 control, CSI among them, and one of code page 1252 (0x81, undefined there)
      {"25 H7/g6 Lager \u009B31m\n", "Lager �31m", "Lager �31m"},
      {"25 H7/g6 Lager \x81 Geh\xE4use\n", "Lager � Gehäuse", "Lager � Gehäuse"},
      // a lone surrogate of a list in UTF-16, and a surrogate in UTF-8 (the list is then read
      // as code page 1252)
      {std::string("\xFF\xFE"
                   "2\0"
                   "5\0 \0H\0"
                   "7\0/\0g\0"
                   "6\0 \0L\0\x00\xD8!\0",
                   26),
       "L�!", "L�!"},
      {"25 H7/g6 L\xED\xA0\x80\n", "Lí\u00A0€", "Lí\u00A0€"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    const TabelleRun csv = RunOn({"--liste", "-"}, c.list);
    ASSERT_EQ(csv.exitCode, 0) << Errors(csv);
    EXPECT_TRUE(CsvAsLfLines(csv.output).ends_with(";Ø25 H7/g6;" + c.csvField + "\n"))
        << csv.output;
    const TabelleRun text = RunOn({"--liste", "-", "--format", "text"}, c.list);
    EXPECT_NE(text.output.find("mm)\n  Bezeichnung: " + c.textLabel + "\n  Bohrung"),
              std::string::npos)
        << text.output;
  }
}

TEST(Questions, BadInputIsRefusedInGermanWithNothingOnStandardOutput) {
  const struct {
    Arguments arguments;
    int exitCode;
    const char* firstError;
  } cases[] = {
      {{"--welche", "25", "+21"},
       2,
       "Erwartet: --welche NENNMASS OBERES UNTERES, etwa „--welche 25 +21 0“"},
      {{"--welche", "25", "abc", "0"},
       2,
       "„abc“ ist weder ein Abmaß in µm (+21, -13) noch ein Grenzmaß in mm (25,021)"},
      {{"--welche", "25", "0", "+21"},
       1,
       "Der obere Wert „0“ liegt unter dem unteren „+21“: erst das obere, dann das untere Abmaß"},
      {{"--welche", "25", "21mm", "0µm"},
       2,
       "Die beiden Werte haben verschiedene Einheiten: mm und µm"},
      {{"--welche", "600", "+21", "0"}, 1, "Nennmaß „600“ liegt nicht zwischen 1 und 500 mm"},
      {{"--spiel", "25", "45", "5"},
       1,
       "Das kleinste Spiel „45“ liegt über dem größten „5“: erst das kleinste, dann das größte"},
      {{"--spiel", "25", "500", "600"},
       1,
       "Keine Passung hat bei Ø25 Spiele von 500 bis 600 µm; --frei sucht auch unter freien "
       "Paarungen"},
      {{"--spiel", "25", "x", "5"}, 2, "„x“ ist kein Spiel in µm (ein Übermaß negativ: -20)"},
      {{"--frei", "H7/g6", "25"}, 2, "--frei gilt nur mit --spiel"},
      {{"--pruefe", "abc", "H7"}, 1, "„abc“ ist kein Istmaß in mm"},
      {{"--pruefe", "25,012", "H7/g6"},
       1,
       "„H7/g6“ ist keine einzelne Toleranzklasse; geprüft wird ein Teil, etwa gegen „H7“"},
      {{"--pruefe", "25,012", "Q7"}, 1, "Die Toleranzklasse „Q7“ steht in keiner Liste"},
      {{"--pruefe", "0,3", "H7"},
       1,
       "Zum Istmaß „0,3“ gehört kein Nennmaß zwischen 1 und 500 mm; das Nennmaß bitte angeben"},
      {{"--notation", "--svg", "H7/g6", "25"},
       2,
       "--notation gilt nur für eine Klasse oder Passung, ohne --svg und --liste"},
      {{"--temperatur", "80", "--werkstoffe", "holz/stahl", "H7/g6", "25"},
       2,
       "Unbekannter Werkstoff „holz“: stahl, edelstahl, grauguss, aluminium, messing, bronze, "
       "titan oder ein Ausdehnungskoeffizient in µm/(m·K)"},
      {{"--temperatur", "150", "--werkstoffe", "aluminium/stahl", "H7/g6", "25"},
       1,
       "Die Temperatur 150 °C liegt außerhalb dessen, wofür der Wert für Aluminiumlegierung "
       "gilt: -50 °C bis 100 °C"},
      {{"--temperatur", "warm", "H7/g6", "25"}, 2, "„warm“ ist keine Zahl (Temperatur in °C)"},
      {{"--temperatur", "80", "--werkstoffe", "500/12", "H7/g6", "25"},
       1,
       "Der Ausdehnungskoeffizient „500“ liegt nicht zwischen 0 und 100 µm/(m·K)"},
      {{"--werkstoffe", "stahl/stahl", "H7/g6", "25"}, 2, "--werkstoffe gilt nur mit --temperatur"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const TabelleRun run = RunOn(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << Errors(run);
    EXPECT_EQ(run.errors.empty() ? "" : ToUtf8(run.errors.front()), c.firstError);
    EXPECT_EQ(run.output, "");
  }
}

}  // namespace
