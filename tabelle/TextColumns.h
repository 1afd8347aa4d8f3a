#pragma once
// Aligned columns of the text outputs, and the sizes and amounts they hold.

#include <string>
#include <string_view>

std::string PadRight(std::string text, size_t width);
std::string PadLeft(const std::string& text, size_t width);

// The nominal size as the user wrote it, with the output's decimal separator ("12,5").
std::string SizeAsWritten(std::string sizeText, char decimal);

// A distance in micrometres without a sign, to a tenth: "9", "10,5", "0".
std::string AmountText(double micrometres);

// A share in whole per cent: "57", "-10", "119".
std::string PercentText(double percent);

// The UTF-8 text with its control characters shown as the pictures of the control characters
// (U+2400 to U+241F, U+2421 for DEL) and the C1 controls (U+0080 to U+009F), which have no
// pictures, as U+FFFD, so that what a data file or a user brought in never reaches a terminal
// as a command; line feeds, TABs and a CR right before a line feed stay.
std::string VisibleControls(const std::string& utf8);

// Whether VisibleControls would show a control character of the text.
bool HoldsShownControls(std::string_view utf8);
