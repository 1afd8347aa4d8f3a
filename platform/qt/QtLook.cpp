#include "platform/qt/QtLook.h"

#include <QGuiApplication>
#include <QWidget>
#include <optional>

#include "platform/Controls.h"
#include "platform/TextContrast.h"

namespace {

// Windows' system colour indexes, as far as Qt's palette has a role for them.
std::optional<QPalette::ColorRole> PaletteRole(int index) {
  switch (index) {
    case 4:   // COLOR_MENU
    case 15:  // COLOR_BTNFACE
      return QPalette::Button;
    case 5:  // COLOR_WINDOW
      return QPalette::Base;
    case 7:  // COLOR_MENUTEXT
    case 8:  // COLOR_WINDOWTEXT
      return QPalette::WindowText;
    case 13:  // COLOR_HIGHLIGHT
      return QPalette::Highlight;
    case 14:  // COLOR_HIGHLIGHTTEXT
      return QPalette::HighlightedText;
    case 16:  // COLOR_BTNSHADOW
      return QPalette::Mid;
    case 17:  // COLOR_GRAYTEXT
      return QPalette::PlaceholderText;
    case 18:  // COLOR_BTNTEXT
      return QPalette::ButtonText;
    case 20:  // COLOR_BTNHIGHLIGHT
      return QPalette::Light;
    case 21:  // COLOR_3DDKSHADOW
      return QPalette::Shadow;
    case 22:  // COLOR_3DLIGHT
      return QPalette::Midlight;
    case 23:  // COLOR_INFOTEXT
      return QPalette::ToolTipText;
    case 24:  // COLOR_INFOBK
      return QPalette::ToolTipBase;
    case 26:  // COLOR_HOTLIGHT
      return QPalette::Link;
    default:
      return std::nullopt;
  }
}

// The text colour is made readable on the fill.
void ApplyColours(QWidget& widget, TColor textColor, TColor fillColor,
                  QPalette::ColorRole background) {
  QPalette palette = widget.palette();
  const QColor fill = ToQtColor(fillColor);
  const QColor text = ReadableOn(fill, ToQtColor(textColor));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
  }
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, background, fill);
  }
  widget.setPalette(palette);
}

}  // namespace

QFont ToQtFont(const TFont& font) {
  QFont qfont;
  if (font.ShowsOemBytes() || font.Name == "Courier New") {
    qfont.setFamily(QStringLiteral("DejaVu Sans Mono"));
    qfont.setStyleHint(QFont::TypeWriter);
    qfont.setFixedPitch(true);
  } else if (font.Name == "MS Sans Serif") {
    qfont.setFamily(QStringLiteral("DejaVu Sans"));
    qfont.setStyleHint(QFont::SansSerif);
  } else {
    qfont.setFamily(QString::fromStdString(font.Name));
  }
  qfont.setPixelSize(font.PixelHeight);
  qfont.setBold(font.Bold);
  qfont.setUnderline(font.Underline);
  return qfont;
}

QColor ToQtColor(TColor color) {
  if (!IsSystemColor(color)) return QColor(RedOf(color), GreenOf(color), BlueOf(color));
  const int index = SystemColorIndex(color);
  if (index == SystemColorIndex(clGradientActiveCaption)) return QColor(kGradientActiveCaptionBlue);
  const QPalette palette = QGuiApplication::palette();
  if (const auto role = PaletteRole(index)) return palette.color(QPalette::Active, *role);
  return palette.color(QPalette::Active, QPalette::Window);
}

TColor ToTColor(const QColor& color) {
  return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
         static_cast<TColor>(color.blue()) << 16;
}

QColor ReadableOn(const QColor& background, const QColor& text) {
  return ToQtColor(ReadableTextColor(ToTColor(text), ToTColor(background)));
}

void ApplyLook(QWidget& widget, const TControl& control, QPalette::ColorRole background,
               bool withFont) {
  if (withFont && control.HasOwnFont()) widget.setFont(ToQtFont(control.Font()));
  ApplyColours(widget, control.Font().Color, control.Color(), background);
}

void ApplyCaptionLook(QWidget& caption, const TControl& control) {
  if (control.HasOwnFont()) caption.setFont(ToQtFont(control.Font()));
  const TControl* parent = control.Parent();
  ApplyColours(caption, control.Font().Color, parent ? parent->Color() : clBtnFace,
               QPalette::Window);
}

bool IsHighContrast(const QPalette& palette) {
  const auto pureOpposites = [&palette](QPalette::ColorRole ground, QPalette::ColorRole text) {
    const QRgb a = palette.color(QPalette::Active, ground).rgb() & 0xFFFFFF;
    const QRgb b = palette.color(QPalette::Active, text).rgb() & 0xFFFFFF;
    return (a == 0 && b == 0xFFFFFF) || (a == 0xFFFFFF && b == 0);
  };
  return pureOpposites(QPalette::Window, QPalette::WindowText) &&
         pureOpposites(QPalette::Base, QPalette::Text);
}

void ApplySchemeWindowColours(QWidget& widget) {
  const QPalette scheme = QGuiApplication::palette();
  QPalette palette = widget.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (const auto role : {QPalette::Base, QPalette::Text, QPalette::Window, QPalette::WindowText})
      palette.setColor(group, role, scheme.color(group, role));
  }
  widget.setPalette(palette);
}
