#pragma once
// The answers of passungen-tabelle end their lines in LF; a memo takes them as lines.

#include <string>
#include <vector>

// The lines of a text, split at LF; the text's last line end adds no line.
std::vector<std::string> LinesOf(const std::string& text);
