// The real windows of both forms as the forms describe them: places, sizes, visibility, the
// texts they show, and the main window's frame.

#include <gtest/gtest.h>

#include <functional>

#include "platform/win32/LabeledEditPeer.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Window.h"
#include "tests/win32/Win32Program.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

void ForEachControl(const TWinControl& parent, const std::function<void(const TControl&)>& visit) {
  for (const TControl* child : parent.Controls()) {
    visit(*child);
    if (const auto* container = dynamic_cast<const TWinControl*>(child)) {
      ForEachControl(*container, visit);
    }
  }
}

// Whether the control and all its parents are visible: then its window shows.
bool ShowsWithItsParents(const TControl& control) {
  for (const TControl* c = &control; c; c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

class LayoutTest : public ::testing::Test {
 protected:
  Win32Program program{FixtureProgramPath()};

  // Layout pixels at the density of the main window's screen (both forms stand on it).
  static int Scaled(int pixels) {
    return dynamic_cast<const Win32Window&>(*Form1->Peer()).Scaled(pixels);
  }

  // The About dialog's windows are made at its first showing; hidden again, they stay.
  static void MakeAboutDialogWindows() {
    Form2->Show();
    Form2->Hide();
  }
};

TEST_F(LayoutTest, MainWindowHasAFixedFrameWithMinimiseBoxAtItsDesignedPlace) {
  HWND window = WindowOf(*Form1);
  const auto style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);

  RECT frame, client;
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  EXPECT_EQ(frame.left, 106);
  EXPECT_EQ(frame.top, 116);
  EXPECT_EQ(client.right, Scaled(531));
  EXPECT_EQ(client.bottom, Scaled(226));

  const std::wstring caption = WindowText(window);
  EXPECT_EQ(caption.size(), 71u);
  EXPECT_EQ(caption.substr(0, 36), L"Passungen nach DIN ISO 282-2 1990-11");
  EXPECT_EQ(caption.substr(36), std::wstring(35, L' '));
}

// Labels size themselves to their text, so only their places are the form's.
TEST_F(LayoutTest, EveryControlWindowStandsWhereItsControlSaysAndIsShownWhenItShows) {
  MakeAboutDialogWindows();
  for (const TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2)}) {
    ForEachControl(*form, [&](const TControl& control) {
      SCOPED_TRACE(control.Name());
      HWND window = WindowOf(control);
      ASSERT_NE(window, nullptr);
      const RECT bounds = BoundsInParent(window);
      EXPECT_EQ(bounds.left, Scaled(control.Left()));
      EXPECT_EQ(bounds.top, Scaled(control.Top()));
      if (!dynamic_cast<const TLabel*>(&control)) {
        EXPECT_EQ(bounds.right - bounds.left, Scaled(control.Width()));
        EXPECT_EQ(bounds.bottom - bounds.top, Scaled(control.Height()));
      }
      EXPECT_EQ(IsWindowVisible(window) != FALSE, ShowsWithItsParents(control));
    });
  }
}

TEST_F(LayoutTest, WidgetsShowTheControlsTextsConvertedFromCodePage1252) {
  MakeAboutDialogWindows();
  for (const TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2)}) {
    ForEachControl(*form, [&](const TControl& control) {
      SCOPED_TRACE(control.Name());
      if (const auto* list = dynamic_cast<const TListBox*>(&control)) {
        std::vector<std::wstring> items;
        for (const std::string& item : list->Items().Strings()) items.push_back(Widen(item));
        EXPECT_EQ(ShownItems(control), items);
      } else if (const auto* edit = dynamic_cast<const TLabeledEdit*>(&control)) {
        EXPECT_EQ(ShownText(control), Widen(edit->Text()));
      } else if (!dynamic_cast<const TMemo*>(&control) && !dynamic_cast<const TImage*>(&control) &&
                 !dynamic_cast<const TPanel*>(&control)) {
        EXPECT_EQ(ShownText(control), Widen(control.Caption()));
      }
    });
  }
  EXPECT_EQ(ShownText(*Form2->Button1), L"Schlie\u00DFen");
  EXPECT_EQ(ShownText(*Form1->GroupBox2), L" Nennma\u00DFbereich \u00FCber ... bis ... mm ");
}

TEST_F(LayoutTest, EditCaptionStandsThreePixelsAboveTheEditAtLeastAsWideAsDesigned) {
  auto* peer = dynamic_cast<Win32LabeledEditPeer*>(Form1->Eingabe->Peer());
  ASSERT_NE(peer, nullptr);
  HWND caption = peer->CaptionHandle();
  EXPECT_EQ(WindowText(caption), L"Nennma\u00DF");
  const RECT bounds = BoundsInParent(caption);
  EXPECT_EQ(bounds.left, Scaled(8));
  EXPECT_EQ(bounds.bottom, Scaled(136 - 3));
  // Wider where the face's text is (the density tests measure that it fits).
  EXPECT_GE(bounds.right - bounds.left, Scaled(46));
}

TEST_F(LayoutTest, OnlyTheCheckedRadioButtonIsATabStop) {
  program.Click(*Form1->Normteil);
  program.Pump();
  ASSERT_TRUE(Form1->Normteil->Checked());
  for (const TRadioButton* button :
       {Form1->Einheitsbohrung, Form1->Einheitswelle, Form1->Normteil}) {
    SCOPED_TRACE(button->Name());
    HWND window = WindowOf(*button);
    EXPECT_EQ(SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED, button->Checked());
    EXPECT_EQ((GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0, button->Checked());
  }
}

TEST_F(LayoutTest, OnlyTheAboutNoticeHasAScrollBar) {
  MakeAboutDialogWindows();
  for (const TMemo* memo : {Form2->Memo1, Form1->Ausgabe}) {
    SCOPED_TRACE(memo->Name());
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetScrollBarInfo(WindowOf(*memo), OBJID_VSCROLL, &bar));
    EXPECT_EQ((bar.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0, memo->VerticalScrollBar);
  }
}

}  // namespace
