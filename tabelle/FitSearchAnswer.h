#pragma once
// --spiel: the fits whose clearances lie in a window, at one nominal size, ranked.

#include <string>
#include <vector>

#include "fitcalc/FitFinder.h"
#include "fitdata/LineBuffer.h"
#include "tabelle/ListOutput.h"
#include "tabelle/UserText.h"

// The window's bounds in µm ("-20", "+41", "41µm"); raises EUsage for a bound that is no
// number, ERefused for a smallest clearance above the largest.
ClearanceWindow ReadClearanceWindow(const UserText& smallest, const UserText& largest);

// The fits found, best first. Raises ERefused when no fit lies in the window.
std::vector<FitReport> FitSearchReports(const LineBuffer& buffer, const UserText& sizeText,
                                        const ClearanceWindow& window, Pairing pairing);

// The fits found, as the list of a drawing in the format asked for (UTF-8), best first. Raises
// ERefused when no fit lies in the window.
std::string FitSearchText(const LineBuffer& buffer, const UserText& sizeText,
                          const ClearanceWindow& window, Pairing pairing, ListFormat format);
