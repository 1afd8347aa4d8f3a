#pragma once
// A nominal size as the user writes it: a decimal comma or point, a diameter sign in front if
// wished ("Ø25", "12,5"). It is taken as the window's entry takes it.

#include <string>

#include "tabelle/UserText.h"

struct NominalSize {
  std::string text;  // with "." for the decimal separator, as the window's entry holds it
  double millimetres;
};

// Whether the text begins as a size does: a digit, a sign, a point or comma, or a diameter
// sign (code page 1252 Ø or ø).
bool LooksLikeSize(const std::string& text);

// Raises ERefused, saying why, for a text that is no number, one with more than four
// characters before or after the decimal separator, and a size outside 1 to 500 mm.
NominalSize CheckedNominalSize(const UserText& text);
