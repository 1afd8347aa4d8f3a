// A damaged data file's values that no output can show are refused by name in every use;
// values that are tiny but finite are drawn and the picture ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/CodePages.h"
#include "tabelle/Tabelle.h"
#include "tabelle/TextColumns.h"
#include "tests/support/FitDataLines.h"

namespace {

using namespace fitdata_lines;

// A data file of one standard part h9 whose values in 1 to 500 mm are the two given.
std::filesystem::path DataFileWith(const std::string& upper, const std::string& lower) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("passungen-werte-" + std::to_string(std::hash<std::string>{}(upper + lower)) + ".csv");
  std::ofstream file(path, std::ios::binary);
  file << Description(kParts, "[h9]|(Welle) 1") << "\r\n"
       << Data(kParts, "1\t500\t" + upper + "\t" + lower) << "\r\n";
  return path;
}

TabelleRun RunWith(const std::filesystem::path& data, std::vector<std::string> arguments,
                   const std::string& standardInput = "") {
  arguments.insert(arguments.begin(), "--daten=" + data.string());
  const TabelleSystem system{std::filesystem::path("/nirgends/passungen-tabelle"),
                             ProgramNaming::WithoutExtension,
                             [standardInput](long long) { return standardInput; }};
  return RunTabelle(arguments, system);
}

TEST(UndrawableValues, AreRefusedByNameInTheTableTheListAndThePicture) {
  for (const auto& [upper, lower] : {std::pair{"1e9999", "0"}, std::pair{"0", "-1e9999"},
                                     std::pair{"1e308", "0"}, std::pair{"2e6", "0"}}) {
    SCOPED_TRACE(std::string(upper) + " " + lower);
    const std::filesystem::path data = DataFileWith(upper, lower);
    for (const auto& arguments :
         {std::vector<std::string>{"h9", "25"}, std::vector<std::string>{"--svg", "h9", "25"},
          std::vector<std::string>{"--liste", "-"}}) {
      const TabelleRun run = RunWith(data, arguments, "25 h9\n");
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.output, "");
      ASSERT_FALSE(run.errors.empty());
      EXPECT_NE(ToUtf8(run.errors.front())
                    .find("Die Datendatei gibt der Toleranzklasse „h9“ ein Abmaß, das keine "
                          "Zahl ist oder mehr als 1 m beträgt"),
                std::string::npos)
          << ToUtf8(run.errors.front());
    }
    std::filesystem::remove(data);
  }
}

TEST(UndrawableValues, ATinyZoneIsDrawnWithFiniteCoordinates) {
  const std::filesystem::path data = DataFileWith("1e-307", "0");
  const TabelleRun run = RunWith(data, {"--svg", "h9", "25"});
  std::filesystem::remove(data);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output.find("inf"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("nan"), std::string::npos) << run.output;
  EXPECT_TRUE(run.output.ends_with("</svg>\n"));
}

}  // namespace

namespace {

TEST(VisibleControls, ShowsEveryControlCharacterButLineFeedAndTabAsItsPicture) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"a\x1B[31mb", "a\xE2\x90\x9B[31mb"},  // ESC: U+241B
      {"\x01\r\x7F", "\xE2\x90\x81\xE2\x90\x8D\xE2\x90\xA1"},
      {"Zeile\n\tEinzug", "Zeile\n\tEinzug"},
      // the CSV's line end stays, a CR anywhere else is shown
      {"a;b\r\nc\r", "a;b\r\nc\xE2\x90\x8D"},
      {"\r\r\n", "\xE2\x90\x8D\r\n"},
      // C1 controls (CSI U+009B, U+0080) as U+FFFD; the micro sign beside them stays
      {"\xC2\x9B"
       "2J\xC2\x80\xC2\xB5m\xC2",
       "\xEF\xBF\xBD"
       "2J\xEF\xBF\xBD\xC2\xB5m\xC2"},
      {"\xC3\x98"
       "25",
       "\xC3\x98"
       "25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(VisibleControls(c.text), c.shown);
  }
}

// A class name of a damaged data file that holds control bytes (ESC, and 0x81, which code page
// 1252 leaves undefined: a C1 control): the table and the list show them, the picture leaves
// them out of its XML.
TEST(ControlBytes, NeverReachTheOutputRaw) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "passungen-steuerzeichen.csv";
  {
    std::ofstream file(path, std::ios::binary);
    file << Description(kParts,
                        "[h\x1B\x81"
                        "9]|(Welle) 1")
         << "\r\n"
         << Data(kParts, "1\t500\t0\t-43") << "\r\n";
  }
  const std::string name =
      "h\x1B\x81"
      "9";
  for (const auto& arguments :
       {std::vector<std::string>{name, "25"}, std::vector<std::string>{"--svg", name, "25"},
        std::vector<std::string>{"--liste", "-", "--format", "text"}}) {
    const TabelleRun run = RunWith(path, arguments, "25 " + name + "\n");
    ASSERT_EQ(run.exitCode, 0) << testing::PrintToString(arguments);
    EXPECT_EQ(run.output.find('\x1B'), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("\xC2\x81"), std::string::npos) << run.output;
    if (arguments[0] != "--svg") {
      EXPECT_NE(run.output.find("h\xE2\x90\x9B\xEF\xBF\xBD"
                                "9"),
                std::string::npos)
          << run.output;
    }
  }
  std::filesystem::remove(path);
}

TEST(Messages, QuoteALongInputCutShort) {
  const TabelleRun run = RunWith(DataFileWith("0", "-43"), {std::string(10000, 'x'), "25"});
  ASSERT_FALSE(run.errors.empty());
  const std::string message = ToUtf8(run.errors.front());
  EXPECT_LT(message.size(), 200u);
  EXPECT_NE(message.find(std::string(60, 'x') + "…“"), std::string::npos) << message;
}

}  // namespace
