#pragma once
// --welche: which class of Normteile has the deviations given, at a nominal size.

#include <string>
#include <vector>

#include "fitcalc/ToleranceZone.h"
#include "fitdata/LineBuffer.h"
#include "tabelle/SizeText.h"

// The two values as the user gave them, read as deviations in µm or as limit sizes in mm: a
// unit decides ("+21µm", "25,021mm"); without one, two values without a sign that lie nearer
// the nominal size than zero are limit sizes, all others deviations. Raises EUsage for a value
// that is no number or units that disagree, ERefused for an upper value below the lower one.
struct WantedZone {
  ToleranceZone zone;
  bool fromLimitSizes;
};
WantedZone ReadWantedZone(const NominalSize& size, const UserText& upper, const UserText& lower);

// The answer in its parts, code page 1252: the lines that say what was read (and that no class
// has it exactly), then a line for each class found, nearest first, with the class's name.
struct WhichClassAnswer {
  std::string heading;  // whole lines, each with its line end
  std::vector<std::string> classes;
  std::vector<std::string> lines;  // one per class, without a line end
};
WhichClassAnswer FindWhichClass(const LineBuffer& buffer, const UserText& sizeText,
                                const UserText& upper, const UserText& lower);
// The answer's parts as one text: the heading, then the classes' lines.
std::string WhichClassAnswerText(const WhichClassAnswer& answer);

// The answer in code page 1252: the values as read, then the classes that have them, or the
// nearest ones, marked as not exact.
std::string WhichClassText(const LineBuffer& buffer, const UserText& sizeText,
                           const UserText& upper, const UserText& lower);
