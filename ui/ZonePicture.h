#pragma once
// The tolerance zones of a class or fit drawn in a window: each part's zone between its
// deviations, to scale against the zero line, with a µm axis, by the scale rule and in the
// colours of passungen-tabelle's picture.

#include <string>

#include "platform/Canvas.h"
#include "tabelle/FitReport.h"

void DrawZonePicture(TCanvas& canvas, const FitReport& report, int width, int height);

// What the picture shows, in words for a screen reader (code page 1252): each zone with its
// upper and lower deviation in µm, as the picture labels them.
std::string DescribeZonePicture(const FitReport& report);
