#pragma once
// Text at the edge between the program (code page 1252 bytes) and Qt (UTF-16).

#include <QString>
#include <string>
#include <string_view>

#include "platform/Graphics.h"
#include "platform/ShownText.h"

// A control's text as Qt shows it: code page 437 glyphs for a control in an OEM font,
// code page 1252 otherwise.
QString ToQt(const std::string& text, const TFont& font);
QString ToQt(const std::string& text);
// The text as the control shows it: ToQt of its first kMaxShownCharacters characters, "…" after
// them when there are more.
QString ToQtShown(std::string_view text, const TFont& font);
QString ToQtShown(std::string_view text);

// What the user typed, in code page 1252 ('?' for every character it lacks).
std::string FromQt(const QString& text);
