// The About dialog's contact rows in a face that draws their captions wider than the design:
// the values move right as one column, whether the dialog's layout is first read or the dialog
// is first shown, and nothing of it is measured at the program's start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "ui/Startup.h"
#include "ui/Unit2.h"

namespace {

// Every character 10 pixels wide, a line 16 high; the texts measured are kept.
class WideFaceBackend : public HeadlessBackend {
 public:
  TextExtent MeasureText(const TFont&, const std::string& text) override {
    measured.push_back(text);
    return {static_cast<int>(text.size()) * 10, 16};
  }
  std::vector<std::string> measured;
};

class AboutLayout : public testing::TestWithParam<bool> {
 protected:
  AboutLayout() : application(backend, "/nonexistent/passungen") {
    backend.OnErrorMessage = [](const std::string&, const MessageText&) {};
    StartPassungen(application);
  }

  WideFaceBackend backend;
  TApplication application;
};

TEST_P(AboutLayout, ValuesStandClearOfTheWidestCaption) {
  for (const std::string& text : backend.measured) {
    EXPECT_NE(text, "Tel. :") << "the About dialog was measured at the start";
  }
  if (GetParam()) Form2->Show();

  // "Tel. :" at 131 ends at 191; with the narrowest gap of 5 the column starts at 196, 34
  // right of the phone number's designed 162.
  const struct {
    const TLabel* label;
    int left;
  } expected[] = {
      {Form2->Label3, 162 + 34}, {Form2->Label5, 162 + 34}, {Form2->Label7, 164 + 34},
      {Form2->Label8, 164 + 34}, {Form2->Label9, 131},      {Form2->Label4, 132},
  };
  for (const auto& [label, left] : expected) {
    SCOPED_TRACE(label->Name());
    EXPECT_EQ(label->Left(), left);
    EXPECT_EQ(label->Width(), static_cast<int>(label->Caption().size()) * 10);
    EXPECT_EQ(label->Height(), 16);
  }
}

INSTANTIATE_TEST_SUITE_P(ReadOrShownFirst, AboutLayout, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Shown" : "Read";
                         });

}  // namespace
