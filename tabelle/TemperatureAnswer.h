#pragma once
// --temperatur and --werkstoffe: a fit or class at its operating temperature.

#include <optional>
#include <string>

#include "fitcalc/Temperature.h"
#include "tabelle/FitReport.h"

struct PartSetting {
  std::string material;  // the table's name; empty for a coefficient given as a number
  PartTemperature temperature;
};

struct TemperatureSetting {
  PartSetting hole;
  PartSetting shaft;
  // Both parts at 20 °C: the sizes of the drawing, nothing to add.
  bool AtReference() const {
    return hole.temperature.celsius == kReferenceCelsius &&
           shaft.temperature.celsius == kReferenceCelsius;
  }
};

// "80" or "80/20" (hole/shaft) in °C; materials "aluminium/stahl", a coefficient in 10^-6/K
// in place of either ("23/11,5"), or none for steel in both. Raises EUsage for a text that is
// no temperature, no material of the table and no coefficient; ERefused for a temperature
// that the material's value does not hold for, and a coefficient outside 0 to 100.
TemperatureSetting ReadTemperatureSetting(const UserText& temperatures,
                                          const std::optional<UserText>& materials);

// The lines added below the table: the limit sizes at temperature and, for a fit, its
// clearances and kind there, with a warning when the kind is not the one at 20 °C. Code page
// 1252.
std::string TemperatureText(const FitReport& report, const TemperatureSetting& setting);
