// Both forms on screens of the densities that Windows offers (100 % to 300 %), reached as a
// window reaches another monitor: the system tells the window its new density and suggests its
// new place. The layout and the texts grow together, and every caption stays within its control.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/win32/DpiScaling.h"
#include "platform/win32/LabeledEditPeer.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Window.h"
#include "tests/win32/Win32Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

const int kDensities[] = {96, 120, 144, 192, 288};

// The room Windows gives a radio button's circle and the gap before its text, at 96 pixels
// per inch.
const int kRadioMarkRoom = 13 + 4;
// A group box's caption begins this far from its left edge and must end as far from its right.
const int kGroupCaptionInset = 8;

void ForEachControl(const TWinControl& parent, const std::function<void(const TControl&)>& visit) {
  for (const TControl* child : parent.Controls()) {
    visit(*child);
    if (const auto* container = dynamic_cast<const TWinControl*>(child)) {
      ForEachControl(*container, visit);
    }
  }
}

int PixelsAt(int pixels, int pixelsPerInch) {
  return MulDiv(pixels, pixelsPerInch, 96);
}

// What the system sends a window dragged onto a screen of that density: it asks for the
// window's size there, then suggests a place offset from the old one.
RECT MoveToDensity(const TForm& form, int pixelsPerInch) {
  HWND window = WindowOf(form);
  SIZE size{};
  SendMessageW(window, WM_GETDPISCALEDSIZE, static_cast<WPARAM>(pixelsPerInch),
               reinterpret_cast<LPARAM>(&size));
  RECT frame;
  GetWindowRect(window, &frame);
  const RECT suggested{frame.left + 7, frame.top + 5, frame.left + 7 + size.cx,
                       frame.top + 5 + size.cy};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(pixelsPerInch, pixelsPerInch),
               reinterpret_cast<LPARAM>(&suggested));
  return suggested;
}

HFONT FontOf(HWND window) {
  return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

TEXTMETRICW MetricsOf(HWND window) {
  TEXTMETRICW metrics{};
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, FontOf(window));
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return metrics;
}

// The extent of one line of text in the font of the window, as the controls draw it.
SIZE TextExtent(HWND window, const std::wstring& text) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, FontOf(window));
  RECT extent{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return {extent.right, extent.bottom};
}

std::string FaceOf(HWND window) {
  wchar_t face[LF_FACESIZE] = {};
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, FontOf(window));
  GetTextFaceW(dc, LF_FACESIZE, face);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return Narrow(face);
}

SIZE ClientSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// The name of a sibling on the same line, to the right of the control, that text ending at
// that x reaches into; empty if none.
std::string NeighbourReached(const TControl& control, int textRight) {
  const RECT own = BoundsInParent(WindowOf(control));
  for (const TControl* sibling : control.Parent()->Controls()) {
    if (sibling == &control || !sibling->Visible()) continue;
    const RECT other = BoundsInParent(WindowOf(*sibling));
    const int middle = (other.top + other.bottom) / 2;
    const bool sameLine = own.top <= middle && middle < own.bottom;
    if (sameLine && other.left >= own.left && other.left < textRight) return sibling->Name();
  }
  return "";
}

class DensityTest : public ::testing::Test {
 protected:
  DensityTest() {
    Form2->Show();  // the About dialog's windows are made at its first showing
    Form2->Hide();
  }

  static std::vector<TForm*> Forms() { return {Form1, Form2}; }

  Win32Program program{FixtureProgramPath()};
};

TEST_F(DensityTest, ProcessIsAwareOfEachMonitorsDensity) {
  using GetContext = DPI_AWARENESS_CONTEXT(WINAPI*)();
  using GetAwareness = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  const auto context = reinterpret_cast<GetContext>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
  const auto awareness = reinterpret_cast<GetAwareness>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
  ASSERT_TRUE(context && awareness);
  EXPECT_EQ(awareness(context()), DPI_AWARENESS_PER_MONITOR_AWARE);
}

TEST_F(DensityTest, FormsAreLaidOutAnewWithTextsOfTheNewDensityAtTheSuggestedPlace) {
  for (const int density : kDensities) {
    for (TForm* form : Forms()) {
      SCOPED_TRACE(testing::Message() << density << " dpi, " << form->Name());
      const RECT suggested = MoveToDensity(*form, density);
      HWND window = WindowOf(*form);
      // Where the system draws the frame at the new density, the window takes the suggested
      // size too (Wine keeps the frame at the system's).
      RECT frame;
      GetWindowRect(window, &frame);
      EXPECT_EQ(frame.left, suggested.left);
      EXPECT_EQ(frame.top, suggested.top);
      const SIZE client = ClientSize(window);
      EXPECT_EQ(client.cx, PixelsAt(form->Width(), density));
      EXPECT_EQ(client.cy, PixelsAt(form->Height(), density));

      ForEachControl(*form, [&](const TControl& control) {
        SCOPED_TRACE(control.Name());
        const RECT bounds = BoundsInParent(WindowOf(control));
        EXPECT_EQ(bounds.left, PixelsAt(control.Left(), density));
        EXPECT_EQ(bounds.top, PixelsAt(control.Top(), density));
        if (!dynamic_cast<const TLabel*>(&control)) {
          EXPECT_EQ(bounds.right - bounds.left, PixelsAt(control.Width(), density));
          EXPECT_EQ(bounds.bottom - bounds.top, PixelsAt(control.Height(), density));
        }
      });
    }
    // Eight points of text (nine in the table) at this density, the table's six lines in room.
    const TEXTMETRICW text = MetricsOf(WindowOf(*Form1->Beenden));
    EXPECT_EQ(text.tmHeight - text.tmInternalLeading, MulDiv(8, density, 72)) << density;
    HWND memo = WindowOf(*Form1->Ausgabe);
    const TEXTMETRICW table = MetricsOf(memo);
    EXPECT_LE(table.tmHeight - table.tmInternalLeading, MulDiv(9, density, 72)) << density;
    EXPECT_GE(table.tmHeight - table.tmInternalLeading, MulDiv(9, density, 72) - 2) << density;
    RECT lines;
    SendMessageW(memo, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&lines));
    EXPECT_GE((lines.bottom - lines.top) / table.tmHeight, 6) << density;
  }
}

// Measured in the font each window has: a button's caption within its face, a radio button's
// beside its circle, a group box's between the frame's corners, the edit's caption in its
// label, every label within its parent, the status bar's text within the bar, the class list's
// items within the list.
TEST_F(DensityTest, EveryCaptionFitsItsControlAtEveryDensity) {
  program.ClickListItem(*Form1->Toleranzklassen, 0);
  program.Pump();
  for (const int density : kDensities) {
    for (TForm* form : Forms()) MoveToDensity(*form, density);
    for (TForm* form : Forms()) {
      ForEachControl(*form, [&](const TControl& control) {
        HWND window = WindowOf(control);
        SCOPED_TRACE(testing::Message()
                     << density << " dpi, " << control.Name() << " in " << FaceOf(window));
        const SIZE room = ClientSize(window);
        const std::wstring caption = Widen(control.Caption());
        const SIZE text = TextExtent(window, caption);
        if (dynamic_cast<const TButton*>(&control)) {
          EXPECT_LE(text.cx + PixelsAt(4, density), room.cx);
          EXPECT_LE(text.cy, room.cy);
        } else if (dynamic_cast<const TRadioButton*>(&control)) {
          EXPECT_LE(text.cx + PixelsAt(kRadioMarkRoom, density), room.cx);
          EXPECT_LE(text.cy, room.cy);
        } else if (dynamic_cast<const TGroupBox*>(&control)) {
          EXPECT_LE(text.cx + 2 * PixelsAt(kGroupCaptionInset, density), room.cx);
        } else if (dynamic_cast<const TLabel*>(&control) && !caption.empty()) {
          const RECT bounds = BoundsInParent(window);
          const SIZE parent = ClientSize(GetParent(window));
          EXPECT_LE(bounds.left + text.cx, parent.cx);
          EXPECT_LE(bounds.top + text.cy, parent.cy);
          EXPECT_EQ(NeighbourReached(control, bounds.left + text.cx), "");
        } else if (const auto* edit = dynamic_cast<const TLabeledEdit*>(&control)) {
          HWND label = dynamic_cast<const Win32LabeledEditPeer&>(*control.Peer()).CaptionHandle();
          const SIZE labelText = TextExtent(label, Widen(edit->LabelCaption));
          EXPECT_LE(labelText.cx, ClientSize(label).cx);
          EXPECT_LE(labelText.cy, ClientSize(label).cy);
          EXPECT_LT(BoundsInParent(label).bottom, BoundsInParent(window).top);
        } else if (dynamic_cast<const TStatusBar*>(&control)) {
          const SIZE shown = TextExtent(window, ShownText(control));
          EXPECT_LE(shown.cx, room.cx);
          EXPECT_LE(shown.cy, room.cy);
        } else if (dynamic_cast<const TListBox*>(&control) && control.Visible()) {
          for (const std::wstring& item : ShownItems(control)) {
            EXPECT_LE(TextExtent(window, item).cx, room.cx) << Narrow(item);
          }
        }
      });
    }
  }
}

}  // namespace
