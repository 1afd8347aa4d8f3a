#pragma once
// The desktop palettes that the tests show the windows under: the style's ordinary light one,
// a dark one with the colours of qt6ct's "darker" scheme, and a high-contrast one. A PaletteSwitch
// sets one for the application, as a desktop does when the user picks a colour scheme, and puts the
// former palette back when it goes; either time the windows hear of the change before it returns.

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/TextContrast.h"
#include "platform/qt/QtLook.h"

inline QPalette LightPalette() {
  return QApplication::style()->standardPalette();
}

inline QPalette DarkPalette() {
  QPalette dark(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));  // button, window
  const struct {
    QPalette::ColorRole role;
    QRgb rgb;
  } colours[] = {
      {QPalette::WindowText, 0xFFFFFF}, {QPalette::Button, 0x424245},
      {QPalette::Light, 0x979797},      {QPalette::Midlight, 0x5E5C5B},
      {QPalette::Dark, 0x302F2E},       {QPalette::Mid, 0x4A4947},
      {QPalette::Text, 0xFFFFFF},       {QPalette::BrightText, 0xFFFFFF},
      {QPalette::ButtonText, 0xFFFFFF}, {QPalette::Base, 0x3D3D3D},
      {QPalette::Window, 0x222020},     {QPalette::Shadow, 0xE7E4E0},
      {QPalette::Highlight, 0x12608A},  {QPalette::HighlightedText, 0xF9F9F9},
      {QPalette::Link, 0x0986D3},
  };
  for (const auto& [role, rgb] : colours) {
    dark.setColor(QPalette::Active, role, QColor(rgb));
    dark.setColor(QPalette::Inactive, role, QColor(rgb));
  }
  return dark;
}

// A high-contrast scheme of white on black, as desktops offer it for low vision.
inline QPalette HighContrastBlackPalette() {
  QPalette black(Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white,
                 Qt::black, Qt::black);  // texts, button, edges, bright text, base, window
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    black.setColor(group, QPalette::Button, Qt::black);
    black.setColor(group, QPalette::Highlight, QColor(0x1A, 0xEB, 0xFF));
    black.setColor(group, QPalette::HighlightedText, Qt::black);
  }
  return black;
}

class PaletteSwitch {
 public:
  explicit PaletteSwitch(const QPalette& palette) : former_(QApplication::palette()) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
  }
  ~PaletteSwitch() {
    QApplication::setPalette(former_);
    QCoreApplication::processEvents();
  }
  PaletteSwitch(const PaletteSwitch&) = delete;
  PaletteSwitch& operator=(const PaletteSwitch&) = delete;

 private:
  QPalette former_;
};

// The contrast to black of the brightest pixel in the rectangle of the widget's picture.
inline double BrightestAgainstBlack(QWidget* widget, const QRect& area) {
  const QImage picture = widget->grab().toImage();
  double best = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      best = std::max(best, ContrastRatio(ToTColor(picture.pixelColor(x, y)), 0x000000));
    }
  }
  return best;
}

inline constexpr double kVisibleEdge = 3.0;  // the contrast that an edge of a control needs
