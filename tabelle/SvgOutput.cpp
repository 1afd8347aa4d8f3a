#include "tabelle/SvgOutput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "tabelle/Numbers.h"
#include "tabelle/SeatText.h"
#include "tabelle/TableOutput.h"

namespace {

constexpr double kWidth = 620;
constexpr double kTop = 90;           // below the title lines
constexpr double kZonesHeight = 260;  // what the deviations and the zero line may span
constexpr double kHeight = kTop + kZonesHeight + 60;
constexpr double kFirstZoneX = 170;
constexpr double kZoneWidth = 120;
constexpr double kZoneStep = 190;

std::string Number(double value) {
  std::array<char, 64> text;
  const double rounded = std::round(value * 100) / 100;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), rounded);
  return std::string(text.data(), result.ptr);
}

std::string HexColour(unsigned rgb) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (int shift = 20; shift >= 0; shift -= 4) text += kDigits[(rgb >> shift) & 0xF];
  return text;
}

// Whether the code page 1252 byte is a control character: below 0x20, DEL, or one of the five
// bytes that the code page leaves undefined, which stand for C1 controls.
bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
         byte == 0x90 || byte == 0x9D;
}

// XML's escapes; control characters go: no XML 1.0 document may hold those below 0x20, and
// the others would reach a terminal that shows the picture's text.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    if (IsControlByte(c)) continue;
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else
      escaped += c;
  }
  return escaped;
}

std::string Text(double x, double y, const std::string& text, const std::string& attributes) {
  return "  <text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" " + attributes + ">" +
         Escaped(text) + "</text>\n";
}

std::string Title(const FitReport& report) {
  std::string size = report.size.text;
  std::replace(size.begin(), size.end(), '.', ',');
  const bool fit = report.columnClasses.size() == 2;
  return (fit ? "Passung " : "Toleranzklasse ") + report.className + ", Nennma\xDF " + size +
         " mm (" + SizeRangeText(report.deviations.sizeRange) + ")";
}

// The picture's title for viewers and readers: the heading with the seat's name.
std::string TitleWithSeat(const FitReport& report) {
  const std::string seat = SeatOf(report).name;
  return Title(report) + (seat.empty() ? "" : ", " + seat);
}

std::string Subtitle(const FitReport& report) {
  if (!report.clearances) return FitSystemCaption(report.system);
  std::string text = KindName(KindOf(*report.clearances));
  for (const NamedClearance& figure : NamedClearances(*report.clearances))
    text += ", " + figure.name + " " + ClearanceText(figure.micrometres, ',') + " mm";
  return text;
}

std::string Zone(const FitReport& report, size_t column, double scale, double zeroY) {
  const ColumnDeviations& values = report.deviations.columns[column];
  const double upper = std::max(values.first, values.second);
  const double lower = std::min(values.first, values.second);
  const std::string& name = report.columnClasses[column];
  const bool hole = IsHoleClass(name);
  const double x = kFirstZoneX + kZoneStep * static_cast<double>(column);
  const double y = zeroY - upper * scale;
  const double height = (upper - lower) * scale;
  std::string zone = "  <rect class=\"zone\" x=\"" + Number(x) + "\" y=\"" + Number(y) +
                     "\" width=\"" + Number(kZoneWidth) + "\" height=\"" + Number(height) +
                     "\" fill=\"" + HexColour(hole ? kHoleZone.fill : kShaftZone.fill) +
                     "\" stroke=\"" + HexColour(hole ? kHoleZone.edge : kShaftZone.edge) +
                     "\" stroke-width=\"1.5\"/>\n";
  const double middle = x + kZoneWidth / 2;
  const double labelY = std::clamp(y + height / 2 + 5, kTop - 10, kTop + kZonesHeight + 20);
  zone += Text(middle, labelY, (hole ? "Bohrung " : "Welle ") + name,
               "text-anchor=\"middle\" font-weight=\"bold\"");
  const std::string mu = " \xB5m";
  // A white edge round the figures keeps them legible where the zero line crosses them.
  const std::string figure =
      "font-size=\"12\" stroke=\"white\" stroke-width=\"4\" paint-order=\"stroke\"";
  // A figure on the zero line moves off it: an upper one above, a lower one below.
  const bool upperOnZero = std::fabs(y - zeroY) < 8;
  const bool lowerOnZero = std::fabs(y + height - zeroY) < 8;
  zone += Text(x + kZoneWidth + 4, upperOnZero ? zeroY - 5 : y + 4,
               MicrometresText(upper, ',') + mu, figure);
  zone += Text(x + kZoneWidth + 4, lowerOnZero ? zeroY + 15 : y + height + 4,
               MicrometresText(lower, ',') + mu, figure);
  return zone;
}

// The micrometres that a bar of 40 to 130 px stands for at the scale: 1, 2 or 5 times a
// power of ten. A length in µm, not pixels per µm, holds when the picture is printed or zoomed.
double ScaleBarMicrometres(double scale) {
  for (double power = std::pow(10.0, std::floor(std::log10(40 / scale)));; power *= 10)
    for (const double mantissa : {1.0, 2.0, 5.0})
      if (power * mantissa * scale >= 40) return power * mantissa;
}

// A vertical bar at the right of the footer, of the length that its label gives in µm.
std::string ScaleBar(double scale) {
  const double micrometres = ScaleBarMicrometres(scale);
  const double bottom = kHeight - 25, top = bottom - micrometres * scale, x = kWidth - 20;
  std::string label = MicrometresText(micrometres, ',');
  if (label.starts_with('+')) label.erase(0, 1);
  std::string bar = "  <line class=\"scale\" x1=\"" + Number(x) + "\" y1=\"" + Number(top) +
                    "\" x2=\"" + Number(x) + "\" y2=\"" + Number(bottom) +
                    "\" stroke=\"black\" stroke-width=\"2\"/>\n";
  for (const double y : {top, bottom})
    bar += "  <line x1=\"" + Number(x - 5) + "\" y1=\"" + Number(y) + "\" x2=\"" + Number(x + 5) +
           "\" y2=\"" + Number(y) + "\" stroke=\"black\" stroke-width=\"2\"/>\n";
  bar += Text(x - 10, (top + bottom) / 2 + 5, label + " \xB5m",
              "font-size=\"12\" text-anchor=\"end\"");
  return bar + Text(20, kHeight - 15,
                    "Ma\xDF"
                    "stab: der Balken rechts misst " +
                        label + " \xB5m",
                    "font-size=\"12\"");
}

}  // namespace

ZoneSpan ZoneSpanOf(const FitReport& report) {
  ZoneSpan span{0, 0};
  for (const ColumnDeviations& column : report.deviations.columns) {
    span.top = std::max({span.top, column.first, column.second});
    span.bottom = std::min({span.bottom, column.first, column.second});
  }
  return span;
}

double ZoneScale(const FitReport& report) {
  return ZoneScaleFor(report, kZonesHeight);
}

double ZoneScaleFor(const FitReport& report, double zonesHeight) {
  const ZoneSpan span = ZoneSpanOf(report);
  // Zones narrower than a thousandth of a micrometre are drawn as if they were that wide:
  // the search below then starts from a finite power of ten and ends within a few steps.
  if (!(span.top - span.bottom > 0) || !std::isfinite(span.top - span.bottom)) return 1;
  const double extent = std::max(span.top - span.bottom, 1e-3);
  // 10^k, 5 * 10^(k-1), 2 * 10^(k-1), 10^(k-1) and on, from the first power that is too large.
  for (double power = std::pow(10.0, std::ceil(std::log10(zonesHeight / extent)));; power /= 10)
    for (const double mantissa : {1.0, 0.5, 0.2})
      if (extent * power * mantissa <= zonesHeight) return power * mantissa;
}

std::string FitSvg(const FitReport& report) {
  const double scale = ZoneScale(report);
  const double zeroY = kTop + ZoneSpanOf(report).top * scale;
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      Number(kWidth) + "\" height=\"" + Number(kHeight) + "\" viewBox=\"0 0 " + Number(kWidth) +
      " " + Number(kHeight) +
      "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"14\">\n";
  svg += "  <title>" + Escaped(TitleWithSeat(report)) + "</title>\n";
  svg += "  <rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += Text(20, 30, Title(report), "font-size=\"17\" font-weight=\"bold\"");
  svg += Text(20, 55, Subtitle(report), "");
  // The seat's name and mark on a line of their own: heading and subtitle have no room.
  const SeatFields seat = SeatOf(report);
  const std::string mark =
      seat.name.empty() || seat.preferred.empty() ? seat.preferred : " (" + seat.preferred + ")";
  if (!seat.name.empty() || !mark.empty())
    svg += Text(20, 75, seat.name + mark, "font-size=\"12\"");
  svg += "  <line class=\"zero\" x1=\"20\" y1=\"" + Number(zeroY) + "\" x2=\"" +
         Number(kWidth - 20) + "\" y2=\"" + Number(zeroY) +
         "\" stroke=\"black\" stroke-width=\"2\"/>\n";
  svg += Text(20, zeroY - 6, "Nulllinie", "");
  svg += Text(20, zeroY + 18, "Nennma\xDF", "font-size=\"12\"");
  for (size_t column = 0; column < report.deviations.columns.size(); ++column)
    svg += Zone(report, column, scale, zeroY);
  svg += ScaleBar(scale);
  return svg + "</svg>\n";
}
