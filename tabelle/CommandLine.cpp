#include "tabelle/CommandLine.h"

#include <algorithm>
#include <cctype>

#include "base/CodePages.h"
#include "tabelle/FitLine.h"
#include "tabelle/Refusals.h"
#include "tabelle/SizeText.h"

namespace {

// An empty name names no file: the file system would refuse it only later, and obscurely.
std::filesystem::path PathOf(const std::string& option, const std::string& utf8) {
  if (utf8.empty()) throw EUsage("Die Option " + option + " braucht einen Dateinamen");
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

FitSystem SystemNamed(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "einheitsbohrung") return FitSystem::HoleBasis;
  if (lower == "einheitswelle") return FitSystem::ShaftBasis;
  if (lower == "normteile" || lower == "normteil") return FitSystem::StandardParts;
  throw EUsage("Unbekanntes System " + Quoted(UserText::FromUtf8(name)) +
               ": Einheitsbohrung, Einheitswelle oder Normteile");
}

ListFormat FormatNamed(const std::string& name) {
  if (name == "csv") return ListFormat::CsvGerman;
  if (name == "csv-en") return ListFormat::CsvEnglish;
  if (name == "text") return ListFormat::Text;
  throw EUsage("Unbekanntes Format " + Quoted(UserText::FromUtf8(name)) +
               ": csv, csv-en oder text");
}

// The options that take no value.
bool IsFlag(const std::string& option) {
  for (const char* flag :
       {"--svg", "--welche", "--spiel", "--pruefe", "--frei", "--notation", "--help", "--version"})
    if (option == flag) return true;
  return false;
}

class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& arguments) : arguments_(arguments) {}
  bool Done() const { return next_ >= arguments_.size(); }
  const std::string& Take() { return arguments_[next_++]; }
  // The value of an option: the rest after "=" or the next argument.
  std::string ValueOf(const std::string& option, const std::optional<std::string>& attached) {
    if (attached) return *attached;
    if (Done()) throw EUsage("Die Option " + option + " braucht einen Wert");
    return Take();
  }

 private:
  const std::vector<std::string>& arguments_;
  size_t next_ = 0;
};

// The two operands of a table or picture: a class and a size, in either order.
void TakeOperands(const std::vector<UserText>& operands, Options& options) {
  if (operands.size() != 2)
    throw EUsage("Erwartet: Toleranzklasse und Nennma\xDF, etwa \x84H7/g6 25\x93");
  const bool sizeFirst =
      LooksLikeSize(operands[0].Cp1252()) && !LooksLikeSize(operands[1].Cp1252());
  options.sizeText = operands[sizeFirst ? 0 : 1];
  options.className = operands[sizeFirst ? 1 : 0];
}

// The uses that take the place of the table; --pruefe with --liste checks a list of parts.
struct UseFlags {
  bool svg = false;
  bool list = false;
  bool which = false;
  bool search = false;
  bool check = false;
  bool formatGiven = false;
};

Use UseOf(const UseFlags& flags) {
  if (flags.svg && flags.list) throw EUsage("--svg und --liste gehen nicht zusammen");
  const int uses = flags.svg + flags.which + flags.search + flags.check;
  if (uses > 1 || (flags.list && (flags.svg || flags.which || flags.search)))
    throw EUsage(
        "--svg, --liste, --welche, --spiel und --pruefe gehen nicht zusammen (nur "
        "--pruefe mit --liste)");
  if (flags.check) return flags.list ? Use::CheckList : Use::Check;
  if (flags.list) return Use::List;
  if (flags.svg) return Use::Svg;
  if (flags.which) return Use::Which;
  return flags.search ? Use::Search : Use::Table;
}

void CheckOperandCount(const Options& options, size_t operands) {
  switch (options.use) {
    case Use::List:
    case Use::CheckList:
      if (operands > 0) throw EUsage("Zu --liste geh\xF6ren keine weiteren Operanden");
      return;
    case Use::Which:
      if (operands != 3)
        throw EUsage("Erwartet: --welche NENNMASS OBERES UNTERES, etwa \x84--welche 25 +21 0\x93");
      return;
    case Use::Search:
      if (operands != 3)
        throw EUsage(
            "Erwartet: --spiel NENNMASS KLEINSTES GR\xD6SSTES (\xB5m), etwa \x84--spiel 25 5 "
            "45\x93");
      return;
    case Use::Check:
      if (operands != 2 && operands != 3)
        throw EUsage(
            "Erwartet: --pruefe ISTMASS KLASSE [NENNMASS], etwa \x84--pruefe 25,012 H7\x93");
      return;
    default:
      return;
  }
}

void CheckCombination(const Options& options, const UseFlags& flags, size_t operands) {
  CheckOperandCount(options, operands);
  if (flags.formatGiven && options.use != Use::List && options.use != Use::Search)
    throw EUsage("--format gilt nur mit --liste und --spiel");
  if (options.pairing == Pairing::Free && options.use != Use::Search)
    throw EUsage("--frei gilt nur mit --spiel");
  if (options.notation && options.use != Use::Table)
    throw EUsage("--notation gilt nur f\xFCr eine Klasse oder Passung, ohne --svg und --liste");
  if (options.temperatures && options.use != Use::Table)
    throw EUsage("--temperatur gilt nur f\xFCr eine Klasse oder Passung, ohne --svg und --liste");
  if (options.temperatures && options.notation)
    throw EUsage("--temperatur und --notation gehen nicht zusammen");
  if (options.materials && !options.temperatures)
    throw EUsage("--werkstoffe gilt nur mit --temperatur");
  if (options.overwrite && !options.outputFile)
    throw EUsage("--ueberschreiben gilt nur mit --ausgabe");
}

Options OnlyFor(Use use) {
  Options options;
  options.use = use;
  return options;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  // An operand is taken as a list's line is: the diameter sign U+2300 as Ø.
  std::vector<UserText> operands;
  UseFlags flags;
  bool optionsEnded = false;
  for (Arguments args(arguments); !args.Done();) {
    std::string argument = args.Take();
    // After "--" every argument is an operand, even one that begins with "-".
    if (optionsEnded || argument == "--") {
      if (optionsEnded) operands.push_back(UserText::FromUtf8(argument));
      optionsEnded = true;
      continue;
    }
    std::optional<std::string> attached;
    if (argument.starts_with("--") && argument.find('=') != std::string::npos) {
      attached = argument.substr(argument.find('=') + 1);
      argument.erase(argument.find('='));
      if (IsFlag(argument))
        throw EUsage("Die Option " + Quoted(UserText::FromUtf8(argument)) + " nimmt keinen Wert");
    }
    if (argument == "-h" || argument == "--help") return OnlyFor(Use::Help);
    if (argument == "--version") return OnlyFor(Use::Version);
    if (argument == "--system") {
      options.system = SystemNamed(args.ValueOf(argument, attached));
    } else if (argument == "--daten") {
      options.dataFile = PathOf(argument, args.ValueOf(argument, attached));
    } else if (argument == "--liste") {
      const std::string file = args.ValueOf(argument, attached);
      flags.list = true;
      if (file != "-") options.listFile = PathOf(argument, file);
    } else if (argument == "--ausgabe") {
      options.outputFile = PathOf(argument, args.ValueOf(argument, attached));
    } else if (argument == "--ueberschreiben") {
      options.overwrite = true;
    } else if (argument == "--format") {
      options.format = FormatNamed(args.ValueOf(argument, attached));
      flags.formatGiven = true;
    } else if (argument == "--svg") {
      flags.svg = true;
    } else if (argument == "--welche") {
      flags.which = true;
    } else if (argument == "--spiel") {
      flags.search = true;
    } else if (argument == "--pruefe") {
      flags.check = true;
    } else if (argument == "--frei") {
      options.pairing = Pairing::Free;
    } else if (argument == "--notation") {
      options.notation = true;
    } else if (argument == "--temperatur") {
      options.temperatures = UserText::FromUtf8(args.ValueOf(argument, attached));
    } else if (argument == "--werkstoffe") {
      options.materials = UserText::FromUtf8(args.ValueOf(argument, attached));
    } else if (argument.starts_with("--") ||
               (argument.starts_with('-') && !LooksLikeSize(argument))) {
      throw EUsage("Unbekannte Option " + Quoted(UserText::FromUtf8(argument)));
    } else {
      operands.push_back(UserText::FromUtf8(argument));
    }
  }
  options.use = UseOf(flags);
  CheckCombination(options, flags, operands.size());
  if (options.use == Use::Search && !flags.formatGiven) options.format = ListFormat::Text;
  if (options.use == Use::Table || options.use == Use::Svg)
    TakeOperands(operands, options);
  else
    options.operands = std::move(operands);
  return options;
}

std::string HelpText() {
  return "Aufruf:\n"
         "  passungen-tabelle [Optionen] KLASSE NENNMASS\n"
         "  passungen-tabelle [Optionen] --svg KLASSE NENNMASS > passung.svg\n"
         "  passungen-tabelle [Optionen] --liste DATEI|- [--format csv|csv-en|text]\n"
         "  passungen-tabelle [Optionen] --welche NENNMASS OBERES UNTERES\n"
         "  passungen-tabelle [Optionen] --spiel NENNMASS KLEINSTES GR\xD6SSTES [--frei]\n"
         "  passungen-tabelle [Optionen] --pruefe ISTMASS KLASSE [NENNMASS]\n"
         "  passungen-tabelle [Optionen] --pruefe --liste DATEI|-\n"
         "\n"
         "Zeigt die Grenzma\xDF"
         "e einer Toleranzklasse oder Passung nach DIN ISO 286-2 wie das\n"
         "Fenster von Passungen, dazu H\xF6"
         "chst- und Mindestspiel bzw. -\xFC"
         "berma\xDF, die\n"
         "Passungsart und den Sitz. Das Nennma\xDF darf ein Dezimalkomma haben (12,5).\n"
         "Eine Passung BOHRUNG/WELLE, die keine Liste f\xFChrt, wird aus den Normteilen\n"
         "gebildet.\n"
         "\n"
         "  --system NAME   Einheitsbohrung, Einheitswelle oder Normteile; ohne: das erste\n"
         "                  System, dessen Liste die Klasse f\xFChrt\n"
         "  --liste DATEI   eine Passung je Zeile (\x84\xD8"
         "25 H7/g6\x93, \x84"
         "12 h9\x93) als Tabelle;\n"
         "                  - liest die Standardeingabe\n"
         "  --format F      csv (Semikolon, Dezimalkomma; Vorgabe), csv-en (Komma, Punkt)\n"
         "                  oder text; CSV in UTF-8 mit BOM, Zeilenende CR LF\n"
         "  --svg           die Toleranzfelder ma\xDF"
         "stabsgerecht als SVG-Bild\n"
         "  --notation      statt der Tabelle die Eintr\xE4ge f\xFCr die Zeichnung\n"
         "  --temperatur T  dazu Grenzma\xDF"
         "e und Spiele bei T \xB0"
         "C (T_BOHRUNG/T_WELLE je Teil)\n"
         "  --werkstoffe W  BOHRUNG/WELLE: stahl, edelstahl, grauguss, aluminium, messing,\n"
         "                  bronze, titan oder ein Koeffizient in \xB5m/(m\xB7K); Vorgabe stahl\n"
         "  --welche        die Klassen der Normteile mit den Abma\xDF"
         "en in \xB5m (+21 0) oder\n"
         "                  Grenzma\xDF"
         "en in mm (25,021 25,000); sonst die drei n\xE4"
         "chsten\n"
         "  --spiel         die Passungen, deren Spiele (\xB5m, \xDC"
         "berma\xDF negativ) im Bereich\n"
         "                  liegen: Vorzugspassungen zuerst, dann die gr\xF6\xDF"
         "te Passtoleranz;\n"
         "                  Ausgabe wie --liste (Vorgabe --format text)\n"
         "  --frei          mit --spiel: jede Bohrung mit jeder Welle, nicht nur H und h\n"
         "  --pruefe        ist das Teil gut? Ohne NENNMASS: das Istma\xDF auf ganze mm\n"
         "                  gerundet; mit --liste je Zeile NENNMASS KLASSE ISTMASS\n"
         "  --daten DATEI   diese Datendatei statt der des Fensterprogramms daneben\n"
         "  --ausgabe DATEI die Antwort in DATEI schreiben (nie in die Datendatei)\n"
         "  --ueberschreiben  mit --ausgabe: eine vorhandene DATEI ersetzen\n"
         "  --help          diese Hilfe\n"
         "  --version       die Version\n"
         "\n"
         "Exit-Status: 0 gut, 1 Eingabe abgelehnt, 2 falscher Aufruf, 3 Datendatei nicht\n"
         "lesbar, 4 Ausgabe nicht schreibbar, 5 ein gepr\xFC"
         "ftes Teil ist Ausschuss.\n";
}
