#pragma once
// --pruefe: is a measured part good, against the limits of its class at its nominal size.

#include <optional>
#include <string>

#include "fitdata/FitSystem.h"
#include "fitdata/LineBuffer.h"
#include "tabelle/UserText.h"

struct PartAnswer {
  std::string text;  // code page 1252
  bool good;
};

struct MeasuredPart {
  UserText measuredText;             // the measured size in mm, "25,012"
  UserText className;                // one class, "H7"
  std::optional<UserText> sizeText;  // none: from the measured size
};

// Two lines: the class with its limit sizes and the measured size; then Gut or Ausschuss,
// the distance to the nearer limit and the place in the zone. Raises ERefused for a measured
// size that is no size, a fit in place of a class, and the refusals of the lookup.
PartAnswer CheckPartText(const LineBuffer& buffer, std::optional<FitSystem> system,
                         const MeasuredPart& part);

// One line of a list of measured parts: "25 H7 25,012" (nominal size, class, measured size).
// None for a line to skip, like the lines of a fit list; raises ERefused for a bad line.
std::optional<MeasuredPart> ParseMeasuredLine(const UserText& line);

// One line per part of the list, in the order of the list.
PartAnswer CheckedPartLine(const LineBuffer& buffer, std::optional<FitSystem> system,
                           const MeasuredPart& part);
