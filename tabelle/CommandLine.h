#pragma once
// The command line of passungen-tabelle.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fitcalc/FitFinder.h"
#include "fitdata/FitSystem.h"
#include "tabelle/ListOutput.h"
#include "tabelle/UserText.h"

enum class Use {
  Table,
  Svg,
  List,
  Help,
  Version,
  Which,      // --welche: the class of given deviations
  Search,     // --spiel: the fits of a clearance window
  Check,      // --pruefe: one measured part
  CheckList,  // --pruefe --liste: a measured part per line
};

struct Options {
  Use use = Use::Table;
  std::optional<FitSystem> system;
  std::optional<std::filesystem::path> dataFile;
  std::optional<std::filesystem::path> listFile;    // none with --liste -: standard input
  std::optional<std::filesystem::path> outputFile;  // --ausgabe: none for standard output
  bool overwrite = false;                           // --ueberschreiben: an existing output file
  ListFormat format = ListFormat::CsvGerman;
  UserText className;
  UserText sizeText;
  bool notation = false;                 // --notation: the drawing entries in place of the table
  Pairing pairing = Pairing::Basis;      // --frei: every hole with every shaft
  std::optional<UserText> temperatures;  // --temperatur
  std::optional<UserText> materials;     // --werkstoffe
  std::vector<UserText> operands;        // of --welche, --spiel and --pruefe
};

// The arguments in UTF-8, without the program's name. Raises EUsage for an unknown option, a
// missing value, a use without its operands and options that do not go together.
Options ParseCommandLine(const std::vector<std::string>& arguments);

// The text of --help, code page 1252.
std::string HelpText();
