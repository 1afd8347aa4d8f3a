#pragma once
// Fonts and colours of the forms as Qt shows them.

#include <QColor>
#include <QFont>
#include <QPalette>

#include "platform/Graphics.h"

class QWidget;
class TControl;

// "MS Sans Serif" is shown in DejaVu Sans, the OEM font "Terminal" and "Courier New" in DejaVu
// Sans Mono, at the form's pixel sizes (Qt scales them with the screen).
QFont ToQtFont(const TFont& font);

// An RGB colour as it is; a system colour as the application's palette has it. Qt has no end
// colour of a title-bar gradient: that one is a fixed blue.
QColor ToQtColor(TColor color);
inline constexpr QRgb kGradientActiveCaptionBlue = qRgb(0x00, 0x66, 0xCC);

// The RGB value of a Qt colour.
TColor ToTColor(const QColor& color);
// The text colour, or the nearest one that is readable on the background (platform/TextContrast.h).
QColor ReadableOn(const QColor& background, const QColor& text);

// Whether the palette is a high-contrast scheme: window and text in pure black and white, one
// on the other. Then fixed colours (the table's silver) give way to the scheme's, as on Windows.
bool IsHighContrast(const QPalette& palette);
// The scheme's window colours (Base and Text) for the widget, in place of its control's.
void ApplySchemeWindowColours(QWidget& widget);

// Gives the widget the control's own font (if it has one), font colour and background colour
// (in the given palette role: Window for faces, Base for the inside of lists, edits and memos).
// System colours are looked up in the application's palette as it is now, and the font colour
// is made readable on the background. Without withFont the font is left as it is.
void ApplyLook(QWidget& widget, const TControl& control, QPalette::ColorRole background,
               bool withFont = true);
// The same for the caption label that a control draws beside itself on its parent's face.
void ApplyCaptionLook(QWidget& caption, const TControl& control);
