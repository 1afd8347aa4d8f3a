// The names that a screen reader hears for the controls: what a sighted user reads on or
// beside each one.

#include <gtest/gtest.h>

#include "platform/AccessibleNames.h"
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

namespace {

TEST(AccessibleNames, EachControlIsNamedByWhatStandsOnOrBesideIt) {
  TForm form(nullptr, "Form");
  const auto add = [&form]<class T>(T* control, TWinControl* parent, const char* caption) {
    control->SetParent(parent);
    control->SetCaption(caption);
    return control;
  };
  auto* group = add(new TGroupBox(&form, "Group"), &form, " Bohrung / Welle ");
  auto* inGroup = add(new TListBox(&form, "List"), group, "");
  auto* nested = add(new TGroupBox(&form, "Inner"), group, "");
  auto* memoDeeper = add(new TMemo(&form, "Memo"), nested, "");
  auto* memoOutside = add(new TMemo(&form, "Notice"), &form, "");
  auto* bar = add(new TStatusBar(&form, "Bar"), &form, "Wert ausserhalb des Messbereiches.");
  auto* button = add(new TButton(&form, "Button"), &form, "Beenden");
  auto* edit = add(new TLabeledEdit(&form, "Edit"), &form, "12,5");
  edit->LabelCaption = "Nennma\xDF";
  auto* image = add(new TImage(&form, "Image"), &form, "");
  image->AccessibleName = "https://example.com";
  auto* blank = add(new TLabel(&form, "Blank"), &form, "   ");

  const struct {
    const TControl* control;
    std::string name;
  } cases[] = {
      {group, "Bohrung / Welle"},
      {inGroup, "Bohrung / Welle"},     // the caption of the group around it
      {nested, ""},                     // a group box without a caption
      {memoDeeper, "Bohrung / Welle"},  // past a group box without a caption
      {memoOutside, ""},                // its text is its content, and no group names it
      {bar, ""},
      {button, "Beenden"},
      {edit, "Nennma\xDF"},  // its caption label, not its text
      {image, "https://example.com"},
      {blank, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->Name());
    EXPECT_EQ(AccessibleNameOf(*c.control), c.name);
  }
}

// The captions that mark an accelerator are read without the mark; others as they stand.
TEST(AccessibleNames, AcceleratorMarksAreNotRead) {
  TForm form(nullptr, "Form");
  auto* edit = new TLabeledEdit(&form, "Edit");
  auto* naming = new TLabel(&form, "Naming");
  naming->FocusControl = edit;
  auto* named = new TButton(&form, "Named");
  named->AccessibleName =
      "Kopieren & Schlie\xDF"
      "en";
  const struct {
    const TControl* control;
    bool marks;
  } controls[] = {
      {new TButton(&form, "Button"), true},
      {new TCheckBox(&form, "Box"), true},
      {new TRadioButton(&form, "Radio"), true},
      {new TGroupBox(&form, "Group"), true},
      {naming, true},
      {new TLabel(&form, "Plain"), false},
      {named, false},  // the form's own name
      {edit, false},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.control->Name());
    EXPECT_EQ(NameMarksAccelerator(*c.control), c.marks);
  }
  const struct {
    const char* caption;
    const char* read;
  } captions[] = {
      {"&Tabelle kopieren", "Tabelle kopieren"},
      {"gemessen an der We&lle", "gemessen an der Welle"},
      {"Kopieren && Schlie&\xDF"
       "en",
       "Kopieren & Schlie\xDF"
       "en"},
      {"Ende&", "Ende&"},  // a mark before nothing stays
      {"", ""},
  };
  for (const auto& c : captions) EXPECT_EQ(WithoutAcceleratorMark(c.caption), c.read);
}

}  // namespace
