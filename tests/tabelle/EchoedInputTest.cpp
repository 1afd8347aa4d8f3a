// What a refusal quotes of the user's input reaches standard error as the user typed it: in
// UTF-8 whatever code page 1252 lacks, cut after 60 characters (never inside one), control
// characters and bytes that are not UTF-8 shown, never raw.

#include <gtest/gtest.h>

#include "tabelle/Tabelle.h"
#include "tests/tabelle/ShippedRuns.h"

namespace {

std::string Repeated(const std::string& text, size_t times) {
  std::string repeated;
  for (size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

const std::string kProgram = "passungen-tabelle: ";
const std::string kUsage = kProgram + "Aufruf: passungen-tabelle --help\n";

TEST(EchoedInput, ReachesStandardErrorAsTyped) {
  // 59 ASCII characters, then minus signs of three bytes each: ten kilobytes in all.
  const std::string longClass = std::string(59, 'x') + Repeated("−", 3400);
  const struct {
    Arguments arguments;
    std::string standardInput;
    int exitCode;
    std::string standardError;
  } cases[] = {
      {{"H7/g6", "−25"}, "", 1, kProgram + "„−25“ ist kein Nennmaß\n"},
      {{"⌀25x", "H7"}, "", 1, kProgram + "„⌀25x“ ist kein Nennmaß\n"},
      {{"H7−g6", "25"}, "", 1, kProgram + "Die Toleranzklasse „H7−g6“ steht in keiner Liste\n"},
      {{longClass, "25"},
       "",
       1,
       kProgram + "Die Toleranzklasse „" + std::string(59, 'x') + "−…“ steht in keiner Liste\n"},
      {{"H7\xFF\xC3", "25"}, "", 1, kProgram + "Die Toleranzklasse „H7��“ steht in keiner Liste\n"},
      {{"\x1B[2J\x1B]0;x\x07H7", "25"},
       "",
       1,
       kProgram + "Die Toleranzklasse „␛[2J␛]0;x␇H7“ steht in keiner Liste\n"},
      // C1 controls, which have no pictures: CSI typed, and 0x81 of a list in code page 1252
      {{"H7\u009B2J", "25"},
       "",
       1,
       kProgram + "Die Toleranzklasse „H7�2J“ steht in keiner Liste\n"},
      {{"--liste", "-"},
       "25 H7\x81g6\n",
       1,
       kProgram + "Zeile 1 „25 H7�g6“: Die Toleranzklasse „H7�g6“ steht in keiner Liste\n" +
           kProgram + "Die Liste hat 1 fehlerhafte Zeile(n); nichts geschrieben\n"},
      {{"H7\npassungen-tabelle: gut", "25"},
       "",
       1,
       kProgram + "Die Toleranzklasse „H7␊passungen-tabelle: gut“ steht in keiner Liste\n"},
      {{"--welche", "25", "+21", "−5"},
       "",
       2,
       kProgram + "„−5“ ist weder ein Abmaß in µm (+21, -13) noch ein Grenzmaß in mm (25,021)\n" +
           kUsage},
      {{"--temperatur", "80/20", "--werkstoffe", "stahl/kupfer−zink", "H7/g6", "25"},
       "",
       2,
       kProgram +
           "Unbekannter Werkstoff „kupfer−zink“: stahl, edelstahl, grauguss, aluminium, messing, "
           "bronze, titan oder ein Ausdehnungskoeffizient in µm/(m·K)\n" +
           kUsage},
      {{"--system", "Einheits—welle", "H7", "25"},
       "",
       2,
       kProgram +
           "Unbekanntes System „Einheits—welle“: Einheitsbohrung, Einheitswelle oder Normteile\n" +
           kUsage},
      {{"--gröẞe"}, "", 2, kProgram + "Unbekannte Option „--gröẞe“\n" + kUsage},
      // A list's line, and the class in it; a class that reads as one before it ("H7?g6") is
      // not taken for it.
      {{"--liste", "-"},
       "25 H7?g6\n25 H7−g6\n",
       1,
       kProgram + "Zeile 1 „25 H7?g6“: Die Toleranzklasse „H7?g6“ steht in keiner Liste\n" +
           kProgram + "Zeile 2 „25 H7−g6“: Die Toleranzklasse „H7−g6“ steht in keiner Liste\n" +
           kProgram + "Die Liste hat 2 fehlerhafte Zeile(n); nichts geschrieben\n"},
      // A list in code page 1252 is quoted as read.
      {{"--liste", "-"},
       "25 H7\xB1g6\n",
       1,
       kProgram + "Zeile 1 „25 H7±g6“: Die Toleranzklasse „H7±g6“ steht in keiner Liste\n" +
           kProgram + "Die Liste hat 1 fehlerhafte Zeile(n); nichts geschrieben\n"},
      {{"--pruefe", "--liste", "-"},
       "25 H7 25,0l2\n",
       1,
       kProgram + "Zeile 1 „25 H7 25,0l2“: „25,0l2“ ist kein Istmaß in mm\n" + kProgram +
           "Die Liste hat 1 fehlerhafte Zeile(n); nichts geschrieben\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const TabelleRun run = RunOn(c.arguments, c.standardInput);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(ErrorText(run), c.standardError);
    EXPECT_EQ(run.output, "");
  }
}

}  // namespace
