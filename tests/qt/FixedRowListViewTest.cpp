// The list view that places its rows by their number against QListView itself, both over the
// same 1,000 rows of one height, in a viewport that shows a whole number of rows and in one that
// shows a part of the last: the scroll bar, where each row in sight stands and which row a point
// hits after the view has scrolled to a row, how far each scroll hint scrolls, and where the
// keys that move the current row go.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include "platform/qt/FixedRowListView.h"

namespace {

constexpr int kRowHeight = 13;
constexpr int kRows = 1000;

class RowHeight : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
  }
};

// The view with its cursor moves open to the test.
template <class View>
class Opened : public View {
 public:
  using typename View::CursorAction;
  using View::moveCursor;
  using View::View;
};

QStringList Rows() {
  QStringList rows;
  for (int row = 0; row < kRows; ++row) rows << QStringLiteral("K%1").arg(row, 4, 10, QChar('0'));
  return rows;
}

class FixedRowsAsInQListView : public ::testing::TestWithParam<int> {
 protected:
  FixedRowsAsInQListView() : model(Rows()), fixed(kRowHeight, nullptr) {
    for (QListView* view : {static_cast<QListView*>(&stock), static_cast<QListView*>(&fixed)}) {
      view->setModel(&model);
      view->setItemDelegate(new RowHeight(view));
      view->setUniformItemSizes(true);
      view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
      view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      view->show();
      view->resize(160, GetParam() + view->height() - view->viewport()->height());
    }
    QCoreApplication::processEvents();
  }

  void MakeCurrent(int row) {
    stock.setCurrentIndex(model.index(row));
    fixed.setCurrentIndex(model.index(row));
    QCoreApplication::processEvents();
  }

  void ExpectSameScrollBar() {
    EXPECT_EQ(fixed.verticalScrollBar()->value(), stock.verticalScrollBar()->value());
    EXPECT_EQ(fixed.verticalScrollBar()->maximum(), stock.verticalScrollBar()->maximum());
    EXPECT_EQ(fixed.verticalScrollBar()->pageStep(), stock.verticalScrollBar()->pageStep());
  }

  QStringListModel model;
  Opened<QListView> stock;
  Opened<FixedRowListView> fixed;
};

TEST_P(FixedRowsAsInQListView, ScrollsToARowAndPlacesAndHitsTheRowsInSightAsQListView) {
  ASSERT_EQ(fixed.viewport()->size(), stock.viewport()->size());
  for (const int row : {0, 9, 10, 500, 20, 995, 999, 3}) {
    SCOPED_TRACE(row);
    MakeCurrent(row);
    ExpectSameScrollBar();
    const int top = stock.verticalScrollBar()->value();
    for (int shown = std::max(0, top - 1); shown <= std::min(kRows - 1, top + 11); ++shown)
      EXPECT_EQ(fixed.visualRect(model.index(shown)), stock.visualRect(model.index(shown)))
          << shown;
    const int bottom = stock.viewport()->height() - 1;
    for (const int y : {0, 6, 12, 13, 70, bottom, bottom + 20, -1})
      EXPECT_EQ(fixed.indexAt({5, y}), stock.indexAt({5, y})) << y;
    EXPECT_EQ(fixed.indexAt({-1, 6}), stock.indexAt({-1, 6}));
  }
}

TEST_P(FixedRowsAsInQListView, EachScrollHintScrollsAsFarAsInQListView) {
  for (const auto hint : {QAbstractItemView::PositionAtTop, QAbstractItemView::PositionAtBottom,
                          QAbstractItemView::PositionAtCenter, QAbstractItemView::EnsureVisible}) {
    for (const int row : {0, 4, 500, 502, 998}) {
      SCOPED_TRACE(testing::Message() << "hint " << hint << ", row " << row);
      stock.scrollTo(model.index(row), hint);
      fixed.scrollTo(model.index(row), hint);
      ExpectSameScrollBar();
    }
  }
}

TEST_P(FixedRowsAsInQListView, KeysMoveTheCurrentRowAsInQListView) {
  using Action = Opened<QListView>::CursorAction;
  const struct {
    const char* name;
    Action action;
  } keys[] = {{"Page Up", Action::MovePageUp}, {"Page Down", Action::MovePageDown},
              {"Home", Action::MoveHome},      {"End", Action::MoveEnd},
              {"Up", Action::MoveUp},          {"Down", Action::MoveDown},
              {"Left", Action::MoveLeft},      {"Right", Action::MoveRight}};
  for (const int row : {0, 1, 7, 8, 9, 10, 500, 990, 991, 998, 999}) {
    MakeCurrent(row);
    for (const auto& key : keys) {
      SCOPED_TRACE(testing::Message() << key.name << " from row " << row);
      EXPECT_EQ(fixed.moveCursor(key.action, Qt::NoModifier).row(),
                stock.moveCursor(key.action, Qt::NoModifier).row());
    }
  }
}

// Nine rows and a part of the tenth; ten rows exactly.
INSTANTIATE_TEST_SUITE_P(Viewports, FixedRowsAsInQListView,
                         testing::Values(9 * kRowHeight + 5, 10 * kRowHeight));

}  // namespace
