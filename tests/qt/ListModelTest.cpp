// The class list as a view of the control's items: 90,000 of them, a change of them is one
// reset of the model (no row inserted one by one), and whatever selects a row (code, a click,
// typing, a key) shows that row, whose accessible name is its item as are those of every row
// in sight.

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QListView>
#include <QSignalSpy>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ListRows.h"
#include "QtProgramFixture.h"
#include "platform/qt/QtText.h"

namespace {

constexpr int kItems = 90000;

// "K00000" to "K89999".
TStrings::Shared LongList() {
  auto items = std::make_shared<std::vector<std::string>>();
  char item[8];
  for (int i = 0; i < kItems; ++i) {
    std::snprintf(item, sizeof item, "K%05d", i);
    items->push_back(item);
  }
  return items;
}

class LongClassList : public QtProgram {
 protected:
  LongClassList() : view(WidgetOf<QListView>(Form1->Toleranzklassen)) {
    Form1->Toleranzklassen->Items().Share(LongList());
    QCoreApplication::processEvents();
  }

  bool RowIsInSight(int row) const {
    return view->viewport()->rect().intersects(RowRect(view, row));
  }

  // The accessible name of every row in sight against its item.
  void ExpectRowsInSightNamedByTheirItems() const {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    const int first = view->indexAt(view->viewport()->rect().topLeft()).row();
    const int last = view->indexAt(view->viewport()->rect().bottomLeft()).row();
    ASSERT_GE(first, 0);
    for (int row = first; row <= (last < 0 ? first : last); ++row) {
      QAccessibleInterface* cell = list->tableInterface()->cellAt(row, 0);
      ASSERT_NE(cell, nullptr) << row;
      EXPECT_EQ(cell->text(QAccessible::Name),
                ToQt(std::string(Form1->Toleranzklassen->Items()[row])))
          << row;
    }
  }

  QListView* view;
};

TEST_F(LongClassList, EveryChangeOfTheItemsIsOneResetAndNoRowInserted) {
  QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
  QSignalSpy inserts(view->model(), &QAbstractItemModel::rowsInserted);
  const TStrings::Shared other = LongList();
  Form1->Toleranzklassen->Items().Share(other);
  Form1->Toleranzklassen->Items().Share(other);  // the same list: no change
  Form1->Toleranzklassen->Items().Assign({"H7", "H8"});
  Form1->Toleranzklassen->Items().Add("H9");
  EXPECT_EQ(resets.count(), 3);
  EXPECT_EQ(inserts.count(), 0);
  EXPECT_EQ(RowCount(view), 3);
  EXPECT_EQ(RowText(view, 2), QStringLiteral("H9"));
}

TEST_F(LongClassList, WhatSelectsARowShowsItAndNamesTheRowsInSight) {
  const struct {
    const char* name;
    std::function<void(QListView* view)> act;
    int selected;
  } cases[] = {
      {"selected from code at the end",
       [](QListView*) { Form1->Toleranzklassen->SetItemIndex(kItems - 1); }, kItems - 1},
      {"selected from code in the middle",
       [](QListView*) { Form1->Toleranzklassen->SetItemIndex(45000); }, 45000},
      {"a click on a row in sight",
       [](QListView* list) {
         const int row = list->indexAt(list->viewport()->rect().topLeft()).row() + 1;
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowRect(list, row).center());
       },
       45001},
      {"typed",
       [](QListView* list) {
         list->setFocus(Qt::OtherFocusReason);
         TypeAt(list, Qt::Key_K, QStringLiteral("K"), 1000, Qt::ShiftModifier);
         TypeAt(list, Qt::Key_7, QStringLiteral("7"), 1100);
         TypeAt(list, Qt::Key_2, QStringLiteral("2"), 1200);
       },
       72000},
      {"Home", [](QListView* list) { QTest::keyClick(list, Qt::Key_Home); }, 0},
      {"End", [](QListView* list) { QTest::keyClick(list, Qt::Key_End); }, kItems - 1},
      {"Page Up from the end", [](QListView* list) { QTest::keyClick(list, Qt::Key_PageUp); },
       -2},  // some rows up: whatever the view's page is
      {"the selection cleared from code",
       [](QListView*) { Form1->Toleranzklassen->SetItemIndex(-1); }, -1},
      {"selected from code in a longer list before the view has laid it out",
       [](QListView*) {
         Form1->Toleranzklassen->Items().Assign({"H7", "H8"});
         QCoreApplication::processEvents();
         Form1->Toleranzklassen->Items().Share(LongList());
         Form1->Toleranzklassen->SetItemIndex(60000);
       },
       60000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(view);
    QCoreApplication::processEvents();
    const int index = Form1->Toleranzklassen->ItemIndex();
    if (c.selected == -2) {
      EXPECT_GT(index, 0);
      EXPECT_LT(index, kItems - 1);
    } else {
      EXPECT_EQ(index, c.selected);
    }
    EXPECT_EQ(CurrentRow(view), index);
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), index < 0 ? 0 : 1);
    if (index >= 0) {
      EXPECT_TRUE(RowIsInSight(index));
    }
    ExpectRowsInSightNamedByTheirItems();
  }
}

}  // namespace
