// What the user does in the main window reaches the controls once, through the real widgets,
// and the widgets show what the handlers made of it; writes from code fire no handler.

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <algorithm>

#include "ListRows.h"
#include "QtProgramFixture.h"
#include "base/CodePages.h"
#include "platform/qt/QtText.h"

namespace {

using Handlers = std::vector<std::string>;

const char* const kOutOfRange = "Wert ausserhalb des Messbereiches.";

QString StatusText() {
  const auto* bar = qobject_cast<QStatusBar*>(QtWidgetOf(Form1->StatusBar1));
  return bar->findChild<QLabel*>()->text();
}

void ClickRow(QListView* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowRect(list, row).center());
}

int SelectedRow(const QListView* list) {
  const auto rows = list->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

QStringList ItemsOf(const QListView* list) {
  QStringList items;
  for (int row = 0; row < RowCount(list); ++row) items << RowText(list, row);
  return items;
}

QStringList ItemsOf(const TListBox& list) {
  QStringList items;
  for (const std::string& item : list.Items().Strings()) items << ToQt(item);
  return items;
}

}  // namespace

class MainWindowActions : public QtProgram {
 protected:
  MainWindowActions() {
    edit = WidgetOf<QLineEdit>(Form1->Eingabe);
    classes = WidgetOf<QListView>(Form1->Toleranzklassen);
    output = WidgetOf<QPlainTextEdit>(Form1->Ausgabe);
    TakeHandlers();
  }

  // The table as the memo shows it: the control's bytes through code page 437.
  void ExpectOutputShowsTheTable() {
    QStringList expected;
    for (const std::string& line : Form1->Ausgabe->Lines().Strings()) {
      expected << QString::fromStdU16String(Cp437ToUtf16(line));
    }
    EXPECT_EQ(output->toPlainText(), expected.join(QLatin1Char('\n')));
  }

  void ClickClass(const char* name) {
    const int row = RowOf(classes, QString::fromLatin1(name));
    ASSERT_GE(row, 0);
    ClickRow(classes, row);
  }

  QLineEdit* edit;
  QListView* classes;
  QPlainTextEdit* output;
};

TEST_F(MainWindowActions, TypedSizeWithCommaIsNormalisedOnceAndRendersTheTable) {
  ClickClass("H7/g6");
  QTest::keyClicks(edit, QStringLiteral("12"));
  TakeHandlers();

  QTest::keyClick(edit, Qt::Key_Comma);
  // The comma's own run, then the nested one on "12." inside it; no echo of the write.
  EXPECT_EQ(TakeHandlers(), (Handlers{"EingabeEnter", "EingabeEnter", "ToleranzklassenClick",
                                      "ToleranzklassenClick"}));
  EXPECT_EQ(edit->text(), QStringLiteral("12."));
  EXPECT_EQ(edit->cursorPosition(), 3);

  QTest::keyClick(edit, Qt::Key_5);
  EXPECT_EQ(TakeHandlers(), (Handlers{"EingabeEnter", "ToleranzklassenClick"}));
  EXPECT_EQ(Form1->Eingabe->Text(), "12.5");
  EXPECT_EQ(Form1->Eingabe->SelStart(), 4);
  EXPECT_EQ(StatusText(), QString());
  EXPECT_EQ(WidgetOf<QLabel>(Form1->Label1)->text(), ToQt(Form1->Label1->Caption()));
  EXPECT_EQ(Form1->Ausgabe->Lines().Count(), 6);
  ExpectOutputShowsTheTable();
  EXPECT_TRUE(output->toPlainText().contains(QChar(0x253C)));  // ┼ of the separator line
}

TEST_F(MainWindowActions, FifthDecimalIsRefusedAndTheWidgetKeepsTheText) {
  ClickClass("H7/g6");
  QTest::keyClicks(edit, QStringLiteral("12,3456"));
  QTest::keyClick(edit, Qt::Key_7);
  EXPECT_EQ(Form1->Eingabe->Text(), "12.3456");
  EXPECT_EQ(edit->text(), QStringLiteral("12.3456"));
  EXPECT_EQ(edit->cursorPosition(), Form1->Eingabe->SelStart());
  EXPECT_EQ(StatusText(), QString::fromLatin1(kOutOfRange));
}

TEST_F(MainWindowActions, DeletingAndForeignCharactersAreChangesLikeAnyOther) {
  QTest::keyClicks(edit, QStringLiteral("3"));
  TakeHandlers();
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(TakeHandlers().front(), "EingabeEnter");
  EXPECT_EQ(Form1->Eingabe->Text(), "");
  EXPECT_EQ(StatusText(), QString::fromLatin1(kOutOfRange));

  // A character that code page 1252 lacks reaches the program as "?", and the edit shows it.
  QTest::keyClick(edit, Qt::Key_1);
  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("Ω"), Qt::NoModifier);
  EXPECT_EQ(Form1->Eingabe->Text(), "1?");
  EXPECT_EQ(edit->text(), QStringLiteral("1?"));
  EXPECT_EQ(Form1->Eingabe->SelStart(), 2);
}

TEST_F(MainWindowActions, TextWrittenFromCodeShowsAndFiresOnlyTheControlsOwnChange) {
  Form1->Eingabe->SetText("7");
  EXPECT_EQ(TakeHandlers(), (Handlers{"EingabeEnter", "ToleranzklassenClick"}));
  EXPECT_EQ(edit->text(), QStringLiteral("7"));
  EXPECT_EQ(edit->cursorPosition(), Form1->Eingabe->SelStart());
  Form1->Eingabe->SetText("7");  // unchanged
  EXPECT_TRUE(TakeHandlers().empty());
}

TEST_F(MainWindowActions, ClassListReportsEveryClickAndArrowKeyAndNoSelectionFromCode) {
  ClickRow(classes, 1);
  EXPECT_EQ(TakeHandlers(), Handlers{"ToleranzklassenClick"});
  EXPECT_EQ(Form1->Toleranzklassen->ItemIndex(), 1);
  ClickRow(classes, 1);  // the selected item again
  EXPECT_EQ(TakeHandlers(), Handlers{"ToleranzklassenClick"});

  classes->setFocus();
  QTest::keyClick(classes, Qt::Key_Down);
  EXPECT_EQ(TakeHandlers(), Handlers{"ToleranzklassenClick"});
  EXPECT_EQ(Form1->Toleranzklassen->ItemIndex(), 2);
  EXPECT_EQ(SelectedRow(classes), 2);

  Form1->Toleranzklassen->SetItemIndex(0);
  EXPECT_TRUE(TakeHandlers().empty());
  EXPECT_EQ(SelectedRow(classes), 0);
  QTest::keyClick(classes, Qt::Key_Up);  // at the top: nothing
  EXPECT_TRUE(TakeHandlers().empty());
  EXPECT_EQ(Form1->Toleranzklassen->ItemIndex(), 0);

  QTest::keyClick(classes, Qt::Key_End);
  const int last = Form1->Toleranzklassen->Items().Count() - 1;
  EXPECT_EQ(TakeHandlers(), Handlers{"ToleranzklassenClick"});
  EXPECT_EQ(Form1->Toleranzklassen->ItemIndex(), last);
  QTest::keyClick(classes, Qt::Key_Down);  // at the bottom: nothing
  EXPECT_TRUE(TakeHandlers().empty());
  EXPECT_EQ(SelectedRow(classes), last);

  Form1->Toleranzklassen->SetItemIndex(-1);
  EXPECT_EQ(SelectedRow(classes), -1);
  QTest::keyClick(classes, Qt::Key_Up);  // with nothing selected: the first item
  EXPECT_EQ(TakeHandlers(), Handlers{"ToleranzklassenClick"});
  EXPECT_EQ(SelectedRow(classes), 0);
}

TEST_F(MainWindowActions, RadioButtonsRunTheHandlerOnlyWhenTheUserChecksAnother) {
  auto* hole = WidgetOf<QRadioButton>(Form1->Einheitsbohrung);
  auto* shaft = WidgetOf<QRadioButton>(Form1->Einheitswelle);
  auto* parts = WidgetOf<QRadioButton>(Form1->Normteil);

  QTest::mouseClick(hole, Qt::LeftButton);  // already checked
  EXPECT_TRUE(TakeHandlers().empty());
  EXPECT_TRUE(hole->isChecked());

  QTest::mouseClick(shaft, Qt::LeftButton);
  const Handlers ran = TakeHandlers();
  ASSERT_FALSE(ran.empty());
  EXPECT_EQ(ran.front(), "TabellenwechselClick");
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "TabellenwechselClick"), 1);
  EXPECT_TRUE(Form1->Einheitswelle->Checked());
  EXPECT_FALSE(hole->isChecked());
  EXPECT_EQ(ItemsOf(classes), ItemsOf(*Form1->Toleranzklassen));

  Form1->Normteil->SetChecked(true);  // from code: no handler, the widgets follow
  EXPECT_TRUE(TakeHandlers().empty());
  EXPECT_TRUE(parts->isChecked());
  EXPECT_FALSE(shaft->isChecked());
  Form1->Normteil->SetChecked(false);  // Qt alone would keep one button of the group checked
  EXPECT_FALSE(parts->isChecked() || shaft->isChecked() || hole->isChecked());
}
