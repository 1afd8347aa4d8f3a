// Under a high-contrast scheme of white on black the table takes the scheme's window colours,
// as the Windows program does, and the edges of the edit and of the unchecked radio buttons
// stay visible; measured on the pixels that Qt draws.

#include <QImage>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "Palettes.h"
#include "QtProgramFixture.h"
#include "platform/TextContrast.h"

TEST_F(QtProgram, UnderHighContrastTheTableTakesTheSchemesColoursAndEdgesStayVisible) {
  auto* table = WidgetOf<QPlainTextEdit>(Form1->Ausgabe);
  {
    const PaletteSwitch highContrast(HighContrastBlackPalette());
    EXPECT_EQ(table->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(table->palette().color(QPalette::Text), QColor(Qt::white));

    QWidget* edit = WidgetOf(Form1->Eingabe);
    EXPECT_GE(BrightestAgainstBlack(edit, QRect(0, 2, 2, edit->height() - 4)), kVisibleEdge)
        << "the edit's left edge";
    auto* unchecked = WidgetOf<QRadioButton>(Form1->Einheitswelle);
    ASSERT_FALSE(unchecked->isChecked());
    EXPECT_GE(BrightestAgainstBlack(unchecked, QRect(0, 0, 13, unchecked->height())), kVisibleEdge)
        << "the unchecked radio circle";
  }
  EXPECT_EQ(table->palette().color(QPalette::Base), QColor(192, 192, 192)) << "silver again";
}
