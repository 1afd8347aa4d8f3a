#include "fitcalc/Materials.h"

#include <algorithm>
#include <cctype>

namespace {

// Below 20 °C the sources give no mean or a slightly smaller one; the table takes the same
// value down to -50 °C, where a machine part still works, and no further.
constexpr double kLowest = -50;

bool SameKey(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

const std::vector<Material>& Materials() {
  static const std::vector<Material> materials{
      {"stahl", "Stahl", 12.0, kLowest, 100,
       "EN 1993-1-1:2005, 3.2.6: Baustahl bis 100 \xB0"
       "C"},
      {"edelstahl", "Nichtrostender Stahl (1.4301)", 16.0, kLowest, 100,
       "EN 10088-1:2014, Anhang: 1.4301, 20 bis 100 \xB0"
       "C"},
      {"grauguss", "Grauguss (EN-GJL-250)", 11.7, kLowest, 200,
       "EN 1561:2011, Anhang: Gusseisen mit Lamellengraphit, 20 bis 200 \xB0"
       "C"},
      {"aluminium", "Aluminiumlegierung", 23.0, kLowest, 100,
       "EN 1999-1-1:2007, 3.2.5: Aluminiumlegierungen bis 100 \xB0"
       "C"},
      // Makers' data sheets of the neighbouring brasses give 21.0 for 20 (or 0) to 300 °C
      // (CuZn39Pb2, CuZn40).
      {"messing", "Messing (CuZn39Pb3)", 20.9, kLowest, 300,
       "Deutsches Kupferinstitut, Werkstoffdatenblatt CuZn39Pb3, 20 bis 300 \xB0"
       "C"},
      // The same on makers' data sheets of CuSn8 (C52100): 18.7 for 0 to 300 °C.
      {"bronze", "Zinnbronze (CuSn8)", 18.7, kLowest, 300,
       "Werkstoffdatenblatt CuSn8 (CW453K), 0 bis 300 \xB0"
       "C"},
      // The same in the ASM data sheet of annealed grade 2 (MatWeb): 8.6 for 20 to 93 °C.
      {"titan", "Titan (Grade 2, 3.7035)", 8.6, kLowest, 100,
       "ASM-Werkstoffdatenblatt Titanium Grade 2, 20 bis 93 \xB0"
       "C"},
  };
  return materials;
}

std::optional<Material> MaterialNamed(std::string_view key) {
  const auto& all = Materials();
  const auto found = std::find_if(all.begin(), all.end(), [key](const Material& material) {
    return SameKey(material.key, key);
  });
  if (found == all.end()) return std::nullopt;
  return *found;
}
