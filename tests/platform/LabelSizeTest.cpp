// A label sizes itself to its text as its form's backend measures it, whenever the caption, its
// font or its parent changes, and keeps its place; a label without AutoSize keeps its size.
// Before its form has windows it measures when the size is needed, with the same result.

#include <gtest/gtest.h>

#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// Text as wide as 4 pixels a character for each pixel of height over 10, one line 20 high.
class MeasuringBackend : public HeadlessBackend {
 public:
  TextExtent MeasureText(const TFont& font, const std::string& text) override {
    ++measured;
    return {static_cast<int>(text.size()) * 4 * (font.PixelHeight - 10), 20};
  }
  int measured = 0;
};

class LabelSize : public ::testing::Test {
 protected:
  LabelSize() : application(backend, "/opt/test/program"), form(new TForm(&application, "Form")) {}

  TLabel* AddLabel(TWinControl* parent) {
    auto* label = new TLabel(form, "Label");
    label->SetParent(parent);
    label->SetBounds(30, 40, 1, 1);
    return label;
  }

  MeasuringBackend backend;
  TApplication application;
  TForm* form;
};

TEST_F(LabelSize, AnAutoSizedLabelTakesTheExtentOfItsTextInItsFont) {
  TLabel* label = AddLabel(form);
  label->SetCaption("email:");
  EXPECT_EQ(label->Width(), 6 * 4 * 1);  // the window's 11-pixel font
  EXPECT_EQ(label->Height(), 20);
  EXPECT_EQ(label->Left(), 30);
  EXPECT_EQ(label->Top(), 40);

  label->SetFont(TFont{.PixelHeight = 12});
  EXPECT_EQ(label->Width(), 6 * 4 * 2);

  auto* panel = new TPanel(form, "Panel");
  panel->SetParent(form);
  panel->SetFont(TFont{.PixelHeight = 13});
  TLabel* inPanel = AddLabel(panel);
  inPanel->SetCaption("web:");
  EXPECT_EQ(inPanel->Width(), 4 * 4 * 3);  // the panel's font
}

TEST_F(LabelSize, ALabelWithoutAutoSizeOrOutsideAFormKeepsItsSize) {
  TLabel* fixed = AddLabel(form);
  fixed->AutoSize = false;
  fixed->SetCaption("email:");
  EXPECT_EQ(fixed->Width(), 1);

  TLabel loose(nullptr, "Loose");
  loose.SetBounds(0, 0, 7, 8);
  loose.SetCaption("email:");
  EXPECT_EQ(loose.Width(), 7);
}

// The size as the change left it, measured only once something needs it: a read of the size,
// the form's windows, or a change of what the label inherits (the panel's font below).
TEST_F(LabelSize, BeforeTheWindowsALabelMeasuresWhenItsSizeIsNeeded) {
  auto* panel = new TPanel(form, "Panel");
  panel->SetParent(form);
  panel->SetFont(TFont{.PixelHeight = 13});
  TLabel* label = AddLabel(panel);
  label->SetCaption("email:");
  label->SetCaption("web:");
  EXPECT_EQ(backend.measured, 0);
  EXPECT_EQ(label->Left(), 30);
  EXPECT_EQ(backend.measured, 0) << "the place does not wait for the text";

  panel->SetFont(TFont{.PixelHeight = 12});
  EXPECT_EQ(label->Width(), 4 * 4 * 3) << "measured in the font it had at its change";
  EXPECT_EQ(backend.measured, 1);

  label->SetCaption("Fax :");
  label->SetBounds(30, 40, 9, 8);
  EXPECT_EQ(label->Width(), 9) << "a size set after the change stays";
  EXPECT_EQ(backend.measured, 1);

  label->SetCaption("Tel. :");
  form->Realize(backend);
  EXPECT_EQ(backend.measured, 2) << "measured before its window was made";
  label->SetCaption("email:");
  EXPECT_EQ(backend.measured, 3) << "with windows, measured at the change";
  EXPECT_EQ(label->Width(), 6 * 4 * 2);
}

// Places that follow measured sizes are worked out once, before the first read or write of
// any control's bounds on the form, or before its windows are made.
TEST_F(LabelSize, AFormsArrangementRunsOnceBeforeItsLayoutIsUsed) {
  TLabel* caption = AddLabel(form);
  caption->SetCaption("email:");
  auto* value = new TPanel(form, "Value");
  value->SetParent(form);
  value->SetBounds(35, 40, 50, 20);
  int runs = 0;
  form->ArrangeBeforeUse([&] {
    ++runs;
    value->SetBounds(caption->Left() + caption->Width() + 5, value->Top(), value->Width(),
                     value->Height());
  });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(backend.measured, 0);

  EXPECT_EQ(value->Left(), 30 + 6 * 4 + 5);
  EXPECT_EQ(runs, 1);
  form->Realize(backend);
  value->SetBounds(1, 2, 3, 4);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(value->Left(), 1);
}

}  // namespace
