#include "ui/ZonePicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tabelle/Numbers.h"
#include "tabelle/SvgOutput.h"

namespace {

constexpr int kMargin = 10;
constexpr int kAxisWidth = 64;  // the µm figures of the axis left of it
constexpr int kZoneWidth = 90;
constexpr int kZoneGap = 110;  // room for a zone's figures right of it
constexpr int kTextHeight = 16;

constexpr TColor FromRgb(unsigned rgb) {
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// Texts on the picture's ground take the system's text colour (dark on light themes, light on
// dark ones); those on a zone's light fill are black.
TFont Font(TColor colour, bool bold = false) {
  return TFont{
      .Name = "MS Sans Serif", .PixelHeight = 11, .PointSize = 8, .Color = colour, .Bold = bold};
}

std::string MicrometresLabel(double micrometres) {
  return MicrometresText(micrometres, ',') + " \xB5m";
}

// A step of the µm axis: 1, 2 or 5 times a power of ten, some 40 pixels apart at the scale.
double AxisStep(double scale) {
  const double wanted = 40 / scale;
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  for (const double mantissa : {1.0, 2.0, 5.0, 10.0})
    if (mantissa * power >= wanted) return mantissa * power;
  return 10 * power;
}

void DrawAxis(TCanvas& canvas, double scale, int zeroY, int top, int bottom) {
  const int x = kMargin + kAxisWidth;
  canvas.Line(x, top, x, bottom, clWindowText, 1);
  const double step = AxisStep(scale);
  for (double value = std::ceil((zeroY - bottom) / scale / step) * step;
       zeroY - value * scale >= top; value += step) {
    const int y = static_cast<int>(std::lround(zeroY - value * scale));
    canvas.Line(x - 4, y, x, y, clWindowText, 1);
    const std::string text = MicrometresLabel(value);
    const TextExtent extent = canvas.MeasureText(Font(clWindowText), text);
    canvas.Text(x - 6 - extent.Width, y - extent.Height / 2, text, Font(clWindowText));
  }
}

// A part's zone between its upper and lower deviation, in µm.
struct Zone {
  double upper, lower;
};

Zone ZoneOfColumn(const FitReport& report, size_t column) {
  const ColumnDeviations& values = report.deviations.columns[column];
  return {std::max(values.first, values.second), std::min(values.first, values.second)};
}

std::string PartName(const std::string& className) {
  return (IsHoleClass(className) ? "Bohrung " : "Welle ") + className;
}

// Where a zone's figure stands: at y, unless its text would cross the zero line (two pixels
// from zeroY - 1), which would strike it through; then just above the line for the upper
// figure, just below it for the lower one.
int FigureY(int y, int zeroY, bool upper) {
  if (y + kTextHeight <= zeroY - 1 || y >= zeroY + 1) return y;
  return upper ? zeroY - 1 - kTextHeight : zeroY + 1;
}

void DrawZone(TCanvas& canvas, const FitReport& report, size_t column, double scale, int zeroY) {
  const auto [upper, lower] = ZoneOfColumn(report, column);
  const std::string& name = report.columnClasses[column];
  const ZoneColours colours = IsHoleClass(name) ? kHoleZone : kShaftZone;
  const int left = kMargin + kAxisWidth + 20 + static_cast<int>(column) * (kZoneWidth + kZoneGap);
  const int top = static_cast<int>(std::lround(zeroY - upper * scale));
  // A zone is at least two pixels high, so that a narrow one still shows.
  const int bottom = std::max(top + 2, static_cast<int>(std::lround(zeroY - lower * scale)));
  const TRect zone{left, top, left + kZoneWidth, bottom};
  canvas.FillRect(zone, FromRgb(colours.fill));
  canvas.FrameRect(zone, FromRgb(colours.edge), 2);

  const std::string label = PartName(name);
  const TFont labelFont = Font(0x000000, true);
  const TextExtent extent = canvas.MeasureText(labelFont, label);
  const bool fits = bottom - top >= extent.Height + 4;
  const int labelY = fits ? (top + bottom - extent.Height) / 2 : bottom + 2;
  canvas.Text(left + (kZoneWidth - extent.Width) / 2, labelY, label,
              fits ? labelFont : Font(clWindowText, true));
  canvas.Text(left + kZoneWidth + 6, FigureY(top - kTextHeight / 2, zeroY, true),
              MicrometresLabel(upper), Font(clWindowText));
  canvas.Text(left + kZoneWidth + 6,
              FigureY(std::max(bottom - kTextHeight / 2, top + kTextHeight / 2 + 2), zeroY, false),
              MicrometresLabel(lower), Font(clWindowText));
}

}  // namespace

void DrawZonePicture(TCanvas& canvas, const FitReport& report, int width, int height) {
  const int top = kMargin + kTextHeight / 2;
  const int bottom = height - kMargin - kTextHeight;
  if (bottom - top < 20) return;
  const double scale = ZoneScaleFor(report, bottom - top);
  const ZoneSpan span = ZoneSpanOf(report);
  const int zeroY = top + static_cast<int>(std::lround(span.top * scale));
  DrawAxis(canvas, scale, zeroY, top, bottom);
  canvas.Line(kMargin + kAxisWidth, zeroY, width - kMargin, zeroY, clWindowText, 2);
  canvas.Text(width - kMargin - 60, zeroY + 3, "Nulllinie", Font(clWindowText));
  for (size_t column = 0; column < report.deviations.columns.size(); ++column)
    DrawZone(canvas, report, column, scale, zeroY);
}

std::string DescribeZonePicture(const FitReport& report) {
  std::string text = "Toleranzfelder zur Nulllinie: ";
  for (size_t column = 0; column < report.deviations.columns.size(); ++column) {
    const auto [upper, lower] = ZoneOfColumn(report, column);
    if (column > 0) text += "; ";
    text += PartName(report.columnClasses[column]) + " von " + MicrometresLabel(upper) + " bis " +
            MicrometresLabel(lower);
  }
  return text;
}
